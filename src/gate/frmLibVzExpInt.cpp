#include "gate/frmLibVzExpInt.h"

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

namespace {

QString limpaTexto(const QString& t) { return semApostrofos(t).trimmed().toUpper(); }

}  // namespace

frmLibVzExpInt::frmLibVzExpInt(QWidget* pai)
    : FormPortaria(pai, QStringLiteral("frmLibVzExpInt"), QStringLiteral("Liberação para Exportação - Interno"), QStringLiteral("Liberação"))
{
    data = new BlocoDataLiberacao(fraRecebimento, BlocoDataLiberacao::Ordem::Exportacao, cmdGravar, cmdLimpar, cmdSair);

    txtCntr = caixa(QStringLiteral("txtCntr"), 11, 0, 0, QStringLiteral("Container Nº"));
    alvoF4(txtCntr);
    lblTpCntr = mostrador(QStringLiteral("lblTpCntr"), QStringLiteral("Tipo"));
    poe(lblTpCntr, 0, 2, QStringLiteral("Tipo"), 2);
    lblTara = mostrador(QStringLiteral("lblTara"), QStringLiteral("Tara"));
    poe(lblTara, 0, 5, QStringLiteral("Tara"));

    txtReq = caixa(QStringLiteral("txtReq"), 16, 1, 0, QStringLiteral("Requisição"));
    filtroNumerico(txtReq, QStringLiteral("Importante !"));
    txtNBooking = caixa(QStringLiteral("txtNBooking"), 20, 1, 2, QStringLiteral("Nº Booking"));
    lblInter = mostrador(QStringLiteral("lblInter"), QStringLiteral("Nº Intercambio"));
    poe(lblInter, 1, 5, QStringLiteral("Nº Intercambio"));

    poe(data->rozDTPSaida, 2, 0, QStringLiteral("Data Saida"));
    poe(data->rozHora, 2, 2, QStringLiteral("Hora"));
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), 2, 4);
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 2, 5);

    txtCodArm = caixa(QStringLiteral("txtCodArm"), 0, 3, 0, QStringLiteral("Armador"));
    armador_ = par(txtCodArm, QStringLiteral("cboArm"), 3, 2, portaria::parArmadorExportacao(), QStringLiteral("Nome do armador"), 3);
    lblArmador = mostrador(QStringLiteral("lblArmador"), QStringLiteral("Armador do container"));
    lblArmador->hide();

    txtDepot = caixa(QStringLiteral("txtDepot"), 0, 4, 0, QStringLiteral("Depósito"));
    deposito_ = par(txtDepot, QStringLiteral("cboDepot"), 4, 2, portaria::parDepositoExportacao(), QStringLiteral("Nome do depósito"), 3);

    txtCodCliente = caixa(QStringLiteral("txtCodCliente"), 37, 5, 0, QStringLiteral("Exportador"));
    cliente_ = par(txtCodCliente, QStringLiteral("cboCliente"), 5, 2, portaria::parClienteExportacao(), QStringLiteral("Nome do exportador"), 3);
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
        if (t != unidade_.numero)
            esqueceUnidade();
    });
    connect(txtNBooking, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != booking_.numero)
            esqueceBooking();
    });
    connect(txtReq, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != requisicao_)
            agId_ = 0;
    });
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) { procuraContainer(novoFoco); });
    aoPerderFoco(txtNBooking, [this](QWidget* novoFoco) { confereBooking(novoFoco); });
    aoPerderFoco(txtReq, [this](QWidget*) { confereRequisicao(); });
    aoLimpar([this] { Limpa(); });

    try {
        AtualizaDataHora();
        CarregaCombo(deposito_->combo(), banco(), QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_NOME"),
                     QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_CODE"));
        const int i = deposito_->combo()->findData(QVariant(qlonglong(sessao().DepotId)));
        if (i >= 0) {
            deposito_->combo()->setCurrentIndex(i);
            MostraCodigoCombo(deposito_->combo(), txtDepot);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmLibVzExpInt::AtualizaDataHora()
{
    data->atualiza();
}

void frmLibVzExpInt::esqueceUnidade()
{
    unidade_ = Unidade{};
    data->defineEntrada(QDate());
    lacre->defineTipoLacre(false);
    lacre->defineLinhaDoLacre(0);
    esqueceBooking();
}

void frmLibVzExpInt::esqueceBooking()
{
    booking_ = Booking{};
    agId_ = 0;
}

void frmLibVzExpInt::Limpa()
{
    cmdGravar->setEnabled(true);
    chkHandling->setChecked(false);
    agId_ = 0;
    AtualizaDataHora();
    lblPayLoad->clear();
    txtCntr->clear();
    txtNBooking->clear();
    txtNBooking->setEnabled(true);
    for (QLabel* l : {lblCarga, lblExp, lblNavio, lblViagem, lblPortoDesc, lblPortoFinal})
        l->clear();
    cliente_->limpa();
    armador_->limpa();
    for (QLabel* l : {lblArmador, lblInter, lblTpCntr, lblTara})
        l->clear();
    txtLacreTerm->clear();
    msktLacreExp->clear();
    msktLacreExp->setEnabled(true);
    for (QLineEdit* c : {txtLacreMaq, txtUmidade, txtVentilacao, txtTemp})
        c->clear();
    txtObs->clear();
    lblProbe->clear();
    txtReq->clear();
}

// ---------------------------------------------------------------------------------------------------
// The container check

void frmLibVzExpInt::procuraContainer(QWidget* novoFoco)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtNBooking, data->rozDTPSaida, data->rozHora, chkFixa, chkImpress, txtLacreTerm,
                                                      msktLacreExp, txtLacreMaq, txtTemp, txtUmidade, txtVentilacao, txtObs, cmdGravar})
        w->setEnabled(true);
    if (novoFoco && (novoFoco == cmdSair || novoFoco == cmdLimpar))
        return;
    if (txtCntr->text().isEmpty())
        return;
    const QString numero = limpaTexto(txtCntr->text());
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    Ampulheta ampulheta;
    if (numero.size() == 11) {
        if (const QString falha = FalhaNumeroCntr(numero); !falha.isEmpty()) {
            ampulheta.restaura();
            aviso(falha);
        }
    }
    // Every check starts from nothing: what an earlier unit left is never taken for this one.
    esqueceUnidade();
    cmdGravar->setEnabled(true);
    AtualizaDataHora();
    if (!numero.isEmpty())
        CopiaClipboard(txtCntr);

    db::Connection& c = banco();
    const std::optional<dados::VisitaDaExportacao> v = dados::visitaDaExportacao(c, numero);
    if (!v) {
        ampulheta.restaura();
        txtCntr->clear();
        aviso(QStringLiteral("Container não Cadastrado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    unidade_.numero = numero;
    unidade_.tipoLacre = v->typeLacre == QLatin1String("S");
    lacre->defineTipoLacre(unidade_.tipoLacre);
    lacre->defineLinhaDoLacre(v->armId);
    unidade_.armId = v->armId;
    unidade_.armIdSaida = v->armIdSaida.value_or(0);
    lacre->limitaPelaLinha(v->armLacreQtd);
    unidade_.prazos = {v->vistoria, v->vistoriaOk, v->reparado};
    if (!v->depotCode.isEmpty())
        deposito_->mostraCodigo(v->depotCode);

    if (v->atividadeSaida && *v->atividadeSaida != dados::kSaidaExportacaoInterna) {
        ampulheta.restaura();
        aviso(QStringLiteral("Conteiner saiu pôr (") + v->nomeAtividadeSaida + QStringLiteral(")!"));
        txtNBooking->setEnabled(false);
        cmdGravar->setEnabled(false);
        return;
    }
    txtNBooking->setEnabled(true);
    cmdGravar->setEnabled(true);
    ampulheta.restaura();
    if (v->aberta)
        tomaUnidade(*v);
    else
        carregaCorrecao(*v);
}

void frmLibVzExpInt::tomaUnidade(const dados::VisitaDaExportacao& v)
{
    db::Connection& c = banco();
    unidade_.correcao = false;
    switch (portaria::regraDoStatusEstrutura(v.armCodeSaida, v.status)) {
    case portaria::StatusEstrutura::Recusa:
        aviso(portaria::textoStatusEstrutura(dados::nomeDoStatusNaSaida(c, v.status)));
        txtCntr->setFocus(Qt::OtherFocusReason);
        Limpa();
        return;
    case portaria::StatusEstrutura::Avisa:
        aviso(portaria::textoStatusEstrutura(dados::nomeDoStatusNaSaida(c, v.status)));
        break;
    case portaria::StatusEstrutura::Passa:
        break;
    }
    if (!v.lacreExportacao) {
        msktLacreExp->setEnabled(true);
    } else {
        msktLacreExp->setText(*v.lacreExportacao);
        msktLacreExp->setEnabled(false);
    }
    const bool reefer = v.typeTipo == QLatin1String("R");
    if (reefer) {
        switch (portaria::regraDoStatusMaquinario(v.statusMaq)) {
        case portaria::StatusMaquinario::SemStatus:
            aviso(portaria::kSemStatusMaquinario);
            txtNBooking->setEnabled(false);
            cmdGravar->setEnabled(false);
            txtCntr->setFocus(Qt::OtherFocusReason);
            return;
        case portaria::StatusMaquinario::Recusa:
            aviso(portaria::textoStatusMaquinario(dados::nomeDoStatusNaSaida(c, v.statusMaq)));
            txtCntr->setFocus(Qt::OtherFocusReason);
            Limpa();
            return;
        case portaria::StatusMaquinario::Passa:
            break;
        }
    }
    Ampulheta ampulheta;
    lblCarga->setText(v.cargNome);
    unidade_.cargId = v.cargId;
    unidade_.cargNome = v.cargNome;
    unidade_.tamanho = v.typeTam;
    unidade_.typeCode = v.typeCode;
    data->defineEntrada(v.dataEntrada.date());
    unidade_.payload = textoDoNumero(v.payload);
    lblPayLoad->setText(unidade_.payload.isEmpty() ? QStringLiteral("0") : unidade_.payload);
    unidade_.crunId = v.crunId;
    AtualizaDataHora();
    lblTara->setText(textoDoNumero(v.tara));
    lblTpCntr->setText(v.typeCode + QLatin1Char(' ') + v.typeDesc.left(30));
    for (QLineEdit* w : {txtLacreMaq, txtTemp, txtUmidade, txtVentilacao})
        w->setEnabled(reefer);
    unidade_.typeId = v.typeId;
    lblArmador->setText(v.armNome);

    const QDate hoje = c.agoraServidor().date();
    if (const std::optional<int> dias = portaria::diasDePtiVencido(v.statusMaq, v.dataSaida.isValid(), v.armTempoPti, v.dataPti, hoje)) {
        ampulheta.restaura();
        aviso(portaria::textoPtiVencido(*dias));
    }
    data->atualizaHora();
    if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, unidade_.numero)) {
        ampulheta.restaura();
        plan::MostraInstrucao(*inst);
        Limpa();
        return;
    }
    cmdGravar->setEnabled(true);
    ampulheta.restaura();
    if (VerificaDestinoEmbarque(c, unidade_.crunId)) {
        Limpa();
        return;
    }
    cmdGravar->setEnabled(true);
    if (const QString prazo = portaria::recusaDoPrazoNaConsulta(data->momento(), unidade_.prazos); !prazo.isEmpty())
        aviso(prazo);
}

void frmLibVzExpInt::carregaCorrecao(const dados::VisitaDaExportacao& v)
{
    aviso(QStringLiteral("Container já Saiu do Terminal !"));
    Ampulheta ampulheta;
    db::Connection& c = banco();
    unidade_.correcao = true;
    agId_ = 0;
    if (!v.agNumero.isEmpty()) {
        requisicao_ = v.agNumero;
        txtReq->setText(v.agNumero);
    }
    unidade_.crunId = v.crunId;
    data->defineEntrada(v.dataEntrada.date());
    mostraHandling(*chkHandling, v.handlingSaida);
    lblInter->setText(v.intercambioSaida ? QString::number(*v.intercambioSaida) : QString());
    txtObs->setPlainText(v.observacaoSaida);
    txtLacreTerm->setText(v.lacrePorta);
    msktLacreExp->setText(v.lacreExportacao.value_or(QString()));
    txtLacreMaq->setText(v.lacreMaquina);
    txtUmidade->setText(v.umidade);
    txtTemp->setText(v.temperatura.toUpper());
    txtVentilacao->setText(v.ventilacao);
    data->mostra(v.dataSaida);
    lblCarga->setText(v.cargNome);
    unidade_.cargId = v.cargId;
    unidade_.cargNome = v.cargNome;
    lblProbe->setText(v.probe.isEmpty() ? QStringLiteral("-") : v.probe);
    unidade_.payload = textoDoNumero(v.payload);
    lblPayLoad->setText(unidade_.payload.isEmpty() ? QStringLiteral("0") : unidade_.payload);
    lblTara->setText(textoDoNumero(v.tara));
    lblTpCntr->setText(v.typeCode + QLatin1Char(' ') + v.typeDesc.left(30));
    if (v.typeCode == QLatin1String("20FR") || v.typeCode == QLatin1String("40FR") || v.typeCode == QLatin1String("GENS")) {
        txtLacreTerm->setEnabled(false);
        msktLacreExp->setEnabled(false);
    }
    txtLacreMaq->setEnabled(v.typeTipo == QLatin1String("R"));
    unidade_.typeId = v.typeId;
    // The tested rule of a correction judges the unit's own size.
    unidade_.tamanho = v.typeTam;
    unidade_.typeCode = v.typeCode;
    if (!v.armCodeSaida.isEmpty())
        armador_->mostraCodigo(v.armCodeSaida);

    const std::optional<dados::BookingDaExportacao> b = v.bkgId ? dados::bookingDaExportacaoPorId(c, *v.bkgId) : std::nullopt;
    if (!b) {
        ampulheta.restaura();
        txtCntr->clear();
        aviso(QStringLiteral("Container não Cadastrado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    booking_.numero = b->numero;
    txtNBooking->setText(b->numero);
    booking_.bkgId = b->bkgId;
    lblViagem->setText(b->viagem);
    lblExp->setText(b->exportador);
    cliente_->mostraCodigo(b->clienteCode);
    mostraBooking(*b);
    lblCarga->setText(b->cargNome);
    if (const std::optional<qint64> inst = dados::instrucaoConcluidaAtivaDaVisita(c, v.crunId)) {
        ampulheta.restaura();
        plan::MostraInstrucao(*inst);
    }
}

void frmLibVzExpInt::mostraBooking(const dados::BookingDaExportacao& b)
{
    lblNavio->setText(b.navNome);
    booking_.navId = b.navId;
    lblPortoDesc->setText(b.portNomeDescarga);
    booking_.portIdDescarga = b.portIdDescarga;
    lblPortoFinal->setText(b.portNomeFinal);
    booking_.portIdFinal = b.portIdFinal;
}

// ---------------------------------------------------------------------------------------------------
// The booking and requisition checks

void frmLibVzExpInt::confereBooking(QWidget* novoFoco)
{
    if (novoFoco && (novoFoco == cmdSair || novoFoco == cmdLimpar))
        return;
    if (txtNBooking->text().isEmpty())
        return;
    const QString numero = limpaTexto(txtNBooking->text());
    if (txtNBooking->text() != numero)
        txtNBooking->setText(numero);
    Ampulheta ampulheta;
    if (txtCntr->text().isEmpty()) {
        ampulheta.restaura();
        aviso(QStringLiteral("Favor digitar o numero do Container !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    db::Connection& c = banco();
    const std::optional<dados::BookingDaExportacao> b = dados::bookingDaExportacao(c, numero);
    if (!b) {
        booking_.bkgId = 0;
        cmdGravar->setEnabled(false);
        txtNBooking->clear();
        ampulheta.restaura();
        aviso(QStringLiteral("Nº do Booking não Cadastrado !"));
        txtNBooking->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (b->tipo.value_or(-1) != 0) {
        ampulheta.restaura();
        aviso(QStringLiteral("Tipo do Booking não esta para Liberação Exportação !"));
        Limpa();
        return;
    }
    unidade_.armIdSaida = b->armId;
    for (const dados::DepositoDoBooking& d : dados::depositosDoBooking(c, b->bkgId)) {
        if (d.depotId == sessao().DepotId)
            continue;
        ampulheta.restaura();
        erro(QStringLiteral("Booking pertence ao depósito: ") + d.code + QLatin1Char('-') + d.nome + QLatin1Char('\r') +
             QStringLiteral("ATENÇÃO para as quantidades do Booking"));
    }
    cmdGravar->setEnabled(true);
    if (b->validade.isValid() && b->validade < c.agoraServidor().date())
        aviso(QStringLiteral("Booking com Validade Vencida - ") + b->validade.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" !"));
    if (const QString r = portaria::recusaDeClassificacao(b->armConCarga, b->cargId, unidade_.cargId, lblCarga->text(), b->cargNome);
        !r.isEmpty()) {
        cmdGravar->setEnabled(false);
        ampulheta.restaura();
        aviso(r);
        txtNBooking->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmdGravar->setEnabled(true);
    booking_.numero = numero;
    booking_.bkgId = b->bkgId;
    booking_.gwt = b->gwt;
    if (!b->viagem.isEmpty())
        lblViagem->setText(b->viagem);
    txtTemp->setText(b->temperatura);
    txtUmidade->setText(b->umidade);
    txtVentilacao->setText(b->ventilacao);
    if (!b->exportador.isEmpty())
        lblExp->setText(b->exportador);
    if (b->clienteCode != QLatin1String("OUT"))
        cliente_->mostraCodigo(b->clienteCode);
    mostraBooking(*b);

    if (!b->testado) {
        cmdGravar->setEnabled(false);
        ampulheta.restaura();
        aviso(QStringLiteral("Booking sem informação de Testado !"));
        txtNBooking->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (*b->testado == QLatin1String("T")) {
        if (const QString r = portaria::recusaDeTestado(unidade_.tamanho, portaria::numeroDoRotulo(lblPayLoad->text())); !r.isEmpty()) {
            cmdGravar->setEnabled(false);
            ampulheta.restaura();
            aviso(r);
            txtNBooking->setFocus(Qt::OtherFocusReason);
            return;
        }
        cmdGravar->setEnabled(true);
    }
    armador_->mostraCodigo(b->armCode);
    if (unidade_.armId > 0 && unidade_.armId != b->armId) {
        const std::optional<dados::VisitaDaExportacao> v = dados::visitaDaExportacao(c, unidade_.numero);
        ampulheta.restaura();
        erro(QStringLiteral("Container pertence ao armador: ") + (v ? v->armCode + QLatin1Char('-') + v->armNome : QString()));
        Limpa();
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!unidade_.correcao) {
        const std::optional<std::optional<int>> saldo = dados::saldoDaLinhaDoBooking(c, b->bkgId, unidade_.typeId, sessao().DepotId);
        if (!saldo || (*saldo && **saldo == 0)) {
            ampulheta.restaura();
            aviso(!saldo ? QStringLiteral("Tipo do Container não confere com o Booking !") : QStringLiteral("Qtd de Containers do Booking ZERADA !"));
            txtNBooking->setFocus(Qt::OtherFocusReason);
            cmdGravar->setEnabled(false);
            return;
        }
        cmdGravar->setEnabled(true);
        if (txtReq->text().trimmed().isEmpty() && dados::bookingTemAgendamento(c, b->bkgId)) {
            ampulheta.restaura();
            aviso(QStringLiteral("Booking contem agendamento ! ") + QStringLiteral("\r\n") + QStringLiteral("Frv informar o numero do agendamento"));
            Limpa();
            txtReq->setFocus(Qt::OtherFocusReason);
            return;
        }
        ampulheta.restaura();
        if (VerificaBookingSegregado(c, unidade_.crunId, b->bkgId)) {
            booking_.bkgId = 0;
            cmdGravar->setEnabled(false);
            Limpa();
            return;
        }
        cmdGravar->setEnabled(true);
        data->rozDTPSaida->setFocus(Qt::OtherFocusReason);
    }
    ampulheta.restaura();
    if (const std::optional<qint64> inst = InstrucaoBooking(c, numero))
        plan::MostraInstrucaoBooking(*inst);
    // The port restriction needs a line chosen: a booking whose line the list does not offer has none.
    if (armador_->temEscolha())
        reg::MostraRestricaoPortos(armador_->id().toLongLong(), booking_.portIdFinal);
}

void frmLibVzExpInt::confereRequisicao()
{
    if (unidade_.crunId <= 0 || unidade_.correcao) {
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
    cmdGravar->setEnabled(true);
    const QString texto = txtReq->text();
    txtNBooking->setText(a->bkgNumero);
    confereBooking(nullptr);
    // The appointment goes with the booking it names, and only while the booking check kept it (a
    // refusal that cleared the screen leaves neither).
    if (txtReq->text() != texto)
        return;
    txtNBooking->setEnabled(false);
    if (booking_.bkgId > 0 && booking_.numero == txtNBooking->text()) {
        requisicao_ = texto;
        agId_ = a->agId;
    }
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmLibVzExpInt::confereGravacao()
{
    if (txtCntr->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
    // Only the unit the container check accepted for the number on the screen is saved.
    if (unidade_.crunId <= 0 || unidade_.numero != txtCntr->text())
        return recusa(QStringLiteral("Container não Cadastrado !"), txtCntr);
    if (!ValidaData(textoMascarado(data->rozDTPSaida)))
        return false;
    if (!cliente_->temEscolha())
        return recusa(QStringLiteral("Por favor informar o Exportador !"), txtCodCliente);
    if (unidade_.tipoLacre && msktLacreExp->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Lacre de Exportacao !"), msktLacreExp);
    if (txtNBooking->text().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Nº do Booking !"), txtNBooking);
    // Only the booking the booking check accepted for this unit and the number shown.
    if (booking_.bkgId <= 0 || booking_.numero != txtNBooking->text())
        return recusa(QStringLiteral("Nº do Booking não Cadastrado !"), txtNBooking);
    QDateTime saida;
    if (!confereSaidaAoGravar(*data, unidade_.prazos, saida))
        return false;

    dados::LiberacaoExportacao& l = liberacao_;
    l = dados::LiberacaoExportacao{};
    l.atividade = dados::kSaidaExportacaoInterna;
    l.numero = unidade_.numero;
    l.CrunIdCntr = unidade_.crunId;
    l.correcao = unidade_.correcao;
    l.saida = saida;
    l.TipoCntrId = unidade_.typeId;
    l.TamanhoTipoCntr = unidade_.tamanho;
    l.CodigoTipoCntr = unidade_.typeCode;
    l.ArmIdCntr = unidade_.armId;
    l.ArmIdLacre = lacre->linhaDoLacre();
    l.ArmIdSaida = unidade_.armIdSaida;
    l.codigoArmador = txtCodArm->text();
    l.TipoLacre = unidade_.tipoLacre;
    l.BkgId = booking_.bkgId;
    l.bkgNumero = txtNBooking->text().trimmed();
    l.navId = booking_.navId;
    l.viagem = lblViagem->text();
    l.portIdDescarga = booking_.portIdDescarga;
    l.portIdFinal = booking_.portIdFinal;
    l.cargId = unidade_.cargId;
    l.clienteId = cliente_->id().toLongLong();
    l.payload = booking_.gwt.isNull() ? QVariant() : booking_.gwt;
    l.observacao = txtObs->toPlainText();
    l.lacrePorta = txtLacreTerm->text();
    l.lacreExportacao = msktLacreExp->text();
    l.lacreMaquina = txtLacreMaq->text();
    l.umidade = txtUmidade->text();
    l.ventilacao = txtVentilacao->text();
    l.temperatura = txtTemp->text();
    l.handlingLivre = chkHandling->isChecked();
    l.AgendamentoId = unidade_.correcao ? 0 : agId_;
    l.usuario = sessao().UsuarioLogin;
    gravada_ = dados::LiberacaoExportacaoGravada{};
    return true;
}

void frmLibVzExpInt::gravaMovimento(db::Connection& c)
{
    try {
        gravada_ = dados::gravaLiberacaoExportacao(c, liberacao_);
    } catch (const Recusa& r) {
        // A seal taken meanwhile is the seal's to change; anything else is the unit's (its visit, its
        // booking's balance): the clerk starts from it again.
        if (r.foco())
            throw;
        QWidget* foco = r.mensagem().startsWith(QStringLiteral("Lacre")) ? static_cast<QWidget*>(msktLacreExp) : txtCntr;
        throw Recusa(r.mensagem(), foco, r.icone());
    }
}

void frmLibVzExpInt::numeraMovimento(db::Connection& c)
{
    dados::numeraLiberacaoExportacao(c, gravada_);
}

void frmLibVzExpInt::aposGravar()
{
    if (chkImpress->isChecked())
        ImprimeIntercambio(int(gravada_.crunId), Intercambio::SaidaPrevia, {.pai = this});
    Limpa();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
