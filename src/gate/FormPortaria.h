#pragma once

// The shape of every gate screen (gate-ins and gate-outs): a frame holding the fields, a frame of
// buttons (Gravar and Sair at the left, Limpar at the right), the blocks of BlocosPortaria.h, the code
// and name pairs of the registers, the keyboard conventions, and one save:
//
//   Gravar -> confereGravacao()      checks and questions, nothing written; takes every value the
//                                    writes need into the form's own record
//          -> gravaMovimento(c)      one transaction: every write of the movement (data modules)
//          -> numeraMovimento(c)     last in the transaction: the interchange number
//          -> aposGravar()           after the commit: the receipt, the clearing
//
// with the database's refusals told in the form's words (traduzRecusa). A gate screen then holds only
// its own fields and rules.

#include "common/ParCodigoNome.h"
#include "common/dados/RetratoLinha.h"
#include "gate/dados/Entradas.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qv {
class Ampulheta;
class Preenchimento;
}

namespace qv::portaria {

class BlocoContainer;
class BlocoDataHora;
class BlocoDataLiberacao;
class BlocoMotorista;
struct PrazosDaVisita;

class FormPortaria : public QWidget {
    Q_OBJECT
public:
    // The receipt a gate screen prints after its commit (the print mode, the copies and the printer are
    // the gate documents'): the kinds of ImprimeIntercambio.
    enum class Recibo { Entrada, EntradaPrevia, EntradaLocacao, EntradaLeasing, Saida, SaidaVendaLocacao, SaidaModelo2, SaidaLocacao };

protected:
    // A text box as the save reads it: the stored text whole while the box still shows what a look-up
    // filled it with (a stored null as a null QString, which binds as null), else `lido` (what the
    // clerk typed, an emptied box as its blank: each save writes that as its own rule says).
    QString textoGuardado(const QWidget* caixa, const QString& lido) const;
    FormPortaria(QWidget* pai, const QString& nome, const QString& titulo, const QString& moldura = QStringLiteral("Recebimento"));

    // --- building the screen
    // Where every box a look-up fills from a stored row is filled (the blocks' boxes included): a new
    // look-up of a unit starts with novaConsulta, and Limpar too.
    Preenchimento* preenchimento_;
    QGroupBox* fraRecebimento;
    QGridLayout* grade;
    QPushButton* cmdGravar;
    QPushButton* cmdSair;
    QPushButton* cmdLimpar;

    // A text box with its label (the label is its buddy) at (linha, coluna) of the frame's grid.
    QLineEdit* caixa(const QString& nome, int largura, int linha, int coluna, const QString& rotulo, int vao = 1);
    // Places a control created elsewhere (a block's) with its label.
    void poe(QWidget* controle, int linha, int coluna, const QString& rotulo, int vao = 1);
    // A name combo at (linha, coluna), and the pair it makes with its code box.
    ParCodigoNome* par(QLineEdit* codigo, const QString& nomeCombo, int linha, int coluna, DefinicaoPar definicao,
                       const QString& nomeAcessivel, int vao = 2);
    QCheckBox* marca(const QString& nome, const QString& texto, int linha, int coluna, int vao = 1);
    QPlainTextEdit* observacao(const QString& nome, int limite, int linha, int coluna, const QString& rotulo, int vao);
    // The order Enter and Tab walk the controls in.
    void ordem(std::initializer_list<QWidget*> controles);
    // Display fields. Each is read out (accessible name) by the value it shows; `rotulo`, its caption,
    // is its accessible description, and the caption label the form places beside it labels it.
    // The label lblInter, where a loaded visit shows its interchange number (the form places it).
    QLabel* rotuloIntercambio(const QString& rotulo);
    // A boxed, read-only value of the releases (blue on grey, never takes the focus), vertically
    // centred with the given horizontal alignment; the form places it.
    QLabel* mostrador(const QString& nome, const QString& rotulo, Qt::Alignment alinhamento = Qt::AlignLeft);
    // The same in another frame of the screen.
    static QLabel* mostrador(QWidget* pai, const QString& nome, const QString& rotulo,
                             Qt::Alignment alinhamento = Qt::AlignLeft);
    // Makes a label of the form's own a display field as above: read out by its text, captioned by
    // `rotulo`.
    static void descreveMostrador(QLabel* mostrador, const QString& rotulo);
    // Limpar forgets the fills (novaConsulta) and runs `limpa`; a failure inside it is told, never thrown
    // to the event loop.
    void aoLimpar(std::function<void()> limpa);
    // The boxes "Fixar os dados" keeps for the next unit: while the tick is on, a new look-up leaves
    // them as they are, whatever look-up filled them (a pair by its code box).
    void fixaComOsDados(QCheckBox* chkFixa, std::initializer_list<QWidget*> caixas);

    // The code and name pairs several gate screens declare alike: the ships, the ports, and the depots
    // in use (active, not closed).
    static DefinicaoPar parNavio();
    static DefinicaoPar parPorto();
    static DefinicaoPar parDepositoEmUso();
    // Every depot, and the lines (ARMADOR) of one ARM_TYPE: "A" shipping lines, "L" lessors.
    static DefinicaoPar parDeposito();
    static DefinicaoPar parArmadorDoTipo(const QString& tipo);
    // The depots in use loaded into the pair's list, with the user's depot chosen when it is among
    // them (the answer is whether it was); otherwise the depot fields keep what they show.
    static bool selecionaDepositoDoUsuario(ParCodigoNome& deposito);
    // What a gate-in takes from the truck's receipt pre-registration first, each where it has one: the
    // line, the carrier, the driver's name (39 characters at most) and his CPF, which is then checked.
    // A pre-fill through the fill place: a name or CPF stored blank is written as it is (an empty box),
    // a null one (or a code the pre-registration names no row for) leaves the box.
    void mostraLinhaEMotorista(ParCodigoNome& armador, BlocoMotorista& mot, const QString& armCode, const QString& transpCode,
                                      const std::optional<QString>& motorista, const std::optional<QString>& cpf);
    // A stored text as a pre-fill hands it to the fill place: nullopt is a null.
    static QVariant opcional(const std::optional<QString>& texto);
    // A register code a pre-fill read through a join: empty is no row (a null).
    static QVariant codigoLido(const QString& codigo);
    // "Handling Free" as a loaded row has it: null unticks, "T" ticks, anything else leaves the box.
    // Through the fill place, so the next unit's look-up unticks what this row ticked.
    void mostraHandling(QCheckBox& handling, const QVariant& valor);
    // The same for a release's gate-out value, read already trimmed (nullopt when null).
    static void mostraHandling(QCheckBox& handling, const std::optional<QString>& valor);
    // "Handling Free" of the stored visit a correction shows: ticked for "T" only, so that nothing of the
    // unit shown before stays in the box; through the fill place, so nothing of it stays for the next.
    void mostraHandlingGravado(QCheckBox& handling, const QVariant& valor);

    // --- the stored rows a correction writes over
    // The open visit a correction shows, and its unit's register row, as they stood when the screen read
    // them: the save refuses (nothing written) when another workstation changed or removed either since.
    // Taken just before the screen reads the visit to show it; forgotten when it shows a new unit.
    dados::RetratoLinha retratoVisita_;
    dados::RetratoLinha retratoUnidade_;
    // The visit's gate-in columns every gate-in correction writes (the movement, the unit, the depot, the
    // line and the entry moment); a screen adds its own.
    static QStringList colunasDaEntradaCorrigida(std::initializer_list<const char*> proprias);
    void retrataCorrecao(db::Connection& c, qint64 crunId, qint64 cntrId, const QStringList& colunasDaVisita);
    void esqueceCorrecao();
    // The released visit a release's correction shows: its gate-out columns the save writes (the
    // activity and moment, and the screen's own), taken just before the screen reads the visit again to
    // show it. `rele` reads it and answers its CRUN_ID (0 when it is no longer there): a different visit
    // forgets the snapshot.
    void retrataSaidaCorrigida(db::Connection& c, qint64 crunId, std::initializer_list<const char*> proprias,
                               const std::function<qint64()>& rele);
    // The unit's open visit (entradaAberta) read for the screen to show, with both snapshots taken just
    // before that read; none forgets them.
    std::optional<dados::EntradaRegistrada> leEntradaParaCorrecao(db::Connection& c, const QString& numero, const QStringList& colunasDaVisita);

    // --- the container check (txtCntr losing the focus)
    // The number typed, cleaned and written back; nullopt when the box is empty or the focus went to
    // Sair (nothing is checked then).
    std::optional<QString> numeroProcurado(BlocoContainer& cntr, QWidget* novoFoco) const;
    // The number's own test (falhaDoNumero): a failure is told without the busy pointer and the focus
    // goes back to the container box; false then.
    static bool numeroAceito(BlocoContainer& cntr, const QString& numero, Ampulheta& ampulheta);
    // The unit's open visit the check found. One of another movement is told by its activity's name,
    // `limpa` clears what the form showed of it, Gravar is disabled and the focus goes back to the
    // container box: false. One of the form's own movement is told as already in the terminal: true,
    // and the form loads it for correction.
    bool aceitaVisitaAberta(BlocoContainer& cntr, const dados::EntradaRegistrada& e, int atividade, Ampulheta& ampulheta,
                            const std::function<void()>& limpa);

    // --- the save
    void gravar();
    virtual bool confereGravacao() = 0;
    virtual void gravaMovimento(db::Connection& c) = 0;
    virtual void numeraMovimento(db::Connection& c) { Q_UNUSED(c); }
    virtual std::optional<QString> traduzRecusa(const db::DbError& e)
    {
        Q_UNUSED(e);
        return std::nullopt;
    }
    virtual void aposGravar() = 0;
    // Set inside gravaMovimento by a refusal that changes the form: run after the save ended without a
    // commit, once the refusal's message is closed.
    std::function<void()> aposRecusa_;

    // A check of the save that fails: its message (warning, "Importante !") and the focus on the field
    // (none: the focus stays). Always false, so a check reads `return recusa(...)`.
    static bool recusa(const QString& mensagem, QWidget* foco = nullptr);

    // Checks of the save that every gate-in form makes in the same words, each called where the form's
    // own order puts it; false after the refusal was told.
    // A time of day to the minute, as the date and time boxes show it.
    static QDateTime aoMinuto(const QDateTime& d);
    // The driver's CPF as the block's settings say: typed (not empty after trimming), then valid as
    // typed ("Numero do CPF invalido !"; the box emptied and focused, or, where the block asks, kept
    // when the clerk answers Yes to going on with it).
    static bool confereCpfAoGravar(BlocoMotorista& mot);
    // The driver: the CPF (confereCpfAoGravar), name, plate typed and valid;
    // `antesDaPlaca`, when given, is the form's own check between the name and the plate.
    static bool confereMotoristaAoGravar(BlocoMotorista& mot, const std::function<bool()>& antesDaPlaca = {});
    // Tare and MGW typed, the manufacture date typed and valid (an invalid one is cleared).
    static bool confereTaraMgwFabricacao(BlocoContainer& cntr);
    // The first checks of every gate-in save, in this order: a container number typed, a valid entry
    // date, a depot chosen (else the focus goes to `codigoDeposito`).
    static bool confereContainerDataDeposito(BlocoContainer& cntr, BlocoDataHora& quando, const ParCodigoNome& deposito,
                                             QWidget* codigoDeposito);
    // The entry's date and time: valid, and not after the server's current minute.
    static bool confereEntradaAoGravar(BlocoDataHora& quando, QDateTime& entrada);
    // The release's date and time: valid, not after the server's current minute, and within the
    // visit's moments (recusaDoPrazoAoGravar).
    static bool confereSaidaAoGravar(BlocoDataLiberacao& data, const PrazosDaVisita& prazos, QDateTime& saida);
    // The unit's number as saved (only generator sets may be short) and its tare and MGW as numbers.
    struct NumerosDaUnidade {
        QVariant tara, mgw;
    };
    static std::optional<NumerosDaUnidade> confereNumerosDaUnidade(BlocoContainer& cntr, const QString& numero);

    // The fields every gate-in form saves alike, taken from its blocks and boxes into its save record
    // (after the checks passed); the form then adds its own.
    struct CamposDaEntrada {
        const ParCodigoNome& deposito;
        const ParCodigoNome& armador;
        const BlocoContainer& cntr;
        const BlocoMotorista& mot;
        const NumerosDaUnidade& numeros;
        QString solicitacao;
        const QPlainTextEdit& observacao;
        const QCheckBox& handling;
    };
    // The number as the save takes it, written back into the container box; the number the checks
    // accepted stays remembered when it is this one.
    static void escreveNumeroGravado(BlocoContainer& cntr, const QString& numero, QString& numeroLembrado);
    static void preencheEntrada(dados::EntradaDaTela& e, const QString& numero, qint64 crunIdTela, const QDateTime& entrada,
                                const CamposDaEntrada& campos);

    // The visit's receipt after a committed save (the screen calls it when "Imprimir Intercambio" is
    // ticked). A print that fails is told and never undoes the save; the receipt can be printed again.
    void imprimeRecibo(qint64 crunId, Recibo recibo);
};

// Every warning an 11-character container number gets, in order, for the releases whose number check
// goes on after each: "Número errado !" for the owner prefix and again for the serial, then "Digito
// errado !" (the table digit for "HLCU", ISO 6346 otherwise). Empty for another length or a good
// number.
QStringList avisosDoNumero(const QString& numero);

}  // namespace qv::portaria
