#include "repair/frmEstimativasOk.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "repair/BlocoUnidadeEstimativa.h"
#include "repair/FormatosEstimativa.h"
#include "repair/VistoriaOkComum.h"
#include "repair/dados/Estimativas.h"
#include "repair/frmConsERI.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

using namespace vistoriaok;

namespace {

const QString kSemContainer = QStringLiteral("Por favor informe o numero do Container !");
const QString kSemCarga = QStringLiteral("Por favor informe o Tipo de Carga !");

}  // namespace

frmEstimativasOk::frmEstimativasOk(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEstimativasOk"));
    setWindowTitle(QStringLiteral("Vistoria da Unidade Ok"));
    setProperty("qvSemMaximizar", true);

    auto* bloco = new BlocoUnidadeEstimativa(this, [](db::Connection& c, const QString& prefixo, const dados::VisitaDaEstimativa* depois, int limite) {
        return dados::blocoVisitasDaVistoriaOk(c, prefixo, depois, limite);
    });
    cboContainer = bloco->cboContainer;
    lblISO = bloco->lblISO;
    lblDtEntrada = bloco->lblDtEntrada;
    rozDTManuf = bloco->rozDTManuf;
    cboMaterial = bloco->cboMaterial;
    txtMGW = bloco->txtMGW;
    txtCSC = bloco->txtCSC;
    lblPatio = bloco->lblPatio;
    lblAtividade = bloco->lblAtividade;
    txtCodCarga = bloco->txtCodCarga;
    cboCarga = bloco->cboCarga;
    procuraVisita = bloco->procura;
    bloco->rotuloFabricacao->setText(QStringLiteral("Data Fabric."));
    QGridLayout* g = bloco->grade;
    int linha = bloco->proximaLinha();
    lblStatusCntr = rotulo(bloco, QStringLiteral("lblStatusCntr"));
    lblStatusNome = rotulo(bloco, QStringLiteral("lblStatusNome"));
    poeCampo(g, linha, 0, QStringLiteral("Status Cntr"), lblStatusCntr);
    g->addWidget(lblStatusNome, linha, 2, 1, 2);
    lblStatusReefer = rotulo(bloco, QStringLiteral("lblStatusReefer"));
    rotStatusReefer = poeCampo(g, linha++, 4, QStringLiteral("Status Reefer"), lblStatusReefer);
    lblClientePrinc = rotulo(bloco, QStringLiteral("lblClientePrinc"));
    poeCampo(g, linha, 0, QStringLiteral("Armador"), lblClientePrinc, 3);
    lblClienteSecund = rotulo(bloco, QStringLiteral("lblClienteSecund"));
    poeCampo(g, linha++, 4, QStringLiteral("Cliente Sec."), lblClienteSecund);
    montaMomentoEVistoriador(bloco, g, linha, rozDtEst, rozHora, txtVistoriado, cboVistoriado);
    txtMater = novaCaixa(bloco, QStringLiteral("txtMater"), 10);
    poeCampo(g, linha, 0, QStringLiteral("Cód. Material"), txtMater);
    txtTara = novaCaixa(bloco, QStringLiteral("txtTara"), 12);
    poeCampo(g, linha, 2, QStringLiteral("Tara"), txtTara);
    chkCA = new QCheckBox(QStringLiteral("Unidade com CA"), bloco);
    chkCA->setObjectName(QStringLiteral("chkCA"));
    g->addWidget(chkCA, linha++, 4, 1, 2);

    const Botoes botoes = montaBotoes(this, bloco);
    cmdGravar = botoes.cmdGravar;
    cmdNovo = botoes.cmdNovo;
    cmdSair = botoes.cmdSair;
    cmdeEIR = botoes.cmdeEIR;

    // Pick-lists.
    // The cargo types are the loaded visit's line's: without a visit the code is not looked up.
    DefinicaoPar carga = definicaoCarga();
    carga.podeBuscar = [this] { return lblClientePrinc->property("tag").toLongLong() > 0; };
    parCarga = new ParCodigoNome(txtCodCarga, cboCarga, carga);
    parVistoriado = new ParCodigoNome(txtVistoriado, cboVistoriado,
                                      {QStringLiteral("V_USUARIOS"), QStringLiteral("USUA_LOGIN"), QStringLiteral("USUA_NOME"),
                                       QStringLiteral("USUA_ID"), QStringLiteral("(ACES_ID=9 or ACES_ID=2 or ACES_ID=-1)")});
    parMaterial = new ParCodigoNome(txtMater, cboMaterial, definicaoMaterial());

    // Keys and checks.
    alvoF4(cboContainer);
    filtroSoNumeros(txtTara);
    for (QWidget* w : {static_cast<QWidget*>(txtCodCarga), static_cast<QWidget*>(txtCSC), static_cast<QWidget*>(txtMGW),
                       static_cast<QWidget*>(rozDTManuf)})
        selecionaAoFocar(w);
    connect(procuraVisita, &ProcuraVisitaEstimativa::escolhida, this, &frmEstimativasOk::carregaVisita);
    aoPerderFoco(txtCodCarga, [this](QWidget*) {
        if (lblClientePrinc->property("tag").toLongLong() > 0 || !cboContainer->currentText().isEmpty())
            return;
        txtCodCarga->clear();
        informacao(kSemContainer);
    });
    aoPerderFoco(rozDtEst, [this](QWidget* novo) { conferirData(novo); });
    aoPerderFoco(rozHora, [this](QWidget* novo) { conferirHora(novo); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmEstimativasOk::gravar);
    connect(cmdNovo, &QPushButton::clicked, this, &frmEstimativasOk::novo);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdeEIR, &QPushButton::clicked, this, &frmEstimativasOk::consultaEIR);

    novo();
}

void frmEstimativasOk::defineDataHoraDoServidor() { vistoriaok::defineDataHoraDoServidor(rozDtEst, rozHora); }

QDate frmEstimativasOk::dataVistoria() const { return est::data(rozDtEst->text()); }

std::optional<QTime> frmEstimativasOk::horaVistoria() const { return horaDe(rozHora); }

void frmEstimativasOk::novo()
{
    visita_.reset();
    limpa(this);
    parCarga->defineCondicao(kCondicaoCarga, {qint64(0)});
    chkCA->setChecked(false);
    chkCA->hide();
    lblStatusReefer->hide();
    rotStatusReefer->hide();
    defineDataHoraDoServidor();
    cboContainer->setEnabled(true);
    procuraVisita->ativa(true);
    cmdGravar->setEnabled(true);
    cmdeEIR->hide();
    cboContainer->setFocus(Qt::OtherFocusReason);
}

void frmEstimativasOk::carregaVisita()
{
    lblClienteSecund->setProperty("tag", QVariant());
    visita_.reset();
    const qint64 crun = procuraVisita->crunId();
    if (crun == 0)
        return;
    Ampulheta ampulheta;
    try {
        db::Connection& c = banco();
        const std::optional<dados::VisitaVistoriaOk> v = dados::visitaVistoriaOk(c, crun);
        if (!v) {
            ampulheta.restaura();
            cboContainer->setEnabled(false);
            aviso(QStringLiteral("Container não consta no Terminal !"));
            cmdGravar->setEnabled(false);
            return;
        }
        const bool reefer = v->typeTipo == QLatin1String("R");
        lblDtEntrada->setText(v->dataIn.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        lblISO->setText(v->typeCode);
        lblISO->setProperty("tag", v->typeTipo);
        chkCA->setVisible(reefer);
        chkCA->setChecked(reefer && v->ca);
        txtCSC->setText(v->csc);
        if (v->tara && *v->tara > 1999)
            txtTara->setText(est::numeroDoBanco(*v->tara));
        lblStatusCntr->setText(v->statusCntr);
        lblStatusNome->setText(v->statusNome);
        if (txtCSC->text().isEmpty())
            txtCSC->setText(QStringLiteral("ACEP"));
        lblClientePrinc->setProperty("tag", v->armId);
        parCarga->defineCondicao(kCondicaoCarga, {v->armId});
        if (!v->cargCode.isEmpty() && v->cargCode != QLatin1String("OU"))
            parCarga->mostraCodigo(v->cargCode);
        parMaterial->mostraCodigo(v->materCode.isEmpty() ? QStringLiteral("ST") : v->materCode);
        lblClientePrinc->setText(v->armNome);
        cmdeEIR->setVisible(v->armCode == QLatin1String("ROZ"));
        if (v->atividadeIn == 6 && v->lessId > 0) {
            lblClienteSecund->setProperty("tag", v->lessId);
            lblClienteSecund->setText(v->lessNome);
        }
        lblAtividade->setText(v->atividadeNome);
        rozDTManuf->setText(v->fabricacao.isValid() ? v->fabricacao.toString(QStringLiteral("MM/yyyy")) : QString());
        txtMGW->setText(v->payload ? est::numeroDoBanco(*v->payload) : QString());
        lblPatio->setText(v->depotCode);
        if (reefer) {
            lblStatusReefer->setText(v->statusMaqNome);
            lblStatusReefer->show();
            rotStatusReefer->show();
        }

        if (v->statusCntr != dados::StatusEstrutura::AguardandoVistoria && v->statusCntr != dados::StatusEstrutura::Disponivel) {
            ampulheta.restaura();
            aviso(dados::kStatusNaoAguardaVistoria);
            novo();
            return;
        }
        cmdGravar->setEnabled(true);
        if (v->completado) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container já saiu do Terminal !"));
            rozDTManuf->setFocus(Qt::OtherFocusReason);
        }
        cboContainer->setEnabled(false);
        visita_ = v;

        if (!mostraEstimativaMaisNova(dados::estimativaMaisNova(c, crun), rozDtEst, rozHora, parVistoriado, cmdGravar, ampulheta,
                                      dados::kPossuiEstimativaAvarias))
            return;
        mostraInstrucaoPendente(c, v->numero, ampulheta);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmEstimativasOk::conferirData(QWidget* novoFoco)
{
    if (novoFoco == cmdSair || !visita_)
        return;
    vistoriaok::conferirData(rozDtEst, dataVistoria(), visita_->dataIn);
}

void frmEstimativasOk::conferirHora(QWidget* novoFoco)
{
    if (novoFoco == cmdSair || !visita_)
        return;
    vistoriaok::conferirHora(rozHora, cmdGravar, dataVistoria(), visita_->dataIn);
}

void frmEstimativasOk::gravar()
{
    dados::GravacaoEstimativaOk g;
    QString atividade;
    Gravacao(this)
        .verifica([&] {
            // A number typed but no visit loaded is no unit to survey.
            if (cboContainer->currentText().trimmed().isEmpty() || !visita_)
                return recusa(kSemContainer, nullptr, false);
            const std::optional<QDate> conferida = dataConferida(rozDtEst, dataVistoria(), parVistoriado, txtVistoriado, visita_->dataIn);
            if (!conferida)
                return false;
            const QDate data = *conferida;
            if (txtCodCarga->text().trimmed() == QLatin1String("OU") || !parCarga->temEscolha())
                return recusa(kSemCarga, txtCodCarga, true);
            if (txtTara->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor informe a Tara !"), txtTara, true);
            if (txtCSC->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor informe o CSC !"), txtCSC, true);
            const double mgw = est::numero(txtMGW->text()).value_or(0);
            if (mgw == 0)
                return recusa(QStringLiteral("Por favor informe o MGW !"), txtMGW, true);
            const QDate fabricacao = QDate::fromString(QStringLiteral("01/") + rozDTManuf->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (!fabricacao.isValid())
                return recusa(QStringLiteral("Por favor informe uma data de fabricação válida !"), rozDTManuf, true);
            if (!parMaterial->temEscolha())
                return recusa(QStringLiteral("Por favor informe o material do container !"), cboMaterial, true);
            const std::optional<QTime> hora = horaVistoria();
            if (!hora)
                return recusa(QStringLiteral("Hora Invalida !"), rozHora, false);
            const QDateTime vistoria(data, *hora);
            if (!momentoConferido(vistoria, rozDtEst))
                return false;

            g.crunId = visita_->crunId;
            g.referencia = cboContainer->currentText();
            g.vistoria = vistoria;
            g.usuaId = parVistoriado->id().toLongLong();
            g.armId = lblClientePrinc->property("tag").toLongLong();
            g.armIdSec = lblClienteSecund->property("tag").toLongLong();
            g.cargId = parCarga->id().toLongLong();
            g.csc = txtCSC->text().trimmed();
            g.fabricacao = fabricacao;
            g.mgw = mgw;
            g.tara = est::numero(txtTara->text().trimmed()).value_or(0);
            g.materId = parMaterial->id().toLongLong();
            g.ca = chkCA->isVisible() && chkCA->isChecked();
            g.reefer = visita_->typeTipo == QLatin1String("R");
            g.boxPtiOk = visita_->boxPtiOk;
            return true;
        })
        .grava([&](db::Connection& c) {
            const dados::ResultadoEstimativaOk r = dados::gravaEstimativaOk(c, g);
            atividade = r.inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao");
            GravaLog(g.referencia, QStringLiteral("Estimativa Ok - Talvik"), atividade, sessao().UsuarioLogin, QStringLiteral("Estimativa"));
        })
        .depois([this] { novo(); })
        .executa();
}

void frmEstimativasOk::consultaEIR()
{
    ConsultaEIR(this, lblClientePrinc->property("tag").toLongLong(), cboContainer->currentText());
}

}  // namespace qv
