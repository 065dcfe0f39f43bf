#pragma once

// The shape of the screens that change one thing on a unit's newest visit: the machinery and the
// structure status, the reefer check list, the reefer's damage value and the yard location. Each is the
// frame "Troca" (the number box and the unit's entry, type, line, gate-in date and hour and machinery
// status; the screen adds its own fields to `grade`), Limpar, Gravar and Sair under it, and the visit
// its look-up accepted, kept only for the number it was found for.
//
// A screen builds its fields, calls `completa` (the buttons, the window's layout and the common
// wiring: leaving the number box looks the unit up, Limpar clears and goes back to the number, Sair
// closes), then orders its tabs and wires its own checks.

#include "common/dados/RetratoLinha.h"
#include "repair/dados/Reefer.h"
#include "repair/dados/VisitaReparo.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class Ampulheta;
class VisitaGuardada;

// How the frame "Troca" shows the unit.
struct UnidadeDaTroca {
    QString rotuloEntrada = QStringLiteral("Tipo de Entrada");
    int linhaStatusMaq = 4;     // the grid row of "Status Maq.Atual"
    bool f4 = true;             // F4 pastes the last number into the box
    bool codigoDoTipo = true;   // the type as "CODE description", else the description alone
    bool maiusculas = false;    // entry, type and line in capitals
};

class FormTrocaVisita : public QWidget {
    Q_OBJECT
public:
    using Unidade = UnidadeDaTroca;
    // Which numbers the look-up tests for prefix and digits: only the complete ones, or every one.
    enum class TesteNumero { SoCompleto, Sempre };

    qint64 visitaGuardada() const;

    QLineEdit* txtCntr = nullptr;
    QLabel *lblTpEntrada = nullptr, *lblTpCntr = nullptr, *lblArmador = nullptr, *lblDtEntrada = nullptr, *lblHora = nullptr,
           *lblStatMaq = nullptr;
    QPushButton *cmdLimpar = nullptr, *cmdGravar = nullptr, *cmdSair = nullptr;

protected:
    FormTrocaVisita(QWidget* parent, const QString& nome, const QString& titulo, const Unidade& unidade = {});

    // The buttons, the window's layout (the frame, `abaixo` in order, the buttons) and the common wiring.
    void completa(const QList<QWidget*>& abaixo = {});

    virtual void procura() = 0;
    virtual void LimpaTela() = 0;
    virtual void grava() = 0;

    // The look-up's start: nothing typed answers nothing; else the number is normalised in the box,
    // the kept visit forgotten, and a number whose prefix or digits are wrong refused ("Número errado !",
    // the box focused).
    std::optional<QString> numeroDigitado(TesteNumero teste = TesteNumero::SoCompleto);
    // Runs a look-up under the hourglass; a failure restores it and is shown.
    void consulta(const std::function<void(Ampulheta&)>& corpo);
    // The reefer screens' look-up: the number's test, the newest visit in `situacao` with its reefer data
    // (none: `mensagem`, the box emptied and focused), the unit's labels, then the screen's own fields.
    using MostraReefer = std::function<void(const dados::VisitaComNomes&, const dados::ReeferDaVisita&, Ampulheta&)>;
    void consultaReefer(TesteNumero teste, dados::SituacaoVisita situacao, const QString& mensagem, const MostraReefer& mostra);
    // The unit's labels from the visit found.
    void mostraUnidade(const dados::VisitaComNomes& v);
    // A visit already closed is told ("Container ja saiu do Terminal !").
    void avisaSeSaiu(const dados::VisitaComNomes& v, Ampulheta& ampulheta);
    // The number box and the unit's labels emptied.
    void limpaUnidade();

    // The save's first test: a number typed ("Por favor informe o numero do Container !").
    bool confereNumeroInformado();
    // The save's test of the look-up: a visit kept for the number on the screen, else `mensagem`.
    bool confereVisita(const QString& mensagem);

    QGroupBox* fra = nullptr;
    QGridLayout* grade = nullptr;
    VisitaGuardada* visita_ = nullptr;
    // The visit shown, as read to show it (each screen names the columns its save writes): its save is
    // refused when another workstation changed them since.
    dados::RetratoLinha retrato_;

private:
    Unidade unidade_;
};

// The status date box (dtpStatus, day first, with its calendar).
QDateEdit* caixaDataStatus(QWidget* pai);
// A stored moment in the date box and the hour box ("HH:mm").
void mostraMomento(QDateEdit* data, QLineEdit* hora, const QDateTime& momento);
// The date box's day at the hour box's hour; none while the hour is incomplete or impossible.
std::optional<QDateTime> momentoDigitado(const QDateEdit* data, const QLineEdit* hora);

}  // namespace qv
