#pragma once

// The frame of the four releases that hand a unit over rather than send it to a ship: off-hire (back to
// its lessor), on-hire (a lessor's unit to a shipping line against a reservation), sub-leasing (to a
// lessee) and sale (to its buyer). The frame holds what the four share:
//
//   - the controls of the "Liberação" frame, each screen's own set and tab order;
//   - the form state the checks leave for the save (the visit, its type and moments, new release or
//     correction) and the ids kept for the unit, the document and the plate they were accepted for:
//     an id is forgotten as soon as its box changes, so a refused or earlier document never reaches a
//     later save;
//   - the date and time checks, F4, the code and name pairs, Limpa and the post-release clear;
//   - the truck check (the plate's open release pre-registration of the screen's kind: refusal, type
//     test, pre-fill; the picker when the plate has several, whose chosen row the off-hire and sale
//     screens take, writing its texts without their checks) and the driver check with each screen's
//     variant.
//
// A screen adds its container check (procuraContainer), its document check (confereDocumento) and its
// save (FormPortaria's confereGravacao / gravaMovimento / numeraMovimento / aposGravar).

#include "gate/BlocosLiberacao.h"
#include "gate/FormPortaria.h"
#include "gate/dados/Liberacoes.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qv {

namespace portaria {
class BlocoMotorista;
}

class FormLiberacaoLeasing : public portaria::FormPortaria {
    Q_OBJECT
public:
    enum class Tipo { OffHire, OnHire, SubLeasing, Venda };

    Tipo tipo() const { return tipo_; }
    // The kind of release pre-registration the screen takes: "OFF", "ONH", "SUL", "VEN".
    static QString tipoPreCadastro(Tipo t);
    QString tipoPreCadastro() const { return tipoPreCadastro(tipo_); }

    // The screen cleared (Limpar, and the checks that start the screen over).
    void Limpa();

    // What the checks accepted (0 / false when none).
    qint64 visitaLembrada() const { return crunId_; }
    bool emCorrecao() const { return modo_ == Modo::Correcao; }
    bool emNovaLiberacao() const { return modo_ == Modo::Nova; }
    // The document's id (booking or reservation) the document check accepted for the text the box shows.
    qint64 documentoLembrado() const;
    // The truck's release pre-registration, for the plate the box shows.
    qint64 preCadastroLembrado() const;
    // The export appointment of that pre-registration (sub-leasing).
    qint64 agendamentoLembrado() const;
    // The unit's line as the container check found it (lblArmador's id).
    qint64 armadorDaUnidade() const { return armIdUnidade_; }

protected:
    FormLiberacaoLeasing(QWidget* pai, Tipo tipo, const QString& nome, const QString& titulo);

    // Runs a release's writes; the booking's balance used up meanwhile is refused with the focus on the
    // unit, where the clerk starts again (the other refusals keep their own focus).
    void gravaComSaldoNoContainer(const std::function<void()>& grava);

    enum class Modo { Nenhum, Nova, Correcao };

    // --- what each screen adds
    // The container check (txtCntr losing the focus).
    virtual void procuraContainer() = 0;
    // The document check (the document box losing the focus: txtNBooking off-hire, txtNContrato on-hire
    // and sale, txtDoc sub-leasing).
    virtual void confereDocumento() = 0;
    // The screen's own state forgotten with the unit (each container look-up, every clear).
    virtual void esqueceDaTela() {}
    // The plate's open pre-registrations were found and the first is not refused: `armId` is the line
    // of its booking (0 when none), taken before the type test (the off-hire release leaves under it).
    virtual void linhaDoPreCadastro(qint64 armId) { Q_UNUSED(armId); }
    // After the plate's one pre-registration (or the one picked) filled the screen: the screen's own
    // test of it, for the visit `crunId` the screen held when the plate was checked. False when it
    // refused it (and said why).
    virtual bool aceitaCaminhao(const dados::PreCadastroLeasing& p, qint64 crunId)
    {
        Q_UNUSED(p);
        Q_UNUSED(crunId);
        return true;
    }

    // --- the container check's shared steps
    // The number typed, cleaned and tested (a wrong number only warns), the date and time from the
    // server, the number on the clipboard, and its newest visit. nullopt when the box is empty, the
    // focus went to Sair (the screen closes), or no visit exists ("Container não Cadastrado !", the box
    // emptied). Every earlier unit, document and truck is forgotten first.
    std::optional<dados::VisitaDaLiberacao> procuraVisita(QWidget* novoFoco);
    // The visit taken as a new release or a correction: its id, type, size, moments and gate-in day.
    void lembraVisita(const dados::VisitaDaLiberacao& v, Modo modo);
    // The unit's tare and type: code, a blank and the first 30 characters of the description (new
    // release) or of the name (correction); the sale, the trimmed description's first 36 characters,
    // whole in a correction.
    void mostraTaraETipo(const dados::VisitaDaLiberacao& v, bool correcao);
    // Those, the machinery-seal box, the line (lblArmador / lblLeasing) and its id.
    void mostraUnidade(const dados::VisitaDaLiberacao& v, bool correcao);
    // A unit that left by another gate-out is refused ("Conteiner saiu pôr (…)!", Gravar disabled):
    // true. Otherwise Gravar is enabled (false).
    bool saiuPorOutraLiberacao(const dados::VisitaDaLiberacao& v, int atividade);
    // Before a new release's unit is shown, unless "Fixar os dados" keeps them: the carrier, the truck,
    // the driver's name, the remarks and the seals, and the terminal and leasing pairs where the screen
    // has them. False when they were kept.
    bool limpaParaNovaUnidade();
    // The release moment checked against the visit's moments as the look-up does (a warning only).
    void avisaPrazoNaConsulta();
    // Forgets the visit, the document and the truck (each container look-up and clear).
    void esqueceUnidade();
    // The visit stays loaded for the other checks, but the container check refused it: no save takes it,
    // whatever check enables Gravar afterwards, until another container look-up accepts a unit.
    void recusaUnidadeCarregada() { unidadeRecusada_ = true; }
    // The document box and its id: kept for the text the box shows now; forgotten when it changes.
    QLineEdit* caixaDocumento() const;
    void lembraDocumento(qint64 id);
    void esqueceDocumento();
    // The truck's pre-registration, kept for the plate the box shows now.
    void lembraPreCadastro(qint64 precadId, qint64 agId = 0);
    void esquecePreCadastro();

    // --- the truck and driver checks
    void conferePlaca();
    // The pre-registration filled in as the plate's only row (also the one picked from the list).
    void aceitaPreCadastro(const dados::PreCadastroLeasing& p);

    // --- the save
    // The container box still shows the number whose visit the look-up loaded (else "Por favor Digite
    // o Numero do Container !"), and the release date is a valid one.
    bool confereUnidadeAoGravar();
    // The release moment: a valid date, not after the server's minute, after the visit's moments.
    bool confereMomentoAoGravar(QDateTime& saida);
    // The truck's pre-registration, when the release has one, precedes the release moment (else "Data/Hora
    // da Liberação e menor que a Data/Hora do Pre-Cadastro !").
    bool confereDataDoPreCadastro(const QDateTime& saida);
    // The common fields of the record every release hands its save.
    void preencheLiberacao(dados::LiberacaoDaTela& l, const QDateTime& saida) const;
    // The clearing after a committed release (with "Fixar os dados" per screen).
    void limpaAposGravar();

    // --- controls (null where the screen has none)
    portaria::BlocoMotorista* mot = nullptr;
    portaria::BlocoDataLiberacao* data = nullptr;
    QLineEdit* txtCntr = nullptr;
    QLabel* lblTpCntr = nullptr;
    QLabel* lblTara = nullptr;
    QLabel* lblInter = nullptr;
    QLabel* lblArmador = nullptr;   // "lblLeasing" on the on-hire screen
    QCheckBox* chkFixa = nullptr;
    QCheckBox* chkImpress = nullptr;
    QCheckBox* chkHandling = nullptr;
    QLineEdit* txtSolicServ = nullptr;
    QLineEdit* txtLacreTerm = nullptr;
    QLineEdit* txtLacreMaqui = nullptr;
    QPlainTextEdit* txtObs = nullptr;
    QLineEdit* txtNBooking = nullptr;    // off-hire, on-hire
    QLineEdit* txtDepot = nullptr;       // off-hire, on-hire
    ParCodigoNome* deposito_ = nullptr;
    QLineEdit* txtLeasing = nullptr;     // off-hire
    ParCodigoNome* leasing_ = nullptr;
    QLineEdit* txtTerminal = nullptr;    // off-hire, on-hire
    ParCodigoNome* terminal_ = nullptr;
    QLineEdit* txtNContrato = nullptr;   // on-hire, sale
    QLabel* lblContrato = nullptr;       // on-hire
    QLineEdit* txtCodArm = nullptr;      // on-hire, sub-leasing
    ParCodigoNome* armador_ = nullptr;
    QLineEdit* txtCodCliente = nullptr;  // sale
    ParCodigoNome* cliente_ = nullptr;
    QLineEdit* txtDoc = nullptr;         // sub-leasing

    // The control the focus went to when the container box lost it (for procuraVisita).
    QPointer<QWidget> novoFocoDoContainer_;

    // --- form state (what the container check loaded)
    QString numeroLembrado_;        // the number the visit was looked up for
    Modo modo_ = Modo::Nenhum;
    qint64 crunId_ = 0;
    qint64 depotIdVisita_ = 0;
    qint64 typeId_ = 0;
    QString tipoCntr_;              // TYPE_TIPO
    QString tamanho_;               // TYPE_TAM
    portaria::PrazosDaVisita prazos_;
    qint64 armIdUnidade_ = 0;       // lblArmador's id
    bool unidadeRecusada_ = false;

private:
    QLabel* exibe(const QString& nome, int linha, int coluna, const QString& rotulo, Qt::Alignment alinhamento, int vao = 1);
    void monta();
    void recebeCaminhao(qint64 precadId);
    // What the truck's pre-registration (or the truck picked) wrote is one look-up's fill: the next
    // plate looked up first empties it where it still shows what was written (the clerk's typing stays).
    void anotaDoCaminhao(QWidget* caixa);
    void anotaDoCaminhao(ParCodigoNome* par);
    void esvaziaDoCaminhao();
    // The type test: a truck come for another type is refused (Gravar disabled, focus to the container).
    bool tipoServe(const dados::PreCadastroLeasing& p);

    Tipo tipo_;
    qint64 documentoId_ = 0;
    QString documentoTexto_;
    qint64 precadId_ = 0;
    qint64 agId_ = 0;
    QString placaDoPreCadastro_;
    QList<QPointer<QWidget>> caixasDoCaminhao_;
    QList<QPointer<ParCodigoNome>> paresDoCaminhao_;
};

}  // namespace qv
