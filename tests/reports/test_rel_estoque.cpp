// The stock board, information survey, import-return estimate and washing, overdue (MR3) and stock-days
// report forms, opened from the main window's menu on the seeded depot: their checks, the report file
// each choice runs and the units it lists in the preview's PDF and in the workbook; the overdue report's
// filter rows per run; the procedures' results as tables of cases on both engines.

#include "MundoRelatorios.h"

#include "common/ParCodigoNome.h"
#include "platform/report/Execucao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <cmath>

using namespace qv;
using namespace qv::test;

namespace {

// Drives the stock forms through their controls and then reads the report control for the file,
// selection, formulas and parameters of that run; linhas skips the forms and runs a report file by
// itself.
class RelatoriosEstoque : public MundoRelatorios {
protected:
    void datas(QWidget* f, const char* a, const QDate& de, const char* b, const QDate& ate)
    {
        acha<QDateEdit>(f, QString::fromLatin1(a))->setDate(de);
        acha<QDateEdit>(f, QString::fromLatin1(b))->setDate(ate);
    }
    QStringList mensagensDe(QWidget* f, const char* botao)
    {
        // The log is emptied before the click, so the list returned holds this click's messages
        // and nothing from earlier steps. Comparing it with a one-item list therefore proves that
        // exactly one message came.
        prompts.limpa();
        clica(f, QString::fromLatin1(botao));
        return prompts.textos();
    }
    // The same control serves each run, so what it returns describes the latest one: read it right
    // after the click being checked and before the next.
    report::ControleRelatorio& r() { return report::CSTRELATORIO(); }
    bool arquivoE(const QString& nome) { return r().arquivo().endsWith(QStringLiteral("Relatorios/") + nome + QStringLiteral(".rpt")); }
    // The rows of a report file run directly, as (container, value of a column) pairs.
    QMap<QString, QVariant> linhas(const QString& arquivo, const QStringList& parametros, const QString& coluna)
    {
        // Builds the request by hand from the file and the parameters in their order. No form,
        // selection or formula takes part, so the rows depend on those parameters and the
        // database.
        report::Pedido p;
        p.arquivo = report::caminhoRelatorio(arquivo);
        p.parametros = parametros;
        auto e = report::Execucao::prepara(p, db());
        ColetaRelatorio c;
        report::percorre(*e, c);
        // Both positions start at -1. QVariantList::value gives an empty value for an index out of
        // range, so a title the report lacks leads to empty values, or to one empty key, and not
        // to a crash.
        int col = -1, cntr = -1;
        for (int i = 0; i < e->colunas().size(); ++i) {
            if (e->colunas()[i].titulo == coluna)
                col = i;
            if (e->colunas()[i].titulo == QStringLiteral("Container"))
                cntr = i;
        }
        QMap<QString, QVariant> r;
        for (const QVariantList& l : c.linhas)
            r.insert(l.value(cntr).toString(), l.value(col));
        return r;
    }
    int filtros(const QString& usuario) { return conta(QStringLiteral("SELECT COUNT(*) FROM MR3_FILTRO WHERE USUARIO = ?"), {usuario}); }
};

// The last digits repeat the constant's own number, so a failure that names MSCU1000012 points to
// k12. The prefix follows the line: the cases that choose MSC expect MSCU units alone.
const QString k1 = QStringLiteral("MSCU1000001"), k2 = QStringLiteral("MSCU1000002"), k3 = QStringLiteral("MSCU1000003"),
              k4 = QStringLiteral("MAEU1000004"), k5 = QStringLiteral("MAEU1000005"), k6 = QStringLiteral("TEXU1000006"),
              k7 = QStringLiteral("MSCU1000007"), k8 = QStringLiteral("MSCU1000008"), k9 = QStringLiteral("TEXU1000009"),
              k10 = QStringLiteral("MSCU1000010"), k11 = QStringLiteral("HLCU1000011"), k12 = QStringLiteral("MSCU1000012"),
              k13 = QStringLiteral("MSCU1000013"), k14 = QStringLiteral("TEXU1000014");

TEST_P(RelatoriosEstoque, StockBoardListsTheOpenVisits)
{
    QWidget* f = abre("mnuRelQEstoque", "frmQuadro");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtCodTipoCntr");
    // With SSZ and MSC filled in the run still stops. The Tipo asked for is the choice between
    // optGeral and optStatus, since the second case below runs with the container type left empty.
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Por favor selecione o Tipo !")});

    struct Caso {
        const char* opcao;
        std::function<void()> prepara;
        QString arquivo;
        QStringList containers;
    };
    // The cases narrow one stock. At SSZ six units are open; MSC leaves k1, k2, k3 and k12, its
    // size at index 2 leaves k2, and type 22G1 without a customer leaves k1, k6, k11 and k12. The
    // status report reads the same units as the second case, through another file.
    const Caso casos[] = {
        {"optGeral", [] {}, QStringLiteral("RelQuadroEstoqueEsp"), {k1, k2, k3, k6, k11, k12}},
        {"optGeral", [&] { codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtCodTipoCntr"); }, QStringLiteral("RelQuadroEstoqueEsp"),
         {k1, k2, k3, k12}},
        {"optGeral",
         [&] {
             codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtCodTipoCntr");
             combo(f, "cboTamanho")->setCurrentIndex(2);
         },
         QStringLiteral("RelQuadroEstoqueEsp"), {k2}},
        {"optGeral", [&] { codigo(f, "txtCodTipoCntr", QStringLiteral("22G1"), "cboTamanho"); }, QStringLiteral("RelQuadroEstoqueEsp"),
         {k1, k6, k11, k12}},
        {"optStatus", [&] { codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtCodTipoCntr"); }, QStringLiteral("RelQuadroEstoqueEspEstatus"),
         {k1, k2, k3, k12}},
    };
    // Keeps the text of the last run for the check after the loop. That check looks for a status
    // heading, so the optStatus case has to stay last in the table.
    QString ultimo;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        // The form stays open across the cases, so each starts by clearing what the last one left.
        // Clearing drops the depot too, as the run without one further down shows, and SSZ has to
        // be typed again.
        clica(f, QStringLiteral("cmdLimpar"));
        codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTamanho");
        acha<QRadioButton>(f, QString::fromLatin1(c.opcao))->setChecked(true);
        c.prepara();
        ultimo = confere(f, "cmdVisualizar", c.containers);
        EXPECT_TRUE(arquivoE(c.arquivo));
        EXPECT_EQ(r().valorFormula(QStringLiteral("Deposito")), QVariant(QStringLiteral("SANTOS")));
        // The blank in front and the two before AND are part of the text compared. The clause
        // keeps the board to visits not yet completed.
        EXPECT_TRUE(r().selecao().startsWith(QStringLiteral(" {CNTR_RUN.CRUN_COMPLETED}='F'  AND")));
    }
    EXPECT_TRUE(ultimo.contains(QStringLiteral("Status: WS - Aguardando Vistoria"))) << ultimo.toStdString();

    // "Status" needs a line; after "&Limpar" "Geral" covers every depot.
    clica(f, QStringLiteral("cmdLimpar"));
    acha<QRadioButton>(f, QStringLiteral("optStatus"))->setChecked(true);
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Por favor selecione um cliente !")});
    acha<QRadioButton>(f, QStringLiteral("optGeral"))->setChecked(true);
    confere(f, "cmdVisualizar", {k1, k2, k3, k5, k6, k11, k12});
    // The runs before this one set Deposito to SANTOS on the same control. An invalid value shows
    // that a run with an empty depot doesn't carry the old formula along.
    EXPECT_FALSE(r().valorFormula(QStringLiteral("Deposito")).isValid());
    EXPECT_FALSE(r().valorFormula(QStringLiteral("Cliente")).isValid());

    // This form keeps the controls' keys: Esc does not close it, letters stay as typed.
    digita(f, QStringLiteral("txtCodCliente"), QStringLiteral("msc"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtCodCliente"))->text(), QStringLiteral("msc"));
    tecla(f, QStringLiteral("txtCodCliente"), Qt::Key_Escape);
    processa();
    EXPECT_NE(principal->formularioAberto(QStringLiteral("frmQuadro")), nullptr);
}

TEST_P(RelatoriosEstoque, InformationSurveyRunsItsSevenSurveys)
{
    QWidget* f = abre("mnuRelevInf", "frmRelAnaProd");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Por favor selecione o tipo de levantamento !")});
    escolhe(f, "cboTipo", 0);
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Por favor selecione o tipo de cliente !")});

    // A line's code sets the client type.
    codigo(f, "txtCodCliente", QStringLiteral("TEX"), "txtDepot");
    EXPECT_EQ(combo(f, "cboArnLea")->currentIndex(), 1);
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtDepot");
    EXPECT_EQ(combo(f, "cboArnLea")->currentIndex(), 0);

    // levantamento and cliente are positions in cboTipo and cboArnLea. An empty linha leaves the
    // customer code blank, so the lines of that kind count together.
    struct Caso {
        int levantamento, cliente;
        const char* linha;
        QString arquivo;
        QStringList containers;
    };
    // The same survey is run with different filters to show what each removes: MSC drops k11 from
    // the gate-in list, and the two customer kinds split the gate-outs into k4, k7, k8, k10 and
    // k9, k14.
    const Caso casos[] = {
        {0, 0, "", QStringLiteral("REL-GateIn"), {k1, k2, k3, k11}},
        {0, 0, "MSC", QStringLiteral("REL-GateIn"), {k1, k2, k3}},
        {1, 0, "", QStringLiteral("REL-GateOut"), {k4, k7, k8, k10}},
        {1, 1, "", QStringLiteral("REL-GateOut"), {k9, k14}},
        {2, 0, "", QStringLiteral("REL-Vist"), {k2}},
        {3, 0, "", QStringLiteral("REL-Rep"), {k12}},
        {4, 0, "", QStringLiteral("REL-DEPOT"), {k1, k2, k3, k11, k12}},
        {5, 0, "", QStringLiteral("REL-MOVI"), {k1, k2, k3, k11}},
        {6, 0, "", QStringLiteral("REL-RepOficinas"), {k12}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        clica(f, QStringLiteral("cmdLimpar"));
        escolhe(f, "cboTipo", c.levantamento);
        // Survey 4 has no period: its start date is disabled here and its selection has no
        // {?DataInicial} below. The DtInicial formula is still expected, because setDate also
        // works on a disabled field and the heading value is set for each survey.
        EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->isEnabled(), c.levantamento != 4);
        if (*c.linha)
            codigo(f, "txtCodCliente", QString::fromLatin1(c.linha), "txtDepot");
        // Comes after the code, since typing a code sets the customer kind by itself and would
        // replace a choice made earlier.
        escolhe(f, "cboArnLea", c.cliente);
        codigo(f, "txtDepot", QStringLiteral("SSZ"), "dtpDtInicial");
        datas(f, "dtpDtInicial", kDiaD, "dtpDtFinal", kDiaD);
        const QString texto = confere(f, "cmdVisualizar", c.containers);
        EXPECT_TRUE(arquivoE(c.arquivo)) << r().arquivo().toStdString();
        EXPECT_EQ(r().valorFormula(QStringLiteral("DtInicial")), QVariant(kDiaD.toString(QStringLiteral("dd/MM/yyyy"))));
        EXPECT_EQ(r().selecao().contains(QStringLiteral("{?DataInicial}")), c.levantamento != 4);
        if (c.levantamento == 6)
            EXPECT_TRUE(texto.contains(QStringLiteral("Oficina: OFICINA CENTRAL")));
    }
    clica(f, QStringLiteral("cmdLimpar"));
    escolhe(f, "cboTipo", 0);
    escolhe(f, "cboArnLea", 0);
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Por favor informar o Deposito !")});

    // Dropped down over a text of blanks, the line list is searched for them (no active line has one).
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtDepot");
    QComboBox* linhas = combo(f, "cboCliente");
    // Without lines in the list at the start, the count of zero at the end would prove nothing.
    ASSERT_GT(linhas->count(), 0);
    linhas->setEditText(QStringLiteral(" "));
    linhas->showPopup();
    linhas->hidePopup();
    EXPECT_EQ(linhas->count(), 0);
}

TEST_P(RelatoriosEstoque, ImportReturnEstimateAndWashingReport)
{
    QWidget* f = abre("mnuTerPes", "frmRelTercPessoal");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(combo(f, "cboTipoCont")->currentText(), QStringLiteral("TODOS"));
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Por favor selecione um cliente !")});

    struct Caso {
        QDate de;
        int tamanho, tipo;
        QStringList containers;
    };
    // k13 belongs to the 40 days before D and k2 to D itself, so moving the start to D drops k13.
    // Both have the size at index 2 and the type at index 1; choosing size 1 or type 2 therefore
    // lists nothing.
    const Caso casos[] = {
        {kDiaD.addDays(-40), 0, 0, {k2, k13}},
        {kDiaD, 0, 0, {k2}},
        {kDiaD.addDays(-40), 2, -1, {k2, k13}},
        {kDiaD.addDays(-40), 1, -1, {}},
        {kDiaD.addDays(-40), -1, 1, {k2, k13}},
        {kDiaD.addDays(-40), -1, 2, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.containers.join(QLatin1Char(',')).toStdString());
        clica(f, QStringLiteral("cmdLimpar"));
        codigo(f, "txtCodCliente", QStringLiteral("MSC"), "dtpDtInicial");
        codigo(f, "txtDepot", QStringLiteral("SSZ"), "dtpDtInicial");
        datas(f, "dtpDtInicial", c.de, "dtpDtFinal", kDiaD);
        combo(f, "cboTamanho")->setCurrentIndex(c.tamanho);
        combo(f, "cboTipoCont")->setCurrentIndex(c.tipo);
        const QString texto = confere(f, "cmdVisualizar", c.containers);
        EXPECT_TRUE(arquivoE(QStringLiteral("RelDevImpLavEst")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Relatorio de Terceiro Pessoal")));
        EXPECT_EQ(r().valorFormula(QStringLiteral("Titulo")), QVariant(QStringLiteral("Relatorio de Terceiro Pessoal")));
        EXPECT_EQ(r().tituloJanela(), QStringLiteral("Relatorio de Entrada"));
    }
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Por favor selecione um cliente !")});
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "dtpDtInicial");
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Por favor selecione o Deposito !")});
}

TEST_P(RelatoriosEstoque, OverdueReportWritesTheRunsOwnFilterRows)
{
    // Rows already there: this login's from a run two days ago and from another workstation's run of a
    // moment ago (line 25), and another login's.
    executa(QStringLiteral("INSERT INTO MR3_FILTRO (ARM_ID, USUARIO, MR3_EXECUCAO, MR3_DATA) VALUES (3, 'EVA', 'velha', ?)"),
            {QDateTime::currentDateTime().addDays(-2)});
    executa(QStringLiteral("INSERT INTO MR3_FILTRO (ARM_ID, USUARIO, MR3_EXECUCAO, MR3_DATA) VALUES (25, 'EVA', 'vizinha', ?)"),
            {QDateTime::currentDateTime()});
    executa(QStringLiteral("INSERT INTO MR3_FILTRO (ARM_ID, USUARIO, MR3_EXECUCAO, MR3_DATA) VALUES (17, 'ADA', 'dela', ?)"),
            {QDateTime::currentDateTime().addDays(-5)});

    QWidget* f = abre("mnuRelmr3", "frmRelmr3");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(acha<QRadioButton>(f, QStringLiteral("optSintetico(0)"))->isChecked());
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), QDate::currentDate());

    // Nothing chosen: the login's rows are removed, then the message; another login's stay.
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Por favor informe o cliente !")});
    EXPECT_EQ(filtros(QStringLiteral("EVA")), 0);
    EXPECT_EQ(filtros(QStringLiteral("ADA")), 1);
    // The click without a choice has just removed both rows of EVA. They are put back so that the
    // runs below meet an old row and a neighbour's fresh one.
    executa(QStringLiteral("INSERT INTO MR3_FILTRO (ARM_ID, USUARIO, MR3_EXECUCAO, MR3_DATA) VALUES (3, 'EVA', 'velha', ?)"),
            {QDateTime::currentDateTime().addDays(-2)});
    executa(QStringLiteral("INSERT INTO MR3_FILTRO (ARM_ID, USUARIO, MR3_EXECUCAO, MR3_DATA) VALUES (25, 'EVA', 'vizinha', ?)"),
            {QDateTime::currentDateTime()});

    struct Caso {
        QDate de;
        bool analitico;
        QStringList containers;
        QString total;   // the summary's grand total of overdue days
    };
    // The totals are sums of the units' overdue days. From D-10 to D they are 6 for k7, 6 for k8,
    // 11 for k12 and 9 for k13, which makes 32; on D alone k7, k8 and k12 count one day each,
    // which makes 3. The summary lists no containers, so its cases are told apart by the total.
    const Caso casos[] = {
        {kDiaD.addDays(-10), true, {k7, k8, k12, k13}, {}},
        {kDiaD, true, {k7, k8, k12}, {}},
        {kDiaD.addDays(-10), false, {}, QStringLiteral("32")},
        {kDiaD, false, {}, QStringLiteral("3")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.containers.join(QLatin1Char(',')).toStdString() + c.total.toStdString());
        acha<QRadioButton>(f, c.analitico ? QStringLiteral("optSintetico(1)") : QStringLiteral("optSintetico(0)"))->setChecked(true);
        marca(f, {3, 17});
        datas(f, "dtpDtInicial", c.de, "dtpDtFinal", kDiaD);
        const QString texto = confere(f, "cmdVisualizar", c.containers);
        EXPECT_TRUE(arquivoE(c.analitico ? QStringLiteral("Relmr3det") : QStringLiteral("Relmr3")));
        EXPECT_EQ(r().parametroProcedimento(0), QStringLiteral("1"));
        EXPECT_EQ(r().parametroProcedimento(1), c.de.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(r().parametroProcedimento(3), QStringLiteral("EVA"));
        EXPECT_EQ(r().valorFormula(QStringLiteral("DtInicial")), QVariant(c.de));
        EXPECT_EQ(r().valorFormula(QStringLiteral("Armador")).isValid(), !c.analitico);
        EXPECT_FALSE(texto.contains(k11));   // line 25 of the other workstation's run
        if (!c.analitico) {
            EXPECT_EQ(r().valorFormula(QStringLiteral("Armador")), QVariant(QStringLiteral("MAERSK")));   // the last chosen line
            ASSERT_FALSE(abertos.isEmpty());
            const QList<QVariantList> folha = planilha::leiaPrimeiraFolha(abertos.last());
            ASSERT_FALSE(folha.isEmpty());
            EXPECT_EQ(folha.last().value(0).toString(), QStringLiteral("Total"));
            EXPECT_EQ(folha.last().value(5).toString(), c.total);
        }
        // Each run wrote its own rows (the preview and the export are two runs) and left the neighbour's.
        const QString execucao = r().parametroProcedimento(4);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MR3_FILTRO WHERE MR3_EXECUCAO = ? AND USUARIO = 'EVA' AND ARM_ID IN (3, 17)"),
                        {execucao}),
                  2);
    }
    // Age and login decide together what the runs remove: EVA's row of two days ago is gone, her
    // neighbour's of a moment ago is still there, and so is ADA's of five days ago.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MR3_FILTRO WHERE MR3_EXECUCAO = 'velha'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MR3_FILTRO WHERE MR3_EXECUCAO = 'vizinha'")), 1);
    EXPECT_EQ(filtros(QStringLiteral("ADA")), 1);

    // A depot not chosen stops the run before anything is written.
    const int antes = filtros(QStringLiteral("EVA"));
    codigo(f, "txtDepot", QStringLiteral("XYZ"), "dtpDtInicial");
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Por favor informe o Deposito !")});
    EXPECT_EQ(filtros(QStringLiteral("EVA")), antes);
}

TEST_P(RelatoriosEstoque, OverdueDaysFollowTheFreeDaysAndThePeriod)
{
    registraFormulariosRelatorios();
    // The key k is what the report is given below as its last parameter; without rows under it the
    // report lists nothing.
    executa(QStringLiteral("INSERT INTO MR3_FILTRO (ARM_ID, USUARIO, MR3_EXECUCAO, MR3_DATA) VALUES (3, 'EVA', 'k', ?)"), {QDateTime::currentDateTime()});
    executa(QStringLiteral("INSERT INTO MR3_FILTRO (ARM_ID, USUARIO, MR3_EXECUCAO, MR3_DATA) VALUES (17, 'EVA', 'k', ?)"), {QDateTime::currentDateTime()});
    // Line 3 has 5 free days from the gate-in day: a unit in on D-10 is overdue from D-5.
    struct Caso {
        QDate de, ate;
        QMap<QString, int> dias;
    };
    // Both ends of the period count. k7 and k8 came in on D-10, are free until D-6 and overdue
    // from D-5, so D-10 to D gives 6 days. k13 has 9 because its days end on D-2: the period D-1
    // alone no longer lists it. k1, k2 and k3 came in on D and are overdue from D+5, so D+1 to
    // D+20 gives 16; k12 is past its free days throughout and counts all 20.
    const Caso casos[] = {
        {kDiaD.addDays(-10), kDiaD, {{k7, 6}, {k8, 6}, {k12, 11}, {k13, 9}}},
        {kDiaD.addDays(-5), kDiaD.addDays(-5), {{k7, 1}, {k8, 1}, {k12, 1}, {k13, 1}}},
        {kDiaD.addDays(-6), kDiaD.addDays(-6), {{k12, 1}, {k13, 1}}},   // the units in on D-10 are still free
        {kDiaD.addDays(-1), kDiaD.addDays(-1), {{k7, 1}, {k8, 1}, {k12, 1}}},
        {kDiaD.addDays(1), kDiaD.addDays(20), {{k1, 16}, {k2, 16}, {k3, 16}, {k12, 20}}},   // still in: up to the period's end
        {kDiaD, kDiaD.addDays(-1), {}},   // a period that ends before it starts lists nothing
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.de.toString(Qt::ISODate).toStdString() + " " + c.ate.toString(Qt::ISODate).toStdString());
        const auto l = linhas(QStringLiteral("Relmr3det"),
                              {QStringLiteral("1"), c.de.toString(QStringLiteral("dd/MM/yyyy")), c.ate.toString(QStringLiteral("dd/MM/yyyy")),
                               QStringLiteral("EVA"), QStringLiteral("k")},
                              QStringLiteral("Overdue"));
        // The counts are turned into ints and compared as one map, so a missing unit, an extra one
        // and a wrong number of days each fail the case.
        QMap<QString, int> dias;
        for (auto it = l.begin(); it != l.end(); ++it)
            dias.insert(it.key(), it.value().toInt());
        EXPECT_EQ(dias, c.dias);
    }
    // Another run's key reads nothing.
    EXPECT_TRUE(linhas(QStringLiteral("Relmr3det"),
                       {QStringLiteral("1"), QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"), QStringLiteral("EVA"), QStringLiteral("outra")},
                       QStringLiteral("Overdue"))
                    .isEmpty());
}

TEST_P(RelatoriosEstoque, StockDaysReportsCountFromTheBaseDate)
{
    struct Caso {
        const char *menu, *formulario;
        QDate base;
        const char* dias;
        QStringList containers;
        QString arquivo;
    };
    // The number of days is an upper limit counted back from the base date. On D, 0 lists the
    // units that came in that day and 30 adds k12, which has stood longer. A negative number
    // matches nothing. On the second form the count runs from the release: 2,9 is cut to 2 and
    // adds k13, which left on D-2.
    const Caso casos[] = {
        {"mnuRelEst", "frmRelEst", kDiaD, "0", {k1, k2, k3}, QStringLiteral("RelEstoqueDias")},
        {"mnuRelEst", "frmRelEst", kDiaD, "30", {k1, k2, k3, k12}, QStringLiteral("RelEstoqueDias")},
        {"mnuRelEst", "frmRelEst", kDiaD.addDays(-1), "10", {k7, k8, k10}, QStringLiteral("RelEstoqueDias")},
        {"mnuRelEst", "frmRelEst", kDiaD, "-1", {}, QStringLiteral("RelEstoqueDias")},
        {"mnuRelLibEst", "frmRelLibEst", kDiaD, "0", {k7, k8, k10}, QStringLiteral("RelEstoqueLiberados")},
        {"mnuRelLibEst", "frmRelLibEst", kDiaD, "2,9", {k7, k8, k10, k13}, QStringLiteral("RelEstoqueLiberados")},
        {"mnuRelLibEst", "frmRelLibEst", kDiaD.addDays(-1), "0", {}, QStringLiteral("RelEstoqueLiberados")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.formulario) + " " + c.dias);
        QWidget* f = abre(c.menu, c.formulario);
        ASSERT_NE(f, nullptr);
        clica(f, QStringLiteral("cmdLimpar"));
        EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDias"))->text(), QStringLiteral("0"));
        EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor selecione o Armador !")});
        codigo(f, "txtCodArm", QStringLiteral("MSC"), "txtDias");
        acha<QLineEdit>(f, QStringLiteral("txtDias"))->setText(QStringLiteral("abc"));
        EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor informe o número de Dias !")});
        EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtDias"))->text().isEmpty());
        acha<QLineEdit>(f, QStringLiteral("txtDias"))->setText(QString::fromLatin1(c.dias));
        acha<QDateEdit>(f, QStringLiteral("dtBase"))->setDate(c.base);
        const QString texto = confere(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(arquivoE(c.arquivo));
        EXPECT_EQ(r().parametroProcedimento(0), QStringLiteral("3"));
        EXPECT_EQ(r().parametroProcedimento(1), c.base.toString(QStringLiteral("dd/MM/yyyy")));
        // The field takes a comma as decimal sign and the procedure gets a whole number rounded
        // down: 2,9 becomes 2.9 and then 2, and -1 stays -1.
        EXPECT_EQ(r().parametroProcedimento(2), QString::number(qlonglong(std::floor(QString::fromLatin1(c.dias).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()))));
        EXPECT_EQ(r().valorFormula(QStringLiteral("ARMADOR")), QVariant(QStringLiteral("MSC-MEDITERRANEAN")));
        EXPECT_EQ(r().valorFormula(QStringLiteral("DEPOT")), QVariant(QStringLiteral("SSZ-SANTOS")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Armador: MSC-MEDITERRANEAN")));
        // The workbook's heading: the joined code and name on one form, the bare names on the other.
        const bool comCodigo = QString::fromLatin1(c.formulario) == QStringLiteral("frmRelEst");
        // Joins the first cells of the top six rows, each ended by a line break. The break in the
        // text searched for makes the name end there, and MEDITERRANEAN right after the label
        // can't match the joined MSC-MEDITERRANEAN.
        QString cabecalho;
        for (const QVariantList& l : planilha::leiaPrimeiraFolha(abertos.last()).mid(0, 6))
            cabecalho += l.value(0).toString() + QLatin1Char('\n');
        EXPECT_TRUE(cabecalho.contains(comCodigo ? QStringLiteral("Armador: MSC-MEDITERRANEAN\n") : QStringLiteral("Armador: MEDITERRANEAN\n")))
            << cabecalho.toStdString();
    }
}

// Instantiates the suite for both engines. TEST_P bodies run through such an instantiation, so a
// test added above needs no further registration.
QV_NOS_DOIS_BANCOS(RelatoriosEstoque);

}  // namespace
