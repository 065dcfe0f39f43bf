/*
 * Builds one repair line's boxes, then clears, fills, prices and sends the line to the save that
 * each derived editor supplies. montaDados has to run first, since it creates the frame, grid and
 * outer layout the other build steps add to; liga comes last, because it binds boxes and buttons
 * that must already exist. After that, leaving a box drives the work: the service code starts a
 * look-up, the quantity starts the editor's pricing, and the charged values refresh the total.
 * Relacionar passes through relaciona, which decides from precificada_ and preco_ whether gravar
 * may run. Stored numbers are kept beside the displayed text in preenchimento_, so saving an
 * untouched box does not round its value.
 */
#include "repair/FormItemEstimativa.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "repair/FormatosEstimativa.h"
#include "repair/dados/Consultas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qv {

using namespace itemest;

FormItemEstimativa::FormItemEstimativa(QWidget* parent) : QWidget(parent), preenchimento_(new Preenchimento(this))
{
    setProperty("qvSemMaximizar", true);
}

void FormItemEstimativa::novaConsulta() { preenchimento_->novaConsulta(); }

// Position is the only link between the two arrays: index 3 is the hours in txtQtdHoras, index 4
// the labour total in lblTotalHH. A change of order here must be made in mostraLinha's list too.
// The boxes must already show the stored line, because their present text is recorded next to each
// value.
void FormItemEstimativa::registraGuardados(const std::array<double, 8>& guardados)
{
    // The boxes keep the text the line's display gave them; the place records the stored values.
    const std::array<QWidget*, 8> caixas{txtQuantidade, txtComprimento, txtLargura, txtQtdHoras,
                                         lblTotalHH,    lblTotalMat,    txtVlrHHCobr, txtVlrMatCobr};
    for (size_t i = 0; i < caixas.size(); ++i) {
        // The list mixes edit boxes and labels under their common base, which has no text(), so
        // each is cast back before its text is read.
        if (auto* l = qobject_cast<QLineEdit*>(caixas[i]))
            preenchimento_->preenche(l, guardados[i], Preenchimento::Modo::Correcao, l->text());
        else if (auto* r = qobject_cast<QLabel*>(caixas[i]))
            preenchimento_->preenche(r, guardados[i], Preenchimento::Modo::Correcao, r->text());
    }
}

double FormItemEstimativa::numeroLido(const QWidget* caixa) const
{
    QString texto;
    if (auto* l = qobject_cast<const QLineEdit*>(caixa))
        texto = l->text();
    else if (auto* r = qobject_cast<const QLabel*>(caixa))
        texto = r->text();
    return preenchimento_->valor(caixa, est::numero(texto).value_or(0)).toDouble();
}

FormItemEstimativa::~FormItemEstimativa()
{
    // However the editor ends, the screen that opened it works again.
    if (opener_)
        opener_->setEnabled(true);
}

// Gives the opener back as soon as the close is accepted, without waiting for the editor to be
// destroyed. The destructor does it again for an editor deleted without a close; opener_ is a
// QPointer, so an opener destroyed earlier simply reads as null.
void FormItemEstimativa::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted() && opener_)
        opener_->setEnabled(true);
}

// Runs once per editor, before the other build steps: it installs the only top-level layout and
// sets fraDados_ and grade_, which they use.
void FormItemEstimativa::montaDados(const Forma& f)
{
    auto* raiz = new QVBoxLayout(this);
    fraDados_ = new QGroupBox(QStringLiteral("Dados do Reparo"), this);
    raiz->addWidget(fraDados_);
    QWidget* pai = fraDados_;
    QGridLayout* g = grade_ = new QGridLayout(fraDados_);

    montaCabecalho(pai, g, lblItem, TipUnidade, lblStatus, lblArmador);
    // Rows are fixed by hand: the four pairs take 2 to 5, the measures 8 and 9, the upgrade box
    // 10. A fifth pair would move towards rows already given to other controls.
    int linha = 2;
    // Each of the four kinds has to appear once in f.pares. A kind left out leaves its box and
    // list null, and liga uses all of them.
    for (Par p : f.pares) {
        switch (p) {
        case Par::Responsavel:
            montaPar(pai, g, linha, QStringLiteral("Responsável"), QStringLiteral("txtCodResp"), QStringLiteral("cboResponsavel"), txtCodResp,
                     cboResponsavel);
            break;
        case Par::Local:
            montaPar(pai, g, linha, QStringLiteral("Local Avaria"), QStringLiteral("txtCodLocal"), QStringLiteral("cboLocal"), txtCodLocal,
                     cboLocal);
            break;
        case Par::Avaria:
            montaPar(pai, g, linha, QStringLiteral("Avaria"), QStringLiteral("txtCodAvaria"), QStringLiteral("cboAvarias"), txtCodAvaria,
                     cboAvarias);
            break;
        case Par::Servico:
            montaPar(pai, g, linha, QStringLiteral("Serviço"), QStringLiteral("txtCodServico"), QStringLiteral("cboServico"), txtCodServico,
                     cboServico);
            break;
        }
        ++linha;
    }

    lblTraducao = valorRotulo(pai, QStringLiteral("lblTraducao"));
    lblMaterial = valorRotulo(pai, QStringLiteral("lblMaterial"));
    lblUnidade = valorRotulo(pai, QStringLiteral("lblUnidade"));
    lblTpCalc = valorRotulo(pai, QStringLiteral("lblTpCalc"));
    posicionaDescricao(pai, g, lblTraducao, lblMaterial, lblUnidade);

    // The boxes are built (and so take the focus) in the editor's order; their places are the same.
    if (f.quantidadePrimeiro)
        txtQuantidade = caixa(pai, QStringLiteral("txtQuantidade"), 110);
    txtComprimento = caixa(pai, QStringLiteral("txtComprimento"), 110);
    txtLargura = caixa(pai, QStringLiteral("txtLargura"), 110);
    if (!f.quantidadePrimeiro)
        txtQuantidade = caixa(pai, QStringLiteral("txtQuantidade"), 110);
    g->addWidget(rotulo(pai, f.rotuloComprimento, txtComprimento), 8, 0);
    g->addWidget(txtComprimento, 8, 1);
    g->addWidget(rotulo(pai, f.rotuloLargura, txtLargura), 8, 2);
    g->addWidget(txtLargura, 8, 3);
    g->addWidget(rotulo(pai, f.rotuloQuantidade, txtQuantidade), 9, 0);
    g->addWidget(txtQuantidade, 9, 1);
    g->addWidget(rotulo(pai, QStringLiteral("Tp.Calc"), lblTpCalc), 9, 2);
    g->addWidget(lblTpCalc, 9, 3);

    chkAdicional = new QCheckBox(QStringLiteral("Este item é Upgrade"), pai);
    chkAdicional->setObjectName(QStringLiteral("chkAdicional"));
    g->addWidget(chkAdicional, 10, 0, 1, 2);

    // Kept for later steps: precifica hands the captions to numeroDe with each text it reads, and
    // liga needs the damage condition when it builds the damage pair.
    rotuloComprimento_ = f.rotuloComprimento;
    rotuloLargura_ = f.rotuloLargura;
    rotuloQuantidade_ = f.rotuloQuantidade;
    condicaoAvaria_ = f.condicaoAvaria;
}

// `linha` must lie below the upgrade box's row 10. With 11, the remark is on row 11 and the values
// start on row 12.
void FormItemEstimativa::montaObservacaoEValores(int linha)
{
    txtObservacao = caixa(fraDados_, QStringLiteral("txtObservacao"));
    grade_->addWidget(rotulo(fraDados_, QStringLiteral("Observação"), txtObservacao), linha, 0);
    grade_->addWidget(txtObservacao, linha, 1, 1, 3);

    const ValoresItem v = montaValores(fraDados_, grade_, linha + 1);
    lblQtdHoras = v.lblQtdHoras;
    lblTotalHH = v.lblTotalHH;
    lblTotalMat = v.lblTotalMat;
    txtQtdHoras = v.txtQtdHoras;
    txtVlrHHCobr = v.txtVlrHHCobr;
    txtVlrMatCobr = v.txtVlrMatCobr;
    lblTotal = v.lblTotal;
}

// Without `comNovo` the buttons belong directly to the editor and cmdNovo stays null, so code that
// uses cmdNovo must allow for that.
void FormItemEstimativa::montaBotoes(bool comNovo)
{
    QWidget* pai = this;
    QHBoxLayout* barra = nullptr;
    if (comNovo) {
        auto* botoes = new QGroupBox(this);
        barra = new QHBoxLayout(botoes);
        pai = botoes;
        layout()->addWidget(botoes);
    } else {
        barra = new QHBoxLayout;
        // The cast relies on montaDados having installed a QVBoxLayout on this widget.
        static_cast<QVBoxLayout*>(layout())->addLayout(barra);
    }
    cmdGravar = new QPushButton(QStringLiteral("&Relacionar"), pai);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    if (comNovo) {
        cmdNovo = new QPushButton(QStringLiteral("&Novo"), pai);
        cmdNovo->setObjectName(QStringLiteral("cmdNovo"));
    }
    cmdFechar = new QPushButton(QStringLiteral("&Fechar"), pai);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    // The stretch goes in first and pushes the buttons to the right end of the row.
    barra->addStretch();
    for (QPushButton* b : {cmdGravar, cmdNovo, cmdFechar})
        if (b)
            barra->addWidget(b);
}

// Must be called once only: a second call would connect the buttons again, and one click on
// Relacionar would then save twice.
void FormItemEstimativa::liga()
{
    // The pairs; the location list opens only with some text typed.
    parResponsavel = new ParCodigoNome(txtCodResp, cboResponsavel, definicaoResponsavel());
    parLocal = new ParCodigoNome(txtCodLocal, cboLocal, definicaoLocal());
    parAvaria = new ParCodigoNome(txtCodAvaria, cboAvarias, definicaoAvaria(condicaoAvaria_));

    // The number boxes: the check of what they hold. Only the charged values refuse other keys as they
    // are typed, with the filter's own message; measures and hours take any key.
    campos_.decimal(txtComprimento, QStringLiteral("ITES_COMPRIMENTO"));
    campos_.decimal(txtLargura, QStringLiteral("ITES_LARGURA"));
    campos_.decimal(txtQuantidade, QStringLiteral("ITES_QUANT"));
    campos_.decimal(txtQtdHoras, QStringLiteral("ITES_QTD_HORAS"));
    campos_.decimal(txtVlrHHCobr, QStringLiteral("ITES_VLR_TOT_HH_CB"));
    campos_.decimal(txtVlrMatCobr, QStringLiteral("ITES_VLR_TOT_MAT_CB"));
    // Read as "0" put in front of the text: a sign before the digits is no number there.
    for (Campo* c : campos_.campos())
        c->zeroNaFrente();
    for (QLineEdit* c : {txtComprimento, txtLargura, txtQuantidade, txtQtdHoras, txtVlrHHCobr, txtVlrMatCobr})
        selecionaAoFocar(c);
    filtroSoNumeros(txtVlrHHCobr);
    filtroSoNumeros(txtVlrMatCobr);

    // servicos() is built anew at each event, so a failure title or code setting the editor
    // assigns after liga is still taken into account.
    connect(cboServico, &ComboNome::abrindoLista, this, [this] { abreListaServicos(servicos()); });
    // `activated` is emitted for the user's choice and not for setCurrentIndex, so code that
    // selects an entry itself has to call escolheServico as well.
    connect(cboServico, &QComboBox::activated, this, [this](int indice) { escolheServico(indice); });
    aoPerderFoco(txtCodServico, [this](QWidget*) { buscaServico(servicos()); });
    aoPerderFoco(txtQuantidade, [this](QWidget*) { CalculaPorProcedimento(); });
    aoPerderFoco(txtQtdHoras, [this](QWidget*) { calculaMaoDeObra(); });
    aoPerderFoco(txtVlrHHCobr, [this](QWidget*) { calculaTotal(); });
    aoPerderFoco(txtVlrMatCobr, [this](QWidget*) { calculaTotal(); });
    // Run on the next turn, so that a pricing the click's focus move asked for comes first.
    connect(cmdGravar, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, [this] { relaciona(); }); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

// Feito and Sem both go on to gravar, whose own checks then judge a line that could not be priced;
// only Recusado stops here. A stored line arrives with precificada_ true and skips the pricing, so
// its values are saved as shown.
void FormItemEstimativa::relaciona()
{
    if (precificaAoRelacionar_ && !precificada_) {
        // A failure the editor's pricing reports leaves the state "refused".
        preco_ = Preco::Recusado;
        CalculaPorProcedimento();
        if (preco_ == Preco::Recusado)
            return;
    }
    gravar();
}

// Spaces around the code are ignored but case counts: " T " is a third-party line, "t" is not.
bool FormItemEstimativa::terceiro() const { return txtCodResp->text().trimmed() == QLatin1String("T"); }

qint64 FormItemEstimativa::armadorTarifa() const
{
    const qint64 arm = armadorDaLinha();
    if (terceiro()) {
        const qint64 tp = dados::TipoArmador(banco(), arm);
        if (tp > 0)
            return tp;
    }
    return arm;
}

void FormItemEstimativa::limpaLinha(bool caixasDasListas, const std::function<QString()>& numero, const QString& responsavel)
{
    // Comes before the boxes are emptied, so that no value recorded for the previous line can be
    // saved with the new one.
    novaConsulta();
    // An editable list's own edit box is a child of the combo, which is how the parent test tells
    // it from the line's plain boxes.
    for (QLineEdit* c : findChildren<QLineEdit*>())
        if (caixasDasListas || !qobject_cast<QComboBox*>(c->parentWidget()))
            c->clear();
    // The "lbl" prefix marks a label as holding a value. A caption given such an object name would
    // be wiped here too.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lbl")))
            l->clear();
    for (QComboBox* c : findChildren<QComboBox*>())
        c->clear();
    // The list has just been emptied, so the next look-up has to fill it again even if the typed
    // name is unchanged.
    recarregaServicos_ = true;
    // The tag holds the stored line's id, set by mostraLinha; an invalid variant marks a line not
    // stored yet. The item text is set after the label loop, which would otherwise erase it.
    lblItem->setProperty("tag", QVariant());
    lblItem->setText(numero());
    parResponsavel->mostraCodigo(responsavel);
    txtComprimento->setText(QStringLiteral("0,00"));
    txtLargura->setText(QStringLiteral("0,00"));
    txtQuantidade->setText(QStringLiteral("1,00"));
    chkAdicional->setChecked(false);
    // Nothing can be saved until the line has a service; precifica enables the button again once
    // the procedure has run.
    cmdGravar->setEnabled(false);
    precificada_ = false;
    observacaoNula_ = false;
    // A new line has no stored row to compare with at save time, so the previous line's picture
    // must go.
    retrato_.esquece();
}

// A bundle of pointers for mostraGravada, usable only after the build steps and liga, which
// creates the three pairs. Designated initialisers must follow the order in which CamposItem
// declares its fields.
CamposItem FormItemEstimativa::camposItem() const
{
    return {.parAvaria = parAvaria,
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
            .chkAdicional = chkAdicional};
}

// With no service the list is left empty and the answer is still true, without a notice.
bool FormItemEstimativa::mostraServicoGravado(const std::optional<dados::ServicoDaTarifa>& s)
{
    cboServico->clear();
    if (!s)
        return true;
    adicionaServico(s->nome, s->servId, s->codigo, s->reparmId);
    cboServico->setCurrentIndex(0);
    // Called by hand because setCurrentIndex does not emit `activated`.
    escolheServico(0);
    // The choice looks the item up again under the location and equipment filters; the line keeps the
    // item it was stored with.
    cboServico->setItemData(0, s->reparmId, kPapelItem);
    if (!s->tipoCalculo) {
        mensagem(QStringLiteral("Favor informar o tipo de cálculo,no cadastro do Serviço/Armador"), QStringLiteral("Cadastro Serviço"));
        return false;
    }
    lblTpCalc->setText(*s->tipoCalculo);
    // An undefined kind of calculation is displayed and the line stays open, but it cannot be
    // saved.
    if (*s->tipoCalculo == dados::kSemDefinicao)
        cmdGravar->setEnabled(false);
    return true;
}

// Made for one call and not to be kept: it holds raw pointers and lambdas over this editor. The
// reload flag goes by address, so the look-up works on the same flag that limpaLinha sets.
ConsultaServico FormItemEstimativa::servicos()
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
            .recarrega = &recarregaServicos_,
            .taxaTerceiro = [this] { taxaTerceiro(); },
            .armadorTarifa = [this] { return armadorTarifa(); },
            .cntrId = [this] { return cntrId(); },
            .codigoProprio = [this] { return codigoProprio(); },
            .reefer = [this] { return reefer(); },
            .tituloFalha = tituloFalhaServico_,
            .guardaCodigos = guardaCodigos_};
}

void FormItemEstimativa::adicionaServico(const QString& nome, qint64 servId, const QString& codigo, qint64 reparmId)
{
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function.
    itemest::adicionaServico(cboServico, nome, servId, codigo, reparmId);
}

void FormItemEstimativa::escolheServico(int indice) { itemest::escolheServico(servicos(), indice); }

std::optional<FormItemEstimativa::Precificacao> FormItemEstimativa::precifica(
    const Medida& medida, const QString& ccustoVlReparo, const std::function<bool(db::Connection&, qint64, qint64)>& primeiroPasso,
    const std::function<void(double, double)>& aoMedir, std::optional<Ampulheta>& ampulheta)
{
    // Starts as refused so that every early return below counts as a refusal, unless it sets
    // another state first.
    preco_ = Preco::Recusado;
    if (!podeCalcular(parResponsavel, cboResponsavel, txtCodServico, cboServico, txtLargura, txtComprimento, txtQuantidade, txtQtdHoras,
                      txtVlrHHCobr, txtVlrMatCobr)) {
        // No party is a refusal with its message; a service not priced ("MCOXX") or a box left empty
        // is left to the save's own checks.
        if (parResponsavel->temEscolha()) {
            preco_ = Preco::Sem;
            precificada_ = true;
        }
        return std::nullopt;
    }
    db::Connection& c = banco();
    const double comprimento = numeroDe(txtComprimento->text(), rotuloComprimento_);
    const double largura = numeroDe(txtLargura->text(), rotuloLargura_);
    double quantidade = numeroDe(txtQuantidade->text(), rotuloQuantidade_);
    bool unidadeConhecida = true;
    // Asked only whether the unit is known; the measure it returns is dropped. An unknown unit
    // brings a notice, and the pricing goes on.
    medida(TipUnidade->text(), QStringLiteral("U"), comprimento, largura, &unidadeConhecida);
    if (!unidadeConhecida)
        aviso(QStringLiteral("Parâmetro, Tipo de Medida não cadastrado para o Armador"));

    Precificacao p;
    p.terceiro = txtCodResp->text() == QLatin1String("T");
    const qint64 arm = armadorDaLinha();
    p.tp = p.terceiro ? dados::TipoArmador(c, arm) : 0;
    // Only a positive third-party line replaces the client line; a "T" line without one is priced
    // under the client's own tariff.
    const qint64 armPreco = p.terceiro && p.tp > 0 ? p.tp : arm;
    const qint64 servId = cboServico->currentData().toLongLong();
    const qint64 reparmId = cboServico->currentData(kPapelItem).toLongLong();

    // Stops without a message from here, and preco_ stays Recusado, so relaciona does not save.
    if (primeiroPasso && !primeiroPasso(c, reparmId, armPreco))
        return std::nullopt;
    const std::optional<dados::TipoDoItem> tipo = dados::tipoDoItem(c, servId, armPreco, cntrId(), reparmId);
    if (!tipo) {
        aviso(QStringLiteral("Erro no Parametro para o Calculo !"));
        return std::nullopt;
    }
    strTpEquip = tipo->tpEquip;
    // This time the tariff item's own kind of calculation decides the measure. Without a measure
    // the user is told and 1 is used.
    std::optional<double> m = medida(TipUnidade->text(), tipo->tpCalc, comprimento, largura, nullptr);
    if (!m) {
        prompt().mostra(Icone::Informacao, QStringLiteral("Erro Calculo"), QStringLiteral("Tipo de Medida não informado"));
        m = 1;
    }
    // Zero or negative figures are priced as 1: quantity 0 with measure -2 gives 1 and 1. Only the
    // local copies change here, and `aoMedir` receives these adjusted figures.
    if (quantidade <= 0)
        quantidade = 1;
    if (*m <= 0)
        m = 1;
    // Starts after the notices above, which need the normal cursor. It lives in the caller's
    // optional, so the wait cursor can last through the caller's own steps after this returns.
    ampulheta.emplace();
    if (aoMedir)
        aoMedir(quantidade, *m);

    p.preco = dados::spc_Calculo_Servico_Vistoria_Coletor(c, servId, armPreco, quantidade, *m, reparmId);
    // Only a warning: the price is kept and the line can still be saved. The cursor is restored
    // first because the message waits for the user.
    if (ccustoVlReparo == QLatin1String("S") && p.preco && p.preco->codigo.trimmed().isEmpty()) {
        ampulheta->restaura();
        informacao(QStringLiteral("Valor do Reparo sem o Codigo Interno do Armador !"), QStringLiteral("Atenção!"));
    }
    // Reached even when the procedure gave no price, so a caller must test `preco` in the result
    // before reading it.
    cmdGravar->setEnabled(true);
    preco_ = Preco::Feito;
    precificada_ = true;
    return p;
}

void FormItemEstimativa::calculaTotal() { itemest::calculaTotal(txtVlrHHCobr, txtVlrMatCobr, lblTotal); }

}  // namespace qv
