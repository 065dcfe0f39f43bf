// The inventory reports and the day's stock board report, opened from their menu items on a seeded
// depot: the shared filter panel, the selection each form builds (fixed text naming parameter fields,
// the values typed beside it), and every report file run to the preview (its PDF read back) and to a
// workbook (read back), with the rows its selection names.

#include "EstoqueDeTeste.h"

#include "platform/workbook/LeituraPlanilha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// Matches a whole container number: four capitals followed by seven digits, with a word boundary
// on both sides. "MSCU0000101" is found inside a longer line of text, while a run of eight digits
// or a letter glued to the end is no match.
const QRegularExpression kNumero(QStringLiteral("\\b[A-Z]{4}\\d{7}\\b"));

// Keeps the numbers in the order of the text and keeps repeats, so a container printed twice shows
// up twice and a comparison with the expected list fails.
QStringList numeros(const QString& texto)
{
    QStringList r;
    auto it = kNumero.globalMatch(texto);
    while (it.hasNext())
        r.append(it.next().captured());
    return r;
}

// Sorts its own copy and leaves the caller's list as it was. It serves where the set of containers
// matters and the order does not; repeats survive the sort, so a doubled row is still noticed.
QStringList ordenados(QStringList l)
{
    l.sort();
    return l;
}

// Fixture for the inventory forms on top of the seeded stock. A test sets the controls of a form,
// runs it with roda or a plain click, then compares what came out with the selection, parameters
// and formulas held by the shared report control.
class Inventario : public TesteEstoque {
protected:
    // What one call of roda collected. When a step fails, the fields filled up to then are kept
    // and the rest stay empty, so later expectations of the test fail as well instead of reading
    // results of an earlier run.
    struct Saidas {
        QString pdf;               // the preview's PDF as text
        QStringList previa;        // container numbers in the PDF, in order
        QList<QVariantList> planilha;
        QStringList exportados;    // container numbers in the workbook, in order
        QString arquivo;           // the report file the run used
        QString titulo;
    };

    // Runs the form's report to the preview, then with "Gerar relatório para Excel" to a workbook.
    Saidas roda(QWidget* f)
    {
        Saidas s;
        // Both counts are taken before the first click, because windows and workbooks of earlier
        // runs in the same test are still in the lists. Success is measured as growth by one, not
        // as a total.
        const qsizetype janelasAntes = janelas.size(), abertosAntes = abertos.size();
        clica(f, QStringLiteral("cmdVisualizar"));
        // ADD_FAILURE with a return stands in for ASSERT, which cannot be used in a function that
        // returns a value. The prompts are added to the failure because a refused run tells its
        // reason there.
        if (janelas.size() != janelasAntes + 1) {
            ADD_FAILURE() << "sem prévia: " << prompts.textos().join(QLatin1Char('\n')).toStdString();
            return s;
        }
        s.pdf = ultimaPrevia();
        s.previa = numeros(s.pdf);
        // File and title are read between the two clicks, so they describe the preview run; the
        // export below goes through the same shared control.
        s.arquivo = report::CSTRELATORIO().arquivo();
        s.titulo = janelas.last()->windowTitle();
        auto* excel = acha<QCheckBox>(f, QStringLiteral("chkExcel"));
        // The box is ticked for the second click alone and unticked right after, so that a later
        // click on cmdVisualizar by the calling test gives a preview again.
        excel->setChecked(true);
        clica(f, QStringLiteral("cmdVisualizar"));
        excel->setChecked(false);
        // Still one more than at the start: the window of the first click, and none added by the
        // export.
        EXPECT_EQ(janelas.size(), janelasAntes + 1) << "a exportação não abre prévia";
        // Checked after both clicks, so this also fails when the preview run opens a workbook: the
        // list would then have grown by two.
        if (abertos.size() != abertosAntes + 1) {
            ADD_FAILURE() << "sem planilha: " << prompts.textos().join(QLatin1Char('\n')).toStdString();
            return s;
        }
        s.planilha = planilha::leiaPrimeiraFolha(abertos.last());
        // Cells are walked row by row and from left to right, which gives exportados the reading
        // order of the sheet and makes it comparable with previa without sorting. A number inside
        // a longer cell text counts too.
        for (const QVariantList& l : s.planilha)
            for (const QVariant& v : l)
                s.exportados += numeros(v.toString());
        return s;
    }

    // Returns the full text of the rows in list order, padding and separators included, so the
    // expectations also pin the column layout.
    QStringList itens(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r.append(l->item(i)->text());
        return r;
    }

    // Selects the rows whose code is in codigos and deselects the others. A row reads " 006 |OK
    // |Disponivel": the section between the first and second bar is "OK    ", trimmed to "OK". A
    // code that the list lacks is passed over silently, so the expected result has to reveal it.
    void marcaStatus(QWidget* f, const char* lista, const QStringList& codigos)
    {
        auto* l = acha<QListWidget>(f, QLatin1String(lista));
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(codigos.contains(l->item(i)->text().section(QLatin1Char('|'), 1, 1).trimmed()));
    }

    // The list of shipping lines; its rows carry the line's number, code and name.
    QListWidget* linhas(QWidget* f) { return acha<QListWidget>(f, QStringLiteral("lstProcessos")); }
};

// Covers the filter panel on the tested units form: what it shows when opened, the cargo pair that
// depends on the marked lines, the two buttons that mark and clear, and the order of the messages
// when something is missing.
TEST_P(Inventario, PanelLoadsItsListsAndClears)
{
    QWidget* f = peloMenu(QStringLiteral("mnuRelInventTestado"), QStringLiteral("frmRelInvent_Testado"));
    ASSERT_NE(f, nullptr);
    // This form opens on yesterday, although its clear button puts today in the same box, as
    // checked further down.
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), hoje.addDays(-1));
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lbldtpDtInicial"))->text(), QStringLiteral("Data Ref"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboDepot"))->currentText(), QStringLiteral("SANTOS"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    auto* abas = acha<QTabWidget>(f, QStringLiteral("SSTab1"));
    ASSERT_EQ(abas->count(), 3);
    EXPECT_EQ(abas->tabText(0), QStringLiteral("Armador"));
    EXPECT_EQ(abas->tabText(1), QStringLiteral("Status Estrutura"));
    EXPECT_EQ(abas->tabText(2), QStringLiteral("Status Maquinário"));
    // The lines the reports show; the structure and machinery statuses that some unit in stock has.
    EXPECT_EQ(itens(linhas(f)), (QStringList{QStringLiteral(" 003 |MSC   |MEDITERRANEAN"), QStringLiteral(" 017 |MAERS |MAERSK"),
                                             QStringLiteral(" 040 |ZIM   |ZIM D'ORO")}));
    // Rows come ordered by description and not by number or code: 003, 002, 001, 006, 012 is the
    // alphabetical order of their last column. The lines above follow their number instead.
    EXPECT_EQ(itens(acha<QListWidget>(f, QStringLiteral("lstStatusEstrutura"))),
              (QStringList{QStringLiteral(" 003 |AR    |Aguardando Aut. Rep. Estrutura"), QStringLiteral(" 002 |WE    |Aguardando Estimativa"),
                           QStringLiteral(" 001 |WS    |Aguardando Vistoria"), QStringLiteral(" 006 |OK    |Disponivel"),
                           QStringLiteral(" 012 |RP    |RP")}));
    EXPECT_EQ(itens(acha<QListWidget>(f, QStringLiteral("lstStatusMaquinario"))),
              (QStringList{QStringLiteral(" 015 |AM    |Aguardando Aut. Rep. Maquinario"), QStringLiteral(" 014 |PO    |P.T.I. OK"),
                           QStringLiteral(" 013 |SP    |Sem P.T.I")}));
    // Index -1 means that nothing is chosen, which is different from the first entry: index 0 of
    // cboTestado already filters by weight.
    for (const char* lista : {"cboTipoCont", "cboTamanho", "cboTestado", "cboClass"})
        EXPECT_EQ(acha<QComboBox>(f, QLatin1String(lista))->currentIndex(), -1) << lista;

    // The cargo pair needs a marked line; then it lists the marked lines' cargo types, once per line.
    digita(f, QStringLiteral("txtCodCarga"), QStringLiteral("GER"));
    // Moving the focus away makes the form check the typed code. With no line marked it asks for
    // one and empties the box.
    foca(f, QStringLiteral("txtDepot"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o Armador !")});
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtCodCarga"))->text().isEmpty());
    prompts.limpa();
    auto* carga = acha<QComboBox>(f, QStringLiteral("cboTipoCarga"));
    // The cargo list depends on the marked lines at the moment it opens, so opening it without a
    // line brings the same message as the typed code.
    carga->showPopup();
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o Armador !")});
    prompts.limpa();
    // The ids 3 and 17 are the MSC and MAERS rows. The popup has to be opened again after marking,
    // as the first attempt was refused.
    marca(linhas(f), {3, 17});
    carga->showPopup();
    processa();
    QStringList cargas;
    for (int i = 0; i < carga->count(); ++i)
        cargas.append(carga->itemText(i));
    carga->hidePopup();
    // GERAL is expected twice, once for each of the two marked lines. The sorted copy hides the
    // order of the list but not the repeat.
    EXPECT_EQ(ordenados(cargas), (QStringList{QStringLiteral("ALIMENTO"), QStringLiteral("GERAL"), QStringLiteral("GERAL"), QStringLiteral("QUIMICO")}));

    // Sel.Todos marks every line and no status.
    clica(f, QStringLiteral("cmdSelec"));
    // Three is the whole list read above. The button must leave the status lists alone, since a
    // marked status would narrow the report.
    EXPECT_EQ(linhas(f)->selectedItems().size(), 3);
    EXPECT_TRUE(acha<QListWidget>(f, QStringLiteral("lstStatusEstrutura"))->selectedItems().isEmpty());

    // Limpar: today, no depot (its list emptied), nothing chosen or marked, the first tab.
    marcaStatus(f, "lstStatusEstrutura", {QStringLiteral("OK")});
    // Every control set here differs from its cleared state. Without that, the checks after
    // cmdLimpar would pass even if the button did nothing to them.
    acha<QCheckBox>(f, QStringLiteral("chkCA"))->setChecked(true);
    acha<QCheckBox>(f, QStringLiteral("chkOrderTara"))->setChecked(true);
    acha<QComboBox>(f, QStringLiteral("cboTestado"))->setCurrentIndex(1);
    abas->setCurrentIndex(2);
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), hoje);
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text().isEmpty());
    // The depot list itself must be empty, not merely without a current entry; typing a depot code
    // afterwards has to work from this state.
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboDepot"))->count(), 0);
    EXPECT_FALSE(acha<QCheckBox>(f, QStringLiteral("chkCA"))->isChecked());
    EXPECT_FALSE(acha<QCheckBox>(f, QStringLiteral("chkOrderTara"))->isChecked());
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTestado"))->currentIndex(), -1);
    EXPECT_TRUE(linhas(f)->selectedItems().isEmpty());
    EXPECT_TRUE(acha<QListWidget>(f, QStringLiteral("lstStatusEstrutura"))->selectedItems().isEmpty());
    EXPECT_EQ(abas->currentIndex(), 0);

    // Visualizar asks for the depot first, then for a line.
    prompts.limpa();
    // A line is marked so that the depot is the one thing missing. The second half turns this
    // round, with a depot and no line, so each message is tied to its own cause.
    marca(linhas(f), {3});
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informar o Deposito !")});
    prompts.limpa();
    digita(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ"));
    // The focus has to leave txtDepot for the typed code to be taken over before the click.
    foca(f, QStringLiteral("dtpDtInicial"));
    marca(linhas(f), {});
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o cliente !")});
    // Neither of the two refused clicks may have opened a preview.
    EXPECT_TRUE(janelas.isEmpty());
}

// Checks the form against the report control in three stages: both report files with the basic
// filters, then one filter at a time from a table, then the headings for cargo and line names.
TEST_P(Inventario, TestedUnitsReportNamesItsFiltersAsParameters)
{
    QWidget* f = peloMenu(QStringLiteral("mnuRelInventTestado"), QStringLiteral("frmRelInvent_Testado"));
    ASSERT_NE(f, nullptr);
    marca(linhas(f), {3});
    // A reference to the shared control, so selecao, parametro and valorFormula read through it
    // reflect the latest run, whether it was a preview or an export.
    report::ControleRelatorio& r = report::CSTRELATORIO();
    // The selection is compared character by character. The doubled spaces where the fragments
    // join and the mix of "and" with "AND" belong to the expected text, so tidying them here
    // breaks the test.
    const QString base = QStringLiteral("{V_FIFO_INSTRUCAO.DATA_IN}<= {?DataRef} AND {V_FIFO_INSTRUCAO.CRUN_COMPLETED}='F' "
                                        " AND ( isnull({V_FIFO_INSTRUCAO.ESMT_ULT_REV}) or {V_FIFO_INSTRUCAO.ESMT_ULT_REV}=1 ) "
                                        "  and {V_FIFO_INSTRUCAO.ARM_ID} in {?Linhas} ");
    // Kept apart from the base because some filters are placed before the depot clause and others
    // after it.
    const QString deposito = QStringLiteral(" AND {V_FIFO_INSTRUCAO.DEPOT_ID} = {?IdDeposito}");

    // Both report files, to the preview and to a workbook. Entered by yesterday and still in stock,
    // without an estimate or on a validated latest revision: 101, 102, 103 and 111 (no container).
    for (bool tara : {false, true}) {
        SCOPED_TRACE(tara);
        // Ordering by tare swaps the report file and nothing else: selection, parameters and set
        // of containers are expected to be the same in both passes.
        acha<QCheckBox>(f, QStringLiteral("chkOrderTara"))->setChecked(tara);
        const Saidas s = roda(f);
        // Only the tail of the path is compared, as the folder in front depends on where the
        // program runs.
        EXPECT_TRUE(s.arquivo.endsWith(tara ? QStringLiteral("Relatorios/RelInvent_StatusOrdem.rpt") : QStringLiteral("Relatorios/RelInvent_Status.rpt")))
            << s.arquivo.toStdString();
        EXPECT_EQ(s.titulo, QStringLiteral("Relatório de Inventário do Terminal Testados"));
        EXPECT_EQ(r.selecao(), base + deposito);
        EXPECT_EQ(ordenados(s.previa),
                  (QStringList{QStringLiteral("MSCU0000101"), QStringLiteral("MSCU0000102"), QStringLiteral("MSCU0000103"), QStringLiteral("MSCU0000111")}));
        // Unsorted on purpose: the workbook must list the containers in the order of the preview.
        EXPECT_EQ(s.exportados, s.previa);
        // The depot name with its apostrophe is among the texts, so a quoting mistake on its way
        // to the report shows here. fromUtf8 is needed because of the accented letters.
        for (const char* t : {"DEPOT D'AVILA SANTOS", "Depósito: SANTOS", "Armador: MEDITERRANEAN", "Status: OK - Disponivel",
                              "Status: AR - Aguardando Aut. Rep. Estrutura"})
            EXPECT_TRUE(s.pdf.contains(QString::fromUtf8(t))) << t;
        EXPECT_TRUE(s.pdf.contains(QStringLiteral("Data Ref: ") + hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))));
        EXPECT_EQ(s.planilha.value(0).value(0).toString(), QStringLiteral("DEPOT D'AVILA SANTOS"));
    }
    // Changing the box runs nothing. The parameters and formulas below are those of the last
    // export in the loop, made with the box ticked.
    acha<QCheckBox>(f, QStringLiteral("chkOrderTara"))->setChecked(false);
    // The lines travel as a list even when a single one is marked, because the selection tests
    // them with "in".
    EXPECT_EQ(r.parametro(QStringLiteral("Linhas")), QVariant(QVariantList{qlonglong(3)}));
    EXPECT_EQ(r.parametro(QStringLiteral("DataRef")), QVariant(hoje.addDays(-1)));
    EXPECT_EQ(r.parametro(QStringLiteral("IdDeposito")), QVariant(qlonglong(1)));
    EXPECT_EQ(r.valorFormula(QStringLiteral("NOME_CLIENTE")), QVariant(QStringLiteral("MEDITERRANEAN")));
    // An unused filter is handed over as one blank and not as an empty text. The line name behaves
    // differently: it is empty when several lines are marked.
    EXPECT_EQ(r.valorFormula(QStringLiteral("Testado")), QVariant(QStringLiteral(" ")));
    EXPECT_EQ(r.valorFormula(QStringLiteral("TpCarga")), QVariant(QStringLiteral(" ")));
    EXPECT_EQ(r.valorFormula(QStringLiteral("Deposito")), QVariant(QStringLiteral("SANTOS")));
    EXPECT_EQ(r.valorFormula(QStringLiteral("DtInicial")), QVariant(hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))));

    // Each filter narrows the same run; the values of the controls travel as parameters.
    struct Caso {
        // One filter per row. prepara sets the control, clausulas is added to base to give the
        // whole expected selection, containers is in sorted order, and an empty testado stands for
        // the single blank expected in the formula.
        const char* nome;
        std::function<void()> prepara;
        QString clausulas;   // what follows the line clause
        QStringList containers;
        QString testado;
    };
    auto combo = [f](const char* nome) { return acha<QComboBox>(f, QLatin1String(nome)); };
    // Size, CA, both statuses and cargo put their clause before the depot; tested weight,
    // container type and class put it after. The weight rows place the units: 101 lies from 24000
    // to below 30000, 102 from 30000 to below 32000, and 103 from 32000 to below 34000. 111 passes
    // none of the bounds.
    const Caso casos[] = {
        {"24 t", [&] { combo("cboTestado")->setCurrentIndex(0); },
         deposito + QStringLiteral(" AND {V_FIFO_INSTRUCAO.CNTR_PAYLOAD} >= 24000 AND {V_FIFO_INSTRUCAO.CNTR_PAYLOAD} < 30000 "),
         {QStringLiteral("MSCU0000101")}, QStringLiteral("TESTED FOR 24 TONS")},
        {"30 t sem limite", [&] { combo("cboTestado")->setCurrentIndex(1); }, deposito + QStringLiteral(" AND {V_FIFO_INSTRUCAO.CNTR_PAYLOAD} >= 30000"),
         {QStringLiteral("MSCU0000102"), QStringLiteral("MSCU0000103")}, QStringLiteral("TESTED FOR 30 TONS")},
        {"32 t", [&] { combo("cboTestado")->setCurrentIndex(2); }, deposito + QStringLiteral(" AND {V_FIFO_INSTRUCAO.CNTR_PAYLOAD} >= 32000"),
         {QStringLiteral("MSCU0000103")}, QStringLiteral("TESTED FOR 32 TONS")},
        {"34 t", [&] { combo("cboTestado")->setCurrentIndex(3); }, deposito + QStringLiteral(" AND {V_FIFO_INSTRUCAO.CNTR_PAYLOAD} >= 34000"), {},
         QStringLiteral("TESTED FOR 34 TONS")},
        {"tamanho", [&] { combo("cboTamanho")->setCurrentIndex(2); }, QStringLiteral(" AND {V_FIFO_INSTRUCAO.TYPE_TAM} = {?Tamanho}") + deposito,
         {QStringLiteral("MSCU0000102"), QStringLiteral("MSCU0000103")}, {}},
        {"CA", [&] { acha<QCheckBox>(f, QStringLiteral("chkCA"))->setChecked(true); },
         QStringLiteral(" AND {V_FIFO_INSTRUCAO.CNTR_CA}='T' ") + deposito, {QStringLiteral("MSCU0000102"), QStringLiteral("MSCU0000103")}, {}},
        {"estrutura", [&] { marcaStatus(f, "lstStatusEstrutura", {QStringLiteral("OK"), QStringLiteral("WE")}); },
         QStringLiteral(" and {V_FIFO_INSTRUCAO.CRUN_STATUS} in {?StatusEstrutura} ") + deposito,
         {QStringLiteral("MSCU0000101"), QStringLiteral("MSCU0000103"), QStringLiteral("MSCU0000111")}, {}},
        // A marked status whose row is gone since the list was filled still restricts: to nothing.
        {"estrutura sem cadastro",
         [&] {
             // The row is found by its text and then gets a new id under Qt::UserRole, so it stays
             // selected but matches no unit. Nothing in this test puts the old id back, so a case
             // that marks WE belongs before this one, as "estrutura" is.
             marcaStatus(f, "lstStatusEstrutura", {QStringLiteral("WE")});
             for (QListWidgetItem* i : acha<QListWidget>(f, QStringLiteral("lstStatusEstrutura"))->selectedItems())
                 i->setData(Qt::UserRole, qlonglong(999999));
         },
         QStringLiteral(" and {V_FIFO_INSTRUCAO.CRUN_STATUS} in {?StatusEstrutura} ") + deposito, {}, {}},
        {"maquinario", [&] { marcaStatus(f, "lstStatusMaquinario", {QStringLiteral("AM")}); },
         QStringLiteral(" and {V_FIFO_INSTRUCAO.CRUN_STATUS_MAQ} in {?StatusMaquinario} ") + deposito, {QStringLiteral("MSCU0000102")}, {}},
        {"reefer", [&] { combo("cboTipoCont")->setCurrentIndex(1); }, deposito + QStringLiteral(" AND {V_FIFO_INSTRUCAO.TYPE_TIPO} ='R' "),
         {QStringLiteral("MSCU0000102"), QStringLiteral("MSCU0000103")}, {}},
        {"todos", [&] { combo("cboTipoCont")->setCurrentIndex(0); }, deposito,
         {QStringLiteral("MSCU0000101"), QStringLiteral("MSCU0000102"), QStringLiteral("MSCU0000103"), QStringLiteral("MSCU0000111")}, {}},
        {"classe", [&] { combo("cboClass")->setCurrentIndex(1); }, deposito + QStringLiteral(" and {V_FIFO_INSTRUCAO.TIPO_AVAR}={?Classe} "),
         {QStringLiteral("MSCU0000103")}, {}},
        {"classe digitada", [&] { combo("cboClass")->setEditText(QStringLiteral("DM1")); }, deposito,
         {QStringLiteral("MSCU0000101"), QStringLiteral("MSCU0000102"), QStringLiteral("MSCU0000103"), QStringLiteral("MSCU0000111")}, {}},
        {"carga",
         [&] {
             // The code is taken over when the focus moves on, as with the depot; without that
             // step no cargo clause would be built.
             digita(f, QStringLiteral("txtCodCarga"), QStringLiteral("ALI"));
             foca(f, QStringLiteral("txtDepot"));
         },
         QStringLiteral(" AND {V_FIFO_INSTRUCAO.CARG_ID} = {?IdCarga}") + deposito, {QStringLiteral("MSCU0000103")}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clearing removes the filter of the previous case but also the depot, the marked line and
        // yesterday's date. These are set again before prepara runs, so each case starts from the
        // same basic filters.
        clica(f, QStringLiteral("cmdLimpar"));
        digita(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ"));
        foca(f, QStringLiteral("dtpDtInicial"));
        // Back to yesterday: with the date that cmdLimpar leaves, unit 104, which came in today,
        // could enter the results.
        acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->setDate(hoje.addDays(-1));
        marca(linhas(f), {3});
        c.prepara();
        prompts.limpa();
        clica(f, QStringLiteral("cmdVisualizar"));
        // Equality instead of a search for the clause, so a filter left over from another case or
        // a clause in another position is noticed.
        EXPECT_EQ(r.selecao(), base + c.clausulas);
        // An empty expected list still needs a preview to read: a filter that matches nothing
        // gives a report without containers, not a refusal.
        EXPECT_EQ(ordenados(numeros(ultimaPrevia())), c.containers);
        EXPECT_EQ(r.valorFormula(QStringLiteral("Testado")), QVariant(c.testado.isEmpty() ? QStringLiteral(" ") : c.testado));
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    }
    // Relies on "carga" being the last row of the table, since the control keeps the state of the
    // latest run. A case added after it would break this check and the next block.
    EXPECT_EQ(r.parametro(QStringLiteral("IdCarga")), QVariant(qlonglong(12)));
    EXPECT_EQ(r.valorFormula(QStringLiteral("TpCarga")), QVariant(QStringLiteral("- ALIMENTO")));
    // The preview's heading reads "- ALIMENTO", the workbook's the bare name.
    {
        // The form still holds the filters of the cargo case, so this repeats that case and adds
        // its workbook.
        const Saidas s = roda(f);
        EXPECT_TRUE(s.pdf.contains(QStringLiteral("Tipo de Carga: - ALIMENTO"))) << s.pdf.toStdString();
        QStringList celulas;
        for (const QVariantList& l : s.planilha)
            for (const QVariant& v : l)
                celulas.append(v.toString());
        // The list is searched for a cell with exactly this text. "Tipo de Carga: - ALIMENTO"
        // would therefore not pass for the workbook.
        EXPECT_TRUE(celulas.contains(QStringLiteral("Tipo de Carga: ALIMENTO"))) << celulas.join(QLatin1Char('|')).toStdString();
    }
    // A cargo name typed without a pick narrows nothing, but the workbook's heading carries it.
    {
        clica(f, QStringLiteral("cmdLimpar"));
        digita(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ"));
        foca(f, QStringLiteral("dtpDtInicial"));
        marca(linhas(f), {3});
        // setEditText changes the text without choosing an entry, so there is no cargo id to
        // filter by. The surrounding blanks check that the heading is trimmed: " FRIO " becomes
        // "FRIO".
        acha<QComboBox>(f, QStringLiteral("cboTipoCarga"))->setEditText(QStringLiteral(" FRIO "));
        const Saidas s = roda(f);
        EXPECT_EQ(r.valorFormula(QStringLiteral("TpCarga")), QVariant(QStringLiteral(" ")));
        QStringList celulas;
        for (const QVariantList& l : s.planilha)
            for (const QVariant& v : l)
                celulas.append(v.toString());
        EXPECT_TRUE(celulas.contains(QStringLiteral("Tipo de Carga: FRIO"))) << celulas.join(QLatin1Char('|')).toStdString();
    }

    // Two lines: no line name. A name with an apostrophe reaches the report whole.
    clica(f, QStringLiteral("cmdLimpar"));
    digita(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ"));
    foca(f, QStringLiteral("dtpDtInicial"));
    marca(linhas(f), {3, 40});
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_EQ(r.valorFormula(QStringLiteral("NOME_CLIENTE")), QVariant(QString()));
    EXPECT_EQ(r.parametro(QStringLiteral("Linhas")), QVariant(QVariantList{qlonglong(3), qlonglong(40)}));
    EXPECT_TRUE(numeros(ultimaPrevia()).contains(QStringLiteral("ZIMU0000109")));
    marca(linhas(f), {40});
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_EQ(r.valorFormula(QStringLiteral("NOME_CLIENTE")), QVariant(QStringLiteral("ZIM D'ORO")));
    EXPECT_TRUE(ultimaPrevia().contains(QStringLiteral("Armador: ZIM D'ORO")));
}

// Covers the form that groups by line code. It opens on today, so the units of the day belong to
// its result, unlike the tested units form.
TEST_P(Inventario, ByLineCodeReportRunsBothFilesFromToday)
{
    QWidget* f = peloMenu(QStringLiteral("mnuRelInventSigla"), QStringLiteral("frmRelInvent_Sigla"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), hoje);
    marca(linhas(f), {3, 17});
    // Index 1 is the 30 ton entry. On this form it sets a lower bound alone, so 103, which also
    // passes 32000, is listed.
    acha<QComboBox>(f, QStringLiteral("cboTestado"))->setCurrentIndex(1);
    report::ControleRelatorio& r = report::CSTRELATORIO();
    for (bool tara : {false, true}) {
        SCOPED_TRACE(tara);
        acha<QCheckBox>(f, QStringLiteral("chkOrderTara"))->setChecked(tara);
        const Saidas s = roda(f);
        EXPECT_TRUE(s.arquivo.endsWith(tara ? QStringLiteral("Relatorios/RelInvent_SiglaOrderm.rpt") : QStringLiteral("Relatorios/RelInvent_Sigla.rpt")));
        EXPECT_EQ(s.titulo, QStringLiteral("Relatório de Inventário do Terminal por Sigla"));
        // Nearly the text of the tested units form, but the line clause opens with "AND" in
        // capitals. The two forms build their own texts, so one expectation cannot serve both.
        EXPECT_EQ(r.selecao(), QStringLiteral("{V_FIFO_INSTRUCAO.DATA_IN}<= {?DataRef} AND {V_FIFO_INSTRUCAO.CRUN_COMPLETED}='F' "
                                              " AND ( isnull({V_FIFO_INSTRUCAO.ESMT_ULT_REV}) or {V_FIFO_INSTRUCAO.ESMT_ULT_REV}=1 ) "
                                              " AND {V_FIFO_INSTRUCAO.ARM_ID} in {?Linhas}  AND {V_FIFO_INSTRUCAO.DEPOT_ID} = {?IdDeposito}"
                                              " AND {V_FIFO_INSTRUCAO.CNTR_PAYLOAD} >= 30000"));
        // 30 tons and more, entered by today (104 came in today): no upper bound at 32 tons.
        EXPECT_EQ(ordenados(s.previa), (QStringList{QStringLiteral("MAEU0000107"), QStringLiteral("MSCU0000102"), QStringLiteral("MSCU0000103"),
                                                    QStringLiteral("MSCU0000104")}));
        EXPECT_EQ(s.exportados, s.previa);
        EXPECT_TRUE(s.pdf.contains(QStringLiteral("Sigla: MSC - MEDITERRANEAN")));
        EXPECT_TRUE(s.pdf.contains(QStringLiteral("TESTED FOR 30 TONS")));
    }
    // An invalid value means that this form never sets the formula, which differs from setting it
    // to an empty text.
    EXPECT_FALSE(r.valorFormula(QStringLiteral("NOME_CLIENTE")).isValid());
    // Tare order: the lightest unit of each line first.
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = 5000 - CNTR_ID * 10"));
    // chkOrderTara is still ticked from the second pass of the loop, so this run uses the file
    // ordered by tare. The list is compared unsorted because the order is the point: the line
    // codes stay grouped, and within MSC 104 comes before 103 and 102.
    const Saidas s = roda(f);
    EXPECT_EQ(s.previa, (QStringList{QStringLiteral("MAEU0000107"), QStringLiteral("MSCU0000104"), QStringLiteral("MSCU0000103"),
                                     QStringLiteral("MSCU0000102")}));
    // Esc does not close this form.
    tecla(f, QStringLiteral("txtDepot"), Qt::Key_Escape);
    EXPECT_NE(principal()->formularioAberto(QStringLiteral("frmRelInvent_Sigla")), nullptr);
}

// Walks through the combinations of report kind, ISO option, remarks and segregated box that lead
// to the nine files, and checks that preview and workbook agree on the containers for each.
TEST_P(Inventario, TerminalInventoryRunsEachOfItsNineReportFiles)
{
    QWidget* f = peloMenu(QStringLiteral("mnuRelInvent"), QStringLiteral("frmRelInventario"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), hoje.addDays(-1));
    auto* tipoRel = acha<QComboBox>(f, QStringLiteral("cboTipoRel"));
    auto* normal = acha<QRadioButton>(f, QStringLiteral("optNormal"));
    auto* iso = acha<QRadioButton>(f, QStringLiteral("optISO"));
    auto* rmk = acha<QCheckBox>(f, QStringLiteral("chkRMK"));
    auto* segregado = acha<QCheckBox>(f, QStringLiteral("chkSegregado"));
    EXPECT_EQ(tipoRel->currentIndex(), -1);
    EXPECT_FALSE(normal->isChecked());
    EXPECT_FALSE(iso->isChecked());
    // The days box is enabled on opening although chkDias is unticked; ticking and unticking is
    // what disables it.
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtNDias"))->isEnabled());
    // Two lines are marked, which is why the line name is expected to be empty in every case
    // below.
    marca(linhas(f), {3, 17});

    // Neither optNormal nor optISO is chosen yet, and that stops the run. The report kind is not
    // chosen either but is optional: the first case of the table runs with index -1.
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o tipo do Container !")});
    prompts.limpa();

    const QString fifo = QStringLiteral("Relatório de Inventário do Terminal (FIFO)");
    // FIFO family: open, no estimate or a validated latest revision (112 left out), any date.
    const QStringList todos = {QStringLiteral("MAEU0000106"), QStringLiteral("MAEU0000107"), QStringLiteral("MSCU0000101"), QStringLiteral("MSCU0000102"),
                               QStringLiteral("MSCU0000103"), QStringLiteral("MSCU0000104"), QStringLiteral("MSCU0000111")};
    // The first four fields are the settings of the form, the others what the run must give.
    // inicio is matched as a prefix because the rest of the selection depends on the other
    // filters.
    struct Caso {
        int tipo;
        bool iso, rmk, segregado;
        const char* arquivo;
        QString titulo;
        QString inicio;   // the selection's opening
        QStringList containers;
        const char* noPdf;  // a text the report prints
    };
    const Caso casos[] = {
        {-1, false, false, false, "RelInventario", fifo, QStringLiteral(" {v_FIFO_instrucao.CRUN_COMPLETED}='F' "), todos, "Tipo"},
        {0, true, false, false, "RelInventario-IsoCode", fifo, QStringLiteral(" {v_FIFO_instrucao.CRUN_COMPLETED}='F' "), todos, "45R1"},
        {0, false, false, true, "RelInventario_Segregado", fifo, QStringLiteral(" {v_FIFO_instrucao_Segregado.P}='F' "),
         {QStringLiteral("MAEU0000106"), QStringLiteral("MSCU0000101")}, "Segregados"},
        {-1, true, false, true, "RelInventario-IsoCode_Segregado", fifo, QStringLiteral(" {v_FIFO_instrucao_Segregado.P}='F' "),
         {QStringLiteral("MAEU0000106"), QStringLiteral("MSCU0000101")}, "22G1"},
        {1, false, false, true, "Rel_Turn_Time", QStringLiteral("Relatório de Inventário do Terminal (TURN TIME)"),
         QStringLiteral(" {V_INVENTARIO_TURN_TIME.CRUN_COMPLETED}='F' "), todos + QStringList{QStringLiteral("MSCU0000112")}, "Dias no Terminal"},
        {2, false, false, true, "RelInventario-Posicao", fifo, QStringLiteral(" {v_FIFO_instrucao.CRUN_COMPLETED}='F' "), todos, "B-03"},
        {2, true, false, false, "RelInventario-Posicao-IsoCode", fifo, QStringLiteral(" {v_FIFO_instrucao.CRUN_COMPLETED}='F' "), todos, "C-06"},
        // The remarks report: reefers with a PTI remark, whatever the kind of report.
        {0, false, true, false, "RelInventario-RMK", fifo, QStringLiteral(" {v_FIFO_instrucao.CRUN_COMPLETED}='F' "), {QStringLiteral("MSCU0000102")},
         "PTI PENDENTE"},
        {1, true, true, false, "RelInventario-IsoCode-RMK", QStringLiteral("Relatório de Inventário do Terminal (TURN TIME)"),
         QStringLiteral(" {V_INVENTARIO_TURN_TIME.CRUN_COMPLETED}='F' "), {QStringLiteral("MSCU0000102")}, "PTI PENDENTE"},
    };
    report::ControleRelatorio& r = report::CSTRELATORIO();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        tipoRel->setCurrentIndex(c.tipo);
        (c.iso ? iso : normal)->setChecked(true);
        // click stands for the user and sends the clicked signal, which setChecked does not. It
        // toggles, so it may be sent just when the state differs. In this table that happens once,
        // at the eighth case; the ninth finds the box already ticked.
        if (rmk->isChecked() != c.rmk)
            rmk->click();
        segregado->setChecked(c.segregado);
        // Ticking the remarks box also moves the container type to index 1, the reefers, so the
        // form narrows the result by itself.
        EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTipoCont"))->currentIndex(), c.rmk ? 1 : -1);
        const Saidas s = roda(f);
        EXPECT_TRUE(s.arquivo.endsWith(QStringLiteral("Relatorios/") + QLatin1String(c.arquivo) + QStringLiteral(".rpt"))) << s.arquivo.toStdString();
        EXPECT_EQ(s.titulo, c.titulo);
        EXPECT_TRUE(r.selecao().startsWith(c.inicio)) << r.selecao().toStdString();
        // Compares two truth values, so it demands the remark clause at the end when the box is
        // ticked and equally forbids it there when it is not.
        EXPECT_EQ(r.selecao().endsWith(QStringLiteral(" AND not IsNull ({V_FIFO_INSTRUCAO.CRUN_PTI_RMK}) ")), c.rmk);
        EXPECT_EQ(ordenados(s.previa), c.containers);
        EXPECT_EQ(ordenados(s.exportados), c.containers);
        EXPECT_TRUE(s.pdf.contains(QString::fromUtf8(c.noPdf))) << c.noPdf << "\n" << s.pdf.toStdString();
        // With the days option off the formula still gets a number, zero, and not an empty value.
        EXPECT_EQ(r.valorFormula(QStringLiteral("NDIAS")), QVariant(qlonglong(0)));
        EXPECT_EQ(r.valorFormula(QStringLiteral("NOME_CLIENTE")), QVariant(QString()));
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_FALSE(r.valorFormula(QStringLiteral("TpCarga")).isValid());
}

// Covers the minimum number of days: when it counts, which inputs are refused, and how it reaches
// the selection, the parameter and the heading. The upper weight bound and the clear button of
// this form follow.
TEST_P(Inventario, TerminalInventoryDaysAndOptions)
{
    QWidget* f = peloMenu(QStringLiteral("mnuRelInvent"), QStringLiteral("frmRelInventario"));
    ASSERT_NE(f, nullptr);
    marca(linhas(f), {3});
    // One of the two container options is required, otherwise every run below would stop at its
    // message.
    acha<QRadioButton>(f, QStringLiteral("optNormal"))->setChecked(true);
    auto* dias = acha<QCheckBox>(f, QStringLiteral("chkDias"));
    auto* nDias = acha<QLineEdit>(f, QStringLiteral("txtNDias"));

    // A count typed while "Nº Dias" is unticked filters nothing, and neither the preview nor the
    // workbook heads the report with it.
    nDias->setText(QStringLiteral("15"));
    const Saidas semDias = roda(f);
    EXPECT_FALSE(report::CSTRELATORIO().selecao().contains(QStringLiteral("CurrentDate")));
    EXPECT_FALSE(semDias.pdf.contains(QStringLiteral("dias ou mais"))) << semDias.pdf.toStdString();
    for (const QVariantList& l : semDias.planilha)
        for (const QVariant& v : l)
            EXPECT_FALSE(v.toString().contains(QStringLiteral("dias ou mais"))) << v.toString().toStdString();

    // Ticking writes 0 and enables the box; unticking disables it.
    dias->click();
    EXPECT_EQ(nDias->text(), QStringLiteral("0"));
    EXPECT_TRUE(nDias->isEnabled());
    struct Caso {
        QString digitado;
        QString mensagem;
    };
    // An empty box has its own message, while "0", "-5", ".," and "-" share the other: a text that
    // is no number is treated like one that is not above zero.
    for (const Caso& c : {Caso{QString(), QStringLiteral("Por favor informar o numero de Dias !")},
                          Caso{QStringLiteral("0"), QStringLiteral("Por favor informar o numero maior que Zero !")},
                          Caso{QStringLiteral("-5"), QStringLiteral("Por favor informar o numero maior que Zero !")},
                          Caso{QStringLiteral(".,"), QStringLiteral("Por favor informar o numero maior que Zero !")},
                          Caso{QStringLiteral("-"), QStringLiteral("Por favor informar o numero maior que Zero !")}}) {
        SCOPED_TRACE(c.digitado.toStdString());
        prompts.limpa();
        // setText goes around the filter on typed keys, so that texts like ".," reach the check
        // made by the button.
        nDias->setText(c.digitado);
        clica(f, QStringLiteral("cmdVisualizar"));
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
        // After a refusal the focus must be in the days box, ready for the correction.
        EXPECT_EQ(focado(), QStringLiteral("txtNDias"));
    }
    // A count with decimals above zero runs, as typed with a point or a comma.
    for (const QString& t : {QStringLiteral("1.5"), QStringLiteral("1,5")}) {
        SCOPED_TRACE(t.toStdString());
        prompts.limpa();
        nDias->setText(t);
        clica(f, QStringLiteral("cmdVisualizar"));
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
        // Both spellings give the same number, 1.5. A whole count is expected as an integer
        // instead, as the run with 5 shows.
        EXPECT_EQ(report::CSTRELATORIO().parametro(QStringLiteral("NDias")), QVariant(1.5));
        ultimaPrevia();
    }
    // A letter is refused as it is typed.
    prompts.limpa();
    // Typing goes key by key, so the 5 is accepted before the x is refused, and the box keeps the
    // digit.
    digita(f, QStringLiteral("txtNDias"), QStringLiteral("5x"));
    EXPECT_EQ(nDias->text(), QStringLiteral("5"));
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Somente numero !")));
    prompts.limpa();
    // Five days or more in the depot, counted in whole days to today.
    report::ControleRelatorio& r = report::CSTRELATORIO();
    clica(f, QStringLiteral("cmdVisualizar"));
    // The entry date is rebuilt from year, month and day, which drops its time. A unit that came
    // in five days ago at 23:00 therefore counts as five days from the first hour of today.
    EXPECT_TRUE(r.selecao().contains(QStringLiteral(" and CurrentDate - date( year({v_FIFO_instrucao.DATA_IN}),month({v_FIFO_instrucao.DATA_IN}),"
                                                    "day({v_FIFO_instrucao.DATA_IN}) ) >={?NDias}")));
    EXPECT_EQ(r.parametro(QStringLiteral("NDias")), QVariant(qlonglong(5)));
    // The count goes out twice: as the parameter that filters and as the formula behind the
    // heading "Unidades com 5 dias ou mais".
    EXPECT_EQ(r.valorFormula(QStringLiteral("NDIAS")), QVariant(qlonglong(5)));
    const QString texto = ultimaPrevia();
    EXPECT_EQ(ordenados(numeros(texto)), (QStringList{QStringLiteral("MSCU0000101"), QStringLiteral("MSCU0000102"), QStringLiteral("MSCU0000111")}));
    EXPECT_TRUE(texto.contains(QStringLiteral("Unidades com 5 dias ou mais no depósito"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Armador: MEDITERRANEAN")));

    // Unticked: no day clause, NDIAS 0.
    dias->click();
    EXPECT_FALSE(nDias->isEnabled());
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_FALSE(r.selecao().contains(QStringLiteral("CurrentDate")));
    EXPECT_EQ(r.valorFormula(QStringLiteral("NDIAS")), QVariant(qlonglong(0)));

    // The terminal inventory's "30 TONELADAS" stops below 32 tons.
    acha<QComboBox>(f, QStringLiteral("cboTestado"))->setCurrentIndex(1);
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_TRUE(r.selecao().contains(QStringLiteral(" AND {v_FIFO_instrucao.CNTR_PAYLOAD} >= 30000 AND {v_FIFO_instrucao.CNTR_PAYLOAD} < 32000 ")));
    EXPECT_EQ(numeros(ultimaPrevia()), QStringList{QStringLiteral("MSCU0000102")});

    // Limpar switches both options off and keeps the report kind and the boxes of this form.
    acha<QComboBox>(f, QStringLiteral("cboTipoRel"))->setCurrentIndex(2);
    acha<QCheckBox>(f, QStringLiteral("chkSegregado"))->setChecked(true);
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_FALSE(acha<QRadioButton>(f, QStringLiteral("optNormal"))->isChecked());
    EXPECT_FALSE(acha<QRadioButton>(f, QStringLiteral("optISO"))->isChecked());
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTipoRel"))->currentIndex(), 2);
    EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("chkSegregado"))->isChecked());
}

// Covers the stock board, which has its own filters: a single client chosen by code instead of a
// list of lines, plus date, depot and size.
TEST_P(Inventario, DailyStockBoardReportOfOneLine)
{
    QWidget* f = peloMenu(QStringLiteral("mnuRelEstoqueDia"), QStringLiteral("frmRelEstoque"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), hoje.addDays(-1));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));

    // Date and depot are filled on opening, so the client is the one thing missing.
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione um cliente !")});
    prompts.limpa();
    digita(f, QStringLiteral("txtCodCliente"), QStringLiteral("MSC"));
    // Leaving the code box looks the client up and shows its name in the combo beside it.
    foca(f, QStringLiteral("cboTamanho"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboCliente"))->currentText(), QStringLiteral("MEDITERRANEAN"));

    report::ControleRelatorio& r = report::CSTRELATORIO();
    Saidas s = roda(f);
    EXPECT_TRUE(s.arquivo.endsWith(QStringLiteral("Relatorios/RelQuadroEstoque.rpt")));
    EXPECT_EQ(s.titulo, QStringLiteral("Relatório Quadro de Estoque do Dia"));
    // This selection works on CNTR_RUN and has no clause on the estimate revision, which is why
    // unit 112 is expected here although the FIFO inventory leaves it out.
    EXPECT_EQ(r.selecao(), QStringLiteral("{CNTR_RUN.DATA_IN}<= {?DataRef} AND {CNTR_RUN.CRUN_COMPLETED}='F'  AND {CNTR_RUN.ARM_ID}={?IdArmador}"
                                          " AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}"));
    EXPECT_EQ(r.parametro(QStringLiteral("IdArmador")), QVariant(qlonglong(3)));
    EXPECT_EQ(r.valorFormula(QStringLiteral("Data_Rel")), QVariant(hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))));
    // In the depot by yesterday and still there: 104 came today, 110 has left, 105 is elsewhere.
    const QStringList esperados = {QStringLiteral("MSCU0000101"), QStringLiteral("MSCU0000102"), QStringLiteral("MSCU0000103"),
                                   QStringLiteral("MSCU0000111"), QStringLiteral("MSCU0000112")};
    EXPECT_EQ(ordenados(s.previa), esperados);
    EXPECT_EQ(ordenados(s.exportados), esperados);
    EXPECT_TRUE(s.pdf.contains(QStringLiteral("Tipo: 22G1 - 20 PES DRY")));
    EXPECT_TRUE(s.pdf.contains(QStringLiteral("Depósito: SANTOS")));
    QStringList primeiras;
    for (const QVariantList& l : s.planilha)
        primeiras.append(l.value(0).toString());
    EXPECT_TRUE(primeiras.contains(QStringLiteral("Total de containers")));
    // The total sits in the first cell of the last row and must equal the five containers listed
    // in esperados.
    EXPECT_EQ(s.planilha.last().value(0).toDouble(), 5.0);

    // Size 40: the reefers only.
    acha<QComboBox>(f, QStringLiteral("cboTamanho"))->setCurrentIndex(2);
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_TRUE(r.selecao().contains(QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}")));
    EXPECT_EQ(ordenados(numeros(ultimaPrevia())), (QStringList{QStringLiteral("MSCU0000102"), QStringLiteral("MSCU0000103")}));

    // Limpar: today, both pairs and their lists emptied; the line is asked for first.
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), hoje);
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboDepot"))->count(), 0);
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTamanho"))->currentIndex(), -1);
    prompts.limpa();
    // Client and depot are both missing now, and the client is asked for first. The filter panel
    // of the other forms asks for the depot before the line.
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione um cliente !")});
    prompts.limpa();
    digita(f, QStringLiteral("txtCodCliente"), QStringLiteral("MSC"));
    foca(f, QStringLiteral("cboTamanho"));
    // With the client given again and the depot still empty, the second message appears.
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informar o Deposito !")});
}

// The TEST_P bodies above are templates over a parameter; GoogleTest runs them once the suite is
// instantiated with values for it.
QV_NOS_DOIS_BANCOS(Inventario);

}  // namespace
