/*
 * Builds the widgets the two line editors have in common, fills their service list from the tariff
 * and checks the boxes before pricing and saving. The builders return the new widgets directly, in
 * a ValoresItem or through reference parameters, and their Qt parents own them. The service
 * functions share one ConsultaServico: abreListaServicos loads by typed name and buscaServico by
 * typed code, both storing ids and code in the entries through adicionaServico, and escolheServico
 * reads the ids back to fill the detail boxes. The flag behind `recarrega` decides whether the
 * name look-up may replace the list. The save checks stop at the first problem with a warning.
 */
#include "repair/ControlesItemEst.h"

#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "repair/dados/ItensEstimativa.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <optional>
#include <stdexcept>

namespace qv::itemest {

// `pai` owns the caption. A buddy has to exist already when it is handed over, which is why the
// builders below create each value widget before its caption.
QLabel* rotulo(QWidget* pai, const QString& texto, QWidget* buddy)
{
    auto* l = new QLabel(texto, pai);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

// `nome` becomes the Qt object name, by which the label can be found or styled. The frame and the
// minimum width keep the field visible as a box while it has no text.
QLabel* valorRotulo(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(90);
    return l;
}

// A `largura` of 0 sets no limit, so the box grows with its layout column; any other value is a
// maximum in pixels, not a fixed width.
QLineEdit* caixa(QWidget* pai, const QString& nome, int largura)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    if (largura)
        c->setMaximumWidth(largura);
    return c;
}

ComboNome* combo(QWidget* pai, const QString& nome)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(nome);
    c->setMinimumWidth(260);
    return c;
}

// Throws instead of returning a default, so call it inside a try block that reports the exception.
// For the field "Largura" the message reads "Por favor informe um número válido em Largura !".
double numeroDe(const QString& texto, const QString& campo)
{
    const std::optional<double> v = est::numero(texto);
    if (!v)
        throw std::runtime_error(QStringLiteral("Por favor informe um número válido em %1 !").arg(campo).toStdString());
    return *v;
}

// Fills the four pointers, whatever they held before, and lays out two caption/value pairs per
// row. This sets the four-column grid (captions in 0 and 2, values in 1 and 3) that the spans of
// the other blocks rely on.
void montaCabecalho(QWidget* pai, QGridLayout* g, QLabel*& lblItem, QLabel*& TipUnidade, QLabel*& lblStatus, QLabel*& lblArmador)
{
    lblItem = valorRotulo(pai, QStringLiteral("lblItem"));
    TipUnidade = valorRotulo(pai, QStringLiteral("TipUnidade"));
    lblStatus = valorRotulo(pai, QStringLiteral("lblStatus"));
    lblArmador = valorRotulo(pai, QStringLiteral("lblArmador"));
    g->addWidget(rotulo(pai, QStringLiteral("Item"), lblItem), 0, 0);
    g->addWidget(lblItem, 0, 1);
    g->addWidget(rotulo(pai, QStringLiteral("Unid.Medida Tabela/Reparo"), TipUnidade), 0, 2);
    g->addWidget(TipUnidade, 0, 3);
    g->addWidget(rotulo(pai, QStringLiteral("Status"), lblStatus), 1, 0);
    g->addWidget(lblStatus, 1, 1);
    g->addWidget(rotulo(pai, QStringLiteral("Cliente"), lblArmador), 1, 2);
    g->addWidget(lblArmador, 1, 3);
}

// The name list spans columns 2 and 3, so the row ends level with the two-pair rows of
// montaCabecalho. The caption's buddy is the code box, not the list.
void montaPar(QWidget* pai, QGridLayout* g, int linha, const QString& texto, const QString& nomeCaixa, const QString& nomeCombo,
              QLineEdit*& cx, ComboNome*& cb)
{
    cx = caixa(pai, nomeCaixa, 80);
    cb = combo(pai, nomeCombo);
    g->addWidget(rotulo(pai, texto, cx), linha, 0);
    g->addWidget(cx, linha, 1);
    g->addWidget(cb, linha, 2, 1, 2);
}

// Places labels the caller has built, so none of the three may be null. The translation takes the
// three columns right of its caption, while material and unit share the row below.
void posicionaDescricao(QWidget* pai, QGridLayout* g, QLabel* lblTraducao, QLabel* lblMaterial, QLabel* lblUnidade)
{
    g->addWidget(rotulo(pai, QStringLiteral("Tradução"), lblTraducao), 6, 0);
    g->addWidget(lblTraducao, 6, 1, 1, 3);
    g->addWidget(rotulo(pai, QStringLiteral("Material"), lblMaterial), 7, 0);
    g->addWidget(lblMaterial, 7, 1);
    g->addWidget(rotulo(pai, QStringLiteral("Unidade"), lblUnidade), 7, 2);
    g->addWidget(lblUnidade, 7, 3);
}

void montaFeitoPor(QWidget* pai, QGridLayout* g, int linha, QLabel*& legenda, QRadioButton*& optAju, QRadioButton*& optSold,
                   QRadioButton*& optNulo)
{
    // The options get a parent of their own because Qt makes radio buttons with the same parent
    // exclude each other; placed directly on `pai` they would also switch off other radio buttons
    // there. None is checked here, so the initial choice is up to the caller.
    auto* feitoPor = new QWidget(pai);
    auto* hf = new QHBoxLayout(feitoPor);
    legenda = new QLabel(QStringLiteral("Feito pôr"), feitoPor);
    optAju = new QRadioButton(QStringLiteral("Ajudante"), feitoPor);
    optAju->setObjectName(QStringLiteral("optAju"));
    optSold = new QRadioButton(QStringLiteral("Soldador"), feitoPor);
    optSold->setObjectName(QStringLiteral("optSold"));
    optNulo = new QRadioButton(QStringLiteral("Nenhum"), feitoPor);
    optNulo->setObjectName(QStringLiteral("optNulo"));
    // The casts give the list a single element type; the label and the radio buttons have
    // different pointer types, from which the loop could not deduce one.
    for (QWidget* w : {static_cast<QWidget*>(legenda), static_cast<QWidget*>(optAju), static_cast<QWidget*>(optSold),
                       static_cast<QWidget*>(optNulo)})
        hf->addWidget(w);
    g->addWidget(feitoPor, linha, 0, 1, 4);
}

// Uses two grid rows, so with `linha` 8 the next free row is 10. Calculated figures are labels the
// user cannot edit, charged ones are edit boxes, and the charged total is a label again, which
// calculaTotal fills. The returned struct merely points to the widgets; the two group boxes own
// them.
ValoresItem montaValores(QWidget* pai, QGridLayout* g, int linha)
{
    ValoresItem v;
    auto* calc = new QGroupBox(QStringLiteral("Valores Calculados"), pai);
    auto* gc = new QGridLayout(calc);
    v.lblQtdHoras = valorRotulo(calc, QStringLiteral("lblQtdHoras"));
    v.lblTotalHH = valorRotulo(calc, QStringLiteral("lblTotalHH"));
    v.lblTotalMat = valorRotulo(calc, QStringLiteral("lblTotalMat"));
    gc->addWidget(rotulo(calc, QStringLiteral("Horas Calc."), v.lblQtdHoras), 0, 0);
    gc->addWidget(v.lblQtdHoras, 1, 0);
    gc->addWidget(rotulo(calc, QStringLiteral("Total HH"), v.lblTotalHH), 0, 1);
    gc->addWidget(v.lblTotalHH, 1, 1);
    gc->addWidget(rotulo(calc, QStringLiteral("Tot. Material"), v.lblTotalMat), 0, 2);
    gc->addWidget(v.lblTotalMat, 1, 2);
    g->addWidget(calc, linha, 0, 1, 4);

    auto* cobr = new QGroupBox(QStringLiteral("Valores Cobrados"), pai);
    auto* gb = new QGridLayout(cobr);
    v.txtQtdHoras = caixa(cobr, QStringLiteral("txtQtdHoras"), 110);
    v.txtVlrHHCobr = caixa(cobr, QStringLiteral("txtVlrHHCobr"), 110);
    v.txtVlrMatCobr = caixa(cobr, QStringLiteral("txtVlrMatCobr"), 110);
    v.lblTotal = valorRotulo(cobr, QStringLiteral("lblTotal"));
    gb->addWidget(rotulo(cobr, QStringLiteral("Total de Horas"), v.txtQtdHoras), 0, 0);
    gb->addWidget(v.txtQtdHoras, 1, 0);
    gb->addWidget(rotulo(cobr, QStringLiteral("Valor HH"), v.txtVlrHHCobr), 0, 1);
    gb->addWidget(v.txtVlrHHCobr, 1, 1);
    gb->addWidget(rotulo(cobr, QStringLiteral("Valor Material"), v.txtVlrMatCobr), 0, 2);
    gb->addWidget(v.txtVlrMatCobr, 1, 2);
    gb->addWidget(rotulo(cobr, QStringLiteral("Total"), v.lblTotal), 0, 3);
    gb->addWidget(v.lblTotal, 1, 3);
    g->addWidget(cobr, linha + 1, 0, 1, 4);
    return v;
}

// Fields not named in these initializers keep the defaults of DefinicaoPar.
DefinicaoPar definicaoResponsavel()
{
    return {.tabela = QStringLiteral("REPARO_RESPONSE"), .campoCodigo = QStringLiteral("RESPO_CODE"),
            .campoNome = QStringLiteral("RESPO_NOME"), .campoId = QStringLiteral("RESPO_ID")};
}

DefinicaoPar definicaoLocal()
{
    // The location list opens only with some text typed.
    return {.tabela = QStringLiteral("REPARO_LOCAL"), .campoCodigo = QStringLiteral("LOCAL_CODE"),
            .campoNome = QStringLiteral("LOCAL_NOME"), .campoId = QStringLiteral("LOCAL_ID"), .soComTexto = true};
}

// `condicao` is passed on unchanged as the pair's filter; by default it is an empty string.
DefinicaoPar definicaoAvaria(const QString& condicao)
{
    return {.tabela = QStringLiteral("REPARO_DAMAGE"), .campoCodigo = QStringLiteral("DAMAG_CODE"),
            .campoNome = QStringLiteral("DAMAG_NOME"), .campoId = QStringLiteral("DAMAG_ID"), .condicao = condicao};
}

// The match is exact, so "a" or "A " is not found. An unknown status gives an empty string, which
// leaves the status label blank instead of raising an error. The table is static and thus built on
// the first call only.
QString textoSituacao(const QString& status)
{
    static const QHash<QString, QString> situacoes{{QStringLiteral("C"), QStringLiteral("CADASTRADO")},
                                                   {QStringLiteral("E"), QStringLiteral("ENVIADO")},
                                                   {QStringLiteral("A"), QStringLiteral("APROVADO")},
                                                   {QStringLiteral("X"), QStringLiteral("CANCELADO")}};
    return situacoes.value(status);
}

// Each entry carries three values: the service id in the default user role, which itemData(i)
// reads without naming a role, the code in kPapelCodigo and the price item in kPapelItem.
// escolheServico depends on both ids, so add entries to this list through here.
void adicionaServico(ComboNome* cbo, const QString& nome, qint64 servId, const QString& codigo, qint64 reparmId)
{
    cbo->addItem(nome, servId);
    const int i = cbo->count() - 1;
    cbo->setItemData(i, codigo, kPapelCodigo);
    cbo->setItemData(i, reparmId, kPapelItem);
}

// Does nothing while `*recarrega` is false, which protects the entries buscaServico found by code,
// or while the typed text is blank. The text is copied first because refilling the box wipes it.
void abreListaServicos(const ConsultaServico& s)
{
    const QString texto = s.cboServico->currentText();
    if (!*s.recarrega || texto.trimmed().isEmpty())
        return;
    try {
        s.taxaTerceiro();
        const QList<dados::ServicoDaTarifa> lista = dados::servicosDaTarifa(banco(), s.armadorTarifa(), texto, s.reefer());
        // Keeps handlers connected to the box from reacting to the clearing and refilling as if
        // the user had chosen something. It comes after the query, so a query that throws leaves
        // the old entries in place.
        const QSignalBlocker b(s.cboServico);
        s.cboServico->clear();
        for (const dados::ServicoDaTarifa& d : lista)
            adicionaServico(s.cboServico, d.nome, d.servId, d.codigo, d.reparmId);
        // Qt makes the first item added to an empty combo box current, so the choice is undone
        // here. This also empties the edit field, hence the typed text is put back afterwards and
        // not before.
        s.cboServico->setCurrentIndex(-1);
        s.cboServico->setEditText(texto);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Has three outcomes: no match warns and returns the focus to the emptied code box, one match is
// chosen at once, and several open the list for the user.
void buscaServico(const ConsultaServico& s)
{
    // Only a box with nothing in it is empty: a box of blanks looks up the trimmed code, finds
    // nothing and is told so.
    if (s.txtCodServico->text().isEmpty()) {
        *s.recarrega = true;
        return;
    }
    const QString codigo = s.txtCodServico->text().trimmed();
    try {
        s.taxaTerceiro();
        const qint64 arm = s.armadorTarifa();
        const qint64 cntr = s.cntrId();
        const QList<dados::ServicoDaTarifa> lista =
            dados::servicosPorCodigo(banco(), arm, codigo, cntr, s.txtCodLocal->text(), s.codigoProprio());
        // Cleared after the query has succeeded, so a failed look-up keeps the previous entries.
        s.cboServico->clear();
        if (lista.isEmpty()) {
            aviso(QStringLiteral("Código não cadastrado na tabela do cliente !"));
            s.txtCodServico->clear();
            s.txtCodServico->setFocus();
            return;
        }
        // One such entry among several is enough: with the kinds "A", blank and none, the second
        // sets the flag and the third leaves it set.
        bool semDefinicao = false;
        for (const dados::ServicoDaTarifa& d : lista) {
            adicionaServico(s.cboServico, d.nome.toUpper(), d.servId, d.codigo, d.reparmId);
            // Only a kind stored as one blank locks the save; a kind without any text does not.
            semDefinicao = semDefinicao || (d.tipoCalculo && *d.tipoCalculo == dados::kSemDefinicao);
        }
        if (lista.size() == 1) {
            // A missing kind is shown as kSemDefinicao; escolheServico then replaces it if the
            // service's detail has a kind.
            s.lblTpCalc->setText(lista.first().tipoCalculo.value_or(dados::kSemDefinicao));
            s.cboServico->setCurrentIndex(0);
            // Called directly because setCurrentIndex emits no change signal when entry 0 is
            // already the current one.
            escolheServico(s, 0);
            return;
        }
        // With several matches the kind depends on the entry still to be chosen, so the previous
        // one is removed.
        s.lblTpCalc->clear();
        if (semDefinicao)
            s.cmdGravar->setEnabled(false);
        *s.recarrega = false;
        s.cboServico->setCurrentIndex(-1);
        s.cboServico->setFocus();
        s.cboServico->showPopup();
    } catch (const std::exception& e) {
        erro(descricaoDaFalha(e), s.tituloFalha);
    }
}

// Fills the detail boxes from the tariff and decides whether quantity and save are available. An
// index outside the list, such as the -1 of a box without a choice, is ignored.
void escolheServico(const ConsultaServico& s, int indice)
{
    if (indice < 0 || indice >= s.cboServico->count())
        return;
    MostraCodigoCombo(s.cboServico, s.txtCodServico);
    try {
        s.taxaTerceiro();
        const qint64 servId = s.cboServico->itemData(indice).toLongLong();
        const qint64 reparmId = s.cboServico->itemData(indice, kPapelItem).toLongLong();
        const QString local = s.txtCodLocal->text();
        const qint64 arm = s.armadorTarifa();
        const std::optional<dados::DetalheDoServico> d = dados::detalheDoServico(banco(), servId, reparmId, local, arm, s.cntrId());
        if (!d) {
            informacao(QStringLiteral("Favor verificar se existem valores cadastrados ou a localidade está correta!"), QStringLiteral("Atenção!"));
            s.txtQuantidade->setEnabled(false);
            s.cmdGravar->setEnabled(false);
            return;
        }
        // The entry prices with the item that applies here.
        s.cboServico->setItemData(indice, d->reparmId, kPapelItem);
        // Undoes the lock of an earlier choice without detail, and also the one buscaServico sets
        // when several entries are listed.
        s.txtQuantidade->setEnabled(true);
        s.cmdGravar->setEnabled(true);
        s.lblMaterial->setText(d->materNome);
        // The codes travel with the labels as the dynamic property "tag", for editors that set
        // `guardaCodigos`.
        if (s.guardaCodigos)
            s.lblMaterial->setProperty("tag", d->materCode);
        s.lblUnidade->setText(d->measuNome);
        if (s.guardaCodigos)
            s.lblUnidade->setProperty("tag", d->measuCode);
        s.lblTraducao->setText(d->nomePort);
        // Without a kind the label keeps its text, for instance the kSemDefinicao that
        // buscaServico wrote for a single match.
        if (d->tipoCalculo)
            s.lblTpCalc->setText(*d->tipoCalculo);
    } catch (const std::exception& e) {
        erro(descricaoDaFalha(e), s.tituloFalha);
    }
}

// Besides answering, it enables or disables the three charged boxes, but not when the responsible
// party is missing, as it returns before that. That case alone warns; the other refusals are
// silent.
bool podeCalcular(ParCodigoNome* parResponsavel, ComboNome* cboResponsavel, QLineEdit* txtCodServico, ComboNome* cboServico,
                  QLineEdit* txtLargura, QLineEdit* txtComprimento, QLineEdit* txtQuantidade, QLineEdit* txtQtdHoras, QLineEdit* txtVlrHHCobr,
                  QLineEdit* txtVlrMatCobr)
{
    if (!parResponsavel->temEscolha()) {
        aviso(QStringLiteral("Infome o Responsável pela avaria !"));
        cboResponsavel->setFocus();
        return false;
    }
    // An exact comparison: "mcoxx" or a trailing blank counts as an ordinary service.
    const bool semValores = txtCodServico->text() == QLatin1String("MCOXX");
    for (QLineEdit* c : {txtQtdHoras, txtVlrHHCobr, txtVlrMatCobr})
        c->setEnabled(!semValores);
    if (semValores)
        return false;
    // Tests for empty text only, so "0" passes; whether a measure is a usable number is not
    // decided here.
    return !(cboServico->currentIndex() < 0 || txtLargura->text().isEmpty() || txtComprimento->text().isEmpty() ||
             txtQuantidade->text().isEmpty());
}

bool escolhasConferidas(QLineEdit* txtCodResp, QComboBox* cboServico, QComboBox* cboAvarias, QComboBox* cboLocal, QComboBox* cboResponsavel)
{
    if (txtCodResp->text() == QLatin1String("X")) {
        aviso(QStringLiteral("Para cancelar um reparo utilize o botão Cancelar Item da tela de Controle de Estimativas !"), QStringLiteral("Quorvel"));
        txtCodResp->setFocus();
        return false;
    }
    // The order of this table is the order of the warnings: with damage and location both missing,
    // the user is told about the damage first. The messages are UTF-8 bytes, hence fromUtf8 below.
    const struct {
        QComboBox* combo;
        const char* mensagem;
    } escolhas[] = {{cboServico, "Infome o serviço a ser realizado !"},
                    {cboAvarias, "Infome a avaria detectada !"},
                    {cboLocal, "Infome a Local da avaria !"},
                    {cboResponsavel, "Infome o Responsável pela avaria !"}};
    for (const auto& e : escolhas)
        if (e.combo->currentIndex() < 0) {
            // Text typed into a list without choosing an entry has index -1 and so counts as
            // missing.
            aviso(QString::fromUtf8(e.mensagem));
            e.combo->setFocus();
            return false;
        }
    return true;
}

bool camposConferidos(const Vinculador& campos)
{
    for (const Campo* c : campos.campos()) {
        try {
            // Called just for the Recusa it may throw; the value is discarded. Other exceptions
            // pass through to the caller.
            c->valor();
        } catch (const Recusa& e) {
            aviso(e.mensagem());
            // A field may have no widget, in which case the warning is all the user gets.
            if (c->widget())
                c->widget()->setFocus();
            return false;
        }
    }
    return true;
}

// Adds the two amounts as they stand, without multiplying by the hours: 120 and 30 make 150.
void calculaTotal(QLineEdit* txtVlrHHCobr, QLineEdit* txtVlrMatCobr, QLabel* lblTotal)
{
    const std::optional<double> hh = est::numero(txtVlrHHCobr->text());
    const std::optional<double> mat = est::numero(txtVlrMatCobr->text());
    // A box that holds no number leaves no total to show; the save tells which box it is.
    lblTotal->setText(hh && mat ? est::valor(*hh + *mat) : QString());
}

}  // namespace qv::itemest
