/*
 * Runs the screen for a container visit's repair estimate, with its revisions, repair lines,
 * totals and photos. Choosing a visit leads to carregaVisita(), which fills the header with the
 * visit's data and defaults and then calls escolheRevisao(); that lays the selected revision over
 * them and ends in RefreshGrid() for the lines and totals. Ids travel as "tag" properties on the
 * widgets that show them, and a revision id of 0 stands for one not stored yet. carregando_ keeps
 * a second load from starting inside the first, while booGravar blocks closing, clearing and
 * adding a revision until the pending data are saved.
 */
#include "repair/frmEstimativas.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Colunas.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/PainelArquivos.h"
#include "common/Preenchimento.h"
#include "repair/BlocoUnidadeEstimativa.h"
#include "repair/FormatosEstimativa.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

// Reads the "tag" dynamic property. A null widget or one never tagged gives an invalid QVariant,
// which toLongLong() turns into 0 and toString() into an empty string; the callers rely on that to
// mean "no id" or "no code".
QVariant tagDe(const QWidget* w) { return w ? w->property("tag") : QVariant(); }
// Counterpart of tagDe(). The value stays on the widget when its text is cleared or replaced, so
// code that empties a label must reset the tag itself if the id is to go too.
void defineTag(QWidget* w, const QVariant& v)
{
    if (w)
        w->setProperty("tag", v);
}

// ---- the lines' model ------------------------------------------------------------------------

namespace {

// Indexed by column number, so the order must match the cases of valorDaColuna(). The blank
// heading is column 13, the line's id, which monta() hides. The literals are decoded as UTF-8 in
// headerData().
const char* const kCabecalhos[15] = {"Item", "Status", "Cod. Serv.", "Adic.", "Respons. ", "Qtde", "Qtde Hrs", "Avr",
                                     "Local", "Comprim. ", "Largura", "Valor$", "Adicional", "", "St.Vl"};

// The numbers in the workstation's own separators, as the totals below the grid.
QVariant valorDaColuna(const dados::LinhaDaGrade& l, int coluna, bool paraOrdenar)
{
    // With paraOrdenar the numeric columns give the raw number instead of the text shown. Sorted
    // as text, "10,00" would come before "9,00"; as numbers, 9 comes first. The text columns give
    // the same value for both uses.
    switch (coluna) {
    // The item is shown padded to five digits, so 7 reads 00007.
    case 0: return paraOrdenar ? QVariant(l.item) : QVariant(QStringLiteral("%1").arg(l.item, 5, 10, QLatin1Char('0')));
    case 1: return l.status;
    case 2: return l.servCode;
    case 3: return l.adicional;
    case 4: return l.responsavel;
    // The null flag goes along with the quantity, so the formatter can tell a null column from a
    // stored zero. The sort has no such flag and compares the number alone.
    case 5: return paraOrdenar ? QVariant(l.quant) : QVariant(est::valorLocal(l.quant, l.nulo.quant));
    case 6: return paraOrdenar ? QVariant(l.horas) : QVariant(est::valorLocal(l.horas, l.nulo.horas));
    case 7: return l.damagCode;
    case 8: return l.localCode;
    case 9: return paraOrdenar ? QVariant(l.comprimento) : QVariant(est::valorLocal(l.comprimento, l.nulo.comprimento));
    case 10: return paraOrdenar ? QVariant(l.largura) : QVariant(est::valorLocal(l.largura, l.nulo.largura));
    case 11: return paraOrdenar ? QVariant(l.vlrGeral) : QVariant(est::valorLocal(l.vlrGeral, l.nulo.geral));
    case 12: return l.adicional;
    case 13: return l.itesId;
    case 14: return l.validado;
    default: return {};
    }
}

}  // namespace

// Takes over the list and puts it in item order, whatever order it came in. The sort is stable, so
// lines with the same item number keep the order they were given in.
void ModeloItensEstimativa::define(QList<dados::LinhaDaGrade> linhas)
{
    // The reset makes attached views drop their selection and current row, which is why
    // RefreshGrid() picks a row again afterwards.
    beginResetModel();
    linhas_ = std::move(linhas);
    std::stable_sort(linhas_.begin(), linhas_.end(), [](const auto& a, const auto& b) { return a.item < b.item; });
    endResetModel();
}

// Answers for the display text and the alignment; other roles get an invalid QVariant, which
// leaves the view's defaults in place.
QVariant ModeloItensEstimativa::data(const QModelIndex& i, int papel) const
{
    // The row is checked against the list itself, so an index from before a reload to fewer lines
    // gives nothing instead of reading past the end.
    if (!i.isValid() || i.row() >= linhas_.size())
        return {};
    if (papel == Qt::DisplayRole)
        return valorDaColuna(linhas_[i.row()], i.column(), false);
    // Right-aligns the item number and the amounts, that is columns 0, 5, 6, 9, 10 and 11. Columns
    // 7 and 8 fall inside the range but hold codes, so they stay on the left like the other text.
    if (papel == Qt::TextAlignmentRole && (i.column() == 0 || (i.column() >= 5 && i.column() <= 11 && i.column() != 7 && i.column() != 8)))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModeloItensEstimativa::headerData(int secao, Qt::Orientation o, int papel) const
{
    // The limit of 15 is the length of kCabecalhos; a column added to the grid needs both changed
    // together.
    if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < 15)
        return QString::fromUtf8(kCabecalhos[secao]);
    // Row headings and the other roles come from Qt's default, which numbers the rows from 1.
    return QAbstractTableModel::headerData(secao, o, papel);
}

// Reorders the model's own list, so row numbers before and after a sort point to different lines.
// A reload through define() goes back to item order.
void ModeloItensEstimativa::sort(int coluna, Qt::SortOrder ordem)
{
    // A full reset is used, not a layout change, so the current row is lost when a heading is
    // clicked. Until the clerk picks a row again, linhaAtual() gives null and the actions on a
    // line do nothing.
    beginResetModel();
    // Stability lets sorts build on each other: ordering by service code and then by the
    // responsible party leaves the lines of each party in service code order.
    std::stable_sort(linhas_.begin(), linhas_.end(), [&](const auto& a, const auto& b) {
        const QVariant va = valorDaColuna(a, coluna, true), vb = valorDaColuna(b, coluna, true);
        // Values that cannot be compared are neither less nor greater, so they count as equal here
        // and keep their order.
        const bool menor = QVariant::compare(va, vb) == QPartialOrdering::Less;
        const bool maior = QVariant::compare(va, vb) == QPartialOrdering::Greater;
        // Descending order uses "greater" and not "not less": the latter is true for equal values,
        // which breaks the strict ordering std::stable_sort requires.
        return ordem == Qt::AscendingOrder ? menor : maior;
    });
    endResetModel();
}

// ---- layout ----------------------------------------------------------------------------------

namespace {

// The object name matters beyond look-up: novo() empties the labels whose name starts with "lbl".
// A caption that has to survive Novo needs another prefix, as the "rot" ones have, or has to be
// written again on the next load, as layoutDoDono() does for lblCliente1.
QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto = {})
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

// Builds a box with an input mask and also keeps the mask text as the box's tag, so this tag is
// not an id as on the labels.
QLineEdit* mascarada(QWidget* pai, const QString& nome, const QString& mascara)
{
    QLineEdit* c = novaCaixa(pai, nome);
    defineMascara(c, mascara);
    defineTag(c, mascara);
    return c;
}

ComboNome* combo(QWidget* pai, const QString& nome)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(nome);
    return c;
}

QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto, const QString& dica)
{
    QPushButton* b = novoBotao(pai, nome, texto);
    b->setToolTip(dica);
    return b;
}

}  // namespace

// Builds the widgets, sets out which header columns belong to this screen's save, and leaves the
// form in its empty state. If another screen asked for a container, its search is queued as the
// last step.
frmEstimativas::frmEstimativas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEstimativas"));
    setWindowTitle(QStringLiteral("Estimativas - Controle"));
    preenchimento_ = new Preenchimento(this);
    // The widget pointers used from here on are set in monta(), so nothing that touches a widget
    // may move above it.
    monta();
    // The header columns the save writes from the screen (not the totals, summed from the lines, nor the
    // numbers, the send and the approval, which later steps write).
    retrato_ = dados::RetratoLinha(
        QStringLiteral("ESTIMATIVAS"), QStringLiteral("ESMT_ID"),
        {QStringLiteral("ESMT_REFERENCIA"), QStringLiteral("ESMT_DT_ORIGINAL"), QStringLiteral("ESMT_DT_REVISAO"), QStringLiteral("ESMT_REVISAO"),
         QStringLiteral("USUA_ID"), QStringLiteral("ARM_ID"), QStringLiteral("ARM_ID_SEC"), QStringLiteral("ESMT_VLR_HORA"),
         QStringLiteral("ESMT_FRANQUIA"), QStringLiteral("ESMT_VLR_SEGURO"), QStringLiteral("ESMT_OBSERVACAO"), QStringLiteral("ESMT_STATUS"),
         QStringLiteral("CONDIT_ID"), QStringLiteral("ESMT_POSREP"), QStringLiteral("ESMT_VISTORIADOR_PROP"), QStringLiteral("ESMT_DT_VISTERC"),
         QStringLiteral("ESMT_DOC_VISTERC"), QStringLiteral("ESMT_VL_VISTERC"), QStringLiteral("ESMT_APRV_VISTERC"),
         QStringLiteral("ESMT_DT_ONHIRE"), QStringLiteral("ESMT_DT_VIST_PROP")});

    // Opening.
    dtpDtEstimat->setDate(QDate::currentDate());
    // Lines belong to a stored revision, so the lines' tab stays off until escolheRevisao() has
    // found one.
    habilitaItens(false);
    Lbl_Grade->hide();
    fotos->limpa();
    cmdAprovado->setEnabled(false);
    cmdEnviado->setEnabled(false);
    cmdNovaRev->setEnabled(false);
    cmdExcluir->setEnabled(false);
    cmdVizuAdic->setEnabled(false);
    lblStatusReefer->hide();
    rotStatusReefer->hide();
    lblDtSaida->hide();
    lblSaida->hide();
    cboContainer->setFocus(Qt::OtherFocusReason);
    // Another screen can leave a container number here before opening this one; an empty string
    // means the form was opened without a request.
    const QString pedido = repasse().ContainerEstimativa;
    if (!pedido.isEmpty()) {
        cboContainer->setEditText(pedido);
        // The zero timer lets the constructor finish and the event loop turn before the search
        // runs, as the search may need a complete form. With this as context, Qt drops the call if
        // the form is destroyed first.
        QTimer::singleShot(0, this, [this] { procuraVisitas(); });
    }
}

// Creates the tabs, the boxes, the pick-lists and the button bar, then connects the signals. The
// connections come last because their lambdas and targets use widgets made further up.
void frmEstimativas::monta()
{
    SSTab3 = new QTabWidget(this);
    SSTab3->setObjectName(QStringLiteral("SSTab3"));
    auto* avarias = new QWidget(SSTab3);
    auto* abaFotos = new QWidget(SSTab3);
    SSTab3->addTab(avarias, QStringLiteral("Avarias"));
    SSTab3->addTab(abaFotos, QStringLiteral("Fotos"));

    // "Dados do Container": the unit block the estimate screens share.
    auto* fraCntr = new BlocoUnidadeEstimativa(avarias);
    // These members are borrowed pointers: the widgets are created by the shared unit block, and
    // here they are only given the names the rest of the form uses. They are valid as long as the
    // block lives.
    cboContainer = fraCntr->cboContainer;
    lblISO = fraCntr->lblISO;
    lblDtEntrada = fraCntr->lblDtEntrada;
    rozDTManuf = fraCntr->rozDTManuf;
    cboMaterial = fraCntr->cboMaterial;
    txtMGW = fraCntr->txtMGW;
    txtCSC = fraCntr->txtCSC;
    lblPatio = fraCntr->lblPatio;
    lblAtividade = fraCntr->lblAtividade;
    txtCodCarga = fraCntr->txtCodCarga;
    cboCarga = fraCntr->cboCarga;
    procuraVisita = fraCntr->procura;
    // These two labels are this form's own addition to the shared block, placed in row 3 of its
    // grid; the block must leave columns 4 and 5 of that row free.
    lblUnid = rotulo(fraCntr, QStringLiteral("lblUnid"));
    lblTam = rotulo(fraCntr, QStringLiteral("lblTam"));
    fraCntr->grade->addWidget(lblUnid, 3, 4);
    fraCntr->grade->addWidget(lblTam, 3, 5);

    // Owner and lessee.
    fraDono = new QGroupBox(QStringLiteral("Proprietário do Container e Lessee"), avarias);
    fraDono->setObjectName(QStringLiteral("fraDono"));
    auto* gd = new QGridLayout(fraDono);
    lblCliente1 = rotulo(fraDono, QStringLiteral("lblCliente1"), QStringLiteral("Cliente Princ."));
    lblClientePrinc = rotulo(fraDono, QStringLiteral("lblClientePrinc"));
    lblCliente1->setBuddy(lblClientePrinc);
    gd->addWidget(lblCliente1, 0, 0);
    gd->addWidget(lblClientePrinc, 0, 1, 1, 3);
    lblCliente2 = rotulo(fraDono, QStringLiteral("lblCliente2"), QStringLiteral("Cliente Sec."));
    lblClienteSecund = rotulo(fraDono, QStringLiteral("lblClienteSecund"));
    lblCliente2->setBuddy(lblClienteSecund);
    gd->addWidget(lblCliente2, 1, 0);
    gd->addWidget(lblClienteSecund, 1, 1, 1, 3);
    txtHH = novaCaixa(fraDono, QStringLiteral("txtHH"), 14);
    poeCampo(gd, 2, 0, QStringLiteral("Valor HH"), txtHH);
    txtFranquia = novaCaixa(fraDono, QStringLiteral("txtFranquia"), 14);
    poeCampo(gd, 2, 2, QStringLiteral("Vlr Franquia"), txtFranquia);
    txtSeguro = novaCaixa(fraDono, QStringLiteral("txtSeguro"), 14);
    rotSeguro = poeCampo(gd, 3, 0, QStringLiteral("Vlr Seguro"), txtSeguro);
    txtTara = novaCaixa(fraDono, QStringLiteral("txtTara"), 12);
    poeCampo(gd, 3, 2, QStringLiteral("Tara"), txtTara);
    filtroSoNumeros(txtTara);
    chkPPO = new QCheckBox(QStringLiteral("P.P.O. ?"), fraDono);
    chkPPO->setObjectName(QStringLiteral("chkPPO"));
    gd->addWidget(chkPPO, 4, 0);
    txtCodGrade = novaCaixa(fraDono, QStringLiteral("txtCodGrade"), 10);
    cboGrade = combo(fraDono, QStringLiteral("cboGrade"));
    poeCampo(gd, 4, 1, QStringLiteral("Clas.Grade"), txtCodGrade);
    gd->addWidget(cboGrade, 4, 3);
    rtbCriterio = new QPlainTextEdit(fraDono);
    rtbCriterio->setObjectName(QStringLiteral("rtbCriterio"));
    rtbCriterio->setMaximumHeight(50);
    poeCampo(gd, 5, 0, QStringLiteral("Critério/Seguro"), rtbCriterio, 3);

    // SSTab2
    SSTab2 = new QTabWidget(avarias);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    auto* abaEst = new QWidget(SSTab2);
    auto* ge = new QGridLayout(abaEst);
    lblPreparado = rotulo(abaEst, QStringLiteral("lblPreparado"));
    rotPreparado = poeCampo(ge, 0, 0, QStringLiteral("Preparada por"), lblPreparado);
    txtReferencia = novaCaixa(abaEst, QStringLiteral("txtReferencia"), 60);
    poeCampo(ge, 0, 2, QStringLiteral("Referência"), txtReferencia);
    lblDtOriginal = rotulo(abaEst, QStringLiteral("lblDtOriginal"));
    poeCampo(ge, 1, 0, QStringLiteral("Dt. Original"), lblDtOriginal);
    dtpDtEstimat = new QDateEdit(abaEst);
    dtpDtEstimat->setObjectName(QStringLiteral("dtpDtEstimat"));
    dtpDtEstimat->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDtEstimat->setCalendarPopup(true);
    poeCampo(ge, 1, 2, QStringLiteral("Dt. Estimat."), dtpDtEstimat);
    cboRevisao = new QComboBox(abaEst);
    cboRevisao->setObjectName(QStringLiteral("cboRevisao"));
    poeCampo(ge, 2, 0, QStringLiteral("Revisão"), cboRevisao);
    lblCodEstimativa = rotulo(abaEst, QStringLiteral("lblCodEstimativa"));
    poeCampo(ge, 2, 2, QStringLiteral("Cod. Estimat."), lblCodEstimativa);
    txtCodStatus = novaCaixa(abaEst, QStringLiteral("txtCodStatus"), 2);
    cboStatus = combo(abaEst, QStringLiteral("cboStatus"));
    poeCampo(ge, 3, 0, QStringLiteral("Status"), txtCodStatus);
    ge->addWidget(cboStatus, 3, 2, 1, 2);
    lblStatusCntr = rotulo(abaEst, QStringLiteral("lblStatusCntr"));
    lblStatusNome = rotulo(abaEst, QStringLiteral("lblStatusNome"));
    poeCampo(ge, 4, 0, QStringLiteral("Status Cntr"), lblStatusCntr);
    ge->addWidget(lblStatusNome, 4, 2, 1, 2);
    lblStatusReefer = rotulo(abaEst, QStringLiteral("lblStatusReefer"));
    rotStatusReefer = poeCampo(ge, 5, 0, QStringLiteral("Status Reefer"), lblStatusReefer);
    rozDtOnHire = mascarada(abaEst, QStringLiteral("rozDtOnHire"), QStringLiteral("##/##/####"));
    rotOnHire = poeCampo(ge, 5, 2, QStringLiteral("Dt. On Hire"), rozDtOnHire);
    lblDtSaida = rotulo(abaEst, QStringLiteral("lblDtSaida"));
    lblSaida = rotulo(abaEst, QStringLiteral("lblSaida"), QStringLiteral("Dt.  Saída"));
    lblSaida->setBuddy(lblDtSaida);
    ge->addWidget(lblSaida, 6, 0);
    ge->addWidget(lblDtSaida, 6, 1);
    txtGrade = novaCaixa(abaEst, QStringLiteral("txtGrade"), 30);
    poeCampo(ge, 6, 2, QStringLiteral("Grade"), txtGrade);
    Lbl_Grade = rotulo(abaEst, QStringLiteral("Lbl_Grade"));
    ge->addWidget(Lbl_Grade, 7, 3);
    lblNumAdicional = rotulo(abaEst, QStringLiteral("lblNumAdicional"));
    poeCampo(ge, 7, 0, QStringLiteral("Numero"), lblNumAdicional);
    txtVistoriado = novaCaixa(abaEst, QStringLiteral("txtVistoriado"), 20);
    cboVistoriado = combo(abaEst, QStringLiteral("cboVistoriado"));
    poeCampo(ge, 8, 0, QStringLiteral("Vistoriado por"), txtVistoriado);
    ge->addWidget(cboVistoriado, 8, 2, 1, 2);
    chkPosReparo = new QCheckBox(QStringLiteral("Fazer pós-reparo"), abaEst);
    chkPosReparo->setObjectName(QStringLiteral("chkPosReparo"));
    chkAuditor = new QCheckBox(QStringLiteral("Aguardando Auditoria para a Vistoria"), abaEst);
    chkAuditor->setObjectName(QStringLiteral("chkAuditor"));
    chkAdicional = new QCheckBox(QStringLiteral("Estimativa c/ Adicional"), abaEst);
    chkAdicional->setObjectName(QStringLiteral("chkAdicional"));
    ge->addWidget(chkPosReparo, 9, 0, 1, 2);
    ge->addWidget(chkAuditor, 9, 2, 1, 2);
    ge->addWidget(chkAdicional, 10, 0, 1, 2);
    SSTab2->addTab(abaEst, QStringLiteral("Estimativa"));

    auto* abaObs = new QWidget(SSTab2);
    auto* lo = new QVBoxLayout(abaObs);
    auto* fraObs = new QGroupBox(QStringLiteral("Observação"), abaObs);
    auto* lfo = new QVBoxLayout(fraObs);
    txtObs = new QPlainTextEdit(fraObs);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    txtObs->setAccessibleName(QStringLiteral("Observação"));
    lfo->addWidget(txtObs);
    lo->addWidget(fraObs);
    SSTab2->addTab(abaObs, QStringLiteral("Observação"));

    auto* abaAut = new QWidget(SSTab2);
    auto* la = new QGridLayout(abaAut);
    auto* fraVist = new QGroupBox(QStringLiteral("Vistoria do Proprietário"), abaAut);
    auto* gv = new QGridLayout(fraVist);
    txtVistoriadora = novaCaixa(fraVist, QStringLiteral("txtVistoriadora"), 60);
    poeCampo(gv, 0, 0, QStringLiteral("Vistoriadora"), txtVistoriadora);
    rozDtVistProp = mascarada(fraVist, QStringLiteral("rozDtVistProp"), QStringLiteral("##/##/####"));
    poeCampo(gv, 0, 2, QStringLiteral("Dt. Vistoria"), rozDtVistProp);
    la->addWidget(fraVist, 0, 0, 1, 2);
    lblDtEnviado = rotulo(abaAut, QStringLiteral("lblDtEnviado"));
    auto* rotEnviado = new QLabel(QStringLiteral("Dt. Validada"), abaAut);
    rotEnviado->setBuddy(lblDtEnviado);
    la->addWidget(rotEnviado, 1, 0);
    la->addWidget(lblDtEnviado, 1, 1);
    // Index 0 is the owner's authorisation and index 1 the lessee's, in the boxes as in the fill
    // done by escolheRevisao(). The index also ends the object names, as in txtVlrAprov_0 and
    // txtVlrAprov_1, and picks the column of the frame.
    for (int i = 0; i < 2; ++i) {
        auto* fr = new QGroupBox(i == 0 ? QStringLiteral("Autorização Proprietário") : QStringLiteral("Autorização Lessee (Cliente Sec.)"), abaAut);
        fr->setObjectName(i == 0 ? QStringLiteral("Frame7") : QStringLiteral("Frame8"));
        (i == 0 ? Frame7 : Frame8) = fr;
        auto* g = new QGridLayout(fr);
        txtVlrAprov[i] = novaCaixa(fr, QStringLiteral("txtVlrAprov_%1").arg(i), 14);
        poeCampo(g, 0, 0, QStringLiteral("Vlr. Aprov."), txtVlrAprov[i]);
        selecionaAoFocar(txtVlrAprov[i]);
        txtAprovPor[i] = novaCaixa(fr, QStringLiteral("txtAprovPor_%1").arg(i), 60);
        poeCampo(g, 1, 0, QStringLiteral("Aprov. por"), txtAprovPor[i]);
        txtDocAprov[i] = novaCaixa(fr, QStringLiteral("txtDocAprov_%1").arg(i), 30);
        poeCampo(g, 2, 0, QStringLiteral("Doc. Aprov."), txtDocAprov[i]);
        rozDtAprovacao[i] = mascarada(fr, QStringLiteral("rozDtAprovacao_%1").arg(i), QStringLiteral("##/##/####"));
        poeCampo(g, 3, 0, QStringLiteral("Dt. Aprov."), rozDtAprovacao[i]);
        la->addWidget(fr, 2, i);
    }
    SSTab2->addTab(abaAut, QStringLiteral("Autorização"));

    auto* abaTerc = new QWidget(SSTab2);
    auto* lt = new QVBoxLayout(abaTerc);
    auto* fraTerc = new QGroupBox(QStringLiteral("Dados da Vistoria de Terceiros"), abaTerc);
    auto* gt = new QGridLayout(fraTerc);
    txtAprovVistTerc = novaCaixa(fraTerc, QStringLiteral("txtAprovVistTerc"), 60);
    poeCampo(gt, 0, 0, QStringLiteral("Aprov. por"), txtAprovVistTerc);
    txtDocVistTerc = novaCaixa(fraTerc, QStringLiteral("txtDocVistTerc"), 30);
    poeCampo(gt, 1, 0, QStringLiteral("Doc. Aprov."), txtDocVistTerc);
    txtVlrVistTerc = novaCaixa(fraTerc, QStringLiteral("txtVlrVistTerc"), 14);
    poeCampo(gt, 2, 0, QStringLiteral("Vlr. Aprov."), txtVlrVistTerc);
    rozDtVistTerc = mascarada(fraTerc, QStringLiteral("rozDtVistTerc"), QStringLiteral("##/##/####"));
    poeCampo(gt, 3, 0, QStringLiteral("Dt. Aprov."), rozDtVistTerc);
    lt->addWidget(fraTerc);
    SSTab2->addTab(abaTerc, QStringLiteral("Vist.Terc."));

    // SSTab1: lines and totals.
    SSTab1 = new QTabWidget(avarias);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* abaRep = new QWidget(SSTab1);
    auto* lr = new QVBoxLayout(abaRep);
    DataGrid1 = new QTableView(abaRep);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    // The grid's caption, shown above it, names it for the screen reader as well.
    auto* lblDataGrid1 = new QLabel(QStringLiteral("Reparos da estimativa"), abaRep);
    lblDataGrid1->setAlignment(Qt::AlignCenter);
    lblDataGrid1->setBuddy(DataGrid1);
    DataGrid1->setAccessibleName(lblDataGrid1->text());
    lr->addWidget(lblDataGrid1);
    // The form owns the model, not the view, so the model lives until the form goes.
    rscmdReparos = new ModeloItensEstimativa(this);
    DataGrid1->setModel(rscmdReparos);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click on a heading sorts the lines by that column, ascending, however often it is clicked.
    DataGrid1->horizontalHeader()->setSectionsClickable(true);
    DataGrid1->horizontalHeader()->setSortIndicatorShown(false);
    // The heading's signal is connected by hand because QTableView's own sorting would turn the
    // order round on a second click and show its arrow.
    connect(DataGrid1->horizontalHeader(), &QHeaderView::sectionClicked, rscmdReparos,
            [this](int coluna) { rscmdReparos->sort(coluna, Qt::AscendingOrder); });
    // Column 13 carries the line's database id. It is hidden after setModel(), since the header
    // has no columns to hide before that.
    DataGrid1->setColumnHidden(13, true);
    DataGrid1->setMinimumHeight(160);
    colunasAoConteudo(DataGrid1);
    lr->addWidget(DataGrid1);
    auto* lbi = new QHBoxLayout;
    cmdIncluir = botao(abaRep, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir Item"), QStringLiteral("Inclui um novo reparo na estimativa"));
    cmdAlterarItem = botao(abaRep, QStringLiteral("cmdAlterarItem"), QStringLiteral("&Alterar Item"), QStringLiteral("Alterar um reparo na estimativa"));
    cmdCancelarItem = botao(abaRep, QStringLiteral("cmdCancelarItem"), QStringLiteral("&Cancelar Item"), QStringLiteral("Marca como deletado o reparo 'X'"));
    cmdExcluirItem = botao(abaRep, QStringLiteral("cmdExcluirItem"), QStringLiteral("&Excluir Item"), QStringLiteral("Exclui o item da estimativa"));
    for (QPushButton* b : {cmdIncluir, cmdAlterarItem, cmdCancelarItem, cmdExcluirItem})
        lbi->addWidget(b);
    lbi->addStretch();
    lr->addLayout(lbi);
    SSTab1->addTab(abaRep, QStringLiteral("Reparos"));

    auto* abaTot = new QWidget(SSTab1);
    auto* gtot = new QGridLayout(abaTot);
    // One row for each group and one column for each figure, all starting at zero. RefreshGrid()
    // fills rows 0 to 2 from the owner's, the lessee's and the shared totals, and row 3 from the
    // upgrade's.
    const QStringList colunas{QStringLiteral("Qtde HH"), QStringLiteral("Total HH"), QStringLiteral("Total Material"), QStringLiteral("Total Geral")};
    for (int c = 0; c < 4; ++c)
        gtot->addWidget(new QLabel(colunas[c], abaTot), 0, c + 1);
    const QStringList grupos{QStringLiteral("Valores do Proprietário"), QStringLiteral("Valores do Leesse"), QString(), QStringLiteral("Valores do Upgrade")};
    for (int g = 0; g < 4; ++g) {
        gtot->addWidget(new QLabel(grupos[g], abaTot), g + 1, 0);
        // The suffix completes the object name: group 1 gives lblQtdHoras_1, and group 3 gives
        // lblQtdHorasUpg_3.
        const QString suf = g == 3 ? QStringLiteral("Upg_3") : QStringLiteral("_%1").arg(g);
        QLabel* ls[4];
        const char* nomes[4] = {"lblQtdHoras", "lblTotalHH", "lblTotMaterial", "lblTotGeral"};
        for (int c = 0; c < 4; ++c) {
            ls[c] = rotulo(abaTot, QString::fromLatin1(nomes[c]) + suf, est::valor(0));
            ls[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gtot->addWidget(ls[c], g + 1, c + 1);
        }
        // The first three groups go into arrays that RefreshGrid() walks with one index; the
        // upgrade has members of its own, so it is set apart here and there.
        if (g < 3) {
            lblQtdHoras[g] = ls[0];
            lblTotalHH[g] = ls[1];
            lblTotMaterial[g] = ls[2];
            lblTotGeral[g] = ls[3];
        } else {
            lblQtdHorasUpg = ls[0];
            lblTotalHHUpg = ls[1];
            lblTotMaterialUpg = ls[2];
            lblTotGeralUpg = ls[3];
        }
    }
    SSTab1->addTab(abaTot, QStringLiteral("Totais"));

    auto* lav = new QGridLayout(avarias);
    lav->addWidget(fraCntr, 0, 0);
    lav->addWidget(fraDono, 0, 1);
    lav->addWidget(SSTab2, 1, 0);
    lav->addWidget(SSTab1, 1, 1);

    // Photos.
    NomesPainelArquivos nomes;
    // The panel is shared code, and these are the names its widgets get on this form. novo() looks
    // for "txtPath" by name to spare the destination folder, so that name must be the same in both
    // places.
    nomes.lista = QStringLiteral("LvwImg");
    nomes.todos = QStringLiteral("ChkAll");
    nomes.quadroPrevia = QStringLiteral("FrameImage");
    nomes.previa = QStringLiteral("Image1");
    nomes.criaPdf = QStringLiteral("cmdCria_Foto_PDF");
    nomes.zoom = QStringLiteral("CmdZoomFoto");
    nomes.salvar = QStringLiteral("cmdSalvar");
    nomes.diretorio = QStringLiteral("CmdDiretorio");
    nomes.email = QStringLiteral("CmdEmail");
    nomes.caminho = QStringLiteral("txtPath");
    nomes.caminhoDigitado = true;
    nomes.nomeArquivo = QStringLiteral("txtNomeArquivo");
    nomes.unidades = QStringLiteral("Drive1");
    nomes.pastas = QStringLiteral("Dir1");
    nomes.semDestino = QStringLiteral("Por favor informe o local de destino da gravacao !");
    nomes.listaVaziaAvisa = true;
    nomes.paraNaPrimeiraFalha = true;
    // After Novo the box is empty and the ticked photos still make a PDF, named after the suffix alone.
    nomes.pdfSemNumero = true;
    fotos = new PainelArquivos(TipoArquivos::Fotos, nomes, abaFotos);
    fotos->numeroPdf = [this] { return cboContainer->currentText(); };
    // These lines' units get a PDF of their own beside another line's PDF of the same number.
    fotos->sufixoPdf = [this] {
        // The line's code is the tag carregaVisita() puts on txtCSC. Three codes give the suffix
        // "_01" and others give none. novo() clears the text of the box but not its tag, so the
        // suffix still follows the last visit loaded.
        const QString arm = tagDe(txtCSC).toString().trimmed();
        return arm == QLatin1String("LOG") || arm == QLatin1String("LOGI") || arm == QLatin1String("LOGIN") ? QStringLiteral("_01") : QString();
    };
    auto* lf = new QVBoxLayout(abaFotos);
    lf->addWidget(fotos);

    // Button bar.
    auto* barra = new QHBoxLayout;
    cmdVizuAdic = botao(this, QStringLiteral("cmdVizuAdic"), QStringLiteral("&Adicional"), QStringLiteral("Visualiza a estimativa no monitor"));
    cmdVisualizar = botao(this, QStringLiteral("cmdVisualizar"), QStringLiteral("&Estimativa"), QStringLiteral("Visualiza a estimativa no monitor"));
    cmdAprovado = botao(this, QStringLiteral("cmdAprovado"), QStringLiteral("Aprovação"), QStringLiteral("Grava a aprovação da estimativa"));
    cmdEnviado = botao(this, QStringLiteral("cmdEnviado"), QStringLiteral("Validar"), QStringLiteral("Valida os dados para envio"));
    cmdNovaRev = botao(this, QStringLiteral("cmdNovaRev"), QStringLiteral("Nova &Rev."), QStringLiteral("Cria uma nova revisão da estimativa"));
    cmdExcluir = botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"), QStringLiteral("Exclui a estimativa do sistema"));
    cmdGravar = botao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"), QStringLiteral("Grava os dados da estimativa"));
    cmdNovo = botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Novo"), QStringLiteral("Limpa os campos para cadastrar uma nova estimativa"));
    cmdFechar = botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"), QStringLiteral("Fecha o formulário"));
    for (QPushButton* b : {cmdVizuAdic, cmdVisualizar, cmdAprovado, cmdEnviado, cmdNovaRev, cmdExcluir, cmdGravar, cmdNovo, cmdFechar})
        barra->addWidget(b);
    // The tabs take the stretch, so extra height goes to them and the button bar keeps its own.
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(SSTab3, 1);
    tudo->addLayout(barra);

    // Pick-lists.
    parCarga = new ParCodigoNome(txtCodCarga, cboCarga, {QStringLiteral("CARGAS"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"),
                                                         QStringLiteral("CARG_ID")});
    // Each pair ties a code box to a name combo over one table; the strings are the table, its
    // code, name and id columns and, where present, a filter for the rows offered.
    parGrade = new ParCodigoNome(txtCodGrade, cboGrade, {QStringLiteral("GRADE"), QStringLiteral("GRA_CODE"), QStringLiteral("GRA_NOME"),
                                                         QStringLiteral("GRA_ID")});
    parStatus = new ParCodigoNome(txtCodStatus, cboStatus, {QStringLiteral("REPARO_CONDITION"), QStringLiteral("CONDIT_CODE"),
                                                            QStringLiteral("CONDIT_NOME"), QStringLiteral("CONDIT_ID"),
                                                            QStringLiteral("CONDIT_ATIVO=1")});
    // The filter offers as surveyors just the users with access id 9, 2 or -1 whose USUA_ATIVO is
    // null.
    parVistoriado = new ParCodigoNome(txtVistoriado, cboVistoriado,
                                      {QStringLiteral("USUARIOS"), QStringLiteral("USUA_LOGIN"), QStringLiteral("USUA_NOME"), QStringLiteral("USUA_ID"),
                                       QStringLiteral("(ACES_ID=9 or ACES_ID=2 or ACES_ID=-1) and USUA_ATIVO is Null")});
    connect(parGrade, &ParCodigoNome::escolhido, this, [this] {
        // A grade already in txtGrade stays; the code of the chosen class goes in only when the
        // box is blank.
        if (txtGrade->text().trimmed().isEmpty())
            txtGrade->setText(parGrade->codigo());
    });
    // The material list is read when the clerk opens it. Until then the combo holds the single
    // entry carregaVisita() put there, so loading a visit does not need the whole table.
    connect(cboMaterial, &ComboNome::abrindoLista, this, [this] {
        cboMaterial->setEditText(QString());
        CarregaCombo(cboMaterial, banco(), QStringLiteral("REPARO_MATERIAL"), QStringLiteral("MATER_CODE"), QStringLiteral("MATER_CODE"),
                     QStringLiteral("MATER_ID"), QStringLiteral("MATER_ID"));
    });

    // Behaviour.
    connect(procuraVisita, &ProcuraVisitaEstimativa::escolhida, this, [this] {
        // Ignores a choice signalled while a load is under way, which would otherwise refill the
        // form from inside its own filling.
        if (!carregando_)
            carregaVisita();
    });
    // activated() fires when the user chooses, not on setCurrentIndex(). That is why
    // carregaVisita() and novaRevisao(), which set the index in code, call escolheRevisao()
    // themselves.
    connect(cboRevisao, qOverload<int>(&QComboBox::activated), this, [this](int) { escolheRevisao(); });
    aoPerderFoco(dtpDtEstimat, [this](QWidget*) { conferirDataVistoria(); });
    for (int i = 0; i < 2; ++i)
        aoPerderFoco(rozDtAprovacao[i], [this](QWidget*) { conferirDataAprovacao(); });
    // The additional's print button follows the tick, whether the clerk changes it or a revision's
    // fill does.
    connect(chkAdicional, &QCheckBox::toggled, cmdVizuAdic, &QWidget::setEnabled);
    // Listens to focus changes of the whole application and brings the notes page forward when
    // focus reaches txtObs. The page is given by position, so index 1 has to stay the "Observação"
    // tab.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora == txtObs)
            SSTab2->setCurrentIndex(1);
    });
    connect(cmdNovo, &QPushButton::clicked, this, &frmEstimativas::novo);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdNovaRev, &QPushButton::clicked, this, &frmEstimativas::novaRevisao);
    connect(cmdGravar, &QPushButton::clicked, this, &frmEstimativas::gravar);
    connect(cmdEnviado, &QPushButton::clicked, this, &frmEstimativas::validar);
    connect(cmdAprovado, &QPushButton::clicked, this, &frmEstimativas::aprovar);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmEstimativas::excluir);
    connect(cmdCancelarItem, &QPushButton::clicked, this, &frmEstimativas::cancelarItem);
    connect(cmdExcluirItem, &QPushButton::clicked, this, &frmEstimativas::excluirItem);
    // The two buttons open the same editor; the mode stored by abreEditor() tells them apart.
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { abreEditor(ModoItem::Novo); });
    connect(cmdAlterarItem, &QPushButton::clicked, this, [this] { abreEditor(ModoItem::Alteracao); });
    connect(cmdVisualizar, &QPushButton::clicked, this, [this] { imprime(false); });
    connect(cmdVizuAdic, &QPushButton::clicked, this, [this] { imprime(true); });
}

// ---- state helpers ---------------------------------------------------------------------------

qint64 frmEstimativas::esmtTag() const { return tagDe(cboRevisao).toLongLong(); }
// Together with esmtTag() this keeps the id of the revision the screen works on. It is separate
// from the combo's item data, and novaRevisao() uses that gap to show one revision's lines under
// another's number.
void frmEstimativas::defineEsmtTag(qint64 id) { defineTag(cboRevisao, id); }
qint64 frmEstimativas::crunId() const { return procuraVisita->crunId(); }
bool frmEstimativas::ehReefer() const { return strTipoCntr == QLatin1String("R"); }
// Parses the label's text, so an empty or cleared label gives an invalid QDate; the format must be
// the one escolheRevisao() writes.
QDate frmEstimativas::dataOriginal() const { return QDate::fromString(lblDtOriginal->text(), QStringLiteral("dd/MM/yyyy")); }

// Gives the line under the grid's current row, or null when no row is current. The pointer leads
// into the model's own list, so it must not be used after a reload or a sort.
const dados::LinhaDaGrade* frmEstimativas::linhaAtual() const
{
    const QModelIndex i = DataGrid1->currentIndex();
    if (!i.isValid() || i.row() >= rscmdReparos->rowCount())
        return nullptr;
    return &rscmdReparos->linhas()[i.row()];
}

void frmEstimativas::habilitaItens(bool sim)
{
    // Disabling the tab widget also disables what is inside it, the totals page included.
    SSTab1->setEnabled(sim);
    // Adding and changing need the item editor, so these two buttons stay off where frmItemEst is
    // not registered. Cancelling and deleting work from this form alone.
    const bool editor = sim && formularioRegistrado(QStringLiteral("frmItemEst"));
    cmdIncluir->setEnabled(editor);
    cmdAlterarItem->setEnabled(editor);
    cmdCancelarItem->setEnabled(sim);
    cmdExcluirItem->setEnabled(sim);
}

void frmEstimativas::closeEvent(QCloseEvent* e)
{
    // Ignoring the event keeps the window open, so unsaved data cannot be lost by closing it.
    if (booGravar) {
        aviso(QStringLiteral("Você precisa gravar os dados antes de fechar a estimativa!!"), QStringLiteral("Quorvel"));
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// ---- finder and load -------------------------------------------------------------------------

void frmEstimativas::procuraVisitas()
{
    // A search asked for during a load is dropped, not queued.
    if (!carregando_)
        procuraVisita->procura();
}

// Fills the form from the visit's header in a fixed order: unit, owner, rates, departure question,
// defaults, revisions, off-hire data, photos. Later steps may replace earlier ones, so moving a
// step changes which value wins. A failure part way shows the message and leaves what was filled
// so far.
void frmEstimativas::carregaVisita()
{
    // Cleared before anything else because the lessee's tag is set further down only for some
    // visits; without this the former visit's lessee would decide on the insurance box and the
    // second authorisation.
    defineTag(lblClienteSecund, 0);
    intCodProprio = 0;
    const qint64 crun = crunId();
    if (crun == 0)
        return;
    preenchimento_->novaConsulta();
    strEdiEnviado = QStringLiteral("F");
    carregando_ = true;
    // Puts carregando_ back to false on each way out, early returns and exceptions included. A
    // flag left at true would make the form ignore later searches.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{carregando_};
    try {
        Ampulheta ampulheta;
        db::Connection& c = banco();
        const std::optional<dados::CabecalhoEstimativa> h = dados::cabecalhoEstimativa(c, crun);
        // No header means one of the visit's related records could not be read; nothing of the
        // former content has been replaced yet except the cleared lessee and own code.
        if (!h) {
            ampulheta.restaura();
            aviso(QStringLiteral("Não foi possível ler os dados desta visita (container, tipo, armador, pátio, atividade ou status) !"));
            return;
        }
        strFotos = h->fotos;
        strEnergia = h->energia;
        strVistTempoReal = h->vistTempoReal;
        strCargasServicos = h->cargasServicos;
        lngCntr_Id = h->cntrId;
        // The entry is kept as text with its time, and conferirDataVistoria() parses it back with
        // the same format; change the format in both places or the date check stops working
        // without a sign.
        dtEntrada_ = h->dataIn.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        lblDtEntrada->setText(dtEntrada_);
        intCodProprio = h->codProprio;
        lblISO->setText(h->typeCode);
        using Modo = Preenchimento::Modo;
        // A unit with no CSC stored gets "ACEP".
        preenchimento_->preenche(txtCSC, h->csc.isEmpty() ? QStringLiteral("ACEP") : h->csc, Modo::Correcao);
        lblStatusCntr->setText(h->statusCntr);
        lblStatusNome->setText(h->statusNome);
        if (h->temGrade)
            preenchimento_->preenche(txtGrade, h->grade, Modo::NovaLinha);
        if (!h->armUnd.isEmpty())
            lblUnid->setText(h->armUnd);
        // Tags read elsewhere: the line's code here names the photo PDFs, and the owner's type on
        // lblCliente1, "L" for leasing, decides whether the off-hire contract goes into the
        // reference.
        defineTag(txtCSC, h->armCode);
        defineTag(lblCliente1, h->armType);
        if (!h->cargCode.isEmpty())
            preenchimento_->preenche(parCarga, h->cargCode, Modo::NovaLinha);
        cboMaterial->clear();
        // A unit without a stored material starts as "ST" with id 13, so the combo has a valid id
        // even when its list is never opened.
        cboMaterial->addItem(h->materId > 0 ? h->materCode : QStringLiteral("ST"), h->materId > 0 ? h->materId : 13);
        cboMaterial->setCurrentIndex(0);
        strTipoCodArm = h->typeCodArm;
        lblCodEstimativa->setText(h->armDepotTerm);
        defineTag(lblClientePrinc, h->armId);
        lblClientePrinc->setText(h->armNome);
        // A lessee is taken only for this activity and a positive id. Otherwise the tag stays 0
        // from the top of the method, and the insurance box is disabled below.
        if (h->atividadeIn == 6 && h->lessId > 0) {
            defineTag(lblClienteSecund, h->lessId);
            lblClienteSecund->setText(h->lessNome);
        }
        lblAtividade->setText(h->atividadeNome);
        // The whole date goes with the text shown, which has just month and year: 17/03/2015 reads
        // 03/2015. A missing date is passed as a null value with no text.
        preenchimento_->preenche(rozDTManuf, h->fabricacao.isValid() ? QVariant(h->fabricacao) : QVariant(), Modo::Correcao,
                                 h->fabricacao.isValid() ? h->fabricacao.toString(QStringLiteral("MM/yyyy")) : QString());
        // The MGW is read with the point as decimal separator: shown so, a stored value comes back whole.
        preenchimento_->preenche(txtMGW, h->payload ? QVariant(*h->payload) : QVariant(), Modo::Correcao,
                                 h->payload ? est::numeroComPontoDoBanco(*h->payload) : QString());
        preenchimento_->preenche(txtTara, h->tara ? QVariant(*h->tara) : QVariant(), Modo::Correcao,
                                 h->tara ? est::numeroDoBanco(*h->tara) : QString());
        lblPatio->setText(h->depotCode);
        // ehReefer() reads this member, so it has to be set before the tests for the grade banner
        // and the hourly rate below.
        strTipoCntr = h->typeTipo;
        // The previous visit's picture goes; its list is replaced only once the visit is taken (after
        // the gate-out question), and the destination, the name box and the actions stay as they are.
        fotos->esvaziaPrevia();

        // For this line's reefers with a grade, the "Preparada por" caption becomes "ePTI" and the
        // grade is shown in green on black. novo() restores the caption and hides the banner.
        if (h->armCode == QLatin1String("MSC") && ehReefer() && h->temGrade) {
            rotPreparado->setText(QStringLiteral("ePTI"));
            Lbl_Grade->setText(h->grade);
            Lbl_Grade->setAlignment(Qt::AlignCenter);
            Lbl_Grade->setStyleSheet(QStringLiteral("color: green; background-color: black;"));
            Lbl_Grade->show();
        }
        // The line's rates pre-fill the estimate's: a new one writes them as stored while shown.
        auto preencheValor = [this](QLineEdit* caixa, double v) {
            preenchimento_->preenche(caixa, v, Preenchimento::Modo::NovaLinha, est::valor(v));
        };
        // Reefers have an hourly rate of their own and also show the machinery status; other units
        // take the general rate and hide that status, which may still be showing from the visit
        // before.
        if (!ehReefer()) {
            preencheValor(txtHH, h->armHh);
            lblStatusReefer->hide();
            rotStatusReefer->hide();
        } else {
            preencheValor(txtHH, h->armHhReef);
            lblStatusReefer->setText(h->statusMaqNome);
            lblStatusReefer->show();
            rotStatusReefer->show();
        }
        if (h->ediEnviado) {
            strEdiEnviado = QStringLiteral("T");
            lblCliente2->setText(QStringLiteral("Status EDI"));
            lblClienteSecund->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
            lblClienteSecund->setAlignment(Qt::AlignCenter);
            lblClienteSecund->setText(dados::arquivoEdiDaVisita(c, crun));
        }
        preencheValor(txtFranquia, h->armFranquia);
        // Depends on the owner's type alone and decides which lessee fields are visible; whether
        // they are enabled is settled further down from the lessee's tag.
        layoutDoDono(h->armType);
        chkPPO->setChecked(h->ppo != 0);

        booDataSaida = false;
        // A unit that has already left may still be estimated, but only after the clerk confirms.
        // The question comes before the container box is locked and before the revisions are read.
        if (h->dataOut.isValid()) {
            booDataSaida = true;
            const QString d = h->dataOut.toString(QStringLiteral("dd/MM/yyyy"));
            lblDtSaida->setText(d);
            lblDtSaida->show();
            lblSaida->show();
            // The wait cursor is put back first, so the question is not answered under it.
            ampulheta.restaura();
            if (!pergunta(QStringLiteral("Este container possui data de saída (") + d + QStringLiteral("). Deseja continuar ?"))) {
                // Lowered by hand because the guard acts only at the return, after novo() and the
                // focus change have run; the form is then ready for another search at once.
                carregando_ = false;
                novo();
                cboContainer->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        // Locks the container while its visit is on screen, so the number cannot drift from the
        // data below it. novo() unlocks it.
        cboContainer->setEnabled(false);
        if (!h->graCode.isEmpty())
            preenchimento_->preenche(parGrade, h->graCode, Modo::NovaLinha);
        txtSeguro->setText(QStringLiteral("0,00"));
        txtSeguro->setEnabled(true);
        // The tag is tested and not the label's text, as that label can also show an EDI file
        // name. Without a lessee, the insurance box and the second authorisation are disabled.
        if (tagDe(lblClienteSecund).toLongLong() == 0) {
            txtSeguro->setEnabled(false);
            Frame8->setEnabled(false);
        } else {
            Frame8->setEnabled(true);
            // A pair of owner and lessee with no agreed insurance keeps the "0,00" set above.
            if (const std::optional<double> s = dados::seguroDoPar(c, h->armId, tagDe(lblClienteSecund).toLongLong()))
                txtSeguro->setText(est::valor(*s));
        }
        // Default status for a first estimate. A stored revision replaces it in escolheRevisao(),
        // and the call to mostraCodigo() after that shows the name of whichever code is left.
        txtCodStatus->setText(QStringLiteral("D"));

        cboRevisao->clear();
        const QList<dados::ItemRevisao> revisoes = dados::revisoesDaVisita(c, crun);
        if (revisoes.isEmpty()) {
            // A visit with no estimate gets a single entry "0" with id 0. escolheRevisao() tells
            // it from an added revision by the count of entries, so nothing else may be put in the
            // combo here.
            cboRevisao->addItem(QStringLiteral("0"), qint64(0));
            cboRevisao->setCurrentIndex(0);
            cboRevisao->setEnabled(false);
            // For a leasing owner the off-hire contract is added to the reference: "ABC" with
            // contract "123" becomes "ABC 123", and an empty reference becomes "123".
            if (tagDe(lblCliente1).toString() == QLatin1String("L")) {
                const QString contrato = dados::contratoOffHire(c, crun);
                if (!contrato.isEmpty())
                    preenchimento_->preenche(txtReferencia,
                                             txtReferencia->text().isEmpty() ? contrato
                                                                             : txtReferencia->text().trimmed() + QLatin1Char(' ') + contrato,
                                             Modo::NovaLinha);
            }
        } else {
            // The text is the revision's number and the item data its database id;
            // escolheRevisao() uses both.
            for (const dados::ItemRevisao& r : revisoes)
                cboRevisao->addItem(QString::number(r.revisao), r.esmtId);
            cboRevisao->setCurrentIndex(0);
            cboRevisao->setEnabled(true);
        }
        // Called after the defaults, so that a stored revision's rates, status and grade data are
        // laid over them.
        escolheRevisao();
        parStatus->mostraCodigo(txtCodStatus->text());

        // Read after the revision, so a valid on-hire date from the off-hire record is filled in
        // over the one the revision brought.
        if (h->atividadeIn == 6) {
            const dados::OffHireDaVisita o = dados::offHireDaVisita(c, crun, h->numero);
            if (o.criterio)
                preenchimento_->preenche(rtbCriterio, *o.criterio, Modo::NovaLinha);
            if (o.dataOnHire.isValid())
                preenchimento_->preenche(rozDtOnHire, o.dataOnHire, Modo::Correcao);
        }
        fotos->defineArquivos(dados::fotosDaEstimativa(c, crun, h->precadId));
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Switches captions and visibility between a leasing owner, type "L", and a shipping line. Both
// cases set each property, so going from one type to the other leaves nothing behind from the
// former layout.
void frmEstimativas::layoutDoDono(const QString& tipo)
{
    const bool leasing = tipo == QLatin1String("L");
    Frame7->setTitle(leasing ? QStringLiteral("Autorização da Leasing") : QStringLiteral("Autorização do Armador"));
    Frame8->setTitle(leasing ? QStringLiteral("Autorização do Leesse") : QStringLiteral(" "));
    Frame8->setVisible(leasing);
    lblCliente1->setText(leasing ? QStringLiteral("Leasing") : QStringLiteral("Armador"));
    lblCliente2->setText(leasing ? QStringLiteral("Lessee") : QStringLiteral("Cliente Sec."));
    lblCliente2->setVisible(leasing);
    lblClienteSecund->setVisible(leasing);
    txtSeguro->setVisible(leasing);
    rotSeguro->setVisible(leasing);
    rozDtOnHire->setVisible(leasing);
    rotOnHire->setVisible(leasing);
    fraDono->setTitle(leasing ? QStringLiteral("Leasing e Leesse") : QStringLiteral("Armador"));
    chkAuditor->setVisible(leasing);
}

// ---- revisions -------------------------------------------------------------------------------

void frmEstimativas::escolheRevisao()
{
    // Shows the entry selected in the combo. There are three cases: a stored revision, a new one
    // that copies the revision before it, and a visit with no estimate yet. An empty combo has
    // index -1 and leaves the screen alone.
    const int i = cboRevisao->currentIndex();
    if (i < 0)
        return;
    // Declared outside the try, so it is still alive in the catch block, where the cursor is
    // restored before the failure message.
    Ampulheta ampulheta;
    try {
        db::Connection& c = banco();
        const qint64 crun = crunId();
        const qint64 valor = cboRevisao->itemData(i).toLongLong();
        // Id 0 alone is not enough to mean a new revision. With entries "0" (id 501) and "1" (id
        // 0), choosing "1" is new, and the data come from number 0, the entry before it. With the
        // single entry "0" (id 0) the count is 1, so it is a first estimate and not a copy.
        const bool nova = valor == 0 && cboRevisao->count() > 1;
        std::optional<dados::RevisaoDaTela> r;
        dtOriginalGuardado_ = dtRevisaoGuardado_ = QDateTime();
        // Only a stored revision has a row to picture. In the other cases the former picture is
        // dropped, so that it is not taken for this revision's.
        if (!nova && valor > 0)
            retrato_.tira(c, valor);
        else
            retrato_.esquece();
        if (!nova)
            r = dados::leRevisao(c, crun, valor);
        else
            r = dados::leRevisaoPorNumero(c, crun, cboRevisao->itemText(i - 1).toInt());
        const Sessao& s = sessao();
        // Nothing stored: today's date, the current user as preparer, and the send, approval,
        // revision and delete buttons off, since they act on a saved estimate. The other fields
        // keep what carregaVisita() put there.
        if (!r) {
            lblDtOriginal->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            // The database login is preferred; the application's login stands in when it is empty.
            lblPreparado->setText(s.UsuarioLoginBD.isEmpty() ? s.UsuarioLogin : s.UsuarioLoginBD);
            defineTag(lblPreparado, s.UsuarioId);
            lblDtEnviado->clear();
            cmdAprovado->setEnabled(false);
            cmdEnviado->setEnabled(false);
            cmdNovaRev->setEnabled(false);
            cmdExcluir->setEnabled(false);
        } else {
            habilitaItens(true);
            using Modo = Preenchimento::Modo;
            // A field the revision sets only when its column holds a value: a null leaves what the
            // clerk typed, but nothing another revision's fill left there stays to be saved here.
            auto sePresente = [this](auto* caixa, const QVariant& v) {
                preenchimento_->preenche(caixa, v, preenchimento_->intocada(caixa) ? Modo::Correcao : Modo::NovaLinha);
            };
            // Turns an invalid date into a null QVariant, so a missing date is passed on as no
            // value and not as a QVariant holding an invalid date.
            auto dia = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
            const bool adicional = r->adicional == QLatin1String("T");
            preenchimento_->preenche(chkAdicional, adicional, Modo::Correcao);
            preenchimento_->preenche(lblNumAdicional, adicional ? r->codAdic : QString(), Modo::Correcao);
            cmdVizuAdic->setEnabled(adicional);
            // A lessor's reference gives way to the unit's off-hire contract; otherwise the revision's
            // own reference is shown, so its save never writes another revision's text over it.
            const QString contrato = !r->referencia.isEmpty() && tagDe(lblCliente1).toString() == QLatin1String("L")
                                         ? dados::contratoOffHire(c, crun)
                                         : QString();
            preenchimento_->preenche(txtReferencia, contrato.isEmpty() ? r->referencia : contrato, Modo::Correcao);
            preenchimento_->preenche(txtVistoriadora, r->vistoriadorProp, Modo::Correcao);
            lblDtOriginal->setText(r->dtOriginal.date().toString(QStringLiteral("dd/MM/yyyy")));
            // Today is the date for a new revision; a stored one puts its own date here further
            // down. The same holds for the preparer, first set to the current user.
            dtpDtEstimat->setDate(QDate::currentDate());
            lblPreparado->setText(s.UsuarioNome);
            defineTag(lblPreparado, s.UsuarioId);
            preenchimento_->preenche(txtObs, r->observacao, Modo::Correcao);
            preenchimento_->preenche(txtAprovPor[0], r->aprovPor, Modo::Correcao);
            preenchimento_->preenche(txtDocAprov[0], r->docAprov, Modo::Correcao);
            preenchimento_->preenche(txtVlrAprov[0], r->vlrAprov, Modo::Correcao, est::valor(r->vlrAprov));
            preenchimento_->preenche(txtAprovPor[1], r->aprovPorLessee, Modo::Correcao);
            preenchimento_->preenche(txtDocAprov[1], r->docAprovLessee, Modo::Correcao);
            preenchimento_->preenche(txtVlrAprov[1], r->vlrAprovLessee, Modo::Correcao, est::valor(r->vlrAprovLessee));
            sePresente(rozDtVistTerc, dia(r->dtVisTerc));
            sePresente(txtDocVistTerc, r->docVisTerc);
            sePresente(txtAprovVistTerc, r->aprvVisTerc);
            preenchimento_->preenche(txtVlrVistTerc, r->vlVisTerc ? QVariant(*r->vlVisTerc) : QVariant(), Modo::Correcao,
                                     est::valor(r->vlVisTerc));
            preenchimento_->preenche(chkPosReparo, aparaEspacos(r->posRep) == QLatin1String("T"), Modo::Correcao);
            preenchimento_->preenche(rozDtOnHire, dia(r->dtOnHire), Modo::Correcao);
            sePresente(rozDtVistProp, dia(r->dtVistProp));
            preenchimento_->preenche(lblCodEstimativa, r->codigo, Modo::Correcao);
            cmdExcluir->setEnabled(true);
            // From here a stored revision shows its own dates, rates, status and approvals, while
            // a copy starts without them.
            if (!nova) {
                dtpDtEstimat->setDate(r->dtRevisao.date().isValid() ? r->dtRevisao.date() : QDate::currentDate());
                // The full date and time are kept because the widgets show the day alone; read
                // back from the screen, the time would be lost.
                dtOriginalGuardado_ = r->dtOriginal;
                dtRevisaoGuardado_ = r->dtRevisao;
                if (!r->usuaNome.isEmpty()) {
                    lblPreparado->setText(r->usuaNome);
                    defineTag(lblPreparado, r->usuaId);
                } else {
                    lblPreparado->setText(s.UsuarioLogin);
                    defineTag(lblPreparado, s.UsuarioId);
                }
                preenchimento_->preenche(txtHH, r->vlrHora, Modo::Correcao, est::valor(r->vlrHora));
                preenchimento_->preenche(txtFranquia, r->franquia, Modo::Correcao, est::valor(r->franquia));
                // The revision's own owner takes the place of the one from the visit, as the two
                // can differ.
                defineTag(lblClientePrinc, r->armId);
                preenchimento_->preenche(parStatus, r->status, Modo::Correcao);
                // A revision without its surveyor's login keeps the surveyor the clerk chose, never
                // another revision's.
                preenchimento_->preenche(parVistoriado, r->usuaLogin,
                                         preenchimento_->intocada(parVistoriado->caixa()) ? Modo::Correcao : Modo::NovaLinha);
                sePresente(rozDtAprovacao[1], dia(r->dtAprovLessee.date()));
                const bool enviado = r->dtEnviado.isValid();
                // An approval counts only on a revision that was sent; an approval date without a
                // send date is not shown as approved.
                const bool aprovado = enviado && r->dtAprovado.isValid();
                lblDtEnviado->setText(enviado ? r->dtEnviado.toString(QStringLiteral("dd/MM/yyyy")) : QString());
                // Another revision's approval date, not typed here, is no approval of this one.
                if (aprovado)
                    preenchimento_->preenche(rozDtAprovacao[0], r->dtAprovado.date(), Modo::Correcao);
                else if (preenchimento_->intocada(rozDtAprovacao[0]))
                    preenchimento_->preenche(rozDtAprovacao[0], QVariant(), Modo::Correcao);
                // The buttons follow the revision's state. Not sent: Validar, Nova Rev. and
                // Excluir are on, Aprovação is off. Sent: Aprovação and Nova Rev. are on, Validar
                // and Excluir off. Approved: Aprovação stays on and Nova Rev. goes off.
                cmdEnviado->setEnabled(!enviado);
                cmdAprovado->setEnabled(enviado);
                cmdNovaRev->setEnabled(!aprovado);
                cmdExcluir->setEnabled(!enviado);
                if (enviado) {
                    chkAuditor->hide();
                } else {
                    chkAuditor->show();
                    // A stored 1 ticks the box and another number clears it; a null column is
                    // passed on as no value.
                    sePresente(chkAuditor, r->agAuditor ? QVariant(*r->agAuditor == 1) : QVariant());
                }
            } else {
                // A new revision keeps the original date of the visit's first one. It has no row
                // yet, so it can be neither deleted nor approved, and its status is left empty for
                // the clerk to choose.
                lblDtOriginal->setText(dados::primeiraRevisao(c, crun).date().toString(QStringLiteral("dd/MM/yyyy")));
                cmdExcluir->setEnabled(false);
                cmdAprovado->setEnabled(false);
                lblDtEnviado->clear();
                lblPreparado->setText(s.UsuarioLoginBD.isEmpty() ? s.UsuarioLogin : s.UsuarioLoginBD);
                defineTag(lblPreparado, s.UsuarioId);
                parStatus->limpa();
            }
        }
        // Set before RefreshGrid(), which reads the lines of whatever id the tag holds.
        defineEsmtTag(valor);
        RefreshGrid();
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// Adds an unsaved revision that starts from the current one. The id changes hands twice:
// escolheRevisao() sets it to 0, the former id comes back just long enough to load its lines into
// the grid, and then it returns to 0.
void frmEstimativas::novaRevisao()
{
    if (booGravar) {
        aviso(QStringLiteral("Você precisa gravar os dados antes de uma nova revisão!!"), QStringLiteral("Imoprtante !"));
        return;
    }
    // Has to be read before escolheRevisao(), which overwrites the tag.
    const qint64 mostrada = esmtTag();
    // The number is the count before the entry is added: with "0" and "1" in the combo, the new
    // one is "2". Its id of 0 marks it as not stored.
    cboRevisao->addItem(QString::number(cboRevisao->count()), qint64(0));
    cboRevisao->setCurrentIndex(cboRevisao->count() - 1);
    escolheRevisao();
    defineEsmtTag(mostrada);
    RefreshGrid();
    // Back to 0 only after the reload: the grid keeps the former revision's lines, while the form
    // again stands for a revision with no row.
    defineEsmtTag(0);
    informacao(QStringLiteral("Nova revisão criada. Não esqueça de gravar a estimativa."), QStringLiteral("Imoprtante !"));
}

// ---- lines -----------------------------------------------------------------------------------

void frmEstimativas::RefreshGrid()
{
    // Reloads the lines of the tagged revision and works out the totals from them. The query runs
    // before define(), so when it fails the grid and the totals keep what they showed.
    try {
        rscmdReparos->define(dados::linhasDaRevisao(banco(), esmtTag(), crunId()));
    } catch (const std::exception& e) {
        mostraFalha(e);
        return;
    }
    // Summed from the lines just loaded, not asked of the database again, so the totals match the
    // grid.
    const dados::TotaisEstimativa t = dados::totaisDasLinhas(rscmdReparos->linhas());
    // Only ever raised here; a reload without machinery lines does not lower it. novo() is what
    // resets it.
    if (t.maquinario)
        booMaquinario = true;
    // The totals in the workstation's own separators (read back with est::numeroLocal).
    const dados::TotalGrupo* g[3] = {&t.dono, &t.locatario, &t.ambos};
    for (int i = 0; i < 3; ++i) {
        lblQtdHoras[i]->setText(est::valorLocal(g[i]->horas));
        lblTotalHH[i]->setText(est::valorLocal(g[i]->maoDeObra));
        lblTotMaterial[i]->setText(est::valorLocal(g[i]->material));
        lblTotGeral[i]->setText(est::valorLocal(g[i]->geral()));
    }
    lblQtdHorasUpg->setText(est::valorLocal(t.upgrade.horas));
    lblTotalHHUpg->setText(est::valorLocal(t.upgrade.maoDeObra));
    lblTotMaterialUpg->setText(est::valorLocal(t.upgrade.material));
    lblTotGeralUpg->setText(est::valorLocal(t.upgrade.geral()));
    colunasAoConteudo(DataGrid1);
    // The reset inside define() left no current row. The first one is chosen so that the line
    // buttons have something to work on at once.
    if (rscmdReparos->rowCount() > 0)
        DataGrid1->setCurrentIndex(rscmdReparos->index(0, 0));
}

// Worked out from the lines in the grid, so it is as recent as the last RefreshGrid().
double frmEstimativas::CalcLavacao() const { return dados::valorLavacao(rscmdReparos->linhas()); }

// Marks the current line as cancelled, whatever its status, after a confirmation. Unlike
// excluirItem(), it keeps the line, and the reload shows its new state.
void frmEstimativas::cancelarItem()
{
    const dados::LinhaDaGrade* l = linhaAtual();
    if (!l)
        return;
    // The id is copied before the question, as the dialog runs its own event loop and a reload
    // meanwhile would leave the pointer into the model dangling.
    const qint64 id = l->itesId;
    if (!pergunta(QStringLiteral("Você tem certeza que deseja cancelar este Item: ") + QStringLiteral("%1").arg(l->item, 5, 10, QLatin1Char('0')) +
                  QStringLiteral(" ?")))
        return;
    // The grid is read again only when the write succeeded; otherwise the lines stay as they were.
    if (gravaNoBanco([&](db::Connection& c) { dados::cancelaLinha(c, id); }))
        RefreshGrid();
}

void frmEstimativas::excluirItem()
{
    const dados::LinhaDaGrade* l = linhaAtual();
    if (!l)
        return;
    // Deletion is for lines with status "C"; any other status stops here with a message, before
    // the confirmation.
    if (l->status != QLatin1String("C")) {
        aviso(QStringLiteral("Este item não pode ser excluido ! Já foi enviado!"));
        return;
    }
    const qint64 id = l->itesId;
    if (!pergunta(QStringLiteral("Você tem certeza que deseja excluir este Item: ") + QStringLiteral("%1").arg(l->item, 5, 10, QLatin1Char('0')) +
                  QStringLiteral(" ?")))
        return;
    // A failed deletion leaves the screen as it was at the failure.
    if (gravaNoBanco([&](db::Connection& c) { dados::excluiLinha(c, id); }))
        RefreshGrid();
}

// Deletes the shown revision after three checks: it is stored, neither the screen nor the database
// has it as sent, and the clerk confirms. On success the form is emptied.
void frmEstimativas::excluir()
{
    const qint64 id = esmtTag();
    if (id == 0)
        return;
    // A revision the screen shows as sent is not deleted; one another workstation sent meanwhile is
    // the database's word, and the deletion checks it again in its transaction.
    if (!lblDtEnviado->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Estimativa não pode ser excluida !"));
        return;
    }
    try {
        // Both an empty result and a valid send date refuse the deletion; it goes on only when
        // there is a result and the date in it is null.
        const std::optional<QDateTime> envio = dados::dataEnvio(banco(), id);
        if (!envio || envio->isValid()) {
            aviso(QStringLiteral("Estimativa não pode ser excluida !"));
            return;
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
        return;
    }
    if (!pergunta(QStringLiteral("Você tem certeza que deseja excluir a estimativa ? ")))
        return;
    if (!gravaNoBanco([&](db::Connection& c) { dados::excluiRevisao(c, id); }))
        return;
    // Lowered first because novo() refuses to clear the form while this is set, which would leave
    // a deleted estimate on screen.
    booGravar = false;
    novo();
}

void frmEstimativas::abreEditor(ModoItem modo)
{
    // Stored before the form is opened, so the mode is already right when the editor starts.
    modoItem_ = modo;
    // Changing needs a current line. A new one does not, so an empty grid still allows it.
    if (modo == ModoItem::Alteracao && !linhaAtual())
        return;
    abreFormulario(QStringLiteral("frmItemEst"));
}

// ---- Novo ------------------------------------------------------------------------------------

void frmEstimativas::novo()
{
    // The check comes before anything is cleared, so a refusal leaves the whole form as it was.
    // Callers that have to get through must lower booGravar first, as excluir() does.
    if (booGravar) {
        aviso(QStringLiteral("Você precisa gravar os dados antes de fechar a estimativa!!"), QStringLiteral("Imoprtante !"));
        return;
    }
    retrato_.esquece();
    preenchimento_->novaConsulta();
    dtOriginalGuardado_ = dtRevisaoGuardado_ = QDateTime();
    lngCntr_Id = 0;
    intCodProprio = 0;
    // Goes through labels at any depth. The match is case-sensitive, so Lbl_Grade is not caught
    // and is cleared on its own below, and the "rot" captions keep their text. The totals are
    // emptied here too, since RefreshGrid() is not called.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lbl")))
            l->clear();
    // Skips the edit boxes that live inside combos, because those are cleared through their combo;
    // the code and name pairs are emptied further down with limpa().
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (e == cboContainer->lineEdit() || e->parent() == cboMaterial || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        // The destination folder for the photos is kept from one estimate to the next.
        if (e->objectName() == QLatin1String("txtPath"))
            continue;
        e->clear();
    }
    txtObs->clear();
    // An empty list also takes away the current row, so linhaAtual() gives null until the next
    // load.
    rscmdReparos->define({});
    cboContainer->clear();
    cboContainer->setEditText(QString());
    cboContainer->setEnabled(true);
    cboContainer->setFocus(Qt::OtherFocusReason);
    cboRevisao->clear();
    cboMaterial->clear();
    parCarga->limpa();
    parStatus->limpa();
    parVistoriado->limpa();
    parGrade->limpa();
    // With the tag at 0, excluir() returns at once and no former revision can be hit by mistake.
    defineEsmtTag(0);
    cboRevisao->setEnabled(true);
    rtbCriterio->clear();
    cmdAprovado->setEnabled(false);
    cmdEnviado->setEnabled(false);
    booMaquinario = false;
    booDataSaida = false;
    // Undoes the "ePTI" caption that carregaVisita() sets for some reefers.
    rotPreparado->setText(QStringLiteral("Preparada por"));
    Lbl_Grade->setStyleSheet(QStringLiteral("background-color: lightgrey;"));
    Lbl_Grade->setAlignment(Qt::AlignCenter);
    Lbl_Grade->clear();
    Lbl_Grade->hide();
    lblStatusReefer->hide();
    rotStatusReefer->hide();
    lblDtSaida->hide();
    lblSaida->hide();
    SSTab1->setCurrentIndex(0);
    habilitaItens(false);
    chkAuditor->setChecked(false);
    // When the box was ticked, this also turns off cmdVizuAdic through the toggled connection.
    chkAdicional->setChecked(false);
}

// Runs when focus leaves the estimate date and checks that the survey is not earlier than the
// unit's entry.
void frmEstimativas::conferirDataVistoria()
{
    const QDate entrada = QDateTime::fromString(dtEntrada_, QStringLiteral("dd/MM/yyyy HH:mm")).date();
    // Without a visit or a readable entry date there is nothing to compare, so the buttons are
    // left as they are.
    if (!entrada.isValid() || crunId() == 0)
        return;
    // Whole days are compared, the time of entry being dropped: an entry on 10/03 at 14:30 accepts
    // a survey on 10/03 and refuses one on 09/03.
    const bool valida = entrada <= dtpDtEstimat->date();
    if (!valida)
        informacao(QStringLiteral("Data invalida da Vistoria !"));
    // A refused date does not hold the focus; it turns saving off until the box is left again with
    // a valid one.
    cmdGravar->setEnabled(valida);
    cmdNovaRev->setEnabled(valida);
}

void frmEstimativas::MontaFoto() { fotos->previa(); }

}  // namespace qv
