/*
 * Releases a container for export through the internal exit, or corrects a release already stored.
 * Leaving the container box looks up the visit, and an open one goes to tomaUnidade, a closed one
 * to carregaCorrecao; both write what was accepted into unidade_. The booking check then judges
 * the booking against that unit's size, MGW and line, so the container has to come first. A
 * requisition is a second way in: it fills the booking box and runs the same booking check.
 * confereGravacao finally copies unidade_, agId_ and the boxes into liberacao_ for the save, and
 * aposGravar prints and clears. Changing an accepted number drops what hung on it, through the
 * textChanged handlers.
 */
#include "gate/frmLibVzExpInt.h"

#include "common/Preenchimento.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Reservas.h"
#include "gate/ConferenciasExportacao.h"
#include "gate/dados/Visitas.h"
#include "gate/recibos/Recibos.h"
#include "planning/frmMostraInstru.h"
#include "planning/frmMostraInstruBooking.h"
#include "registers/frmMostraRestricaoPortos.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

using portaria::BlocoDataLiberacao;
using portaria::BlocoLacreExportacao;

// Builds the widgets row by row and connects the handlers after them, because the connections take
// the pointers the boxes were stored in. The date block comes first: its date and time boxes are
// placed further down, and AtualizaDataHora and the checks work with it later.
frmLibVzExpInt::frmLibVzExpInt(QWidget* pai)
    : FormLiberacaoExportacao(pai, QStringLiteral("frmLibVzExpInt"), QStringLiteral("Liberação para Exportação - Interno"),
                              RecusaDoBooking::FocoNoBooking)
{
    data = new BlocoDataLiberacao(fraRecebimento, BlocoDataLiberacao::Ordem::Exportacao, cmdGravar, cmdLimpar, cmdSair);

    poeUnidade();

    txtReq = caixa(QStringLiteral("txtReq"), 16, 1, 0, QStringLiteral("Requisição"));
    filtroNumerico(txtReq, QStringLiteral("Importante !"));
    txtNBooking = caixa(QStringLiteral("txtNBooking"), 20, 1, 2, QStringLiteral("Nº Booking"));
    lblInter = mostrador(QStringLiteral("lblInter"), QStringLiteral("Nº Intercambio"));
    poe(lblInter, 1, 5, QStringLiteral("Nº Intercambio"));

    poe(data->rozDTPSaida, 2, 0, QStringLiteral("Data Saida"));
    poe(data->rozHora, 2, 2, QStringLiteral("Hora"));
    poeMarcas(2);

    poeArmador(3, 3);
    lblArmador = mostrador(QStringLiteral("lblArmador"), QStringLiteral("Armador do container"));
    // Kept out of sight: tomaUnidade puts the name of the unit's own line here, while the visible
    // line pair is filled from the booking.
    lblArmador->hide();

    poeDeposito(4, 3);

    poeCliente(5, 3);
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 5, 5);

    lblNavio = mostrador(QStringLiteral("lblNavio"), QStringLiteral("Navio"));
    poe(lblNavio, 6, 0, QStringLiteral("Navio"), 2);
    lblViagem = mostrador(QStringLiteral("lblViagem"), QStringLiteral("Viagem"));
    poe(lblViagem, 6, 3, QStringLiteral("Viagem"));
    lblCarga = mostrador(QStringLiteral("lblCarga"), QStringLiteral("Carga"));
    poe(lblCarga, 6, 5, QStringLiteral("Carga"));
    lblPortoDesc = mostrador(QStringLiteral("lblPortoDesc"), QStringLiteral("Porto Descarga"));
    poe(lblPortoDesc, 7, 0, QStringLiteral("Porto Descarga"), 2);
    lblPortoFinal = mostrador(QStringLiteral("lblPortoFinal"), QStringLiteral("Porto Dest.Final"));
    poe(lblPortoFinal, 7, 3, QStringLiteral("Porto Dest.Final"), 2);
    lblExp = mostrador(QStringLiteral("lblExp"), QStringLiteral("Nome/Exportador"));
    poe(lblExp, 8, 0, QStringLiteral("Nome/Exportador"), 3);
    lblProbe = mostrador(QStringLiteral("lblProbe"), QStringLiteral("Probe"));
    poe(lblProbe, 8, 4, QStringLiteral("Probe"));
    lblPayLoad = mostrador(QStringLiteral("lblPayLoad"), QStringLiteral("MGW"));
    poe(lblPayLoad, 8, 5, QStringLiteral("MGW"));

    txtLacreTerm = caixa(QStringLiteral("txtLacreTerm"), 20, 9, 0, QStringLiteral("Lacre Terminal"));
    lacre = new BlocoLacreExportacao(
        fraRecebimento, txtCntr,
        [this]() -> std::optional<qint64> {
            // With no line chosen the seal block gets an empty optional, not an id of zero that
            // could pass for a line. The choice is read when the block asks, so a line filled
            // later by the booking check is seen.
            if (!armador_->temEscolha())
                return std::nullopt;
            return armador_->id().toLongLong();
        },
        txtCodArm, true);
    msktLacreExp = lacre->msktLacreExp;
    poe(msktLacreExp, 9, 2, QStringLiteral("Lacre Exportação"));
    txtLacreMaq = caixa(QStringLiteral("txtLacreMaq"), 20, 9, 4, QStringLiteral("Lacre Maquinário"));

    txtTemp = caixa(QStringLiteral("txtTemp"), 10, 10, 0, QStringLiteral("Temperatura"));
    txtUmidade = caixa(QStringLiteral("txtUmidade"), 10, 10, 2, QStringLiteral("Umidade"));
    txtVentilacao = caixa(QStringLiteral("txtVentilacao"), 10, 10, 4, QStringLiteral("Ventilação"));
    txtObs = observacao(QStringLiteral("txtObs"), 200, 11, 0, QStringLiteral("Observação .:"), 6);
    grade->setColumnMinimumWidth(1, 120);
    grade->setColumnStretch(4, 1);

    ordem({txtCntr, txtReq, txtNBooking, data->rozDTPSaida, data->rozHora, chkFixa, chkImpress, txtCodArm, armador_->combo(), txtDepot,
           deposito_->combo(), txtCodCliente, cliente_->combo(), chkHandling, txtLacreTerm, msktLacreExp, txtLacreMaq, txtTemp, txtUmidade,
           txtVentilacao, txtObs, cmdGravar, cmdSair, cmdLimpar});

    // What a check accepted is kept for the text it accepted: a new number forgets the unit and what
    // was taken for it, a new booking number the booking and the requisition's appointment.
    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Compares with the accepted number instead of forgetting on any change, so writing the
        // same number back keeps the unit. With ABCD1234567 accepted, deleting the last digit
        // leaves ABCD123456, which differs, and the unit and its booking are dropped at once,
        // before the focus moves.
        if (t != unidade_.numero)
            esqueceUnidade();
    });
    connect(txtNBooking, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The appointment goes too, since esqueceBooking zeroes agId_. That is why
        // confereRequisicao sets agId_ after it has written this box, not before.
        if (t != unidade_.bkgNumero)
            esqueceBooking();
    });
    connect(txtReq, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Only the appointment id is dropped; requisicao_ stays. Typing the old text back does not
        // bring agId_ back by itself: the box has to be left again so that confereRequisicao looks
        // the number up.
        if (t != requisicao_)
            agId_ = 0;
    });
    // The checks run as the focus leaves a box and are told which widget receives it.
    // confereRequisicao passes that widget on to confereBooking, so the booking check knows where
    // the clerk is heading in either case.
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) { procuraContainer(novoFoco); });
    aoPerderFoco(txtNBooking, [this](QWidget* novoFoco) { confereBooking(novoFoco); });
    aoPerderFoco(txtReq, [this](QWidget* novo) { confereRequisicao(novo); });
    aoLimpar([this] { Limpa(); });

    carregaDepositos();
    txtCntr->setFocus(Qt::OtherFocusReason);
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

// Drops the accepted state but empties no text box itself. The date block loses its entry date and
// the seal block its requirement and line, since both hold copies outside unidade_. esqueceBooking
// is still needed after the reset because agId_ is not part of unidade_.
void frmLibVzExpInt::esqueceUnidade()
{
    unidade_ = Unidade{};
    data->defineEntrada(QDate());
    lacre->defineTipoLacre(false);
    lacre->defineLinhaDoLacre(0);
    esqueceBooking();
}

// Goes further than esqueceUnidade, which the textChanged handler uses while the clerk is typing:
// it also starts a new look-up in the fill place.
void frmLibVzExpInt::esquece()
{
    esqueceUnidade();
    // What the previous unit's look-up and checks filled, and the clerk did not type over, goes with it.
    preenchimento_->novaConsulta();
}

void frmLibVzExpInt::esqueceBooking()
{
    unidade_.BkgId = 0;
    unidade_.bkgNumero.clear();
    unidade_.navId = unidade_.portIdDescarga = unidade_.portIdFinal = 0;
    unidade_.gwt = QVariant();
    agId_ = 0;
}

// Empties the screen, and through the handlers the state behind it. Clearing txtCntr fires
// textChanged with an empty text, which differs from an accepted number and so runs
// esqueceUnidade. By the time txtNBooking is cleared, bkgNumero is already empty and its handler
// has nothing left to drop. Callers that still need something from unidade_ must read it before
// calling this.
void frmLibVzExpInt::Limpa()
{
    cmdGravar->setEnabled(true);
    chkHandling->setChecked(false);
    agId_ = 0;
    AtualizaDataHora();
    lblPayLoad->clear();
    txtCntr->clear();
    txtNBooking->clear();
    // Undoes the lock confereRequisicao puts on the booking box.
    txtNBooking->setEnabled(true);
    for (QLabel* l : {lblCarga, lblExp, lblNavio, lblViagem, lblPortoDesc, lblPortoFinal})
        l->clear();
    cliente_->limpa();
    armador_->limpa();
    for (QLabel* l : {lblArmador, lblInter, lblTpCntr, lblTara})
        l->clear();
    txtLacreTerm->clear();
    msktLacreExp->clear();
    // Undoes the lock set when the unit came with an export seal, or when a correction's type code
    // closed the box.
    msktLacreExp->setEnabled(true);
    for (QLineEdit* c : {txtLacreMaq, txtUmidade, txtVentilacao, txtTemp})
        c->clear();
    txtObs->clear();
    lblProbe->clear();
    // confereRequisicao notices this emptied box after its booking check and then keeps no
    // appointment.
    txtReq->clear();
}

// ---------------------------------------------------------------------------------------------------
// The container check

void frmLibVzExpInt::procuraContainer(QWidget* novoFoco)
{
    const std::optional<dados::VisitaDaExportacao> v =
        procuraVisita(novoFoco, {txtNBooking, data->rozDTPSaida, data->rozHora, chkFixa, chkImpress, txtLacreTerm, msktLacreExp, txtLacreMaq,
                                 txtTemp, txtUmidade, txtVentilacao, txtObs, cmdGravar});
    if (!v)
        return;
    tomaVisita(*v, 0);
    // A visit that ended through another exit stops here, so carregaCorrecao sees only releases
    // this form can correct.
    if (saiuPorOutraSaida(*v, {dados::kSaidaExportacaoInterna}))
        return;
    if (v->aberta)
        tomaUnidade(*v);
    else
        carregaCorrecao(*v);
}

void frmLibVzExpInt::tomaUnidade(const dados::VisitaDaExportacao& v)
{
    db::Connection& c = banco();
    unidade_.correcao = false;
    // Both status checks come before the fills that depend on them: a refused structure leaves
    // before the seal is touched, a refused reefer before the cargo, type and size are taken.
    if (!confereStatusEstrutura(v, false, false))
        return;
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    // An export seal already recorded for the visit is shown and locked; without one the box is
    // open for typing.
    if (!v.lacreExportacao) {
        msktLacreExp->setEnabled(true);
    } else {
        preenchimento_->preenche(msktLacreExp, *v.lacreExportacao, novaLinha);
        msktLacreExp->setEnabled(false);
    }
    const bool reefer = v.typeTipo == QLatin1String("R");
    if (reefer && !confereStatusMaquinario(v, false))
        return;
    Ampulheta ampulheta;
    preenchimento_->preenche(lblCarga, v.cargNome, novaLinha);
    unidade_.cargId = v.cargId;
    // Kept for the booking check, whose tested rule judges this size together with the MGW label.
    unidade_.TamanhoCntr = v.typeTam;
    unidade_.CodigoTipoCntr = v.typeCode;
    data->defineEntrada(v.dataEntrada.date());
    unidade_.CrunIdCntr = v.crunId;
    AtualizaDataHora();
    mostraUnidade(v);
    for (QLineEdit* w : {txtLacreMaq, txtTemp, txtUmidade, txtVentilacao})
        w->setEnabled(reefer);
    unidade_.TipoCntrId = v.typeId;
    preenchimento_->preenche(lblArmador, v.armNome, novaLinha);

    // The server's date decides whether the PTI has expired, so a wrong clock on the workstation
    // does not matter. An expired PTI only warns; the unit is still taken.
    const QDate hoje = c.agoraServidor().date();
    if (const std::optional<int> dias = portaria::diasDePtiVencido(v.statusMaq, v.dataSaida.isValid(), v.armTempoPti, v.dataPti, hoje)) {
        // The normal cursor comes back before the message waits for the clerk.
        ampulheta.restaura();
        aviso(portaria::textoPtiVencido(*dias));
    }
    ampulheta.restaura();
    confereFilaDaUnidade(false);
}

void frmLibVzExpInt::carregaCorrecao(const dados::VisitaDaExportacao& v)
{
    aviso(QStringLiteral("Container já Saiu do Terminal !"));
    Ampulheta ampulheta;
    // Set before the boxes are filled because later steps branch on it: confereBooking skips the
    // balance, appointment and segregation checks, confereRequisicao takes no appointment, and the
    // save writes appointment 0.
    unidade_.correcao = true;
    agId_ = 0;
    // A correction shows the stored release whole, through the fill place: a value it lacks, null or
    // blank, empties its box, so that nothing of the unit shown before is saved over it, and a text
    // wider than its box is shown and saved back whole.
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    // Written before the box, so the change handler finds the stored number already accepted.
    requisicao_ = v.agNumero;
    preenchimento_->preenche(txtReq, v.agNumero, correcao);
    unidade_.CrunIdCntr = v.crunId;
    data->defineEntrada(v.dataEntrada.date());
    preenchimento_->preenche(chkHandling, opcional(v.handlingSaida), correcao);
    preenchimento_->preenche(lblInter, v.intercambioSaida ? QVariant(*v.intercambioSaida) : QVariant(), correcao);
    preenchimento_->preenche(txtObs, v.observacaoSaida, correcao);
    preenchimento_->preenche(txtLacreTerm, v.lacrePorta, correcao);
    preenchimento_->preenche(msktLacreExp, opcional(v.lacreExportacao), correcao);
    preenchimento_->preenche(txtLacreMaq, v.lacreMaquina, correcao);
    preenchimento_->preenche(txtUmidade, v.umidade, correcao);
    preenchimento_->preenche(txtTemp, v.temperatura.toUpper(), correcao);
    preenchimento_->preenche(txtVentilacao, v.ventilacao, correcao);
    data->mostra(v.dataSaida);
    preenchimento_->preenche(lblCarga, v.cargNome, correcao);
    unidade_.cargId = v.cargId;
    // A visit without a probe value shows a dash, which keeps it apart from a label not filled
    // yet.
    preenchimento_->preenche(lblProbe, v.probe.isEmpty() ? QStringLiteral("-") : v.probe, correcao);
    mostraUnidade(v);
    if (v.typeCode == QLatin1String("20FR") || v.typeCode == QLatin1String("40FR") || v.typeCode == QLatin1String("GENS")) {
        txtLacreTerm->setEnabled(false);
        msktLacreExp->setEnabled(false);
    }
    txtLacreMaq->setEnabled(v.typeTipo == QLatin1String("R"));
    unidade_.TipoCntrId = v.typeId;
    // The tested rule of a correction judges the unit's own size.
    unidade_.TamanhoCntr = v.typeTam;
    unidade_.CodigoTipoCntr = v.typeCode;
    preenchimento_->preenche(armador_, v.armCodeSaida, correcao);

    ampulheta.restaura();
    // The instruction is shown only once the stored booking has loaded; a failure there ends the
    // correction's loading.
    if (!carregaBookingDaCorrecao(v))
        return;
    mostraInstrucaoDaCorrecao(v.crunId);
}

// ---------------------------------------------------------------------------------------------------
// The booking and requisition checks

void frmLibVzExpInt::confereBooking(QWidget* novoFoco)
{
    const std::optional<dados::BookingDaExportacao> b = procuraBooking(novoFoco);
    if (!b || !confereClassificacao(*b))
        return;
    db::Connection& c = banco();
    const QString numero = txtNBooking->text();
    // From here on the booking counts as accepted for exactly this text. The later refusals that
    // call Limpa undo it through the handlers.
    unidade_.bkgNumero = numero;
    unidade_.BkgId = b->bkgId;
    unidade_.gwt = b->gwt;
    // The booking's row pre-fills the release: the voyage and the exporter only when it holds them, the
    // reefer settings empty when it holds none.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    preenchimento_->preenche(lblViagem, codigoLido(b->viagem), novaLinha);
    preenchimento_->preenche(txtTemp, QString(b->temperatura), novaLinha);
    preenchimento_->preenche(txtUmidade, QString(b->umidade), novaLinha);
    preenchimento_->preenche(txtVentilacao, QString(b->ventilacao), novaLinha);
    preenchimento_->preenche(lblExp, codigoLido(b->exportador), novaLinha);
    // The code OUT is not put into the client pair, so whatever client is there stays and the
    // clerk chooses. The save demands a choice.
    if (b->clienteCode != QLatin1String("OUT"))
        preenchimento_->preenche(cliente_, codigoLido(b->clienteCode), novaLinha);
    mostraBooking(*b);

    // A missing value and a value other than T are treated differently: the first refuses the
    // booking, the second passes without the size and MGW rule.
    if (!b->testado)
        return recusaDoBooking(QStringLiteral("Booking sem informação de Testado !"));
    if (*b->testado == QLatin1String("T")) {
        if (const QString r = portaria::recusaDeTestado(unidade_.TamanhoCntr, portaria::numeroDoRotulo(lblPayLoad->text())); !r.isEmpty())
            return recusaDoBooking(r);
        cmdGravar->setEnabled(true);
    }
    preenchimento_->preenche(armador_, codigoLido(b->armCode), novaLinha);
    if (unidade_.ArmIdCntr > 0 && unidade_.ArmIdCntr != b->armId) {
        const std::optional<dados::VisitaDaExportacao> v = dados::visitaDaExportacao(c, unidade_.numero);
        erro(QStringLiteral("Container pertence ao armador: ") + (v ? v->armCode + QLatin1Char('-') + v->armNome : QString()));
        Limpa();
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!unidade_.correcao) {
        if (!confereSaldo(*b))
            return;
        // A booking with appointments cannot be released by its number alone. When the check comes
        // from confereRequisicao the requisition box is filled, so this refusal does not arise.
        if (txtReq->text().trimmed().isEmpty() && dados::bookingTemAgendamento(c, b->bkgId)) {
            aviso(QStringLiteral("Booking contem agendamento ! ") + QStringLiteral("\r\n") + QStringLiteral("Frv informar o numero do agendamento"));
            Limpa();
            txtReq->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (VerificaBookingSegregado(c, unidade_.CrunIdCntr, b->bkgId)) {
            unidade_.BkgId = 0;
            cmdGravar->setEnabled(false);
            Limpa();
            return;
        }
        cmdGravar->setEnabled(true);
        data->rozDTPSaida->setFocus(Qt::OtherFocusReason);
    }
    if (const std::optional<qint64> inst = InstrucaoBooking(c, numero))
        plan::MostraInstrucaoBooking(*inst);
    // The port restriction needs a line chosen: a booking whose line the list does not offer has none.
    if (armador_->temEscolha())
        reg::MostraRestricaoPortos(armador_->id().toLongLong(), unidade_.portIdFinal);
}

// Turns a requisition into a booking and an appointment. agId_ is set at the very end, after the
// booking has been accepted; the early ways out for no unit, a correction, an empty box or an
// unknown number zero it, so an older appointment cannot reach the save.
void frmLibVzExpInt::confereRequisicao(QWidget* novoFoco)
{
    if (unidade_.CrunIdCntr <= 0 || unidade_.correcao) {
        agId_ = 0;
        return;
    }
    const QString numero = txtReq->text().trimmed();
    if (numero.isEmpty()) {
        agId_ = 0;
        return;
    }
    const std::optional<dados::AgendamentoDaRequisicao> a = dados::agendamentoDaRequisicao(banco(), numero);
    if (!a) {
        agId_ = 0;
        // The booking may have come from an earlier requisition, so it goes as well; the change
        // handler then forgets the accepted one.
        txtNBooking->clear();
        aviso(QStringLiteral("Agendamento Não Localizado ! "), QString());
        txtReq->clear();
        txtReq->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!portaria::agendamentoAberto(a->status)) {
        cmdGravar->setEnabled(false);
        txtReq->clear();
        aviso(QStringLiteral("Agendamento com Status ") + a->status + QStringLiteral(" ! "), QString());
        return;
    }
    // Makes up for an earlier requisition whose closed status had disabled the button.
    cmdGravar->setEnabled(true);
    // Kept to detect a refusal: if the booking check cleared the screen, the box no longer holds
    // this text.
    const QString texto = txtReq->text();
    preenchimento_->preenche(txtNBooking, a->bkgNumero, Preenchimento::Modo::NovaLinha);
    confereBooking(novoFoco);
    // The booking box stays as the requisition filled it, whatever the booking check's outcome; the
    // appointment goes with the booking it names, and only while the booking check kept it (a refusal
    // that cleared the screen leaves neither).
    txtNBooking->setEnabled(false);
    if (txtReq->text() != texto)
        return;
    // Both conditions matter: the id shows that a booking was accepted, the number that it is the
    // one now in the box. Otherwise the appointment would be saved with a booking it does not
    // name.
    if (unidade_.BkgId > 0 && unidade_.bkgNumero == txtNBooking->text()) {
        requisicao_ = texto;
        agId_ = a->agId;
    }
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmLibVzExpInt::confereGravacao()
{
    if (!confereUnidadeNaGravacao())
        return false;
    if (!cliente_->temEscolha())
        return recusa(QStringLiteral("Por favor informar o Exportador !"), txtCodCliente);
    if (unidade_.TipoLacre && msktLacreExp->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Lacre de Exportacao !"), msktLacreExp);
    if (!confereBookingNaGravacao())
        return false;
    QDateTime saida;
    if (!confereSaidaAoGravar(*data, unidade_.prazos, saida))
        return false;

    dados::LiberacaoExportacao& l = liberacao_;
    // Started afresh so that no field of a previous save carries over. preencheRegistro goes
    // first, and the fields set below it are this form's own.
    l = dados::LiberacaoExportacao{};
    preencheRegistro(l);
    l.atividade = dados::kSaidaExportacaoInterna;
    l.saida = saida;
    l.ArmIdLacre = lacre->linhaDoLacre();
    l.clienteId = cliente_->id().toLongLong();
    // A null weight is passed on as a plain empty QVariant, without the type a null value read
    // from the database may carry.
    l.payload = unidade_.gwt.isNull() ? QVariant() : unidade_.gwt;
    // A correction sends 0 here, as its requisition is shown but not taken again.
    l.AgendamentoId = unidade_.correcao ? 0 : agId_;
    // Emptied before the save so that aposGravar cannot print the visit of the previous one.
    gravada_ = dados::LiberacaoExportacaoGravada{};
    return true;
}

void frmLibVzExpInt::aposGravar()
{
    // The receipt uses the visit id held in gravada_, not the one on screen, and is printed before
    // the form is cleared for the next container.
    if (chkImpress->isChecked())
        ImprimeIntercambio(int(gravada_.crunId), Intercambio::SaidaPrevia, {.pai = this});
    Limpa();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
