#include "repair/frmItemEst.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "repair/ControlesItemEst.h"
#include "repair/FormatosEstimativa.h"
#include "repair/dados/Consultas.h"
#include "repair/dados/ItensEstimativa.h"
#include "repair/dados/Precificacao.h"
#include "repair/frmEstimativas.h"
#include "shell/frmPrincipal.h"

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

#include <cmath>
#include <optional>

namespace qv {

using namespace itemest;

namespace {

const QString kCadastroServico = QStringLiteral("Cadastro Serviço");

bool ehLavagem(const QString& servico) { return dados::tipoLavagem(servico, QString()) >= 0; }

}  // namespace

frmItemEst::frmItemEst(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmItemEst"));
    setWindowTitle(QStringLiteral("Cadastro de Reparos da Estimativa"));
    setProperty("qvSemMaximizar", true);
    monta();
    if (frmPrincipal* p = principal())
        est_ = qobject_cast<frmEstimativas*>(p->formularioAberto(QStringLiteral("frmEstimativas")));
    if (est_)
        abre();
}

frmItemEst::~frmItemEst()
{
    // However the editor ends, the estimate screen works again.
    if (est_)
        est_->setEnabled(true);
}

void frmItemEst::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted() && est_)
        est_->setEnabled(true);
}

void frmItemEst::monta()
{
    auto* raiz = new QVBoxLayout(this);
    fraDados = new QGroupBox(QStringLiteral("Dados do Reparo"), this);
    fraDados->setObjectName(QStringLiteral("fraDados"));
    raiz->addWidget(fraDados);
    auto* g = new QGridLayout(fraDados);

    montaCabecalho(fraDados, g, lblItem, TipUnidade, lblStatus, lblArmador);
    montaPar(fraDados, g, 2, QStringLiteral("Responsável"), QStringLiteral("txtCodResp"), QStringLiteral("cboResponsavel"), txtCodResp,
             cboResponsavel);
    montaPar(fraDados, g, 3, QStringLiteral("Local Avaria"), QStringLiteral("txtCodLocal"), QStringLiteral("cboLocal"), txtCodLocal, cboLocal);
    montaPar(fraDados, g, 4, QStringLiteral("Avaria"), QStringLiteral("txtCodAvaria"), QStringLiteral("cboAvarias"), txtCodAvaria, cboAvarias);
    montaPar(fraDados, g, 5, QStringLiteral("Serviço"), QStringLiteral("txtCodServico"), QStringLiteral("cboServico"), txtCodServico,
             cboServico);

    lblTraducao = valorRotulo(fraDados, QStringLiteral("lblTraducao"));
    lblMaterial = valorRotulo(fraDados, QStringLiteral("lblMaterial"));
    lblUnidade = valorRotulo(fraDados, QStringLiteral("lblUnidade"));
    posicionaDescricao(fraDados, g, lblTraducao, lblMaterial, lblUnidade);

    txtComprimento = caixa(fraDados, QStringLiteral("txtComprimento"), 110);
    txtLargura = caixa(fraDados, QStringLiteral("txtLargura"), 110);
    txtQuantidade = caixa(fraDados, QStringLiteral("txtQuantidade"), 110);
    g->addWidget(rotulo(fraDados, QStringLiteral("Largura"), txtComprimento), 8, 0);
    g->addWidget(txtComprimento, 8, 1);
    g->addWidget(rotulo(fraDados, QStringLiteral("Altura"), txtLargura), 8, 2);
    g->addWidget(txtLargura, 8, 3);
    g->addWidget(rotulo(fraDados, QStringLiteral("Quantidade"), txtQuantidade), 9, 0);
    g->addWidget(txtQuantidade, 9, 1);
    lblTpCalc = valorRotulo(fraDados, QStringLiteral("lblTpCalc"));
    g->addWidget(rotulo(fraDados, QStringLiteral("Tp.Calc"), lblTpCalc), 9, 2);
    g->addWidget(lblTpCalc, 9, 3);

    chkAdicional = new QCheckBox(QStringLiteral("Este item é Upgrade"), fraDados);
    chkAdicional->setObjectName(QStringLiteral("chkAdicional"));
    optUpgSimples = new QRadioButton(QStringLiteral("Upgrade Simples"), fraDados);
    optUpgSimples->setObjectName(QStringLiteral("optUpgSimples"));
    optUpgFull = new QRadioButton(QStringLiteral("Upgrade Full"), fraDados);
    optUpgFull->setObjectName(QStringLiteral("optUpgFull"));
    lblVlUpg = valorRotulo(fraDados, QStringLiteral("lblVlUpg"));
    g->addWidget(chkAdicional, 10, 0, 1, 2);
    g->addWidget(optUpgSimples, 10, 2);
    g->addWidget(optUpgFull, 10, 3);
    g->addWidget(rotulo(fraDados, QStringLiteral("Valor"), lblVlUpg), 11, 2);
    g->addWidget(lblVlUpg, 11, 3);

    // "Feito pôr": kept for the save's check, never shown.
    montaFeitoPor(fraDados, g, 12, lblFeitoPor, optAju, optSold, optNulo);

    chkValidar = new QCheckBox(QStringLiteral("Validar Itens"), fraDados);
    chkValidar->setObjectName(QStringLiteral("chkValidar"));
    g->addWidget(chkValidar, 13, 0, 1, 2);
    txtObservacao = caixa(fraDados, QStringLiteral("txtObservacao"));
    g->addWidget(rotulo(fraDados, QStringLiteral("Observação"), txtObservacao), 14, 0);
    g->addWidget(txtObservacao, 14, 1, 1, 3);

    const ValoresItem v = montaValores(fraDados, g, 15);
    lblQtdHoras = v.lblQtdHoras;
    lblTotalHH = v.lblTotalHH;
    lblTotalMat = v.lblTotalMat;
    txtQtdHoras = v.txtQtdHoras;
    txtVlrHHCobr = v.txtVlrHHCobr;
    txtVlrMatCobr = v.txtVlrMatCobr;
    lblTotal = v.lblTotal;

    auto* barra = new QHBoxLayout;
    cmdGravar = new QPushButton(QStringLiteral("&Relacionar"), this);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    cmdFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    barra->addStretch();
    barra->addWidget(cmdGravar);
    barra->addWidget(cmdFechar);
    raiz->addLayout(barra);

    // The pairs; the location list opens only with some text typed.
    parResponsavel = new ParCodigoNome(txtCodResp, cboResponsavel, definicaoResponsavel());
    parLocal = new ParCodigoNome(txtCodLocal, cboLocal, definicaoLocal());
    parAvaria = new ParCodigoNome(txtCodAvaria, cboAvarias, definicaoAvaria(QStringLiteral("DAMAG_COMPLETED is null")));

    // The number boxes: the check of what they hold. Only the charged values refuse other keys as they
    // are typed, with the filter's own message; measures and hours take any key.
    campos_.decimal(txtComprimento, QStringLiteral("ITES_COMPRIMENTO"));
    campos_.decimal(txtLargura, QStringLiteral("ITES_LARGURA"));
    campos_.decimal(txtQuantidade, QStringLiteral("ITES_QUANT"));
    campos_.decimal(txtQtdHoras, QStringLiteral("ITES_QTD_HORAS"));
    campos_.decimal(txtVlrHHCobr, QStringLiteral("ITES_VLR_TOT_HH_CB"));
    campos_.decimal(txtVlrMatCobr, QStringLiteral("ITES_VLR_TOT_MAT_CB"));
    campos_.texto(txtObservacao, QStringLiteral("ITES_OBSERVACAO")).normaliza(SemNormalizar);
    for (QLineEdit* c : {txtComprimento, txtLargura, txtQuantidade, txtQtdHoras, txtVlrHHCobr, txtVlrMatCobr})
        selecionaAoFocar(c);
    filtroSoNumeros(txtVlrHHCobr);
    filtroSoNumeros(txtVlrMatCobr);

    connect(cboServico, &ComboNome::abrindoLista, this, &frmItemEst::abreListaServicos);
    connect(cboServico, &QComboBox::activated, this, &frmItemEst::escolheServico);
    aoPerderFoco(txtCodServico, [this](QWidget*) { buscaServico(); });
    aoPerderFoco(txtQuantidade, [this](QWidget*) { CalculaPorProcedimento(); });
    aoPerderFoco(txtQtdHoras, [this](QWidget*) { calculaMaoDeObra(); });
    aoPerderFoco(txtVlrHHCobr, [this](QWidget*) { calculaTotal(); });
    aoPerderFoco(txtVlrMatCobr, [this](QWidget*) { calculaTotal(); });
    // The upgrade value has no source: choosing an option clears it.
    for (QRadioButton* o : {optUpgFull, optUpgSimples})
        connect(o, &QRadioButton::clicked, this, [this] { lblVlUpg->clear(); });
    // Run on the next turn, so that a pricing the click's focus move asked for comes first.
    connect(cmdGravar, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, &frmItemEst::gravar); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

// ---- opening and loading ---------------------------------------------------------------------

qint64 frmItemEst::armadorEstimativa() const { return est_ ? tagDe(est_->lblClientePrinc).toLongLong() : 0; }

qint64 frmItemEst::armadorTarifa() const
{
    const qint64 arm = armadorEstimativa();
    if (txtCodResp->text().trimmed() == QLatin1String("T")) {
        const qint64 tp = dados::TipoArmador(banco(), arm);
        if (tp > 0)
            return tp;
    }
    return arm;
}

void frmItemEst::passoTaxaTP()
{
    if (txtCodResp->text().trimmed() != QLatin1String("T"))
        return;
    dblValorHoraArmadorTP = dados::ValorHoraArmador(banco(), dados::TipoArmador(banco(), armadorEstimativa()));
}

void frmItemEst::abre()
{
    booCarregaServicos = true;
    chkAdicional->setEnabled(est_->chkAdicional->isChecked());
    lblFeitoPor->hide();
    optAju->hide();
    optSold->hide();
    optNulo->setChecked(true);
    optNulo->hide();
    optUpgFull->hide();
    optUpgSimples->hide();
    TipUnidade->setText(est_->lblUnid->text());
    bool carregou = true;
    try {
        if (est_->modoItem() == frmEstimativas::ModoItem::Novo) {
            strSemCalculo = QStringLiteral("T");
            NovoItem();
        } else {
            const dados::LinhaDaGrade* l = est_->linhaAtual();
            carregou = l && carregaLinha(l->itesId, false);
            if (!l)
                carregou = false;
        }
        est_->setEnabled(false);
        valoresDoArmador();
    } catch (const std::exception& e) {
        mostraFalha(e);
        carregou = false;
    }
    // A line that could not be read leaves nothing to edit: the editor closes and the estimate screen
    // is back at once.
    if (!carregou && est_->modoItem() == frmEstimativas::ModoItem::Alteracao && lblItem->property("tag").toLongLong() == 0)
        QTimer::singleShot(0, this, [this] { fechaFormulario(this); });
}

void frmItemEst::valoresDoArmador()
{
    const std::optional<dados::ArmadorDoItem> a = dados::armadorDoItem(banco(), armadorEstimativa());
    if (!a)
        return;
    strArmCode = a->code;
    strArmCCustoVlReparo = a->ccustoVlReparo;
    lblArmador->setText(a->nome);
    if (a->tp) {
        strArmTP = QStringLiteral("T");
        if (a->percenTp)
            dblArmPercenTP = *a->percenTp;
        if (a->hhTp)
            dblArmHHTP = *a->hhTp;
    } else {
        strArmTP.clear();
        dblArmPercenTP = 0;
        dblArmHHTP = 0;
    }
}

void frmItemEst::NovoItem()
{
    for (QLineEdit* c : findChildren<QLineEdit*>())
        c->clear();
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lbl")))
            l->clear();
    for (QComboBox* c : findChildren<QComboBox*>())
        c->clear();
    booCarregaServicos = true;
    lblItem->setProperty("tag", QVariant());
    intProximoItem = dados::proximoItem(banco(), est_->esmtTag());
    lblItem->setText(QStringLiteral("%1").arg(intProximoItem, 4, 10, QLatin1Char('0')).right(4));
    parResponsavel->mostraCodigo(est_->lblCliente1->text() == QLatin1String("Armador") ? QStringLiteral("O") : QStringLiteral("U"));
    optUpgFull->setAutoExclusive(false);
    optUpgFull->setChecked(false);
    optUpgSimples->setChecked(false);
    optUpgFull->setAutoExclusive(true);
    lblVlUpg->clear();
    txtComprimento->setText(QStringLiteral("0,00"));
    txtLargura->setText(QStringLiteral("0,00"));
    txtQuantidade->setText(QStringLiteral("1,00"));
    cmdGravar->setEnabled(false);
    chkAdicional->setChecked(false);
    dblQuantidade = 0;
    dblMedida = 0;
}

void frmItemEst::CarregaItem()
{
    booCarregaServicos = true;
    chkAdicional->setEnabled(est_->chkAdicional->isChecked());
    optNulo->setChecked(true);
    const dados::LinhaDaGrade* l = est_->linhaAtual();
    if (!l || !carregaLinha(l->itesId, true))
        return;
    est_->setEnabled(false);
    if (const std::optional<dados::ArmadorDoItem> a = dados::armadorDoItem(banco(), armadorEstimativa()))
        strArmCode = a->code;
}

bool frmItemEst::carregaLinha(qint64 itesId, bool daTabela)
{
    const std::optional<dados::ItemGravado> g = dados::leItemEstimativa(banco(), itesId);
    if (!g)
        return false;
    strSemCalculo = g->validado == QLatin1String("OK") ? QStringLiteral("F") : QStringLiteral("T");
    lblItem->setText(QStringLiteral("%1").arg(g->item, 5, 10, QLatin1Char('0')).right(5));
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

    // The measures this line's recalculation gets are its own, not those of the last line priced here.
    dblQuantidade = g->quantidade > 0 ? g->quantidade : 1;
    dblMedida = 1;

    bool completo = true;
    cboServico->clear();
    if (const std::optional<dados::ServicoDaTarifa> s =
            dados::servicoDoItem(banco(), armadorTarifa(), g->servId, g->reparmId, est_->intCodProprio != 0, daTabela)) {
        adicionaServico(s->nome, s->servId, s->codigo, s->reparmId);
        cboServico->setCurrentIndex(0);
        escolheServico(0);
        if (const std::optional<double> m = dados::medidaDoReparo(TipUnidade->text(), s->tpCalc, g->comprimento, g->largura); m && *m > 0)
            dblMedida = *m;
        if (!s->tipoCalculo) {
            prompt().mostra(Icone::Informacao, kCadastroServico, QStringLiteral("Favor informar o tipo de cálculo,no cadastro do Serviço/Armador"));
            completo = false;
        } else {
            lblTpCalc->setText(*s->tipoCalculo);
            if (*s->tipoCalculo == dados::kSemDefinicao)
                cmdGravar->setEnabled(false);
        }
    }
    if (travada)
        cmdGravar->setEnabled(false);
    return completo;
}

// ---- the service ------------------------------------------------------------------------------

itemest::ConsultaServico frmItemEst::servicos()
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
            .recarrega = &booCarregaServicos,
            .taxaTerceiro = [this] { passoTaxaTP(); },
            .armadorTarifa = [this] { return armadorTarifa(); },
            .cntrId = [this] { return est_->lngCntr_Id; },
            .codigoProprio = [this] { return est_->intCodProprio != 0; },
            .reefer = [this] { return est_ && !est_->lblStatusReefer->isHidden(); },
            .tituloFalha = kTituloPadrao,
            .guardaCodigos = true};
}

void frmItemEst::adicionaServico(const QString& nome, qint64 servId, const QString& codigo, qint64 reparmId)
{
    itemest::adicionaServico(cboServico, nome, servId, codigo, reparmId);
}

void frmItemEst::abreListaServicos() { itemest::abreListaServicos(servicos()); }

void frmItemEst::buscaServico() { itemest::buscaServico(servicos()); }

void frmItemEst::escolheServico(int indice) { itemest::escolheServico(servicos(), indice); }

// ---- pricing ----------------------------------------------------------------------------------

void frmItemEst::CalculaPorProcedimento()
{
    if (!podeCalcular(parResponsavel, cboResponsavel, txtCodServico, cboServico, txtLargura, txtComprimento, txtQuantidade, txtQtdHoras,
                      txtVlrHHCobr, txtVlrMatCobr))
        return;
    std::optional<Ampulheta> ampulheta;
    try {
        db::Connection& c = banco();
        const double tl = numeroDe(txtComprimento->text(), QStringLiteral("Largura"));
        const double tw = numeroDe(txtLargura->text(), QStringLiteral("Altura"));
        double q = numeroDe(txtQuantidade->text(), QStringLiteral("Quantidade"));
        bool unidadeConhecida = true;
        dados::medidaDoReparo(TipUnidade->text(), QStringLiteral("U"), tl, tw, &unidadeConhecida);
        if (!unidadeConhecida)
            aviso(QStringLiteral("Parâmetro, Tipo de Medida não cadastrado para o Armador"));

        const bool terceiro = txtCodResp->text() == QLatin1String("T");
        const qint64 arm = armadorEstimativa();
        const qint64 tp = terceiro ? dados::TipoArmador(c, arm) : 0;
        const qint64 armPreco = terceiro && tp > 0 ? tp : arm;
        const qint64 servId = cboServico->currentData().toLongLong();
        const qint64 reparmId = cboServico->currentData(kPapelItem).toLongLong();

        if (const std::optional<double> primeiro = dados::quantidadePrimeiroPasso(c, reparmId, armPreco); primeiro && *primeiro == 0) {
            aviso(QStringLiteral("Favor, informar a 'Qtd/Area' desse serviço na Tabela de Reparo"));
            cmdGravar->setEnabled(false);
            return;
        }
        const std::optional<dados::TipoDoItem> tipo = dados::tipoDoItem(c, servId, armPreco, est_->lngCntr_Id, reparmId);
        if (!tipo) {
            aviso(QStringLiteral("Erro no Parametro para o Calculo !"));
            return;
        }
        strTpEquip = tipo->tpEquip;
        std::optional<double> m = dados::medidaDoReparo(TipUnidade->text(), tipo->tpCalc, tl, tw);
        if (!m) {
            prompt().mostra(Icone::Informacao, QStringLiteral("Erro Calculo"), QStringLiteral("Tipo de Medida não informado"));
            m = 1;
        }
        if (q <= 0)
            q = 1;
        if (*m <= 0)
            m = 1;
        ampulheta.emplace();
        dblQuantidade = q;
        dblMedida = *m;

        const std::optional<dados::PrecoCalculado> preco = dados::spc_Calculo_Servico_Vistoria_Coletor(c, servId, armPreco, q, *m, reparmId);
        double v = preco ? preco->valor : 0;
        double h = preco ? preco->horas : 0;
        if (strArmCCustoVlReparo == QLatin1String("S") && preco && preco->codigo.trimmed().isEmpty()) {
            ampulheta->restaura();
            informacao(QStringLiteral("Valor do Reparo sem o Codigo Interno do Armador !"), QStringLiteral("Atenção!"));
        }
        cmdGravar->setEnabled(true);
        if (txtCodResp->text() == QLatin1String("N")) {
            v = 0;
            h = 0;
        }
        const double r = numeroDe(est_->txtHH->text(), QStringLiteral("HH"));
        const double rt = dblValorHoraArmadorTP;
        const double p = dblArmPercenTP;
        const double ht = dblArmHHTP;
        const bool tpLinha = strArmTP == QLatin1String("T");
        const QString csc = tagDe(est_->txtCSC).toString();

        lblQtdHoras->setText(est::valor(h));
        lblTotalMat->setText(est::valor(v));
        double totalHH = 0;
        if (csc != QLatin1String("HMM")) {
            if (strTpEquip == QLatin1String("MAQ") || strTpEquip == QLatin1String("REF"))
                totalHH = h;
            else
                totalHH = terceiro && tp > 0 ? rt * h : r * h;
        } else {
            totalHH = terceiro ? rt * h : r * h;
        }
        lblTotalHH->setText(est::valor(totalHH));

        txtQtdHoras->setText(est::valor(terceiro && tpLinha ? h + p / 100 * h : h));
        if (ehLavagem(cboServico->currentText())) {
            txtVlrHHCobr->setText(QStringLiteral("0"));
        } else {
            const double proprio = strTpEquip == QLatin1String("REF") ? h : r * h;
            double hh = proprio;
            if (terceiro) {
                if (tp > 0)
                    hh = rt * h;
                else if (tpLinha)
                    hh = ht * h + ht * h * p / 100;
            }
            txtVlrHHCobr->setText(est::valor(hh));
        }
        txtVlrMatCobr->setText(est::valor(terceiro && tpLinha ? v + p / 100 * v : v));
        strSemCalculo = QStringLiteral("F");
        calculaTotal();
    } catch (const std::exception& e) {
        if (ampulheta)
            ampulheta->restaura();
        erro(descricaoDaFalha(e));
    }
}

void frmItemEst::calculaMaoDeObra()
{
    try {
        const double h = numeroDe(txtQtdHoras->text(), QStringLiteral("Total de Horas"));
        double hh = 0;
        if (strTpEquip == QLatin1String("REF"))
            hh = h;
        else if (txtCodResp->text() != QLatin1String("T"))
            hh = h * numeroDe(est_->txtHH->text(), QStringLiteral("HH"));
        else if (dblValorHoraArmadorTP > 0)
            hh = h * dblValorHoraArmadorTP;
        else if (strArmTP == QLatin1String("T"))
            hh = h * dblArmHHTP;
        else
            hh = h * numeroDe(est_->txtHH->text(), QStringLiteral("HH"));
        txtVlrHHCobr->setText(est::valor(hh));
        calculaTotal();
    } catch (const std::exception& e) {
        erro(descricaoDaFalha(e));
    }
}

void frmItemEst::calculaTotal() { itemest::calculaTotal(txtVlrHHCobr, txtVlrMatCobr, lblTotal); }

}  // namespace qv
