/*
 * Drives the off-hire gate-in screen from the first look-up to the reset after a save. The unit
 * check ends in carregaVisita for a stored visit or novaEntrada for a new one; novaEntrada fills
 * the authorisation and the plate and runs the same checks that leaving those boxes runs. The
 * accepted ids are kept in offhireId_ and precadId_, tied to the number in numeroLembrado_ and
 * dropped by esquece. confereGravacao must pass before gravaMovimento, because it builds the
 * offHire_ record that is written, and aposGravar then relies on the id left in gravada_.
 */
#include "gate/frmRecVzOffHire.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "planning/dados/Leasing.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

// Places the controls inherited from the base form with poe and creates this screen's own with
// caixa, marca, par, observacao and mostrador. The tab order and the focus checks take these
// pointers, so they are set up only once the controls exist, and abreTela comes last.
frmRecVzOffHire::frmRecVzOffHire(QWidget* pai)
    : FormEntradaLeasing(pai, QStringLiteral("frmRecVzOffHire"), QStringLiteral("Recebimento de Vazios Off-Hire"), dados::kEntradaOffHire)
{
    poe(txtCntr, 0, 0, QStringLiteral("Container Nº"));
    poe(txtTpCntr, 0, 4, QStringLiteral("Tipo "));
    grade->addWidget(cntr->cboTpCntr, 0, 6, 1, 2);
    poe(DTPEntrada, 1, 0, QStringLiteral("Data Entrada"));
    poe(rozHora, 1, 4, QStringLiteral("Hora"));
    poe(txtTara, 1, 6, QStringLiteral("Tara"));
    poe(mot->txtPlaca, 2, 0, QStringLiteral("Placa "));
    poe(mot->txtRg, 2, 4, QStringLiteral("Nº CPF"));
    poe(mot->txtMotorista, 3, 0, QStringLiteral("Motorista"), 3);
    txtNContrato = caixa(QStringLiteral("txtNContrato"), 15, 3, 4, QStringLiteral("Nº da Autorização"));
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 4, 0, 2);
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), 4, 2, 2);
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("I.Intercambio"), 4, 4, 2);
    txtLeasing = caixa(QStringLiteral("txtLeasing"), 0, 5, 0, QStringLiteral("Cliente"));
    // The lessor and the line use the same kind of look-up, narrowed to type L here and to type A
    // below, so a code of one type is not offered in the other's list.
    leasing_ = par(txtLeasing, QStringLiteral("cboLeasing"), 5, 2, parArmadorDoTipo(QStringLiteral("L")), QStringLiteral("Nome do cliente"));
    poe(txtMarca, 5, 4, QStringLiteral("Marca"));
    txtCodArm = caixa(QStringLiteral("txtCodArm"), 0, 6, 0, QStringLiteral("Armador"));
    armador_ = par(txtCodArm, QStringLiteral("cboArm"), 6, 2, parArmadorDoTipo(QStringLiteral("A")), QStringLiteral("Nome do armador"));
    poe(txtSolicServ, 6, 4, QStringLiteral("S.Serviço"));
    txtDepot = caixa(QStringLiteral("txtDepot"), 0, 7, 0, QStringLiteral("Deposito"));
    deposito_ = par(txtDepot, QStringLiteral("cboDepot"), 7, 2, parDeposito(), QStringLiteral("Nome do depósito"));
    poe(mot->txtCodTransp, 7, 4, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 7, 6, 1, 2);
    txtObs = observacao(QStringLiteral("txtObs"), 200, 8, 0, QStringLiteral("Observação .:"), 7);
    lblCriterio = mostrador(QStringLiteral("lblCriterio"), QStringLiteral("Critério/Seguro"));
    poe(lblCriterio, 9, 0, QStringLiteral("Critério/Seguro"), 2);
    grade->addWidget(lblInter, 9, 4, 1, 2);
    lblInter->hide();
    grade->setColumnStretch(7, 1);

    // Tab order follows the rows of the grid and ends on the buttons; the two display labels take
    // no part in it.
    ordem({txtCntr, txtTpCntr, cntr->cboTpCntr, DTPEntrada, rozHora, txtTara, mot->txtPlaca, mot->txtRg, mot->txtMotorista, txtNContrato,
           chkHandling, chkFixa, chkImpress, txtLeasing, leasing_->combo(), txtMarca, txtCodArm, armador_->combo(), txtSolicServ, txtDepot,
           deposito_->combo(), mot->txtCodTransp, mot->cboTransp, txtObs, cmdGravar, cmdSair, cmdLimpar});

    // What the clearing after a save keeps with "Fixar os dados" stays for the next unit also when a
    // look-up filled it.
    fixaComOsDados(chkFixa, {txtDepot, txtCodArm, txtLeasing, mot->txtCodTransp, txtObs, txtSolicServ, txtMarca});

    // The authorisation check needs to know where the focus went, so that leaving for cmdSair
    // raises no refusal; the plate check ignores it.
    aoPerderFoco(txtNContrato, [this](QWidget* novoFoco) { confereAutorizacao(novoFoco); });
    aoPerderFoco(mot->txtPlaca, [this](QWidget*) { conferePlaca(); });
    aoLimpar([this] { LimpaTela(); });
    abreTela();
}

void frmRecVzOffHire::esquece()
{
    FormEntradaLeasing::esquece();
    // The authorisation and the truck's pre-registration were accepted for the unit that was on screen.
    offhireId_ = 0;
    precadId_ = 0;
    if (txtNContrato) {
        txtNContrato->clear();
        // A correction may have locked the box, so it is opened again for the next unit.
        txtNContrato->setEnabled(true);
        lblCriterio->clear();
    }
}

// Full reset, which empties even the boxes that "Fixar os dados" keeps after a save. The ticks of
// chkFixa and chkImpress stay as they are; only chkHandling is unticked.
void frmRecVzOffHire::LimpaTela()
{
    txtCntr->clear();
    txtTara->clear();
    cntr->tipo->limpa();
    armador_->limpa();
    leasing_->limpa();
    deposito_->limpa();
    mot->transportadora->limpa();
    txtMarca->clear();
    txtSolicServ->clear();
    mot->limpa();
    mot->txtMotorista->clear();
    txtObs->clear();
    lblInter->clear();
    txtNContrato->clear();
    txtNContrato->setEnabled(true);
    lblCriterio->clear();
    chkHandling->setChecked(false);
    PreencheDataHora();
    // A refused authorisation leaves Gravar disabled, so the reset has to enable it again.
    cmdGravar->setEnabled(true);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmRecVzOffHire::carregaVisita(const dados::EntradaRegistrada& e)
{
    const dados::LeasingDaVisita l = dados::leasingDaVisita(banco(), e.crunId);
    // The visit's lessor is its ARM_ID, the line that returned it its LEAS_ID_IN.
    // A correction shows the stored visit whole: a value it lacks empties its box.
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    preenchimento_->preenche(leasing_, e.armCode, correcao);
    preenchimento_->preenche(armador_, l.leasCode, correcao);
    mostraVisitaComum(e);
    // Zero or a negative id means the visit has no authorisation. With id 57 the box shows its
    // document and is locked; with 0 or -1 offhireId_ becomes 0 and the box is empty and open for
    // typing.
    offhireId_ = l.offhireId > 0 ? l.offhireId : 0;
    preenchimento_->preenche(txtNContrato, l.offhireId > 0 ? l.offhireDoc : QString(), correcao);
    txtNContrato->setEnabled(l.offhireId <= 0);
    preenchimento_->preenche(lblCriterio, l.criterio, correcao);
}

// Pre-fills a new visit in two steps: first the authorisation from the unit's open expected line,
// then the truck from the pre-registration. The order counts, because conferePlaca takes an
// authorisation from the pre-registration only when the box is still empty. A unit without a
// positive id gets neither step.
void frmRecVzOffHire::novaEntrada(const QString& numero)
{
    db::Connection& c = banco();
    txtNContrato->setEnabled(true);
    if (cntrId_ <= 0)
        return;
    if (const std::optional<dados::LinhaEsperada> l = dados::linhaAbertaDaUnidade(c, cntrId_)) {
        preenchimento_->preenche(txtNContrato, l->numero, Preenchimento::Modo::NovaLinha);
        // Filling the box from code does not replace the check made on leaving it, so the check is
        // called directly; nullptr means no control is receiving the focus.
        confereAutorizacao(nullptr);
        // If the remembered number is no longer this one when the check returns, the remaining
        // values would land on another unit's entry.
        if (numeroLembrado_ != numero)
            return;
        preenchimento_->preenche(lblCriterio, codigoLido(l->criterio), Preenchimento::Modo::NovaLinha);
    }
    const QString placa = dados::placaDoPreCadastroOffHire(c, numero);
    if (!placa.isEmpty()) {
        preenchimento_->preenche(mot->txtPlaca, placa, Preenchimento::Modo::NovaLinha);
        conferePlaca();
        txtDepot->setFocus(Qt::OtherFocusReason);
    }
}

// Common end of the three refusals in confereAutorizacao. It drops any id accepted earlier, so a
// refused number cannot be saved under the previous authorisation, and blocks Gravar until a later
// check accepts a number or LimpaTela runs. The focus returns to the box after the notice.
void frmRecVzOffHire::recusaAutorizacao(const QString& mensagem)
{
    offhireId_ = 0;
    cmdGravar->setEnabled(false);
    aviso(mensagem);
    txtNContrato->setFocus(Qt::OtherFocusReason);
}

// Accepts the typed number only if it exists, has not expired and lists the unit on screen, in
// that order. offhireId_ is set at the very end.
void frmRecVzOffHire::confereAutorizacao(QWidget* novoFoco)
{
    if (novoFoco && novoFoco == cmdSair)
        return;
    const QString texto = semApostrofos(txtNContrato->text());
    if (texto != txtNContrato->text())
        txtNContrato->setText(texto);
    if (texto.trimmed().isEmpty())
        return;
    Ampulheta ampulheta;
    db::Connection& c = banco();
    const std::optional<dados::AutorizacaoOffHire> a = dados::autorizacaoOffHire(c, texto, true);
    if (!a) {
        ampulheta.restaura();
        recusaAutorizacao(dados::kAutorizacaoNaoLocalizada);
        return;
    }
    // The authorisation pre-fills the line and the lessor; what it names no row for leaves its pair.
    preenchimento_->preenche(armador_, codigoLido(a->armadorCodigo), Preenchimento::Modo::NovaLinha);
    preenchimento_->preenche(leasing_, codigoLido(a->leasingCodigo), Preenchimento::Modo::NovaLinha);
    // The authorisation still holds on its expiry day, by the server's calendar.
    if (a->expira.isValid() && c.agoraServidor().date() > a->expira) {
        // An authorisation without a valid expiry date never reaches this point. With an expiry of
        // 10 May, 10 May passes and 11 May is refused; the line and lessor filled above stay on
        // screen.
        ampulheta.restaura();
        recusaAutorizacao(dados::kAutorizacaoEsgotada);
        return;
    }
    // Lifts the block of an earlier refusal; if the unit turns out not to be listed,
    // recusaAutorizacao below sets it again.
    cmdGravar->setEnabled(true);
    const std::optional<dados::LinhaEsperada> linha = dados::linhaDaAutorizacao(c, a->id, cntrId_);
    if (!linha) {
        // These pairs were filled before the unit was matched, so they are emptied when the
        // authorisation does not cover it.
        armador_->limpa();
        leasing_->limpa();
        ampulheta.restaura();
        recusaAutorizacao(dados::kForaDaAutorizacao);
        return;
    }
    offhireId_ = a->id;
    preenchimento_->preenche(lblCriterio, codigoLido(linha->criterio), Preenchimento::Modo::NovaLinha);
}

// Looks up the pre-registration by plate and unit number together, once the driver block has
// accepted the plate.
void frmRecVzOffHire::conferePlaca()
{
    if (mot->txtPlaca->text().trimmed().isEmpty())
        return;
    if (!mot->conferePlaca())
        return;
    Ampulheta ampulheta;
    const std::optional<dados::PreCadastroEntradaLeasing> p = dados::preCadastroOffHire(banco(), mot->txtPlaca->text(), cntr->numero());
    if (!p) {
        // Forgets the pre-registration found for an earlier plate, which would otherwise be saved
        // with this truck.
        precadId_ = 0;
        mot->txtRg->setFocus(Qt::OtherFocusReason);
        return;
    }
    precadId_ = p->precadId;
    // The pre-registration pre-fills the new visit; what it names no row for leaves its box.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    Preenchimento& f = *preenchimento_;
    if (p->cpf.isEmpty()) {
        // Without a CPF the name is taken directly, cut to 39 characters and then trimmed: if the
        // 39th is a space, 38 remain. With a CPF, confereCpf takes over.
        f.preenche(mot->txtMotorista, p->motorista.left(39).trimmed(), novaLinha);
    } else {
        f.preenche(mot->txtRg, p->cpf, novaLinha);
        mot->confereCpf();
    }
    f.preenche(mot->transportadora, codigoLido(p->transpCode), novaLinha);
    // An authorisation already in the box, typed or taken from the expected line, wins over the
    // pre-registration's.
    if (txtNContrato->text().trimmed().isEmpty() && !p->bl.isEmpty()) {
        f.preenche(txtNContrato, p->bl, novaLinha);
        confereAutorizacao(nullptr);
    }
    // Comes after the authorisation check, so a lessor named by the pre-registration replaces the
    // one the authorisation filled in.
    f.preenche(leasing_, codigoLido(p->armCode), novaLinha);
    f.preenche(deposito_, codigoLido(p->depotCode), novaLinha);
}

// Stops at the first test that fails; offHire_ is rebuilt only after all have passed.
bool frmRecVzOffHire::confereGravacao()
{
    const QString numero = cntr->numero();
    if (!confereNumero(numero))
        return false;
    if (!deposito_->temEscolha())
        return recusa(QStringLiteral("Por favor Selecione o Deposito !"), deposito_->combo());
    if (txtNContrato->text().isEmpty())
        return recusa(QStringLiteral("Por favor Digite o Numero do Contrato !"), txtNContrato);
    if (!leasing_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Leasing !"), txtLeasing);
    if (txtTara->text().isEmpty())
        return recusa(QStringLiteral("Por favor Digite o Tara do Conteiner !"), txtTara);
    if (!confereTara())
        return false;
    if (!cntr->tipo->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), txtTpCntr);
    QDateTime entrada;
    if (!confereTransporteEMomento(numero, entrada))
        return false;

    offHire_ = dados::OffHire{};
    // The lessor goes in as the visit's main party and the line separately in linhaId, the same
    // assignment carregaVisita reads back.
    preencheComuns(offHire_, numero, entrada, leasing_->id().toLongLong());
    offHire_.linhaId = armador_->id().toLongLong();
    // Ids count only for the number they were accepted for: if the checks ran for unit A and the
    // box now holds B, both are saved as 0.
    offHire_.offhireId = numeroLembrado_ == numero ? offhireId_ : 0;
    offHire_.precadId = numeroLembrado_ == numero ? precadId_ : 0;
    offHire_.marca = txtMarca->text();
    return true;
}

void frmRecVzOffHire::gravaMovimento(db::Connection& c)
{
    gravada_ = dados::gravaOffHire(c, offHire_);
}

// Uses the number in offHire_, the record whose save failed, rather than the box on screen.
std::optional<QString> frmRecVzOffHire::traduzRecusa(const db::DbError& e)
{
    return dados::recusaVisitaAberta(banco(), e, offHire_.numero, dados::kEntradaOffHire);
}

void frmRecVzOffHire::aposGravar()
{
    ultimaGravada_ = gravada_.crunId;
    // Printing needs the id of the visit just written, so it comes before the screen is prepared
    // for the next unit.
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::EntradaLeasing);
    // What "Fixar os dados" keeps: depot, line, lessor, carrier, remark, service request and brand.
    // The criterion of the unit just received stays shown whatever the tick (emptying the number box
    // forgets the unit's checks, and with them the caption).
    const QString criterio = lblCriterio->text();
    txtCntr->clear();
    txtTara->clear();
    cntr->tipo->limpa();
    rozHora->setText(banco().agoraServidor().toString(QStringLiteral("HH:mm")));
    mot->txtMotorista->clear();
    mot->txtPlaca->clear();
    mot->txtRg->clear();
    lblInter->clear();
    txtNContrato->clear();
    txtNContrato->setEnabled(true);
    if (!chkFixa->isChecked()) {
        armador_->limpa();
        deposito_->limpa();
        mot->transportadora->limpa();
        leasing_->limpa();
        txtObs->clear();
        txtSolicServ->clear();
        txtMarca->clear();
    }
    lblCriterio->setText(criterio);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
