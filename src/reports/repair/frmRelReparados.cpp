/*
 * Four report forms that turn filter choices into a report name, a period field and selection
 * clauses. Three of them share FormRelatorioReparados, which builds the workshop, type, cargo and
 * size filters with a clause method for each; the PTI form stands directly on FormRelatorio. The
 * forms override hooks for checking, naming and the clauses before and after the depot. A clause
 * method returns text that begins with "and", defining any parameter it names, or returns nothing,
 * so results can simply be joined. The constructors of the four forms end with carrega(), once
 * their widgets exist.
 */
#include "reports/repair/frmRelReparados.h"

#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "reports/frame/Filtros.h"
#include "reports/stock/ParDependente.h"
#include "shell/Relatorio.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace qv {

namespace {

// What textoMascarado() gives for the base date box with nothing typed. Comparing with it tells an
// empty box from a partly typed one, so it has to match the mask set on rozDTPBase.
const QString kDataVazia = QStringLiteral("__/__/____");

QRadioButton* opcao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* o = new QRadioButton(texto, pai);
    o->setObjectName(QLatin1String(nome));
    return o;
}

// A group of options of which none is chosen at first and which the form can clear again.
QWidget* grupoOpcoes(QWidget* pai, const QString& titulo, std::initializer_list<QRadioButton*> opcoes)
{
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QHBoxLayout(g);
    for (QRadioButton* o : opcoes) {
        // Radio buttons exclude each other among siblings, so each group needs its own parent.
        // Were they all children of the form, choosing "Normal" would uncheck "Geral".
        o->setParent(g);
        l->addWidget(o);
    }
    return g;
}

// Qt refuses to uncheck the chosen button of an auto-exclusive group, so exclusion is lifted for
// the moment of the change and then put back; without that step the old choice would stay.
void desmarca(std::initializer_list<QRadioButton*> opcoes)
{
    for (QRadioButton* o : opcoes) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

QCheckBox* marca(QWidget* pai, const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QComboBox* listaFixa(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    // Adding items to an empty combo box selects the first one, so the index is put back to
    // "nothing chosen" after addItems, not before.
    c->setCurrentIndex(-1);
    return c;
}

QLineEdit* caixa(QWidget* pai, const char* nome)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMaximumWidth(110);
    return c;
}

// The payload class clause and its heading formula: both forms with "Testado para".
QString clausulaTestadoDoForm(report::ControleRelatorio& r, const QComboBox* cboTestado)
{
    // Does two things at once: sets the "Testado" heading and returns the clause. The heading is
    // set on every run, with a single blank when no class is chosen.
    const int i = cboTestado->currentIndex();
    const QString texto = textoTestado(i);
    r.defineValorFormula(QStringLiteral("Testado"), texto.isEmpty() ? QStringLiteral(" ") : texto);
    return clausulaTestado(i, QStringLiteral("{CONTAINER.CNTR_PAYLOAD}"));
}

}  // namespace

// --- shared filters ---------------------------------------------------------------------------------

FormRelatorioReparados::FormRelatorioReparados(const QString& nome, const QString& titulo, bool oficinasAtivas, QWidget* pai)
    : FormRelatorio(pai)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    txtCodOfic = caixa(this, "txtCodOfic");
    cboOfic = new ComboNome(this);
    cboOfic->setObjectName(QStringLiteral("cboOfic"));
    // With oficinasAtivas the pair is limited to workshops whose OFIC_COMPLETED is null; the
    // report by workshop passes false and gets no such condition.
    oficina_ = new ParCodigoNome(txtCodOfic, cboOfic,
                                 {QStringLiteral("OFICINAS"), QStringLiteral("OFIC_CODE"), QStringLiteral("OFIC_NOME"), QStringLiteral("OFIC_ID"),
                                  oficinasAtivas ? QStringLiteral("OFIC_COMPLETED is null") : QString()});
    linhaFiltro(QStringLiteral("Oficina"), txtCodOfic, cboOfic);
    txtTpCntr = caixa(this, "txtTpCntr");
    cboTpCntr = new ComboNome(this);
    cboTpCntr->setObjectName(QStringLiteral("cboTpCntr"));
    tipo_ = new ParCodigoNome(txtTpCntr, cboTpCntr,
                              {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID")});
    linhaFiltro(QStringLiteral("Tipo de Container"), txtTpCntr, cboTpCntr);
    txtCodCarga = caixa(this, "txtCodCarga");
    cboTipoCarga = new ComboComRequisito(this);
    cboTipoCarga->setObjectName(QStringLiteral("cboTipoCarga"));
    linhaFiltro(QStringLiteral("Tipo Carga"), txtCodCarga, cboTipoCarga);
    // The cargo pair gets a function instead of a fixed list, because the selected lines can
    // change after the form is built.
    carga_ = parCargaDasLinhas(txtCodCarga, cboTipoCarga, [this] { return idsLinhasSelecionadas(); });
    // The blank first entry lets the user go back to "no size" after picking one;
    // clausulaTamanho() treats it like an untouched box.
    cboTamanho = listaFixa(this, "cboTamanho", {QString(), QStringLiteral("20"), QStringLiteral("40")});
    linhaFiltro(QStringLiteral("Tamanho"), cboTamanho);
    cboTipoCont = listaFixa(this, "cboTipoCont", itensTipoCont());
    linhaFiltro(QStringLiteral("Tipo Cont."), cboTipoCont);
}

// Puts one filter on the next free row of the grid: label in column 0, first widget in column 1,
// second across columns 2 and 3. A lone widget takes columns 1 to 3. linhaFiltro_ counts the rows
// on from the base constructor, so filters added by a derived form follow the shared ones in call
// order.
void FormRelatorioReparados::linhaFiltro(const QString& texto, QWidget* a, QWidget* b)
{
    areaFiltros()->addWidget(rotulo(texto, a), linhaFiltro_, 0);
    if (b) {
        areaFiltros()->addWidget(a, linhaFiltro_, 1);
        areaFiltros()->addWidget(b, linhaFiltro_, 2, 1, 2);
    } else {
        areaFiltros()->addWidget(a, linhaFiltro_, 1, 1, 3);
    }
    ++linhaFiltro_;
}

// Resets the shared filters after the frame's own. The derived forms call this first and then deal
// with the controls or dates that are theirs.
void FormRelatorioReparados::limpa()
{
    FormRelatorio::limpa();
    parDeposito()->limpa();
    oficina_->limpa();
    tipo_->limpa();
    carga_->limpa();
    cboTamanho->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(-1);
}

// Checks the depot before the frame's own conditions, so a missing depot gives just this message.
// The text is a parameter because the forms word it differently.
bool FormRelatorioReparados::confereDepositoELinhas(const QString& semDeposito)
{
    if (!parDeposito()->temEscolha()) {
        aviso(semDeposito);
        return false;
    }
    return FormRelatorio::confere();
}

// Defines the parameter only together with the clause that reads it. With nothing chosen, neither
// exists and every type stays in.
QString FormRelatorioReparados::clausulaTipo(report::ControleRelatorio& r) const
{
    if (!tipo_->temEscolha())
        return {};
    r.defineParametro(QStringLiteral("IdTipo"), tipo_->id().toLongLong());
    return QStringLiteral(" AND {CNTR_TYPE.TYPE_ID}={?IdTipo}");
}

QString FormRelatorioReparados::clausulaCarga(report::ControleRelatorio& r) const
{
    if (!carga_->temEscolha())
        return {};
    r.defineParametro(QStringLiteral("IdCarga"), carga_->id().toLongLong());
    return QStringLiteral(" AND {CARGAS.CARG_ID}={?IdCarga}");
}

// Works from the shown text: "40" gives the clause with the number 40, while the blank entry and
// an index of -1 both read as empty and add nothing.
QString FormRelatorioReparados::clausulaTamanho(report::ControleRelatorio& r) const
{
    const QString t = cboTamanho->currentText().trimmed();
    if (t.isEmpty())
        return {};
    r.defineParametro(QStringLiteral("Tamanho"), qlonglong(t.toInt()));
    return QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}");
}

// Filters the unit's run by the workshop id; an unchosen workshop leaves all of them in.
QString FormRelatorioReparados::clausulaOficina(report::ControleRelatorio& r) const
{
    if (!oficina_->temEscolha())
        return {};
    r.defineParametro(QStringLiteral("IdOficina"), oficina_->id().toLongLong());
    return QStringLiteral(" AND {CNTR_RUN.OFIC_ID}={?IdOficina}");
}

// --- by workshop ------------------------------------------------------------------------------------

frmRelOficinas::frmRelOficinas(QWidget* pai)
    : FormRelatorioReparados(QStringLiteral("frmRelOficinas"), QStringLiteral("Relatório dos Containers Reparados/Oficinas"), false, pai)
{
    tituloArmadores(QStringLiteral("Armador"));
    excelForaDoQuadro();
    // Called here and not in the shared base, since during a base constructor virtual calls do not
    // yet reach the overrides of this class.
    carrega();
}

void frmRelOficinas::padroes()
{
    // Moves only the start of the period to today; the end is left as it was.
    dtpDtInicial->setDate(QDate::currentDate());
}

void frmRelOficinas::limpa()
{
    // The dates keep what the user chose.
    const QDate ini = dtpDtInicial->date(), fim = dtpDtFinal->date();
    // This resets the dates too, so they are read before it and written back after it.
    FormRelatorioReparados::limpa();
    dtpDtInicial->setDate(ini);
    dtpDtFinal->setDate(fim);
}

bool frmRelOficinas::confere()
{
    return confereDepositoELinhas(QStringLiteral("Por favor selecione o Deposito !"));
}

// The leading "and" is needed because this text continues a condition already begun. Only
// estimates with ESMT_ULT_REV at 1 are taken, whatever the filters say.
QString frmRelOficinas::clausulasAntesDoDeposito(report::ControleRelatorio& r) const
{
    return QStringLiteral(" and {ESTIMATIVAS.ESMT_ULT_REV}=1 ") + clausulaTipo(r) + clausulaCarga(r);
}

// The clauses may stand in any order, since each brings its own "and" and they narrow the same
// selection.
QString frmRelOficinas::clausulasDepoisDoDeposito(report::ControleRelatorio& r) const
{
    return clausulaTamanho(r) + clausulaTipoCont(cboTipoCont->currentIndex()) + clausulaOficina(r);
}

// --- analytic ---------------------------------------------------------------------------------------

frmRelContRepAna::frmRelContRepAna(QWidget* pai)
    : FormRelatorioReparados(QStringLiteral("frmRelContRepAna"), QStringLiteral("Reparados (Analítico)"), true, pai)
{
    optNormal = opcao(this, "optNormal", QStringLiteral("Normal"));
    optISO = opcao(this, "optISO", QStringLiteral("ISO Code"));
    linhaFiltro(QStringLiteral("Codificação "), grupoOpcoes(this, QString(), {optNormal, optISO}));
    cboTestado = listaFixa(this, "cboTestado", itensTestado());
    linhaFiltro(QStringLiteral("Testado para"), cboTestado);
    chkAvaPesada = marca(this, "chkAvaPesada", QStringLiteral("Heavy Damage"));
    linhaFiltro(QString(), chkAvaPesada);
    tituloArmadores(QStringLiteral("Armador"));
    excelForaDoQuadro();
    carrega();
}

void frmRelContRepAna::padroes()
{
    dtpDtInicial->setDate(QDate::currentDate());
}

// After this neither coding option is chosen, so confere() refuses the next preview until the user
// picks one again.
void frmRelContRepAna::limpa()
{
    FormRelatorioReparados::limpa();
    desmarca({optNormal, optISO});
    chkAvaPesada->setChecked(false);
}

// Only the ISO option changes the layout. "No option chosen" would also give the plain name, which
// is why confere() asks for a choice.
QString frmRelContRepAna::nomeRelatorio() const
{
    return optISO->isChecked() ? QStringLiteral("RelReparados-Analitico-ISO") : QStringLiteral("RelReparados-Analitico");
}

// Asks for the coding first and only then for the depot and the lines; frmRelContRep asks for the
// depot first.
bool frmRelContRepAna::confere()
{
    if (!optNormal->isChecked() && !optISO->isChecked()) {
        aviso(QStringLiteral("Por favor selecione o tipo da Codificação !"));
        return false;
    }
    return confereDepositoELinhas(QStringLiteral("Por favor informar o Deposito !"));
}

QString frmRelContRepAna::clausulasAntesDoDeposito(report::ControleRelatorio& r) const
{
    return QStringLiteral(" and {ESTIMATIVAS.ESMT_ULT_REV}=1 ") + clausulaTipo(r) + clausulaCarga(r);
}

QString frmRelContRepAna::clausulasDepoisDoDeposito(report::ControleRelatorio& r) const
{
    // The first call also sets the "Testado" heading, so it has to stay even if its clause is
    // empty.
    QString s = clausulaTestadoDoForm(r, cboTestado) + clausulaOficina(r) + clausulaTamanho(r);
    if (chkAvaPesada->isChecked())
        s += QStringLiteral(" AND {CNTR_RUN.CRUN_HDAMAGE}=1 ");
    return s + clausulaTipoCont(cboTipoCont->currentIndex());
}

std::optional<QList<std::pair<QString, QVariant>>> frmRelContRepAna::valoresExcel(const QString& empresa) const
{
    // The workbook's payload class ends with one blank; no class is one blank.
    const QString testado = textoTestado(cboTestado->currentIndex());
    return QList<std::pair<QString, QVariant>>{
        {QStringLiteral("Empresa"), empresa},
        {QStringLiteral("DtInicial"), dtpDtInicial->date().toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("DtFinal"), dtpDtFinal->date().toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("Deposito"), cboDepot->currentText().toUpper().trimmed()},
        {QStringLiteral("Testado"), testado + QLatin1Char(' ')},
    };
}

// --- repaired ---------------------------------------------------------------------------------------

frmRelContRep::frmRelContRep(QWidget* pai)
    : FormRelatorioReparados(QStringLiteral("frmRelContRep"), QStringLiteral("Relatório dos Containers Reparados"), true, pai)
{
    optNormal = opcao(this, "optNormal", QStringLiteral("Normal"));
    optISO = opcao(this, "optISO", QStringLiteral("ISO Code"));
    linhaFiltro(QStringLiteral("Codificação "), grupoOpcoes(this, QString(), {optNormal, optISO}));
    cboTestado = listaFixa(this, "cboTestado", itensTestado());
    linhaFiltro(QStringLiteral("Testado para"), cboTestado);
    chkAvaPesada = marca(this, "chkAvaPesada", QStringLiteral("Heavy Damage"));
    linhaFiltro(QString(), chkAvaPesada);
    optInTerm = opcao(this, "optInTerm", QStringLiteral("Reparados "));
    optOutTerm = opcao(this, "optOutTerm", QStringLiteral("Reparado Saiu do Terminal"));
    optGeral = opcao(this, "optGeral", QStringLiteral("Geral"));
    linhaFiltro(QString(), grupoOpcoes(this, QStringLiteral("Tipo do Relatório"), {optInTerm, optOutTerm, optGeral}));
    optEstrutura = opcao(this, "optEstrutura", QStringLiteral("Estrutura"));
    optEstMaqEnergia = opcao(this, "optEstMaqEnergia", QStringLiteral("Estrutura/Maquinario(Energia)"));
    linhaFiltro(QString(), grupoOpcoes(this, QStringLiteral("Tipo de Reparo"), {optEstrutura, optEstMaqEnergia}));
    optCobNovo = opcao(this, "optCobNovo", QStringLiteral("Novo"));
    optCobNormal = opcao(this, "optCobNormal", QStringLiteral("Tradicional"));
    rozDTPBase = novaCaixa(this, QStringLiteral("rozDTPBase"));
    defineMascara(rozDTPBase, QStringLiteral("##/##/####"));
    // Built by hand rather than with grupoOpcoes(), because this box holds the base date next to
    // its two options. Setting the parent keeps the pair exclusive between themselves and apart
    // from the other groups.
    auto* cobranca = new QGroupBox(QStringLiteral("Tipo de Cobrança"), this);
    auto* lc = new QHBoxLayout(cobranca);
    optCobNovo->setParent(cobranca);
    optCobNormal->setParent(cobranca);
    lc->addWidget(optCobNovo);
    lc->addWidget(optCobNormal);
    lc->addWidget(rotulo(QStringLiteral("Data Base"), rozDTPBase));
    rozDTPBase->setParent(cobranca);
    lc->addWidget(rozDTPBase);
    linhaFiltro(QString(), cobranca);

    // The base date belongs to the new billing only: this option opens the box empty, the other
    // one empties and locks it. The signal is clicked, which setChecked() does not emit, so code
    // that changes the options has to set the box itself, as limpa() does.
    connect(optCobNovo, &QRadioButton::clicked, this, [this] {
        rozDTPBase->setEnabled(true);
        rozDTPBase->clear();
    });
    connect(optCobNormal, &QRadioButton::clicked, this, [this] {
        rozDTPBase->clear();
        rozDTPBase->setEnabled(false);
    });
    aoPerderFoco(rozDTPBase, [this](QWidget*) { verificaDataBase(); });
    tituloArmadores(QStringLiteral("Armador"));
    carrega();
}

std::optional<QList<std::pair<QString, QVariant>>> frmRelContRep::valoresExcel(const QString& empresa) const
{
    // The workbook names no line: its client title and name are empty whatever the preview shows.
    return QList<std::pair<QString, QVariant>>{
        {QStringLiteral("Empresa"), empresa},
        {QStringLiteral("DtInicial"), dtpDtInicial->date().toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("DtFinal"), dtpDtFinal->date().toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("Titulo_Cliente"), QString()},
        {QStringLiteral("Nome_Cliente"), QString()},
        {QStringLiteral("Deposito"), cboDepot->currentText().toUpper().trimmed()},
        {QStringLiteral("Testado"), textoTestado(cboTestado->currentIndex())},
    };
}

void frmRelContRep::padroes()
{
    dtpDtInicial->setDate(QDate::currentDate());
    rozDTPBase->setEnabled(true);
}

// Runs each time the base date box loses the focus. An untouched box passes, so the user can leave
// it empty; "12/1_/____" and "31/02/2023" are both refused and the focus goes back to the box.
void frmRelContRep::verificaDataBase()
{
    // Whatever control takes the focus, "&Sair" included.
    const QString d = textoMascarado(rozDTPBase);
    if (d != kDataVazia && !QDate::fromString(d, QStringLiteral("dd/MM/yyyy")).isValid()) {
        aviso(QStringLiteral("Data Invalida !"));
        rozDTPBase->setFocus(Qt::OtherFocusReason);
    }
}

void frmRelContRep::limpa()
{
    // The report type and the payload class keep their choice.
    FormRelatorioReparados::limpa();
    // Unchecking from code does not fire the clicked handlers, so the base date box is emptied and
    // locked explicitly below.
    desmarca({optNormal, optISO, optCobNovo, optCobNormal, optEstrutura, optEstMaqEnergia});
    chkAvaPesada->setChecked(false);
    rozDTPBase->clear();
    rozDTPBase->setEnabled(false);
}

// Two choices select one of four layouts: ISO coding adds "IsoCode", structure with machinery adds
// "Ger". Both together give "RelReparados-IsoCode-Out-Ger". The terminal choice does not change
// the name; it acts through the period field and the clauses.
QString frmRelContRep::nomeRelatorio() const
{
    const bool iso = optISO->isChecked();
    if (optEstMaqEnergia->isChecked())
        return iso ? QStringLiteral("RelReparados-IsoCode-Out-Ger") : QStringLiteral("RelReparados-Out-Ger");
    return iso ? QStringLiteral("RelReparados-IsoCode-Out") : QStringLiteral("RelReparados-Out");
}

// Stops at the first missing choice, so the user sees one message at a time. It checks the depot
// and the lines itself and does not call the frame's confere().
bool frmRelContRep::confere()
{
    if (!parDeposito()->temEscolha()) {
        aviso(QStringLiteral("Por favor informar o Deposito !"));
        return false;
    }
    if (!optNormal->isChecked() && !optISO->isChecked()) {
        aviso(QStringLiteral("Por favor selecione o tipo de Codigicação !"));
        return false;
    }
    if (!optInTerm->isChecked() && !optOutTerm->isChecked() && !optGeral->isChecked()) {
        aviso(QStringLiteral("Por favor selecione tipo do relatório !"));
        return false;
    }
    if (!optCobNovo->isChecked() && !optCobNormal->isChecked()) {
        aviso(QStringLiteral("Por favor informe o tipo de Cobrança !"));
        return false;
    }
    // Looks only for an empty box. A partly typed date gets past this point and is judged at the
    // end, where it matters to the request.
    if (optCobNovo->isChecked() && textoMascarado(rozDTPBase) == kDataVazia) {
        aviso(QStringLiteral("Por favor a data Base !"));
        return false;
    }
    if (!optEstrutura->isChecked() && !optEstMaqEnergia->isChecked()) {
        aviso(QStringLiteral("Por favor informe o tipo de Reparo !"));
        return false;
    }
    if (idsLinhasSelecionadas().isEmpty()) {
        aviso(QStringLiteral("Por favor informe o cliente !"));
        return false;
    }
    // The base date is read only where it bounds the request; a partly typed one would bound it by
    // nothing and give an empty report, so it is refused as the box refuses it.
    if (optOutTerm->isChecked() && optCobNovo->isChecked() && mscSelecionada()
        && !QDate::fromString(textoMascarado(rozDTPBase), QStringLiteral("dd/MM/yyyy")).isValid()) {
        aviso(QStringLiteral("Data Invalida !"));
        rozDTPBase->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Units that left the terminal are dated by their exit; the other two report types go by
// CRUN_OFIC_EST_OUT.
QString frmRelContRep::campoPeriodo() const
{
    return optOutTerm->isChecked() ? QStringLiteral("{CNTR_RUN.DATA_OUT}") : QStringLiteral("{CNTR_RUN.CRUN_OFIC_EST_OUT}");
}

// Looks through the selected rows of the list, whose text is split by '|'. In "7| ABC |Some line"
// the field compared is number 1, "ABC" once trimmed; the match is exact and case-sensitive.
bool frmRelContRep::mscSelecionada() const
{
    for (int i = 0; i < lstProcessos->count(); ++i) {
        const QListWidgetItem* item = lstProcessos->item(i);
        if (item->isSelected() && item->text().section(QLatin1Char('|'), 1, 1).trimmed() == QLatin1String("MSC"))
            return true;
    }
    return false;
}

QString frmRelContRep::clausulasAntesDoDeposito(report::ControleRelatorio& r) const
{
    QString s = QStringLiteral(" and {ESTIMATIVAS.ESMT_ULT_REV}=1 ");
    // optGeral has no branch: it sets no condition on CRUN_COMPLETED, so units still in the
    // terminal and units gone both stay in.
    if (optInTerm->isChecked()) {
        s += QStringLiteral(" AND {CNTR_RUN.CRUN_COMPLETED}='F'");
    } else if (optOutTerm->isChecked()) {
        s += QStringLiteral(" and {CNTR_RUN.CRUN_DT_VISTORIA} > Date(2005,10,1)  AND {CNTR_RUN.CRUN_COMPLETED}='T'");
        // With the MSC line among the chosen ones, the new billing bounds the whole request by the
        // base date: every chosen line's units must have left the workshop after it.
        if (mscSelecionada() && optCobNovo->isChecked()) {
            s += QStringLiteral(" and {CNTR_RUN.CRUN_OFIC_EST_OUT} > {?DataBase}");
            // confere() tests the date under these same three conditions: units gone, new billing,
            // mscSelecionada(). Keep the two in step, or an invalid date could reach the report.
            r.defineParametro(QStringLiteral("DataBase"), QDate::fromString(textoMascarado(rozDTPBase), QStringLiteral("dd/MM/yyyy")));
        }
    }
    const QVariantList linhas = idsLinhasSelecionadas();
    // The client heading makes sense for a single line only and is not set for several. Section 2
    // runs to the end of the text, so a name that itself holds '|' is kept whole: "7|ABC|X|Y"
    // gives "X|Y".
    if (linhas.size() == 1)
        r.defineValorFormula(QStringLiteral("NOME_CLIENTE"), lstProcessos->selectedItems().value(0)->text().section(QLatin1Char('|'), 2).trimmed());
    return s + clausulaTipo(r) + clausulaCarga(r);
}

QString frmRelContRep::clausulasDepoisDoDeposito(report::ControleRelatorio& r) const
{
    // Sets the payload heading as a side effect, besides giving the first part of the text.
    QString s = clausulaTestadoDoForm(r, cboTestado) + clausulaOficina(r) + clausulaTamanho(r);
    if (chkAvaPesada->isChecked())
        s += QStringLiteral(" AND {CNTR_RUN.CRUN_HDAMAGE}=1 ");
    return s + clausulaTipoCont(cboTipoCont->currentIndex());
}

// --- PTI --------------------------------------------------------------------------------------------

frmRelPTI::frmRelPTI(QWidget* pai) : FormRelatorio(pai)
{
    setObjectName(QStringLiteral("frmRelPTI"));
    setWindowTitle(QStringLiteral("Relatório de PTI"));
    optInTerm = opcao(this, "optInTerm", QStringLiteral("PTI no Terminal "));
    optOutTerm = opcao(this, "optOutTerm", QStringLiteral("PTI Saiu do Terminal"));
    optGeral = opcao(this, "optGeral", QStringLiteral("PTI Geral"));
    // This form lacks the row counter of FormRelatorioReparados, so its rows 0 and 1 are numbered
    // by hand; a further filter needs the next free number.
    areaFiltros()->addWidget(grupoOpcoes(this, QStringLiteral("Tipo do Relatório"), {optInTerm, optOutTerm, optGeral}), 0, 0, 1, 4);
    chkRMK = marca(this, "chkRMK", QStringLiteral("Remarks / unidades Reefers"));
    areaFiltros()->addWidget(chkRMK, 1, 0, 1, 4);
    tituloArmadores(QStringLiteral("Armador"));
    excelForaDoQuadro();
    // The frame's load opens the period yesterday.
    carrega();
}

void frmRelPTI::limpa()
{
    FormRelatorio::limpa();
    desmarca({optInTerm, optOutTerm, optGeral});
    parDeposito()->limpa();
    chkRMK->setChecked(false);
}

// The remarks box picks the layout here and the matching condition in clausulasDepoisDoDeposito();
// the two belong together.
QString frmRelPTI::nomeRelatorio() const
{
    return chkRMK->isChecked() ? QStringLiteral("RelPTIRMK") : QStringLiteral("RelPTI");
}

bool frmRelPTI::confere()
{
    if (!parDeposito()->temEscolha()) {
        aviso(QStringLiteral("Por favor informe o Deposito !"));
        return false;
    }
    return FormRelatorio::confere();
}

// All three report types use the same date field. With none chosen the name is empty, and
// confere() does not demand a type, so the caller can receive that empty name.
QString frmRelPTI::campoPeriodo() const
{
    if (optInTerm->isChecked() || optOutTerm->isChecked() || optGeral->isChecked())
        return QStringLiteral("{CNTR_RUN.CRUN_DATA_PTI}");
    return {};
}

// Keeps to types with TYPE_TIPO 'R' in every case, then separates units in the terminal ('F') from
// units gone ('T'). "PTI Geral" adds nothing more. No parameter is defined because the values are
// fixed in the text.
QString frmRelPTI::clausulasAntesDoDeposito(report::ControleRelatorio&) const
{
    QString s = QStringLiteral(" AND {CNTR_TYPE.TYPE_TIPO} = 'R'");
    if (optInTerm->isChecked())
        s += QStringLiteral(" AND {CNTR_RUN.CRUN_COMPLETED}='F' ");
    else if (optOutTerm->isChecked())
        s += QStringLiteral(" AND {CNTR_RUN.CRUN_COMPLETED}='T' ");
    return s;
}

// With the remarks layout, units that have no CRUN_PTI_RMK are left out.
QString frmRelPTI::clausulasDepoisDoDeposito(report::ControleRelatorio&) const
{
    return chkRMK->isChecked() ? QStringLiteral(" AND not IsNull ({CNTR_RUN.CRUN_PTI_RMK}) ") : QString();
}

// Hands over the company and the period only, both dates without a time; the chosen report type is
// not among the values.
std::optional<QList<std::pair<QString, QVariant>>> frmRelPTI::valoresExcel(const QString& empresa) const
{
    return QList<std::pair<QString, QVariant>>{
        {QStringLiteral("Empresa"), empresa},
        {QStringLiteral("DtInicial"), dtpDtInicial->date().toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("DtFinal"), dtpDtFinal->date().toString(QStringLiteral("dd/MM/yyyy"))},
    };
}

}  // namespace qv
