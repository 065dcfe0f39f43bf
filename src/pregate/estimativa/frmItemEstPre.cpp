#include "pregate/estimativa/frmItemEstPre.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "pregate/dados/LinhaPreEstimativa.h"
#include "pregate/dados/PreEstimativas.h"
#include "repair/ControlesItemEst.h"
#include "repair/FormatosEstimativa.h"
#include "repair/dados/Consultas.h"
#include "repair/dados/ItensEstimativa.h"
#include "repair/dados/Precificacao.h"
#include "shell/Formularios.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace qv {

using namespace itemest;

namespace {

QString numeroLinha(int item, int digitos) { return QString::number(item).rightJustified(digitos, QLatin1Char('0')); }

}  // namespace

frmItemEstPre* abreItemEstPre(QWidget* opener, const AberturaItemPre& abertura, std::function<void()> RefreshGridPre)
{
    auto* f = new frmItemEstPre(opener, abertura, std::move(RefreshGridPre));
    mostraAvulso(f);
    return f;
}

frmItemEstPre::frmItemEstPre(QWidget* opener, AberturaItemPre abertura, std::function<void()> RefreshGridPre)
    : opener_(opener), ab_(std::move(abertura)), refresh_(std::move(RefreshGridPre))
{
    setObjectName(QStringLiteral("frmItemEstPre"));
    setWindowTitle(QStringLiteral("Pre-Cadastro de Reparos da Estimativa"));
    setProperty("qvSemMaximizar", true);
    setAttribute(Qt::WA_DeleteOnClose);
    monta();
    abre();
}

frmItemEstPre::~frmItemEstPre()
{
    // However the editor ends, the pre-estimate screen works again.
    if (opener_)
        opener_->setEnabled(true);
}

void frmItemEstPre::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted() && opener_)
        opener_->setEnabled(true);
}

void frmItemEstPre::monta()
{
    auto* raiz = new QVBoxLayout(this);
    auto* dados = new QGroupBox(QStringLiteral("Dados do Reparo"), this);
    raiz->addWidget(dados);
    auto* g = new QGridLayout(dados);

    montaCabecalho(dados, g, lblItem, TipUnidade, lblStatus, lblArmador);
    montaPar(dados, g, 2, QStringLiteral("Local Avaria"), QStringLiteral("txtCodLocal"), QStringLiteral("cboLocal"), txtCodLocal, cboLocal);
    montaPar(dados, g, 3, QStringLiteral("Avaria"), QStringLiteral("txtCodAvaria"), QStringLiteral("cboAvarias"), txtCodAvaria, cboAvarias);
    montaPar(dados, g, 4, QStringLiteral("Responsável"), QStringLiteral("txtCodResp"), QStringLiteral("cboResponsavel"), txtCodResp,
             cboResponsavel);
    montaPar(dados, g, 5, QStringLiteral("Serviço"), QStringLiteral("txtCodServico"), QStringLiteral("cboServico"), txtCodServico,
             cboServico);

    lblTraducao = valorRotulo(dados, QStringLiteral("lblTraducao"));
    lblMaterial = valorRotulo(dados, QStringLiteral("lblMaterial"));
    lblUnidade = valorRotulo(dados, QStringLiteral("lblUnidade"));
    lblTpCalc = valorRotulo(dados, QStringLiteral("lblTpCalc"));
    posicionaDescricao(dados, g, lblTraducao, lblMaterial, lblUnidade);

    txtQuantidade = caixa(dados, QStringLiteral("txtQuantidade"), 110);
    txtComprimento = caixa(dados, QStringLiteral("txtComprimento"), 110);
    txtLargura = caixa(dados, QStringLiteral("txtLargura"), 110);
    g->addWidget(rotulo(dados, QStringLiteral("Comprimento"), txtComprimento), 8, 0);
    g->addWidget(txtComprimento, 8, 1);
    g->addWidget(rotulo(dados, QStringLiteral("Largura"), txtLargura), 8, 2);
    g->addWidget(txtLargura, 8, 3);
    g->addWidget(rotulo(dados, QStringLiteral("Quatidade"), txtQuantidade), 9, 0);
    g->addWidget(txtQuantidade, 9, 1);
    g->addWidget(rotulo(dados, QStringLiteral("Tp.Calc"), lblTpCalc), 9, 2);
    g->addWidget(lblTpCalc, 9, 3);

    chkAdicional = new QCheckBox(QStringLiteral("Este item é Upgrade"), dados);
    chkAdicional->setObjectName(QStringLiteral("chkAdicional"));
    g->addWidget(chkAdicional, 10, 0, 1, 2);

    // "Feito pôr": kept at "Nenhum" and never shown.
    montaFeitoPor(dados, g, 11, Label17, optAju, optSold, optNulo);
    Label17->setObjectName(QStringLiteral("Label17"));

    txtObservacao = caixa(dados, QStringLiteral("txtObservacao"));
    g->addWidget(rotulo(dados, QStringLiteral("Observação"), txtObservacao), 12, 0);
    g->addWidget(txtObservacao, 12, 1, 1, 3);

    const ValoresItem v = montaValores(dados, g, 13);
    lblQtdHoras = v.lblQtdHoras;
    lblTotalHH = v.lblTotalHH;
    lblTotalMat = v.lblTotalMat;
    txtQtdHoras = v.txtQtdHoras;
    txtVlrHHCobr = v.txtVlrHHCobr;
    txtVlrMatCobr = v.txtVlrMatCobr;
    lblTotal = v.lblTotal;

    auto* botoes = new QGroupBox(this);
    auto* barra = new QHBoxLayout(botoes);
    cmdGravar = new QPushButton(QStringLiteral("&Relacionar"), botoes);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    cmdNovo = new QPushButton(QStringLiteral("&Novo"), botoes);
    cmdNovo->setObjectName(QStringLiteral("cmdNovo"));
    cmdFechar = new QPushButton(QStringLiteral("&Fechar"), botoes);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    barra->addStretch();
    for (QPushButton* b : {cmdGravar, cmdNovo, cmdFechar})
        barra->addWidget(b);
    raiz->addWidget(botoes);

    // The pairs; the location list opens only with some text typed.
    parLocal = new ParCodigoNome(txtCodLocal, cboLocal, definicaoLocal());
    parAvaria = new ParCodigoNome(txtCodAvaria, cboAvarias, definicaoAvaria());
    parResponsavel = new ParCodigoNome(txtCodResp, cboResponsavel, definicaoResponsavel());

    campos_.decimal(txtComprimento, QStringLiteral("ITES_COMPRIMENTO"));
    campos_.decimal(txtLargura, QStringLiteral("ITES_LARGURA"));
    campos_.decimal(txtQuantidade, QStringLiteral("ITES_QUANT"));
    campos_.decimal(txtQtdHoras, QStringLiteral("ITES_QTD_HORAS"));
    campos_.decimal(txtVlrHHCobr, QStringLiteral("ITES_VLR_TOT_HH_CB"));
    campos_.decimal(txtVlrMatCobr, QStringLiteral("ITES_VLR_TOT_MAT_CB"));
    for (QLineEdit* c : {txtQuantidade, txtComprimento, txtLargura, txtQtdHoras, txtVlrHHCobr, txtVlrMatCobr})
        selecionaAoFocar(c);
    // Only the charged values refuse other keys as they are typed, with the filter's own message.
    filtroSoNumeros(txtVlrHHCobr);
    filtroSoNumeros(txtVlrMatCobr);

    connect(cboServico, &ComboNome::abrindoLista, this, &frmItemEstPre::abreListaServicos);
    connect(cboServico, &QComboBox::activated, this, &frmItemEstPre::escolheServico);
    aoPerderFoco(txtCodServico, [this](QWidget*) { buscaServico(); });
    aoPerderFoco(txtQuantidade, [this](QWidget*) { CalculaPorProcedimento(); });
    aoPerderFoco(txtQtdHoras, [this](QWidget*) { calculaMaoDeObra(); });
    aoPerderFoco(txtVlrHHCobr, [this](QWidget*) { calculaTotal(); });
    aoPerderFoco(txtVlrMatCobr, [this](QWidget*) { calculaTotal(); });
    // On the next turn, so that a pricing the click's focus move asked for comes first.
    connect(cmdGravar, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, &frmItemEstPre::gravar); });
    connect(cmdNovo, &QPushButton::clicked, this, [this] {
        try {
            NovoItem();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
        txtCodLocal->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

// ---- opening ----------------------------------------------------------------------------------

bool frmItemEstPre::terceiro() const { return txtCodResp->text().trimmed() == QLatin1String("T"); }

qint64 frmItemEstPre::armadorTarifa() const
{
    if (terceiro()) {
        const qint64 tp = dados::TipoArmador(banco(), ab_.armId);
        if (tp > 0)
            return tp;
    }
    return ab_.armId;
}

void frmItemEstPre::taxaTerceiro()
{
    if (terceiro())
        dblValorHora = dados::ValorHoraArmador(banco(), dados::TipoArmador(banco(), ab_.armId));
}

void frmItemEstPre::abre()
{
    booRecarregaServico = true;
    for (QWidget* w : {static_cast<QWidget*>(Label17), static_cast<QWidget*>(optAju), static_cast<QWidget*>(optSold)})
        w->hide();
    optNulo->setChecked(true);
    optNulo->hide();
    TipUnidade->setText(ab_.unidade);
    try {
        if (ab_.novo) {
            NovoItem();
        } else if (!carregaLinha(ab_.itesId)) {
            return;
        }
        if (opener_)
            opener_->setEnabled(false);
        valoresDoCliente();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmItemEstPre::valoresDoCliente()
{
    const std::optional<dados::ArmadorDoItem> a = dados::armadorDoItem(banco(), ab_.armId);
    if (!a)
        return;
    lblArmador->setText(a->nome.trimmed());
    strCCustoVlReparo = a->ccustoVlReparo;
    if (a->tp) {
        strArmTp = QStringLiteral("T");
        if (a->percenTp)
            dblPercenTp = *a->percenTp;
        if (a->hhTp)
            dblHHTp = dados::arredonda2(*a->hhTp);
    } else {
        strArmTp.clear();
        dblPercenTp = 0;
        dblHHTp = 0;
    }
}

void frmItemEstPre::NovoItem()
{
    for (QLineEdit* c : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(c->parentWidget()))
            c->clear();
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lbl")))
            l->clear();
    for (QComboBox* c : findChildren<QComboBox*>())
        c->clear();
    booRecarregaServico = true;
    lblItem->setProperty("tag", QVariant());
    // What the next line would be now; the save numbers it again while it holds the pre-estimate.
    lblItem->setText(numeroLinha(dados::proximaLinhaPre(banco(), ab_.esmtId), 4));
    parResponsavel->mostraCodigo(ab_.armador ? QStringLiteral("O") : QStringLiteral("U"));
    txtComprimento->setText(QStringLiteral("0,00"));
    txtLargura->setText(QStringLiteral("0,00"));
    txtQuantidade->setText(QStringLiteral("1,00"));
    txtQuantidade->setEnabled(true);
    chkAdicional->setChecked(false);
    cmdGravar->setEnabled(false);
}

bool frmItemEstPre::carregaLinha(qint64 itesId)
{
    const std::optional<dados::LinhaPreGravada> g = dados::leLinhaPreEstimativa(banco(), itesId);
    if (!g) {
        // The grid's line is gone (or the grid had none): nothing to edit.
        QTimer::singleShot(0, this, [this] { fechaFormulario(this); });
        return false;
    }
    lblItem->setText(numeroLinha(g->item, 5));
    lblItem->setProperty("tag", g->itesId);
    const bool travada = mostraGravada({.parAvaria = parAvaria,
                                        .parResponsavel = parResponsavel,
                                        .parLocal = parLocal,
                                        .txtLargura = txtLargura,
                                        .txtComprimento = txtComprimento,
                                        .txtQuantidade = txtQuantidade,
                                        .txtQtdHoras = txtQtdHoras,
                                        .txtVlrHHCobr = txtVlrHHCobr,
                                        .txtVlrMatCobr = txtVlrMatCobr,
                                        .txtObservacao = txtObservacao,
                                        .lblQtdHoras = lblQtdHoras,
                                        .lblTotalHH = lblTotalHH,
                                        .lblTotalMat = lblTotalMat,
                                        .lblTotal = lblTotal,
                                        .lblStatus = lblStatus,
                                        .chkAdicional = chkAdicional},
                                       *g);

    cboServico->clear();
    if (const std::optional<dados::ServicoDaTarifa> s = dados::servicoDoItem(banco(), armadorTarifa(), g->servId, g->reparmId, true, false)) {
        adicionaServico(s->nome, s->servId, s->codigo, s->reparmId);
        cboServico->setCurrentIndex(0);
        escolheServico(0);
        if (!s->tipoCalculo) {
            prompt().mostra(Icone::Informacao, QStringLiteral("Cadastro Serviço"),
                            QStringLiteral("Favor informar o tipo de cálculo,no cadastro do Serviço/Armador"));
            if (travada)
                cmdGravar->setEnabled(false);
            return false;
        }
        lblTpCalc->setText(*s->tipoCalculo);
        if (*s->tipoCalculo == dados::kSemDefinicao)
            cmdGravar->setEnabled(false);
    }
    if (travada)
        cmdGravar->setEnabled(false);
    else if (g->status == QLatin1String("E"))
        cmdGravar->setEnabled(true);
    return true;
}

// ---- the service ------------------------------------------------------------------------------

itemest::ConsultaServico frmItemEstPre::servicos()
{
    return {.cboServico = cboServico,
            .txtCodServico = txtCodServico,
            .txtCodLocal = txtCodLocal,
            .txtQuantidade = txtQuantidade,
            .lblTpCalc = lblTpCalc,
            .lblMaterial = lblMaterial,
            .lblUnidade = lblUnidade,
            .lblTraducao = lblTraducao,
            .cmdGravar = cmdGravar,
            .recarrega = &booRecarregaServico,
            .taxaTerceiro = [this] { taxaTerceiro(); },
            .armadorTarifa = [this] { return armadorTarifa(); },
            .cntrId = [this] { return ab_.cntrId; },
            .codigoProprio = [this] { return ab_.codProprio != 0; },
            .reefer = [] { return false; },
            .tituloFalha = QString(),
            .guardaCodigos = false};
}

void frmItemEstPre::adicionaServico(const QString& nome, qint64 servId, const QString& codigo, qint64 reparmId)
{
    itemest::adicionaServico(cboServico, nome, servId, codigo, reparmId);
}

void frmItemEstPre::abreListaServicos() { itemest::abreListaServicos(servicos()); }

void frmItemEstPre::buscaServico() { itemest::buscaServico(servicos()); }

void frmItemEstPre::escolheServico(int indice) { itemest::escolheServico(servicos(), indice); }

// ---- pricing ----------------------------------------------------------------------------------

pre::EntradaPrecoPre frmItemEstPre::entradaPreco() const
{
    pre::EntradaPrecoPre e;
    e.terceiro = txtCodResp->text() == QLatin1String("T");
    e.nenhum = txtCodResp->text() == QLatin1String("N");
    e.hmm = ab_.armCode.trimmed() == QLatin1String("HMM");
    e.armTp = strArmTp == QLatin1String("T");
    e.lavagem = dados::tipoLavagem(cboServico->currentText(), QString()) >= 0;
    e.tpEquip = strTpEquip;
    e.taxaSeca = ab_.taxaSeca;
    e.taxaMaquina = ab_.taxaMaquina;
    e.valorHoraTp = dblValorHora;
    e.hhTp = dblHHTp;
    e.percenTp = dblPercenTp;
    return e;
}

void frmItemEstPre::CalculaPorProcedimento()
{
    if (!podeCalcular(parResponsavel, cboResponsavel, txtCodServico, cboServico, txtLargura, txtComprimento, txtQuantidade, txtQtdHoras,
                      txtVlrHHCobr, txtVlrMatCobr))
        return;
    std::optional<Ampulheta> ampulheta;
    try {
        db::Connection& c = banco();
        const double comprimento = numeroDe(txtComprimento->text(), QStringLiteral("Comprimento"));
        const double largura = numeroDe(txtLargura->text(), QStringLiteral("Largura"));
        double quantidade = numeroDe(txtQuantidade->text(), QStringLiteral("Quatidade"));
        bool unidadeConhecida = true;
        pre::medidaItemPre(TipUnidade->text(), QStringLiteral("U"), comprimento, largura, &unidadeConhecida);
        if (!unidadeConhecida)
            aviso(QStringLiteral("Parâmetro, Tipo de Medida não cadastrado para o Armador"));

        pre::EntradaPrecoPre e = entradaPreco();
        const qint64 tp = e.terceiro ? dados::TipoArmador(c, ab_.armId) : 0;
        e.linhaTpAchada = tp > 0;
        const qint64 armPreco = e.linhaTpAchada ? tp : ab_.armId;
        const qint64 servId = cboServico->currentData().toLongLong();
        const qint64 reparmId = cboServico->currentData(kPapelItem).toLongLong();

        const std::optional<dados::TipoDoItem> tipo = dados::tipoDoItem(c, servId, armPreco, ab_.cntrId, reparmId);
        if (!tipo) {
            aviso(QStringLiteral("Erro no Parametro para o Calculo !"));
            return;
        }
        strTpEquip = tipo->tpEquip;
        e.tpEquip = strTpEquip;
        std::optional<double> medida = pre::medidaItemPre(TipUnidade->text(), tipo->tpCalc, comprimento, largura);
        if (!medida) {
            prompt().mostra(Icone::Informacao, QStringLiteral("Erro Calculo"), QStringLiteral("Tipo de Medida não informado"));
            medida = 1;
        }
        if (quantidade <= 0)
            quantidade = 1;
        if (*medida <= 0)
            medida = 1;
        ampulheta.emplace();

        const std::optional<dados::PrecoCalculado> preco =
            dados::spc_Calculo_Servico_Vistoria_Coletor(c, servId, armPreco, quantidade, *medida, reparmId);
        e.horas = preco ? preco->horas : 0;
        e.material = preco ? preco->valor : 0;
        if (strCCustoVlReparo == QLatin1String("S") && preco && preco->codigo.trimmed().isEmpty()) {
            ampulheta->restaura();
            informacao(QStringLiteral("Valor do Reparo sem o Codigo Interno do Armador !"), QStringLiteral("Atenção!"));
        }
        cmdGravar->setEnabled(true);
        const pre::PrecoItemPre p = pre::precificaItemPre(e);
        lblTotalHH->setText(est::valor(p.totalHH));
        lblQtdHoras->setText(est::valor(p.horasCalculadas));
        lblTotalMat->setText(est::valor(p.totalMaterial));
        txtQtdHoras->setText(est::valor(p.horasCobradas));
        txtVlrHHCobr->setText(e.lavagem ? QStringLiteral("0") : est::valor(p.hhCobrado));
        txtVlrMatCobr->setText(est::valor(p.materialCobrado));
        lblTotal->setText(est::valor(p.total));
    } catch (const std::exception& ex) {
        if (ampulheta)
            ampulheta->restaura();
        erro(descricaoDaFalha(ex));
    }
}

void frmItemEstPre::calculaMaoDeObra()
{
    try {
        const double horas = numeroDe(txtQtdHoras->text(), QStringLiteral("Total de Horas"));
        txtVlrHHCobr->setText(est::valor(pre::maoDeObraDasHoras(horas, entradaPreco())));
        calculaTotal();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmItemEstPre::calculaTotal() { itemest::calculaTotal(txtVlrHHCobr, txtVlrMatCobr, lblTotal); }

// ---- save -------------------------------------------------------------------------------------

void frmItemEstPre::gravar()
{
    booRecarregaServico = true;
    dados::GravacaoLinhaPre g;
    dados::ResultadoLinhaPre r;
    Gravacao(this)
        .verifica([&] {
            if (!escolhasConferidas(txtCodResp, cboServico, cboAvarias, cboLocal, cboResponsavel))
                return false;
            // What the boxes hold must be numbers before anything is written.
            if (!camposConferidos(campos_))
                return false;
            g.itesId = lblItem->property("tag").toLongLong();
            g.esmtId = ab_.esmtId;
            g.precadId = ab_.precadId;
            g.servId = cboServico->currentData().toLongLong();
            g.reparmId = cboServico->currentData(kPapelItem).toLongLong();
            g.damagId = parAvaria->id().toLongLong();
            g.localId = parLocal->id().toLongLong();
            g.respoId = parResponsavel->id().toLongLong();
            g.responsavel = txtCodResp->text();
            g.servNome = cboServico->currentText().trimmed();
            g.tamanho = ab_.tamanho;
            g.quantidade = est::numero(txtQuantidade->text()).value_or(0);
            g.comprimento = est::numero(txtComprimento->text()).value_or(0);
            g.largura = est::numero(txtLargura->text()).value_or(0);
            g.horas = est::numero(txtQtdHoras->text()).value_or(0);
            g.vlrHoras = est::numero(lblTotalHH->text()).value_or(0);
            g.vlrMaterial = est::numero(lblTotalMat->text()).value_or(0);
            g.vlrHhCb = est::numero(txtVlrHHCobr->text()).value_or(0);
            g.vlrMatCb = est::numero(txtVlrMatCobr->text()).value_or(0);
            g.observacao = txtObservacao->text();
            g.adicional = chkAdicional->isChecked();
            g.documento = QString(ab_.referencia).remove(QLatin1Char('-')).remove(QLatin1Char(' '));
            g.usuario = sessao().UsuarioLogin;
            g.servCode = txtCodServico->text().trimmed();
            return true;
        })
        .grava([&](db::Connection& c) { r = dados::gravaLinhaPreEstimativa(c, g); })
        .depois([this] {
            if (refresh_)
                refresh_();
            NovoItem();
            txtCodLocal->setFocus(Qt::OtherFocusReason);
        })
        .executa();
}

}  // namespace qv
