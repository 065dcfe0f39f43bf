#include "pregate/estimativa/frmEstimativasPreOk.h"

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
#include "repair/frmConsERI.h"
#include "shell/Sessao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

using namespace vistoriaok;

namespace {

QDate fabricacaoDe(const QString& mesAno)
{
    return QDate::fromString(QStringLiteral("01/") + mesAno.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

frmEstimativasPreOk::frmEstimativasPreOk(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEstimativasPreOk"));
    setWindowTitle(QStringLiteral("Pre-Cadastro Estimativa da Unidade Ok"));
    setProperty("qvSemMaximizar", true);

    auto* bloco = new BlocoUnidadeEstimativa(this, dados::preCadastrosDaVistoriaOk);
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
    procura = bloco->procura;
    bloco->rotuloFabricacao->setText(QStringLiteral("Data Fabric."));
    QGridLayout* g = bloco->grade;
    int linha = bloco->proximaLinha();
    lblStatusCntr = rotulo(bloco, QStringLiteral("lblStatusCntr"));
    lblStatusNome = rotulo(bloco, QStringLiteral("lblStatusNome"));
    poeCampo(g, linha, 0, QStringLiteral("Status Cntr"), lblStatusCntr);
    g->addWidget(lblStatusNome, linha++, 2, 1, 2);
    lblClientePrinc = rotulo(bloco, QStringLiteral("lblClientePrinc"));
    poeCampo(g, linha++, 0, QStringLiteral("Armador"), lblClientePrinc, 3);
    montaMomentoEVistoriador(bloco, g, linha, rozDtEst, rozHora, txtVistoriado, cboVistoriado);
    txtMater = novaCaixa(bloco, QStringLiteral("txtMater"), 10);
    poeCampo(g, linha, 0, QStringLiteral("Cód. Material"), txtMater);
    txtTara = novaCaixa(bloco, QStringLiteral("txtTara"), 12);
    poeCampo(g, linha++, 2, QStringLiteral("Tara"), txtTara);

    const Botoes botoes = montaBotoes(this, bloco);
    cmdGravar = botoes.cmdGravar;
    cmdNovo = botoes.cmdNovo;
    cmdSair = botoes.cmdSair;
    cmdeEIR = botoes.cmdeEIR;

    // Every user may be the surveyor, whatever the profile.
    parVistoriado = new ParCodigoNome(txtVistoriado, cboVistoriado,
                                      {QStringLiteral("USUARIOS"), QStringLiteral("USUA_LOGIN"), QStringLiteral("USUA_NOME"), QStringLiteral("USUA_ID")});
    parCarga = new ParCodigoNome(txtCodCarga, cboCarga, definicaoCarga());
    parMaterial = new ParCodigoNome(txtMater, cboMaterial, definicaoMaterial());

    alvoF4(cboContainer);
    filtroSoNumeros(txtTara);
    for (QWidget* w : {static_cast<QWidget*>(txtCodCarga), static_cast<QWidget*>(txtCSC), static_cast<QWidget*>(txtMGW),
                       static_cast<QWidget*>(rozDTManuf)})
        selecionaAoFocar(w);
    connect(procura, &ProcuraVisitaEstimativa::escolhida, this, &frmEstimativasPreOk::carrega);
    aoPerderFoco(rozDtEst, [this](QWidget* novo) { conferirData(novo); });
    aoPerderFoco(rozHora, [this](QWidget* novo) { conferirHora(novo); });
    aoPerderFoco(rozDTManuf, [this](QWidget*) { conferirFabricacao(); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmEstimativasPreOk::gravar);
    connect(cmdNovo, &QPushButton::clicked, this, &frmEstimativasPreOk::novo);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdeEIR, &QPushButton::clicked, this, &frmEstimativasPreOk::consultaEIR);

    novo();
}

QDate frmEstimativasPreOk::dataVistoria() const { return est::data(rozDtEst->text()); }

std::optional<QTime> frmEstimativasPreOk::horaVistoria() const { return horaDe(rozHora); }

void frmEstimativasPreOk::novo()
{
    pre_.reset();
    limpa(this);
    parCarga->defineCondicao(kCondicaoCarga, {qint64(0)});
    defineDataHoraDoServidor(rozDtEst, rozHora);
    cboContainer->setEnabled(true);
    procura->ativa(true);
    cmdGravar->setEnabled(true);
    cmdeEIR->hide();
    cboContainer->setFocus(Qt::OtherFocusReason);
}

void frmEstimativasPreOk::carrega()
{
    pre_.reset();
    const qint64 precad = procura->crunId();
    if (precad == 0)
        return;
    Ampulheta ampulheta;
    try {
        db::Connection& c = banco();
        const std::optional<dados::PreCadastroVistoriaOk> p = dados::preCadastroVistoriaOk(c, precad);
        if (!p) {
            ampulheta.restaura();
            cboContainer->setEnabled(false);
            cmdGravar->setEnabled(false);
            aviso(dados::kPreNaoConsta);
            return;
        }
        lblDtEntrada->setText(p->dataIn.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        lblISO->setText(p->typeCode);
        txtCSC->setText(p->csc.isEmpty() ? QStringLiteral("ACEP") : p->csc);
        if (p->tara && *p->tara > 1999)
            txtTara->setText(est::numeroDoBanco(*p->tara));
        lblStatusCntr->setText(p->status);
        lblStatusNome->setText(p->statusNome);
        lblClientePrinc->setText(p->armNome);
        lblClientePrinc->setProperty("tag", p->armId);
        txtMGW->setText(p->payload ? est::numeroDoBanco(*p->payload) : QString());
        lblPatio->setText(p->depotCode);
        lblAtividade->setText(p->atividadeNome);
        rozDTManuf->setText(p->fabricacao.isValid() ? p->fabricacao.toString(QStringLiteral("MM/yyyy")) : QString());
        parCarga->defineCondicao(kCondicaoCarga, {p->armId});
        if (!p->cargCode.isEmpty() && p->cargCode != QLatin1String("OU"))
            parCarga->mostraCodigo(p->cargCode);
        parMaterial->mostraCodigo(p->materCode.isEmpty() ? QStringLiteral("ST") : p->materCode);
        cmdeEIR->setVisible(p->armCode == QLatin1String("ROZ"));

        if (p->status != QLatin1String("WS") && p->status != QLatin1String("OK")) {
            ampulheta.restaura();
            aviso(dados::kPreNaoAguardaVistoria);
            cmdGravar->setEnabled(false);
            return;
        }
        cmdGravar->setEnabled(true);
        if (dados::qtdItensPreCadastro(c, precad) > 0) {
            ampulheta.restaura();
            aviso(dados::kPreNaoAguardaVistoria);
            cmdGravar->setEnabled(false);
            return;
        }
        if (p->completado) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container já saiu do Terminal !"));
            rozDTManuf->setFocus(Qt::OtherFocusReason);
        }
        cboContainer->setEnabled(false);
        procura->ativa(false);
        pre_ = p;

        if (!mostraEstimativaMaisNova(dados::preEstimativaMaisNova(c, precad), rozDtEst, rozHora, parVistoriado, cmdGravar, ampulheta,
                                      dados::kPrePossuiAvarias))
            return;
        mostraInstrucaoPendente(c, p->numero, ampulheta);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmEstimativasPreOk::conferirData(QWidget* novoFoco)
{
    if (novoFoco == cmdSair || !pre_)
        return;
    vistoriaok::conferirData(rozDtEst, dataVistoria(), pre_->dataIn);
}

void frmEstimativasPreOk::conferirHora(QWidget* novoFoco)
{
    if (novoFoco == cmdSair || !pre_)
        return;
    vistoriaok::conferirHora(rozHora, cmdGravar, dataVistoria(), pre_->dataIn);
}

void frmEstimativasPreOk::conferirFabricacao()
{
    if (!fabricacaoDe(rozDTManuf->text()).isValid())
        aviso(QStringLiteral("Data fabricação Invalida !"));
}

void frmEstimativasPreOk::gravar()
{
    dados::GravacaoPreOk g;
    Gravacao(this)
        .verifica([&] {
            // A number typed but no pre-registration picked from the list is no unit to survey.
            if (cboContainer->currentText().trimmed().isEmpty() || !pre_ || procura->crunId() != pre_->precadId)
                return recusa(QStringLiteral("Por favor informe o numero do Container !"), nullptr, false);
            const std::optional<QDate> conferida = dataConferida(rozDtEst, dataVistoria(), parVistoriado, txtVistoriado, pre_->dataIn);
            if (!conferida)
                return false;
            const QDate data = *conferida;
            if (!parCarga->temEscolha())
                return recusa(QStringLiteral("Por favor informe o Tipo de Carga !"), txtCodCarga, true);
            if (txtTara->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor informe a Tara !"), txtTara, true);
            if (txtCSC->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor informe o CSC !"), txtCSC, true);
            const std::optional<double> mgw = est::numero(txtMGW->text());
            if (!mgw || *mgw == 0)
                return recusa(QStringLiteral("Por favor informe o MGW !"), txtMGW, true);
            const QDate fabricacao = fabricacaoDe(rozDTManuf->text());
            if (!fabricacao.isValid())
                return recusa(QStringLiteral("Por favor informe uma data de fabricação válida !"), rozDTManuf, true);
            if (!parMaterial->temEscolha())
                return recusa(QStringLiteral("Por favor informe o material do container !"), cboMaterial, true);
            const std::optional<QTime> hora = horaVistoria();
            if (!hora)
                return recusa(QStringLiteral("Hora Invalida !"), rozHora, false);
            const std::optional<double> tara = est::numero(txtTara->text());
            if (!tara)
                return recusa(QStringLiteral("Por favor informe a Tara !"), txtTara, true);
            const QDateTime vistoria(data, *hora);
            if (!momentoConferido(vistoria, rozDtEst))
                return false;

            g.precadId = pre_->precadId;
            g.referencia = cboContainer->currentText();
            g.vistoria = vistoria;
            g.usuaId = parVistoriado->id().toLongLong();
            g.armId = pre_->armId;
            g.cargId = parCarga->id().toLongLong();
            g.csc = txtCSC->text().trimmed();
            g.fabricacao = fabricacao;
            g.mgw = *mgw;
            g.tara = *tara;
            g.materId = parMaterial->id().toLongLong();
            return true;
        })
        .grava([&](db::Connection& c) {
            const dados::ResultadoPreOk r = dados::gravaPreEstimativaOk(c, g);
            GravaLog(g.referencia, QStringLiteral("Estimativa Ok - Talvik"), r.inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                     sessao().UsuarioLogin, QStringLiteral("Estimativa"));
        })
        .depois([this] { novo(); })
        .executa();
}

void frmEstimativasPreOk::consultaEIR()
{
    ConsultaEIR(this, lblClientePrinc->property("tag").toLongLong(), cboContainer->currentText());
}

}  // namespace qv
