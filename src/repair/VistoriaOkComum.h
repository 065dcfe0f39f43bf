#pragma once

// What the two sound-unit survey screens (on a visit and on a pre-registration) build and check alike:
// the survey moment and surveyor rows, the button bar, the cargo and material pairs, the clearing of the
// screen, the checks of the survey's date and time against the unit's entry, and the newest estimate's
// moment and surveyor shown on load.

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class QWidget;

namespace qv::vistoriaok {

inline const QString kDataMenor = QStringLiteral("Data da Vistoria é menor que a Data da Entrada !");
inline const QString kCondicaoCarga = QStringLiteral("CARG_ATIVO='T' and ARM_ID=?");

QLabel* rotulo(QWidget* pai, const QString& nome);
ComboNome* comboNome(QWidget* pai, const QString& nome);
QLineEdit* mascarada(QWidget* pai, const QString& nome, const QString& mascara);
// A masked box with none of its open positions typed.
bool vazia(const QLineEdit* c);
QDateTime aoMinuto(const QDateTime& d);
// Where a refusal puts the focus after its message.
void foco(QWidget* w);
// A save's refusal: the message (an information or a warning), the focus; always false.
bool recusa(const QString& texto, QWidget* campo, bool informa);

// The survey moment's row and the surveyor's row, from `linha` on (left on the row after them).
void montaMomentoEVistoriador(QWidget* bloco, QGridLayout* g, int& linha, QLineEdit*& rozDtEst, QLineEdit*& rozHora,
                              QLineEdit*& txtVistoriado, ComboNome*& cboVistoriado);

struct Botoes {
    QPushButton *cmdGravar, *cmdNovo, *cmdSair, *cmdeEIR;
};
// The button bar under the unit block, the EIR button apart on the left.
Botoes montaBotoes(QWidget* tela, QWidget* bloco);

// The cargo kinds of the unit's line (its id the condition's parameter, 0 until a unit loads).
DefinicaoPar definicaoCarga();
DefinicaoPar definicaoMaterial();
// The cargo pair of a screen whose cargo types are the loaded unit's line's: until `carregada` answers
// true neither leaving the code box nor opening the list reads anything, and while the unit box
// (`unidade`) is blank both ask for the number (leaving the box empties the code, the list is left as
// it is).
ParCodigoNome* parCargaDaUnidade(QLineEdit* caixa, ComboNome* combo, DefinicaoPar definicao, std::function<bool()> carregada,
                                 std::function<QString()> unidade);

// Every box, value label (with its tag) and list of the screen emptied.
void limpa(QWidget* tela);
// The survey moment proposed: the server's, or this machine's when the server gives none.
void defineDataHoraDoServidor(QLineEdit* rozDtEst, QLineEdit* rozHora);
std::optional<QTime> horaDe(const QLineEdit* rozHora);

// On leaving the date: a date, and not before the unit's entry.
void conferirData(QLineEdit* rozDtEst, const QDate& data, const QDateTime& entrada);
// On leaving the time: a time, and the moment not before the unit's entry (cut to the minute, or the
// entry time itself); the save waits for both.
void conferirHora(QLineEdit* rozHora, QPushButton* cmdGravar, const QDate& data, const QDateTime& entrada,
                  bool entradaAoMinuto = true);

// The save's checks of the date and the surveyor; the date, or nullopt after the refusal.
std::optional<QDate> dataConferida(QLineEdit* rozDtEst, const QDate& data, ParCodigoNome* parVistoriado, QLineEdit* txtVistoriado,
                                   const QDateTime& entrada);
// The save's check that the survey is not after the server's now.
bool momentoConferido(const QDateTime& vistoria, QLineEdit* rozDtEst);

// The newest estimate's moment and surveyor on the screen; false (save disabled, after `avisoAvarias`)
// when that estimate is one of damages.
template <typename Estimativa>
bool mostraEstimativaMaisNova(const std::optional<Estimativa>& e, QLineEdit* rozDtEst, QLineEdit* rozHora, ParCodigoNome* parVistoriado,
                              QPushButton* cmdGravar, Ampulheta& ampulheta, const QString& avisoAvarias)
{
    if (!e)
        return true;
    // Through the screen's fill place, as the unit's own boxes (the survey moment is saved to the
    // minute the boxes show).
    Preenchimento* p = Preenchimento::doFormulario(rozDtEst);
    const auto m = Preenchimento::Modo::NovaLinha;
    if (e->dtRevisao.isValid()) {
        p->preenche(rozDtEst, e->dtRevisao, m, e->dtRevisao.toString(QStringLiteral("dd/MM/yyyy")));
        p->preenche(rozHora, e->dtRevisao, m, e->dtRevisao.toString(QStringLiteral("HH:mm")));
    }
    if (!e->login.isEmpty())
        p->preenche(parVistoriado, e->login, m);
    if (e->deAvarias()) {
        ampulheta.restaura();
        aviso(avisoAvarias);
        cmdGravar->setEnabled(false);
        return false;
    }
    return true;
}

// A pending instruction for the unit number is shown.
void mostraInstrucaoPendente(db::Connection& c, const QString& numero, Ampulheta& ampulheta);

}  // namespace qv::vistoriaok
