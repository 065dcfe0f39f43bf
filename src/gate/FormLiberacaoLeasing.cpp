/*
 * Drives one release screen in four variants (off-hire, on-hire, sub-leasing and sale), chosen by
 * tipo_, which decides the boxes built, the tab order and the checks run. Leaving the number box
 * loads a visit through procuraVisita and lembraVisita; leaving the plate box looks up the truck
 * and may pre-fill the driver, carrier and document. What a check accepted is kept as an id beside
 * the text it was accepted for, and editing that text drops the id. The save steps at the end read
 * these remembered values, so a visit has to be loaded before confereUnidadeAoGravar lets a record
 * through.
 */
#include "gate/FormLiberacaoLeasing.h"

#include "common/Preenchimento.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "containers/regras/BaixaDoBooking.h"
#include "common/Gravacao.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/regras/Agendamentos.h"
#include "gate/BlocosPortaria.h"
#include "gate/frmRelTruckLibTransf.h"
#include "common/Janela.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace qv {

using portaria::BlocoDataLiberacao;
using portaria::BlocoMotorista;

namespace {

// Off-hire, on-hire and sub-leasing pick from the same ARMADOR table and differ only in the
// condition, which decides whether lessors, lines or both are listed.
DefinicaoPar parArmador(const QString& condicao)
{
    return {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"), .campoNome = QStringLiteral("Arm_Nome"),
            .campoId = QStringLiteral("ARM_ID"), .condicao = condicao};
}

// Off-hire and on-hire have no case of their own and share the Transferencia order through the
// default.
BlocoDataLiberacao::Ordem ordemDaData(FormLiberacaoLeasing::Tipo t)
{
    switch (t) {
    case FormLiberacaoLeasing::Tipo::SubLeasing: return BlocoDataLiberacao::Ordem::SubLeasing;
    case FormLiberacaoLeasing::Tipo::Venda: return BlocoDataLiberacao::Ordem::Venda;
    default: return BlocoDataLiberacao::Ordem::Transferencia;
    }
}

BlocoMotorista::Ordem ordemDoMotorista(FormLiberacaoLeasing::Tipo t)
{
    // The on-hire and sub-leasing drivers need the carrier chosen once the CPF is valid.
    return t == FormLiberacaoLeasing::Tipo::OnHire || t == FormLiberacaoLeasing::Tipo::SubLeasing ? BlocoMotorista::Ordem::CpfPrimeiro
                                                                                                  : BlocoMotorista::Ordem::SoCpf;
}

}  // namespace

// The code limits the plate's look-up to pre-registrations of this kind of release, and the truck
// list opened from conferePlaca gets the same one. The switch has no default, so a new Tipo needs
// its own case here; without one it yields an empty text.
QString FormLiberacaoLeasing::tipoPreCadastro(Tipo t)
{
    switch (t) {
    case Tipo::OffHire: return QStringLiteral("OFF");
    case Tipo::OnHire: return QStringLiteral("ONH");
    case Tipo::SubLeasing: return QStringLiteral("SUL");
    case Tipo::Venda: return QStringLiteral("VEN");
    }
    return {};
}

FormLiberacaoLeasing::FormLiberacaoLeasing(QWidget* pai, Tipo tipo, const QString& nome, const QString& titulo)
    : FormPortaria(pai, nome, titulo, QStringLiteral("Liberação")), tipo_(tipo)
{
    // Has to run before the connections below: they dereference txtCntr, mot and the document box,
    // which are null until monta creates them.
    monta();

    // textChanged also fires when code sets the text, so the handler compares instead of
    // forgetting on each signal: showing the remembered number again keeps the unit. With
    // "ABCU1234567" loaded, deleting the last digit forgets the visit at once, and typing the
    // digit back does not restore it; only a new look-up does.
    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != numeroLembrado_)
            esqueceUnidade();
    });
    // The same rule for the truck: a plate other than the one its pre-registration was accepted
    // for drops both the pre-registration and the appointment.
    connect(mot->txtPlaca, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != placaDoPreCadastro_)
            esquecePreCadastro();
    });
    // caixaDocumento is resolved once, here. That is enough because the type of the screen is
    // fixed by the constructor.
    connect(caixaDocumento(), &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != documentoTexto_)
            esqueceDocumento();
    });
    // procuraContainer takes no argument, so the control about to receive the focus is stored
    // first for it to read.
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) {
        novoFocoDoContainer_ = novoFoco;
        procuraContainer();
    });
    aoPerderFoco(caixaDocumento(), [this](QWidget*) { confereDocumento(); });
    aoPerderFoco(mot->txtPlaca, [this](QWidget*) { conferePlaca(); });
    aoLimpar([this] {
        Limpa();
        if (tipo_ == Tipo::Venda)
            txtCntr->setFocus(Qt::OtherFocusReason);
    });

    // A failed read of the server's date or of the depots is told and the screen still opens.
    // deposito_ exists only on the off-hire and on-hire screens, hence the test.
    try {
        data->atualiza();
        if (deposito_ && selecionaDepositoDoUsuario(*deposito_))
            MostraCodigoCombo(deposito_->combo(), txtDepot);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    chkImpress->setChecked(true);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

QLabel* FormLiberacaoLeasing::exibe(const QString& nome, int linha, int coluna, const QString& rotulo, Qt::Alignment alinhamento, int vao)
{
    QLabel* l = mostrador(nome, rotulo, alinhamento);
    l->setMinimumWidth(80);
    poe(l, linha, coluna, rotulo, vao);
    return l;
}

// Builds only the boxes this type uses and leaves the other pointers null: leasing_ is for
// off-hire, armador_ for on-hire and sub-leasing, cliente_ for the sale, terminal_ and deposito_
// for off-hire and on-hire. Code that serves several types must test these pointers before using
// them, as Limpa and limpaParaNovaUnidade do.
void FormLiberacaoLeasing::monta()
{
    const bool off = tipo_ == Tipo::OffHire, on = tipo_ == Tipo::OnHire, sub = tipo_ == Tipo::SubLeasing, venda = tipo_ == Tipo::Venda;

    mot = new BlocoMotorista(fraRecebimento, cmdGravar, ordemDoMotorista(tipo_));
    if (off)
        mot->limpaCpfNaoCadastrado(true);
    if (on || venda)
        mot->avisaCpfNaoCadastrado(false);
    if (venda)
        mot->exigeAntes([this] {
            // The type label stands for "a container was loaded". It is trimmed because
            // mostraTaraETipo joins code and name with a blank, so a type with neither would still
            // show one space.
            if (!lblTpCntr->text().trimmed().isEmpty())
                return true;
            aviso(QStringLiteral("Por favor informe o Container ! "));
            return false;
        });
    if (venda)
        mot->txtPlaca->setMaxLength(8);
    // Takes the three buttons created by the frame and must exist before its date and time boxes
    // are placed in the grid below.
    data = new BlocoDataLiberacao(fraRecebimento, ordemDaData(tipo_), cmdGravar, cmdLimpar, cmdSair);

    const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
    txtCntr = caixa(QStringLiteral("txtCntr"), 11, 0, 0, QStringLiteral("Container Nº"));
    alvoF4(txtCntr);
    lblTpCntr = exibe(QStringLiteral("lblTpCntr"), 0, 2, QStringLiteral("Tipo"), esquerda);
    lblTara = exibe(QStringLiteral("lblTara"), 0, 4, QStringLiteral("Tara"), Qt::AlignCenter);

    poe(data->rozDTPSaida, 1, 0, QStringLiteral("Data Saida"));
    poe(data->rozHora, 1, 2, QStringLiteral("Hora"));
    lblInter = exibe(QStringLiteral("lblInter"), 1, 4, QStringLiteral("Nº Intercambio"), Qt::AlignCenter);
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), 0, 6);
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 1, 6);
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 2, 6);

    lblArmador = exibe(on ? QStringLiteral("lblLeasing") : QStringLiteral("lblArmador"), 2, 0, QStringLiteral("Armador"), esquerda, 3);

    poe(mot->txtPlaca, 3, 0, QStringLiteral("Placa Veiculo"));
    if (off) {
        txtNBooking = caixa(QStringLiteral("txtNBooking"), 20, 3, 2, QStringLiteral("Nº Booking"));
    } else if (on || venda) {
        txtNContrato = caixa(QStringLiteral("txtNContrato"), 20, 3, 2, QStringLiteral("Nº Reserva"));
        if (on)
            lblContrato = exibe(QStringLiteral("lblContrato"), 3, 4, QStringLiteral("Contrato"), esquerda);
    }

    poe(mot->txtCodTransp, 4, 0, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 4, 2, 1, 4);
    poe(mot->txtRg, 5, 0, QStringLiteral("Nº CPF"));
    poe(mot->txtMotorista, 5, 2, QStringLiteral("Motorista"), 4);

    if (off || on) {
        txtDepot = caixa(QStringLiteral("txtDepot"), 0, 6, 0, QStringLiteral("Depósito"));
        deposito_ = par(txtDepot, QStringLiteral("cboDepot"), 6, 2, parDepositoEmUso(), QStringLiteral("Nome do depósito"), 4);
    }
    if (off) {
        txtLeasing = caixa(QStringLiteral("txtLeasing"), 0, 7, 0, QStringLiteral("Leasing"));
        leasing_ = par(txtLeasing, QStringLiteral("cboLeasing"), 7, 2,
                       parArmador(QStringLiteral("ARM_TYPE='L' and ARM_ATIVO='T' and ARM_COMPLETED is null")),
                       QStringLiteral("Nome do leasing"), 4);
    } else if (on || sub) {
        txtCodArm = caixa(QStringLiteral("txtCodArm"), 0, 7, 0, on ? QStringLiteral("Armador") : QStringLiteral("Locatário"));
        armador_ = par(txtCodArm, QStringLiteral("cboArm"), 7, 2,
                       parArmador(on ? QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T' and ARM_COMPLETED is null")
                                     : QStringLiteral("ARM_ATIVO='T' and ARM_COMPLETED is null")),
                       on ? QStringLiteral("Nome do armador") : QStringLiteral("Nome do locatário"), 4);
    } else {
        txtCodCliente = caixa(QStringLiteral("txtCodCliente"), 37, 7, 0, QStringLiteral("Comprador"));
        cliente_ = par(txtCodCliente, QStringLiteral("cboCliente"), 7, 2,
                       {.tabela = QStringLiteral("CLIENTES"), .campoCodigo = QStringLiteral("CLIENTE_CODE"),
                        .campoNome = QStringLiteral("CLIENTE_NOME"), .campoId = QStringLiteral("CLIENTE_ID"),
                        .condicao = QStringLiteral("CLIENTE_ATIVO is null"), .soComTexto = true},
                       QStringLiteral("Nome do comprador"), 4);
    }
    if (off || on) {
        txtTerminal = caixa(QStringLiteral("txtTerminal"), 0, 8, 0, QStringLiteral("Terminal"));
        terminal_ = par(txtTerminal, QStringLiteral("cboTerminal"), 8, 2,
                        {.tabela = QStringLiteral("TERMINAIS"), .campoCodigo = QStringLiteral("TERM_CODE"),
                         .campoNome = QStringLiteral("TERM_NOME"), .campoId = QStringLiteral("TERM_ID"),
                         .condicao = QStringLiteral("TERM_COMPLETED is null"), .soComTexto = true},
                        QStringLiteral("Nome do terminal"), 4);
    }
    if (sub)
        txtDoc = caixa(QStringLiteral("txtDoc"), 20, 8, 0, QStringLiteral("Doc.LEN/BKG"));

    const int solic = off ? 20 : on ? 15 : 10;
    const QString rotuloSolic = off ? QStringLiteral("S.Serviço") : venda ? QStringLiteral("Solic.Serviço") : QStringLiteral("Solicit.Serviço");
    txtSolicServ = caixa(QStringLiteral("txtSolicServ"), solic, 9, 0, rotuloSolic);
    if (on)
        txtNBooking = caixa(QStringLiteral("txtNBooking"), 20, 9, 2, QStringLiteral("Nº Booking"));
    txtLacreTerm = caixa(QStringLiteral("txtLacreTerm"), 20, 10, 0, QStringLiteral("Lacre Terminal"));
    txtLacreMaqui = caixa(QStringLiteral("txtLacreMaqui"), 20, 10, 2, QStringLiteral("Lacre Maquinário"));
    txtObs = observacao(QStringLiteral("txtObs"), 200, 11, 0, QStringLiteral("Observação .:"), 5);
    grade->setColumnStretch(5, 1);

    QWidget* const cboTransp = mot->cboTransp;
    // The tab order is set once the boxes exist. Each branch dereferences pairs built only for its
    // own type, such as leasing_->combo() for off-hire, so an entry copied to another branch can
    // be a null pointer.
    switch (tipo_) {
    case Tipo::OffHire:
        ordem({txtCntr, data->rozDTPSaida, data->rozHora, chkFixa, chkImpress, mot->txtPlaca, txtNBooking, chkHandling, txtDepot,
               deposito_->combo(), mot->txtCodTransp, cboTransp, mot->txtRg, mot->txtMotorista, txtLeasing, leasing_->combo(),
               txtTerminal, terminal_->combo(), txtSolicServ, txtLacreTerm, txtLacreMaqui, txtObs, cmdGravar, cmdSair, cmdLimpar});
        break;
    case Tipo::OnHire:
        ordem({txtCntr, chkFixa, data->rozDTPSaida, data->rozHora, chkImpress, chkHandling, mot->txtPlaca, txtNContrato,
               mot->txtCodTransp, cboTransp, mot->txtRg, mot->txtMotorista, txtCodArm, armador_->combo(), txtDepot, deposito_->combo(),
               txtSolicServ, txtTerminal, terminal_->combo(), txtLacreTerm, txtLacreMaqui, txtNBooking, txtObs, cmdGravar, cmdSair,
               cmdLimpar});
        break;
    case Tipo::Venda:
        ordem({txtCntr, data->rozDTPSaida, data->rozHora, chkFixa, chkImpress, mot->txtPlaca, txtNContrato, chkHandling, mot->txtRg,
               mot->txtMotorista, txtCodCliente, cliente_->combo(), mot->txtCodTransp, cboTransp, txtSolicServ, txtLacreTerm,
               txtLacreMaqui, txtObs, cmdGravar, cmdSair, cmdLimpar});
        break;
    case Tipo::SubLeasing:
        ordem({txtCntr, data->rozDTPSaida, data->rozHora, chkFixa, chkImpress, mot->txtPlaca, chkHandling, mot->txtCodTransp, cboTransp,
               mot->txtRg, mot->txtMotorista, txtCodArm, armador_->combo(), txtDoc, txtLacreTerm, txtLacreMaqui, txtSolicServ, txtObs,
               cmdGravar, cmdSair, cmdLimpar});
        break;
    }
    if (on)
        filtroAlfanumerico(mot->txtPlaca);
    // A list opened on blanks typed in its text searches for them; only an empty text loads nothing.
    for (ParCodigoNome* p : {mot->transportadora, terminal_, cliente_})
        if (p)
            p->brancosContamComoTexto();
    // "Fixar os dados": the next unit's look-up keeps what the last one showed, the truck and driver, the
    // documents and the other common fields, whether typed or pre-filled.
    const auto fixa = [this] { return chkFixa->isChecked(); };
    // Boxes this type did not create are null in both lists and are skipped when the lists are
    // walked. The depot pair is not listed, so "Fixar os dados" does not cover it here.
    QList<QWidget*> fixados{mot->txtPlaca, mot->txtMotorista, mot->txtRg, txtObs, txtLacreTerm, txtLacreMaqui, txtNBooking,
                            chkHandling, txtSolicServ, txtNContrato, txtDoc};
    QList<ParCodigoNome*> paresFixados{mot->transportadora, terminal_, leasing_, armador_, cliente_};
    for (ParCodigoNome* p : paresFixados)
        if (p)
            fixados << p->caixa();
    for (QWidget* w : fixados)
        if (w)
            preenchimento_->mantem(w, fixa);
}

// ---------------------------------------------------------------------------------------------------
// What the checks keep

void FormLiberacaoLeasing::gravaComSaldoNoContainer(const std::function<void()>& grava)
{
    // Runs the save and gives a balance refusal a place to put the focus. A refusal that already
    // names its box, or whose message is not about the balance, passes on unchanged; the others
    // are thrown again with the same text and icon, pointing to the container number.
    try {
        grava();
    } catch (const Recusa& r) {
        if (r.foco() || !dados::ehRecusaDeSaldo(r.mensagem()))
            throw;
        throw Recusa(r.mensagem(), txtCntr, r.icone());
    }
}

// The box that holds the release's document: the booking for off-hire, the LEN/BKG document for
// sub-leasing, the reservation for on-hire and sale. It returns null before monta has run.
QLineEdit* FormLiberacaoLeasing::caixaDocumento() const
{
    switch (tipo_) {
    case Tipo::OffHire: return txtNBooking;
    case Tipo::SubLeasing: return txtDoc;
    default: return txtNContrato;
    }
}

// The accepted document's id, or 0 when the box no longer shows the text it was accepted for. With
// "BK100" accepted as id 57 the answer is 57; once the box reads "BK10" it is 0. An empty text
// never counts, otherwise an empty box would match an empty remembered text.
qint64 FormLiberacaoLeasing::documentoLembrado() const
{
    return caixaDocumento()->text() == documentoTexto_ && !documentoTexto_.isEmpty() ? documentoId_ : 0;
}

// The text is taken from the box, not from the caller, so the number must already be written there
// when this is called.
void FormLiberacaoLeasing::lembraDocumento(qint64 id)
{
    documentoTexto_ = caixaDocumento()->text();
    documentoId_ = id;
}

void FormLiberacaoLeasing::esqueceDocumento()
{
    documentoTexto_.clear();
    documentoId_ = 0;
}

// The plate is compared exactly as typed, and an empty remembered plate means no truck was
// accepted. The save and its date test read the pre-registration through here rather than from
// precadId_, so an id never goes out with another plate.
qint64 FormLiberacaoLeasing::preCadastroLembrado() const
{
    return !placaDoPreCadastro_.isEmpty() && mot->txtPlaca->text() == placaDoPreCadastro_ ? precadId_ : 0;
}

// An appointment counts only together with its pre-registration: when the plate no longer matches,
// both read as 0.
qint64 FormLiberacaoLeasing::agendamentoLembrado() const
{
    return preCadastroLembrado() > 0 ? agId_ : 0;
}

// Reads the plate from the box at this moment, so it must be called while the box still shows the
// plate that was looked up.
void FormLiberacaoLeasing::lembraPreCadastro(qint64 precadId, qint64 agId)
{
    placaDoPreCadastro_ = mot->txtPlaca->text();
    precadId_ = precadId;
    agId_ = agId;
}

void FormLiberacaoLeasing::esquecePreCadastro()
{
    placaDoPreCadastro_.clear();
    precadId_ = agId_ = 0;
}

// Returns the screen to "no unit loaded": with modo_ at Nenhum and crunId_ at 0,
// confereUnidadeAoGravar refuses the save. It runs when the number is edited, at the start of each
// look-up and in Limpa. The two truck lists are dropped without emptying the boxes they name;
// those texts are left to Limpa or to the next look-up's new fill.
void FormLiberacaoLeasing::esqueceUnidade()
{
    esqueceCorrecao();
    numeroLembrado_.clear();
    modo_ = Modo::Nenhum;
    crunId_ = depotIdVisita_ = typeId_ = 0;
    tipoCntr_.clear();
    tamanho_.clear();
    prazos_ = {};
    armIdUnidade_ = 0;
    unidadeRecusada_ = false;
    caixasDoCaminhao_.clear();
    paresDoCaminhao_.clear();
    esqueceDocumento();
    esquecePreCadastro();
    esqueceDaTela();
}

// ---------------------------------------------------------------------------------------------------
// Clearing

void FormLiberacaoLeasing::Limpa()
{
    data->atualiza();
    const auto limpaPar = [](ParCodigoNome* p) {
        if (p)
            p->limpa();
    };
    // With "Fixar os dados" ticked, a sale empties only the number, the plate and the driver's
    // name, then stops. The loaded unit is forgotten even on this early return, because emptying
    // the number box fires the textChanged handler set in the constructor.
    if (tipo_ == Tipo::Venda) {
        txtCntr->clear();
        mot->txtPlaca->clear();
        mot->txtMotorista->clear();
        if (chkFixa->isChecked())
            return;
        mot->txtRg->clear();
    } else {
        txtCntr->clear();
        mot->limpa();
    }
    chkHandling->setChecked(false);
    lblTpCntr->clear();
    lblTara->clear();
    lblArmador->clear();
    lblInter->clear();
    mot->transportadora->limpa();
    limpaPar(terminal_);
    limpaPar(leasing_);
    limpaPar(armador_);
    limpaPar(cliente_);
    txtObs->clear();
    txtLacreTerm->clear();
    txtLacreMaqui->clear();
    txtSolicServ->clear();
    if (txtNBooking) {
        txtNBooking->clear();
        txtNBooking->setEnabled(true);
    }
    if (txtNContrato) {
        txtNContrato->clear();
        // A correction's reservation cannot be changed; a cleared screen takes one again.
        if (tipo_ == Tipo::OnHire)
            txtNContrato->setEnabled(true);
    }
    if (txtDoc)
        txtDoc->clear();
    // A cleared screen holds no unit, document or truck.
    esqueceUnidade();
    cmdGravar->setEnabled(true);
}

void FormLiberacaoLeasing::limpaAposGravar()
{
    // After a save the next number can be typed at once. Emptying the number box already forgets
    // the unit, its document and its truck through textChanged, so texts kept by "Fixar os dados"
    // stay on the screen without the ids behind them. What else goes depends on the type: off-hire
    // and on-hire keep the rest when fixed, while sale and sub-leasing clear the driver block
    // either way.
    data->atualiza();
    txtCntr->clear();
    const bool fixa = chkFixa->isChecked();
    switch (tipo_) {
    case Tipo::OffHire:
    case Tipo::OnHire:
        if (!fixa)
            Limpa();
        break;
    // The sale empties its boxes here instead of calling Limpa, so this path does not touch the
    // state of Gravar.
    case Tipo::Venda:
        mot->limpa();
        if (!fixa) {
            chkHandling->setChecked(false);
            lblTpCntr->clear();
            lblTara->clear();
            lblArmador->clear();
            lblInter->clear();
            mot->transportadora->limpa();
            txtLacreTerm->clear();
            txtLacreMaqui->clear();
            txtObs->clear();
            cliente_->limpa();
            txtNContrato->clear();
            txtSolicServ->clear();
        }
        break;
    case Tipo::SubLeasing:
        mot->limpa();
        lblTpCntr->clear();
        lblTara->clear();
        lblInter->clear();
        agId_ = 0;
        if (!fixa)
            Limpa();
        break;
    }
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------------
// The container check's shared steps

std::optional<dados::VisitaDaLiberacao> FormLiberacaoLeasing::procuraVisita(QWidget* novoFoco)
{
    // Undoes what an earlier refusal switched off, such as Gravar after a visit closed by another
    // release or a truck of the wrong type. The machinery seal is enabled too, until mostraUnidade
    // narrows it to the units that take one. Nullopt is the answer for an empty box, for leaving
    // towards Sair on two of the screens, and for an unknown number; the caller has to stop on it.
    for (QWidget* w : std::initializer_list<QWidget*>{data->rozDTPSaida, data->rozHora, chkFixa, chkImpress, mot->txtCodTransp,
                                                      mot->cboTransp, mot->txtMotorista, mot->txtPlaca, txtLacreTerm, txtLacreMaqui,
                                                      txtObs, cmdGravar})
        w->setEnabled(true);
    // Each look-up starts from nothing: no visit, document or truck of an earlier unit goes on, and
    // what its load filled and the clerk did not type over is emptied ("Fixar os dados" keeps the
    // truck, the terminal, the lessor, the remarks and the seals). An empty box looks nothing up and
    // leaves the screen as it is.
    esqueceUnidade();
    // Only a truly empty box ends the check: one of blanks is trimmed to nothing and not found.
    if (txtCntr->text().isEmpty())
        return std::nullopt;
    preenchimento_->novaConsulta();
    const QString numero = NormalizaCntr(txtCntr->text());
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);

    Ampulheta ampulheta;
    // Each failed test of a wrong number is told, and the number is looked up all the same.
    if (numero.size() == 11) {
        // A number of any other length skips these tests without a message and goes straight to
        // the look-up. The cursor is restored before the first warning, so the message does not
        // appear under the hourglass.
        const QStringList falhas = FalhasNumeroCntr(numero, TesteCntr::Completo);
        if (!falhas.isEmpty())
            ampulheta.restaura();
        for (const QString& falha : falhas)
            aviso(falha);
    }
    // Leaving towards Sair closes the off-hire and on-hire screens; the sub-leasing and sale screens run
    // the check as for any other control.
    if (novoFoco && novoFoco == cmdSair && (tipo_ == Tipo::OffHire || tipo_ == Tipo::OnHire)) {
        // The number is emptied before the screen closes, and nullopt keeps the caller from going
        // on with a form that is being closed.
        txtCntr->clear();
        fechaFormulario(this);
        return std::nullopt;
    }
    // Refreshes the release moment before the visit is read, so that avisaPrazoNaConsulta later
    // compares the survey and repair moments with the current time, not with the time of the
    // previous unit.
    data->atualiza();
    CopiaClipboard(txtCntr);

    db::Connection& c = banco();
    std::optional<dados::VisitaDaLiberacao> v = dados::visitaDaLiberacaoLeasing(c, numero, tipo_ == Tipo::SubLeasing);
    if (v && !v->aberta)
        // A correction: the release's columns the save writes, then the visit read again to show it.
        retrataSaidaCorrigida(c, v->crunId,
                              {"OBS_OUT", "PLACA_OUT", "MOTOR_OUT", "MOTO_ID_OUT", "TRANSP_ID_OUT", "SOLIC_SERV_OUT", "CRUN_HANDLING_OUT",
                               "LACRE_PORTA", "LACRE_MAQUINA", "ARM_ID_OUT", "BKG_ID", "TERM_ID_OUT", "LEAS_ID_OUT", "ONHIRE_ID",
                               "ONHIRE_BOOKING", "CRUN_DOC_OUT", "CLIENTE_ID_OUT", "PRECAD_ID_OUT", "AG_ID_OUT"},
                              [&] {
                                  // Replaces v itself, so the caller receives this second read and
                                  // not the first. The answer is 0 when the visit is no longer
                                  // there or is open again; if it is gone, v is empty and the test
                                  // below treats the number as unknown.
                                  v = dados::visitaDaLiberacaoLeasing(c, numero, tipo_ == Tipo::SubLeasing);
                                  return v && !v->aberta ? v->crunId : 0;
                              });
    // Nothing else has to be undone here: the previous unit was forgotten at the start, so the
    // screen cannot save it under the failed number.
    if (!v) {
        txtCntr->clear();
        ampulheta.restaura();
        aviso(QStringLiteral("Container não Cadastrado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    return v;
}

// Keeps what the save needs from the visit. The remembered number is normalised while the
// textChanged handler compares the raw text of the box, so the box must already show the
// normalised form, which procuraVisita writes. A visit without a depot is kept as 0, and an
// invalid entry date leaves the date block as it was.
void FormLiberacaoLeasing::lembraVisita(const dados::VisitaDaLiberacao& v, Modo modo)
{
    numeroLembrado_ = NormalizaCntr(txtCntr->text());
    modo_ = modo;
    crunId_ = v.crunId;
    depotIdVisita_ = v.depotId.value_or(0);
    typeId_ = v.typeId;
    if (!v.typeTipo.isEmpty())
        tipoCntr_ = v.typeTipo;
    tamanho_ = v.typeTam;
    prazos_ = {v.vistoria, v.vistoriaOk, v.reparado};
    if (v.dataEntrada.isValid())
        data->defineEntrada(v.dataEntrada.date());
    // The release pre-registration the visit already names (the truck it was loaded onto) is the
    // release's own, for the plate it was recorded with, until a plate check finds another; the on-hire
    // release records none.
    if (tipo_ != Tipo::OnHire && v.precadIdSaida) {
        // The plate box need not show this plate yet: preCadastroLembrado answers 0 until it does,
        // and changing the box to any other text drops the pair. There is no appointment for it,
        // so agId_ stays 0.
        placaDoPreCadastro_ = v.placaSaida;
        precadId_ = *v.precadIdSaida;
        agId_ = 0;
    }
}

// An open visit has no closing activity and passes, as does one closed by this same release, which
// is a correction. Gravar is set on both paths, so a refusal for one unit does not stay on for the
// next.
bool FormLiberacaoLeasing::saiuPorOutraLiberacao(const dados::VisitaDaLiberacao& v, int atividade)
{
    if (v.atividadeSaida && *v.atividadeSaida != atividade) {
        aviso(QStringLiteral("Conteiner saiu pôr (") + v.nomeAtividadeSaida + QStringLiteral(")!"));
        cmdGravar->setEnabled(false);
        return true;
    }
    cmdGravar->setEnabled(true);
    return false;
}

bool FormLiberacaoLeasing::limpaParaNovaUnidade()
{
    // The result tells the caller whether the boxes were emptied. Emptying a filled plate box also
    // forgets the pre-registration held for it, through textChanged. The CPF, the document and the
    // line or buyer pairs are not touched here.
    if (chkFixa->isChecked())
        return false;
    if (terminal_)
        terminal_->limpa();
    mot->transportadora->limpa();
    if (leasing_)
        leasing_->limpa();
    mot->txtPlaca->clear();
    mot->txtMotorista->clear();
    txtObs->clear();
    txtLacreTerm->clear();
    txtLacreMaqui->clear();
    return true;
}

void FormLiberacaoLeasing::avisaPrazoNaConsulta()
{
    // Only a warning: the look-up goes on and Gravar keeps its state. The same moments are tested
    // again at the save by confereMomentoAoGravar, which can refuse.
    if (const QString recusa = portaria::recusaDoPrazoNaConsulta(data->momento(), prazos_); !recusa.isEmpty())
        aviso(recusa);
}

// The cut comes before the trim: a description with a blank as its 30th character shows 29
// characters, not 30. For a code "40HC" and a description "HIGH CUBE" the label reads "40HC HIGH
// CUBE". On the sale screen this label is also what lets the driver's boxes be used.
void FormLiberacaoLeasing::mostraTaraETipo(const dados::VisitaDaLiberacao& v, bool correcao)
{
    const auto modo = correcao ? Preenchimento::Modo::Correcao : Preenchimento::Modo::NovaLinha;
    preenchimento_->preenche(lblTara, v.tara, modo, textoDoNumero(v.tara));
    // The sale shows the trimmed description, its first 36 characters (whole in a correction); the
    // other releases 30 characters of the description, of the type's name in a correction.
    const QString nome = tipo_ == Tipo::Venda ? (correcao ? v.typeDesc : v.typeDesc.left(36))
                                              : (correcao ? v.typeNome : v.typeDesc).left(30).trimmed();
    preenchimento_->preenche(lblTpCntr, codigoLido(v.typeCode), modo, v.typeCode + QLatin1Char(' ') + nome);
}

void FormLiberacaoLeasing::mostraUnidade(const dados::VisitaDaLiberacao& v, bool correcao)
{
    mostraTaraETipo(v, correcao);
    // The machinery seal can be typed only for units of type "R". The next look-up enables the box
    // again before this test is repeated for the new unit.
    txtLacreMaqui->setEnabled(v.typeTipo == QLatin1String("R"));
    preenchimento_->preenche(lblArmador, codigoLido(v.armNome), correcao ? Preenchimento::Modo::Correcao : Preenchimento::Modo::NovaLinha);
    armIdUnidade_ = v.armId;
}

// ---------------------------------------------------------------------------------------------------
// The truck and its pre-registration

bool FormLiberacaoLeasing::tipoServe(const dados::PreCadastroLeasing& p)
{
    // A pre-registration without a type fits any unit. Otherwise the ids must be equal: a truck
    // sent for type 5 is refused for a unit of type 7. The refusal forgets the truck and switches
    // Gravar off until a fitting truck is accepted, the number is looked up again or the screen is
    // cleared.
    if (!p.typeId || *p.typeId == typeId_)
        return true;
    esquecePreCadastro();
    aviso(QStringLiteral("Tipo do Container não Bate com o Tipo que o Caminhão veio Retirar !"));
    cmdGravar->setEnabled(false);
    txtCntr->setFocus(Qt::OtherFocusReason);
    return false;
}

void FormLiberacaoLeasing::conferePlaca()
{
    // Nothing happens on a blank plate or one the driver block rejects. Otherwise the plate's
    // pre-registrations decide: none leaves the boxes to the clerk, one is accepted with its
    // checks, several open the truck list. The container number must be there first, because a
    // truck's type is compared with the unit's.
    if (mot->txtPlaca->text().trimmed().isEmpty())
        return;
    if (!mot->conferePlaca())
        return;
    const QString placa = mot->txtPlaca->text();
    Ampulheta ampulheta;
    if (txtCntr->text().isEmpty()) {
        ampulheta.restaura();
        aviso(QStringLiteral("Favor digitar o numero do Container !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        mot->txtPlaca->clear();
        return;
    }
    // Another plate's look-up: what the last truck's pre-registration wrote goes first, so none of it
    // stays with this truck (a document it wrote is no document typed).
    esvaziaDoCaminhao();
    // A sub-leasing document typed first decides: the plate is only validated.
    if (tipo_ == Tipo::SubLeasing && !txtDoc->text().isEmpty())
        return;
    const QString tipo = tipoPreCadastro();
    const QList<dados::PreCadastroLeasing> linhas = dados::preCadastrosLeasingDaPlaca(banco(), placa, tipo);
    ampulheta.restaura();
    // An unregistered plate does not stop the release: the clerk is warned on the off-hire and
    // on-hire screens only, and Gravar keeps its state.
    if (linhas.isEmpty()) {
        esquecePreCadastro();
        if (tipo_ == Tipo::OffHire || tipo_ == Tipo::OnHire)
            aviso(QStringLiteral("Placa não cadastrada no Pré-Cadastro !"));
        return;
    }
    // The refusal mark and the type are tested on the first row only, even when the plate has
    // several. The sale does not test the mark.
    const dados::PreCadastroLeasing& primeiro = linhas.first();
    if (tipo_ != Tipo::Venda && primeiro.recusa == QLatin1String("T")) {
        esquecePreCadastro();
        aviso(QStringLiteral("Veículo com Recusa !"));
        mot->txtPlaca->clear();
        return;
    }
    linhaDoPreCadastro(primeiro.bkgArmId.value_or(0));
    if (!tipoServe(primeiro))
        return;
    if (linhas.size() == 1) {
        aceitaPreCadastro(primeiro);
        return;
    }
    // The first row is remembered before the list opens, so the plate already has a
    // pre-registration if the clerk closes the list without choosing. Its texts are not written to
    // the boxes; only a pick does that, through recebeCaminhao.
    lembraPreCadastro(primeiro.precadId, primeiro.agId.value_or(0));
    cmdGravar->setEnabled(true);
    frmRelTruckLibTransf::abre(this, placa, tipo, [this](const dados::CaminhaoPreCadastrado& k) { recebeCaminhao(k.precadId); });
}

void FormLiberacaoLeasing::aceitaPreCadastro(const dados::PreCadastroLeasing& p)
{
    cmdGravar->setEnabled(true);
    lembraPreCadastro(p.precadId, p.agId.value_or(0));
    // The pre-registration pre-fills the release, each value only when it holds one, through the form's
    // fill place: the next unit's look-up empties what it wrote and the clerk did not type over (but
    // for "Fixar os dados"), so one truck's driver never reaches another unit's save.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    // A pair shows its code as its own check does (an unregistered code told and emptied).
    const auto par = [&](ParCodigoNome* pr, const QString& codigo) {
        if (!codigo.isEmpty() && pr->mostraCodigo(codigo)) {
            preenchimento_->preenche(pr, codigo, novaLinha);
            anotaDoCaminhao(pr);
        }
    };
    const auto transportadora = [&] { par(mot->transportadora, p.transpCode); };
    const auto motorista = [&] {
        if (p.motorista) {
            preenchimento_->preenche(mot->txtMotorista, p.motorista->trimmed().toUpper(), novaLinha);
            anotaDoCaminhao(mot->txtMotorista);
        }
    };
    // A blank CPF is a value: it empties the box. The name the driver check brings for it is this
    // truck's too.
    const auto cpf = [&] {
        if (!p.cpfNulo) {
            preenchimento_->preenche(mot->txtRg, p.cpf, novaLinha);
            anotaDoCaminhao(mot->txtRg);
            mot->confereCpf();
            anotaDoCaminhao(mot->txtMotorista);
        }
    };
    // The document check may clear the whole screen (a booking of another line, a segregated one),
    // which forgets the unit; the pre-fill still goes on with this truck's values and ends as for any
    // truck, its test made against the visit the screen held.
    const qint64 crunId = crunId_;
    // Filling the box from code does not move the focus, so the check that normally runs on
    // leaving it is called here. The text goes in first, because the check works on what the box
    // shows.
    const auto documento = [&](const QString& numero) {
        if (numero.isEmpty())
            return;
        preenchimento_->preenche(caixaDocumento(), numero, novaLinha);
        anotaDoCaminhao(caixaDocumento());
        confereDocumento();
    };
    // The order of the steps matters: in each branch the driver's name is written before the CPF,
    // because the CPF check may bring its own name for the driver and that one has to remain.
    switch (tipo_) {
    case Tipo::OffHire:
        transportadora();
        motorista();
        cpf();
        documento(p.bkgNumero);
        par(terminal_, p.termCode);
        break;
    case Tipo::OnHire:
        transportadora();
        motorista();
        cpf();
        documento(p.onhireDoc);
        par(armador_, p.armCode);
        par(terminal_, p.termCode);
        break;
    case Tipo::Venda:
        motorista();
        cpf();
        transportadora();
        documento(p.bkgNumero);
        par(cliente_, p.clienteCode);
        break;
    case Tipo::SubLeasing:
        transportadora();
        motorista();
        cpf();
        documento(p.bkgNumero);
        break;
    }
    // The screen has the last word on the truck and receives the visit id taken before the
    // document check, since crunId_ may be 0 by now. When it refuses, the focus is not moved; on
    // acceptance the sub-leasing screen leaves the focus where it is as well.
    if (!aceitaCaminhao(p, crunId))
        return;
    if (tipo_ == Tipo::OffHire)
        txtLeasing->setFocus(Qt::OtherFocusReason);
    else if (tipo_ == Tipo::OnHire || tipo_ == Tipo::Venda)
        txtLacreTerm->setFocus(Qt::OtherFocusReason);
}

void FormLiberacaoLeasing::anotaDoCaminhao(QWidget* caixa)
{
    // Only a box that still holds what the fill wrote is noted as the truck's, so text typed by
    // the clerk is never listed. The second test avoids duplicates: the driver's name is noted
    // once for itself and again after the CPF check.
    if (preenchimento_->intocada(caixa) && !caixasDoCaminhao_.contains(caixa))
        caixasDoCaminhao_.append(caixa);
}

void FormLiberacaoLeasing::anotaDoCaminhao(ParCodigoNome* par)
{
    if (preenchimento_->intocada(par->caixa()) && !paresDoCaminhao_.contains(par))
        paresDoCaminhao_.append(par);
}

void FormLiberacaoLeasing::esvaziaDoCaminhao()
{
    // The lists are moved out first, so nothing set off by emptying a box can change a list while
    // it is being walked. QPointer turns null if a widget is gone. Each box is tested again,
    // because the clerk may have typed over it since it was noted; such text stays.
    const QList<QPointer<QWidget>> caixas = std::exchange(caixasDoCaminhao_, {});
    const QList<QPointer<ParCodigoNome>> pares = std::exchange(paresDoCaminhao_, {});
    for (const QPointer<QWidget>& c : caixas) {
        auto* caixa = qobject_cast<QLineEdit*>(c.data());
        if (caixa && preenchimento_->intocada(caixa)) {
            // The fill's record of the box goes before its text, so the emptied box is not left
            // registered as holding a pre-filled value.
            preenchimento_->esquece(caixa);
            caixa->clear();
        }
    }
    for (const QPointer<ParCodigoNome>& p : pares)
        if (p && preenchimento_->intocada(p->caixa())) {
            preenchimento_->esquece(p->caixa());
            p->limpa();
        }
}

void FormLiberacaoLeasing::recebeCaminhao(qint64 precadId)
{
    try {
        // Picked from the on-hire and sub-leasing screens, a row changes nothing: the plate keeps the
        // first row's pre-registration and appointment.
        if (tipo_ != Tipo::OffHire && tipo_ != Tipo::Venda)
            return;
        // The chosen row is read again; the pick keeps its id and writes only texts and tags (the
        // off-hire and sale screens' boxes, the combos showing the codes written), with no check, no
        // type test and no CPF.
        const QList<dados::PreCadastroLeasing> r =
            dados::preCadastrosLeasingDaPlaca(banco(), mot->txtPlaca->text(), tipoPreCadastro(), precadId);
        // The row may have disappeared since the list was shown; then the first row, remembered by
        // conferePlaca, stays in force.
        if (r.isEmpty())
            return;
        const dados::PreCadastroLeasing& p = r.first();
        lembraPreCadastro(p.precadId, p.agId.value_or(0));
        // A pre-fill, as the plate's only row would write it: a null name leaves the box as it was, a
        // blank one empties it; the next unit's look-up empties what it wrote.
        constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
        const auto par = [&](ParCodigoNome* pr, const QString& codigo) {
            if (!codigo.isEmpty() && pr->mostraCodigo(codigo)) {
                preenchimento_->preenche(pr, codigo, novaLinha);
                anotaDoCaminhao(pr);
            }
        };
        const auto texto = [&](QLineEdit* caixa, const QString& valor) {
            preenchimento_->preenche(caixa, valor, novaLinha);
            anotaDoCaminhao(caixa);
        };
        if (p.motorista)
            texto(mot->txtMotorista, p.motorista->trimmed().toUpper());
        par(mot->transportadora, p.transpCode);
        if (tipo_ == Tipo::OffHire) {
            if (!p.bkgNumero.isEmpty()) {
                // The number is written before lembraDocumento, which copies the text of the box.
                // In the opposite order the id would be tied to the old text and documentoLembrado
                // would answer 0.
                texto(txtNBooking, p.bkgNumero);
                lembraDocumento(p.bkgId);
            }
            par(terminal_, p.termCode);
        } else {
            if (!p.bkgNumero.isEmpty())
                texto(txtNContrato, p.bkgNumero);
            par(cliente_, p.clienteCode);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// ---------------------------------------------------------------------------------------------------
// The save

bool FormLiberacaoLeasing::confereUnidadeAoGravar()
{
    // The save goes with the visit the look-up loaded for the number on the screen, never another's.
    if (txtCntr->text().trimmed().isEmpty() || crunId_ <= 0 || modo_ == Modo::Nenhum || unidadeRecusada_ ||
        NormalizaCntr(txtCntr->text()) != numeroLembrado_)
        return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
    // The date is tested last, once the unit is known to be the one loaded. Here only its form on
    // the screen matters; its place relative to entry, survey and repair belongs to
    // confereMomentoAoGravar.
    return ValidaData(textoMascarado(data->rozDTPSaida));
}

// Without a pre-registration for the plate on the screen there is nothing to compare and the
// database is not asked. Otherwise a release earlier than the truck's registration is refused:
// registered at 10:00, a release at 09:30 does not pass.
bool FormLiberacaoLeasing::confereDataDoPreCadastro(const QDateTime& saida)
{
    const qint64 precadId = preCadastroLembrado();
    if (precadId > 0 && !ValidaDataPreCadastro(banco(), precadId, saida))
        return recusa(QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora do Pre-Cadastro !"));
    return true;
}

// The caller may use saida only when this returns true; an invalid date returns before anything is
// written to it.
bool FormLiberacaoLeasing::confereMomentoAoGravar(QDateTime& saida)
{
    if (!ValidaData(textoMascarado(data->rozDTPSaida))) {
        data->rozDTPSaida->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return confereSaidaAoGravar(*data, prazos_, saida);
}

// Fills the fields the four releases share and relies on confereUnidadeAoGravar having passed: the
// number and visit come from what was remembered, not from the box. The line is the unit's own,
// not one chosen in a pair. A type without a terminal pair gives 0, as does an empty id text,
// because toLongLong returns 0 for it.
void FormLiberacaoLeasing::preencheLiberacao(dados::LiberacaoDaTela& l, const QDateTime& saida) const
{
    l.numero = numeroLembrado_;
    l.crunId = crunId_;
    l.correcao = modo_ == Modo::Correcao;
    l.saida = saida;
    l.typeId = typeId_;
    l.tamanho = tamanho_;
    l.armId = armIdUnidade_;
    l.transpId = mot->transportadora->id().toLongLong();
    l.termId = terminal_ ? terminal_->id().toLongLong() : 0;
    l.placa = textoGuardado(mot->txtPlaca, mot->txtPlaca->text());
    l.cpf = textoGuardado(mot->txtRg, mot->txtRg->text());
    l.motorista = textoGuardado(mot->txtMotorista, mot->txtMotorista->text());
    l.observacao = textoGuardado(txtObs, txtObs->toPlainText());
    l.lacrePorta = textoGuardado(txtLacreTerm, txtLacreTerm->text());
    l.lacreMaquina = textoGuardado(txtLacreMaqui, txtLacreMaqui->text());
    l.handlingLivre = chkHandling->isChecked();
    // 0 when the plate was changed after its pre-registration was accepted, so the record does not
    // claim a truck that is no longer on the screen.
    l.precadId = preCadastroLembrado();
    l.usuario = sessao().UsuarioLogin;
}

}  // namespace qv
