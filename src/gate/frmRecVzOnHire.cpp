/*
 * Takes an empty container in from a lessor: the boxes are laid out and wired in the constructor,
 * checked, written to the database and then cleared for the next unit. confereGravacao turns the
 * boxes into onHire_, gravaMovimento writes that record and keeps the outcome in gravada_, and
 * aposGravar takes the receipt's visit id from gravada_, so the three depend on running in that
 * order. traduzRecusa reads onHire_ as well, so a refusal is worded for the record that was
 * attempted, not for what the boxes hold by then.
 */
#include "gate/frmRecVzOnHire.h"

#include "common/Banco.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "gate/dados/EntradaLeasing.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

// Boxes passed straight to poe already exist in the base form and are only placed here; those
// assigned from caixa, marca, par and observacao are made here. txtTerminal and terminal_ have no
// initial value, so they must be assigned before anything reads them.
frmRecVzOnHire::frmRecVzOnHire(QWidget* pai)
    : FormEntradaLeasing(pai, QStringLiteral("frmRecVzOnHire"), QStringLiteral("Recebimento de Vazios On-Hire"), dados::kEntradaOnHire)
{
    poe(txtCntr, 0, 0, QStringLiteral("Container Nº"));
    poe(txtTpCntr, 0, 4, QStringLiteral("Tipo "));
    grade->addWidget(cntr->cboTpCntr, 0, 6, 1, 2);
    txtCodArm = caixa(QStringLiteral("txtCodArm"), 0, 1, 0, QStringLiteral("Armador"));
    // The carrier and the lessor share one look-up helper and differ only in the type letter, "A"
    // here and "L" for leasing_.
    armador_ = par(txtCodArm, QStringLiteral("cboArm"), 1, 2, parArmadorDoTipo(QStringLiteral("A")), QStringLiteral("Nome do armador"));
    poe(txtTara, 1, 4, QStringLiteral("Tara"));
    poe(DTPEntrada, 2, 0, QStringLiteral("Data Entrada"));
    poe(rozHora, 2, 4, QStringLiteral("Hora"));
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 2, 6, 2);
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 3, 0, 2);
    txtLeasing = caixa(QStringLiteral("txtLeasing"), 0, 3, 4, QStringLiteral("Leasing"));
    leasing_ = par(txtLeasing, QStringLiteral("cboLeasing"), 3, 6, parArmadorDoTipo(QStringLiteral("L")), QStringLiteral("Nome do leasing"));
    txtTerminal = caixa(QStringLiteral("txtTerminal"), 0, 4, 0, QStringLiteral("Terminal"));
    terminal_ = par(txtTerminal, QStringLiteral("cboTerminal"), 4, 2,
                    {.tabela = QStringLiteral("TERMINAIS"), .campoCodigo = QStringLiteral("TERM_CODE"), .campoNome = QStringLiteral("TERM_NOME"),
                     .campoId = QStringLiteral("TERM_ID"), .soComTexto = true, .brancosContamComoTexto = true},
                    QStringLiteral("Nome do terminal"));
    poe(txtMarca, 4, 4, QStringLiteral("Marca"));
    txtDepot = caixa(QStringLiteral("txtDepot"), 0, 5, 0, QStringLiteral("Deposito"));
    deposito_ = par(txtDepot, QStringLiteral("cboDepot"), 5, 2, parDeposito(), QStringLiteral("Nome do depósito"));
    poe(txtSolicServ, 5, 4, QStringLiteral("S.Serviço"));
    poe(mot->txtCodTransp, 6, 0, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 6, 2, 1, 2);
    poe(mot->txtPlaca, 6, 4, QStringLiteral("Placa "));
    poe(mot->txtRg, 7, 0, QStringLiteral("Nº CPF"));
    poe(mot->txtMotorista, 7, 4, QStringLiteral("Motorista"), 3);
    txtObs = observacao(QStringLiteral("txtObs"), 200, 8, 0, QStringLiteral("Observação .:"), 7);
    poe(lblInter, 9, 4, QStringLiteral("Nº Intercambio"));
    grade->setColumnStretch(7, 1);
    chkHandling->setChecked(true);
    chkImpress->setChecked(true);

    // Needs every widget and pair above to exist, since it takes their pointers.
    ordem({txtCntr, txtTpCntr, cntr->cboTpCntr, txtCodArm, armador_->combo(), txtTara, DTPEntrada, rozHora, chkHandling, chkImpress,
           txtLeasing, leasing_->combo(), txtTerminal, terminal_->combo(), txtMarca, txtDepot, deposito_->combo(), txtSolicServ,
           mot->txtCodTransp, mot->cboTransp, mot->txtPlaca, mot->txtRg, mot->txtMotorista, txtObs, cmdGravar, cmdSair, cmdLimpar});

    aoPerderFoco(mot->txtPlaca, [this](QWidget*) { mot->conferePlaca(); });
    aoLimpar([this] { LimpaTela(); });
    // Comes last, once the boxes, their order and the handlers are in place.
    abreTela();
}

// Runs both as the clear handler and after a successful save, so anything aposGravar still needs
// from the boxes must be read before it.
void frmRecVzOnHire::LimpaTela()
{
    txtCntr->clear();
    txtTara->clear();
    cntr->tipo->limpa();
    armador_->limpa();
    leasing_->limpa();
    terminal_->limpa();
    deposito_->limpa();
    mot->transportadora->limpa();
    txtMarca->clear();
    mot->txtPlaca->clear();
    mot->txtMotorista->clear();
    txtObs->clear();
    lblInter->clear();
    // The constructor ticks both boxes, but a clear leaves them unticked: the next entry prints a
    // receipt only if chkImpress is ticked again.
    chkHandling->setChecked(false);
    chkImpress->setChecked(false);
    PreencheDataHora();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmRecVzOnHire::carregaVisita(const dados::EntradaRegistrada& e)
{
    // A correction shows the stored visit whole: a value it lacks empties its box.
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    preenchimento_->preenche(armador_, e.armCode, correcao);
    // A visit with no terminal id passes a null text, which in correction mode empties the pair
    // even if termCode holds something.
    preenchimento_->preenche(terminal_, e.termId ? e.termCode : QString(), correcao);
    // The lessor is not taken from the loaded visit, so it is read separately by the visit's id.
    const dados::LeasingDaVisita l = dados::leasingDaVisita(banco(), e.crunId);
    preenchimento_->preenche(leasing_, l.leasCode, correcao);
    mostraVisitaComum(e);
}

void frmRecVzOnHire::novaEntrada(const QString& numero)
{
    Q_UNUSED(numero);
    // The date comes from the database server's clock, so a workstation with a wrong date does not
    // affect it.
    DTPEntrada->setDate(banco().agoraServidor().date());
}

// Stops at the first failed check, so the order below decides which message the clerk sees.
// onHire_ is touched only after all of them pass.
bool frmRecVzOnHire::confereGravacao()
{
    const QString numero = cntr->numero();
    if (!confereNumero(numero))
        return false;
    if (!deposito_->temEscolha())
        return recusa(QStringLiteral("Por favor Selecione o Deposito !"), txtDepot);
    if (!leasing_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Leasing !"), txtLeasing);
    // Only an empty box is a missing tare; blanks go on to the tare's own test.
    if (txtTara->text().isEmpty())
        return recusa(QStringLiteral("Por favor Digite o Tara do Conteiner !"), txtTara);
    if (!confereTara())
        return false;
    if (!cntr->tipo->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), txtTpCntr);
    if (!terminal_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Terminal !"), txtTerminal);
    // Filled by the last check, which tests the transport and the moment together; the record
    // below depends on it.
    QDateTime entrada;
    if (!confereTransporteEMomento(numero, entrada))
        return false;

    // Starts from a blank record so that nothing from an earlier attempt is carried into this one.
    onHire_ = dados::OnHire{};
    preencheComuns(onHire_, numero, entrada, armador_->id().toLongLong());
    onHire_.leasId = leasing_->id().toLongLong();
    onHire_.termId = terminal_->id().toLongLong();
    onHire_.marca = txtMarca->text();
    return true;
}

// Writes through the connection it is handed, and so takes part in whatever transaction the caller
// has open on it.
void frmRecVzOnHire::gravaMovimento(db::Connection& c)
{
    gravada_ = dados::gravaOnHire(c, onHire_);
}

std::optional<QString> frmRecVzOnHire::traduzRecusa(const db::DbError& e)
{
    return dados::recusaVisitaAberta(banco(), e, onHire_.numero, dados::kEntradaOnHire);
}

void frmRecVzOnHire::aposGravar()
{
    ultimaGravada_ = gravada_.crunId;
    esquece();
    // The tick must be read before LimpaTela, which removes it.
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::EntradaLeasing);
    LimpaTela();
}

}  // namespace qv
