// The handling report forms end to end: the form, the selection formula it builds, the report rows in
// the preview's PDF and in the exported workbook, on a seeded database.

#include "platform/report/JanelaRelatorio.h"
#include "platform/workbook/LeituraPlanilha.h"
#include "reports/movement/frmRelHandling.h"
#include "common/ParCodigoNome.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/ProgramaDeRelatorios.h"
#include "support/Relatorios.h"
#include "support/Tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

// Seeds a small depot, logs a user in and puts test hooks in place of the windows and files a
// report run opens. Tests click through a form, then read the shared report control, the previews
// collected in janelas and the workbooks listed in abertos.
class RelatorioHandling : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // The base may skip the test. That return leaves only the base's SetUp, so this one has to
        // stop by itself before it uses the database.
        if (IsSkipped())
            return;
        // Read once and used for both the seeded times and the expected dates; semeia needs both
        // values, so they are set before it.
        hoje = QDate::currentDate();
        ontem = hoje.addDays(-1);
        semeia();
        sessao().DepotId = 1;
        sessao().UsuarioBD = QStringLiteral("quorvel");
        // A distinctive password, so that finding it in a text of the report request can't be
        // chance.
        sessao().SenhaBD = QStringLiteral("s3nh@Secreta");
        sessao().NomeBanco = QStringLiteral("ZORIDAVIZ");

        // The program folder of the test: the report definitions are built in; the template and the
        // exported workbooks live here.
        pasta = pastaDeRelatorios();

        // The hooks now write into this fixture's lists. The earlier hooks are kept, because they
        // must be back in place before those lists are destroyed.
        antes = ganchosDeTeste(janelas, abertos);
    }

    void TearDown() override
    {
        // A skipped test never reached the hooks, so antes is still empty and must not be written
        // over the current ones.
        if (!IsSkipped()) {
            report::ganchos() = antes;
            report::definePastaPrograma({});
            qDeleteAll(janelas);
        }
        TesteBanco::TearDown();
    }

    void semeia()
    {
        // The apostrophe, doubled for SQL, has to come through to the report heading, where the
        // two names appear joined and in capitals as DEPOT D'AVILA SANTOS.
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'Depot', CONF_APELIDO_COMP = 'D''Avila Santos'"));
        // Depot 3 is inactive: it is left out of the combo, and a user who belongs to it gets no
        // default depot.
        for (const QVariantList& d : {QVariantList{1, QStringLiteral("SSZ"), QStringLiteral("SANTOS"), 1},
                                      QVariantList{2, QStringLiteral("RIO"), QStringLiteral("RIO DE JANEIRO"), 1},
                                      QVariantList{3, QStringLiteral("OLD"), QStringLiteral("ANTIGO"), 0}})
            executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (?, ?, ?, ?)"), d);
        // The rows exercise the rules of the list: HL isn't released for the reports and is left
        // out, MAERSKLINE is longer than the five letters shown, and 1234 has more digits than the
        // three shown.
        for (const QVariantList& a : {QVariantList{3, QStringLiteral("MSC"), QStringLiteral("MEDITERRANEAN"), QStringLiteral("T"), QStringLiteral("T")},
                                      QVariantList{17, QStringLiteral("MAERSKLINE"), QStringLiteral("MAERSK"), QStringLiteral("T"), QStringLiteral("T")},
                                      QVariantList{25, QStringLiteral("HL"), QStringLiteral("HAPAG"), QStringLiteral("T"), QStringLiteral("F")},
                                      QVariantList{1234, QStringLiteral("CM"), QStringLiteral("CMA CGM"), QStringLiteral("T"), QStringLiteral("T")}})
            executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_INTERNET, ARM_TYPE) VALUES (?, ?, ?, ?, ?, 'A')"), a);
        // GEN has type S as well as its own code, so it matches two choices of the type combo: the
        // one by code and the one by TYPE_TIPO.
        for (const QVariantList& t : {QVariantList{501, QStringLiteral("22G1"), 20, QStringLiteral("S")},
                                      QVariantList{502, QStringLiteral("45R1"), 40, QStringLiteral("R")},
                                      QVariantList{503, QStringLiteral("GEN"), 20, QStringLiteral("S")}})
            executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_TAM, TYPE_TIPO) VALUES (?, ?, ?, ?)"), t);

        // tipo is added to 500 to give the TYPE_ID. quando is the gate-in time in the first table
        // and the gate-out time in the second, and comHandling refers to the same side.
        struct Visita {
            int id;
            const char* numero;
            int linha, deposito, tipo, atividade;
            QDateTime quando;
            bool comHandling;
        };
        // Times sit on the edges of the default period, yesterday to today: 104 at the first
        // instant, 102 at 23:59:30 on the last day, and 107 one second before the start. The other
        // visits left out have one reason each: 103 has its handling recorded, 105 is in depot 2,
        // 106 and 108 belong to lines not chosen.
        const Visita entradas[] = {
            {101, "MSCU0000101", 3, 1, 1, 1, QDateTime(ontem, QTime(8, 0)), false},
            {102, "MSCU0000102", 3, 1, 2, 2, QDateTime(hoje, QTime(23, 59, 30)), false},
            {103, "MSCU0000103", 3, 1, 1, 1, QDateTime(hoje, QTime(10, 0)), true},
            {104, "MAEU0000104", 17, 1, 3, 2, QDateTime(ontem, QTime(0, 0)), false},
            {105, "MAEU0000105", 17, 2, 1, 1, QDateTime(hoje, QTime(9, 0)), false},
            {106, "HLCU0000106", 25, 1, 1, 1, QDateTime(hoje, QTime(9, 0)), false},
            {107, "MSCU0000107", 3, 1, 1, 1, QDateTime(ontem.addDays(-1), QTime(23, 59, 59)), false},
            {108, "CMAU0000108", 1234, 1, 2, 1, QDateTime(hoje, QTime(11, 0)), false},
        };
        for (const Visita& v : entradas) {
            executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID) VALUES (?, ?, ?)"), {v.id, QString::fromLatin1(v.numero), 500 + v.tipo});
            // Without recorded handling the column gets an SQL NULL, not an empty text, because
            // the report's filter is ISNULL.
            executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CRUN_COMPLETED, CRUN_STATUS, "
                                   "ACTVY_ID_IN, DATA_IN, CRUN_HANDLING_IN, CRUN_DOC_IN) VALUES (?, ?, ?, ?, ?, 'F', 'OK', ?, ?, ?, ?)"),
                    {v.id, QString::fromLatin1(v.numero), v.id, v.deposito, v.linha, v.atividade, v.quando,
                     v.comHandling ? QVariant(QStringLiteral("S")) : QVariant(), QStringLiteral("DOC%1").arg(v.id)});
        }
        // Visit 104 has a third-party estimate line.
        executa(QStringLiteral("INSERT INTO ESTIMATIVAS (ESMT_ID, CRUN_ID, ESMT_REVISAO) VALUES (1, 104, 0)"));
        // This line is why 104 remains when chk3Rd is ticked; 102 passes the same activity filter
        // but has no estimate.
        executa(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, ITES_RESPONSAVEL) VALUES (1, 104, 1, 'T')"));

        // Of these, 204 has its handling recorded and 205 is in depot 2; the other three are the
        // default result. Activity 17 on 202 is the internal export that the Sim and Não options
        // keep or drop.
        const Visita saidas[] = {
            {201, "MSCU0000201", 3, 1, 1, 12, QDateTime(hoje, QTime(7, 0)), false},
            {202, "MSCU0000202", 3, 1, 2, 17, QDateTime(ontem, QTime(7, 0)), false},
            {203, "MAEU0000203", 17, 1, 1, 11, QDateTime(hoje, QTime(7, 0)), false},
            {204, "MAEU0000204", 17, 1, 1, 12, QDateTime(hoje, QTime(8, 0)), true},
            {205, "MSCU0000205", 3, 2, 3, 14, QDateTime(hoje, QTime(8, 0)), false},
        };
        for (const Visita& v : saidas) {
            executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID) VALUES (?, ?, ?)"), {v.id, QString::fromLatin1(v.numero), 500 + v.tipo});
            // The gate-in side is closed off: handling recorded and a date ten days before the
            // gate-out, so these visits can't turn up in the gate-in report.
            executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CRUN_COMPLETED, ACTVY_ID_IN, DATA_IN, "
                                   "CRUN_HANDLING_IN, ACTVY_ID_OUT, DATA_OUT, CRUN_HANDLING_OUT) VALUES (?, ?, ?, ?, ?, 'T', 1, ?, 'S', ?, ?, ?)"),
                    {v.id, QString::fromLatin1(v.numero), v.id, v.deposito, v.linha, v.quando.addDays(-10), v.atividade, v.quando,
                     v.comHandling ? QVariant(QStringLiteral("S")) : QVariant()});
        }
    }

    // The caller owns the form, which is destroyed with the test body or loop step that opened it.
    template <class F>
    std::unique_ptr<F> abre()
    {
        auto f = std::make_unique<F>();
        mostra(f.get());
        return f;
    }

    // The PDF text of the last preview.
    QString ultimaPrevia()
    {
        if (janelas.isEmpty())
            return {};
        // Gives null for a window of another class, and the text is then empty, so a check that
        // expects content fails instead of crashing.
        auto* j = qobject_cast<report::JanelaRelatorio*>(janelas.last());
        return j ? textoDaPrevia(*j) : QString();
    }

    QDate hoje, ontem;
    std::unique_ptr<QTemporaryDir> pasta;
    report::GanchosRelatorio antes;
    QList<QWidget*> janelas;
    QStringList abertos;
};

TEST_P(RelatorioHandling, GateInFormLoadsItsDefaults)
{
    auto f = abre<frmRelHandlingIN>();
    EXPECT_EQ(acha<QDateEdit>(f.get(), QStringLiteral("dtpDtInicial"))->date(), ontem);
    EXPECT_EQ(acha<QDateEdit>(f.get(), QStringLiteral("dtpDtFinal"))->date(), hoje);
    EXPECT_EQ(acha<QDateEdit>(f.get(), QStringLiteral("dtpDtInicial"))->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(acha<QComboBox>(f.get(), QStringLiteral("cboDepot"))->currentText(), QStringLiteral("SANTOS"));
    EXPECT_EQ(acha<QLineEdit>(f.get(), QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    EXPECT_EQ(acha<QComboBox>(f.get(), QStringLiteral("cboDepot"))->count(), 2);   // the inactive depot is not offered
    EXPECT_EQ(acha<QComboBox>(f.get(), QStringLiteral("cboTipoCont"))->currentText(), QStringLiteral("TODOS"));
    auto* lista = acha<QListWidget>(f.get(), QStringLiteral("lstProcessos"));
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i)
        itens.append(lista->item(i)->text());
    // Lines released for the reports only: id in three digits, code in five, name.
    EXPECT_EQ(itens, (QStringList{QStringLiteral(" 003 |MSC   |MEDITERRANEAN"), QStringLiteral(" 017 |MAERS |MAERSK"),
                                  QStringLiteral(" 234 |CM    |CMA CGM")}));
    // The text shows 234 for id 1234, so the whole id is kept in the item's data. Anything that
    // reads the chosen lines has to take it from there.
    EXPECT_EQ(lista->item(2)->data(Qt::UserRole).toInt(), 1234);

    // A user whose depot is not active opens the form with no depot.
    sessao().DepotId = 3;
    auto g = abre<frmRelHandlingIN>();
    EXPECT_EQ(acha<QComboBox>(g.get(), QStringLiteral("cboDepot"))->currentIndex(), -1);
    EXPECT_TRUE(acha<QLineEdit>(g.get(), QStringLiteral("txtDepot"))->text().isEmpty());
}

TEST_P(RelatorioHandling, GateInRunBuildsTheFormulaAndPreviewsTheRows)
{
    auto f = abre<frmRelHandlingIN>();
    // No line is marked yet: the form asks for one and opens no preview. The prompt log isn't
    // emptied later in this test, so this message is also the first entry in the checks that
    // follow.
    clica(f.get(), QStringLiteral("cmdVisualizar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o cliente !")});
    EXPECT_TRUE(janelas.isEmpty());

    marca(f.get(), {3, 17});
    clica(f.get(), QStringLiteral("cmdVisualizar"));
    ASSERT_EQ(janelas.size(), 1) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    // A reference to the shared control: after each later click r already describes the new run.
    report::ControleRelatorio& r = report::CSTRELATORIO();
    // The formula names the form's values; the values travel typed beside it.
    EXPECT_EQ(r.selecao(), QStringLiteral(" {CNTR_RUN.ARM_ID} in {?Linhas}  AND {CNTR_RUN.DATA_IN} >= {?DataInicial}"
                                          " AND {CNTR_RUN.DATA_IN} <= {?DataFinal}"
                                          " AND ISNULL ({CNTR_RUN.CRUN_HANDLING_IN})  AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}"));
    EXPECT_EQ(r.parametro(QStringLiteral("Linhas")), QVariant(QVariantList{qlonglong(3), qlonglong(17)}));
    EXPECT_EQ(r.parametro(QStringLiteral("DataInicial")), QVariant(ontem));
    // The end is a plain date without a time, yet 102 at 23:59:30 today is among the rows expected
    // below. The run has to count the last day in full.
    EXPECT_EQ(r.parametro(QStringLiteral("DataFinal")), QVariant(hoje));
    EXPECT_EQ(r.parametro(QStringLiteral("IdDeposito")), QVariant(qlonglong(1)));
    EXPECT_EQ(r.valorFormula(QStringLiteral("Empresa")), QVariant(QStringLiteral("DEPOT D'AVILA SANTOS")));
    EXPECT_EQ(r.valorFormula(QStringLiteral("DtInicial")), QVariant(ontem.toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(r.valorFormula(QStringLiteral("DtFinal")), QVariant(hoje.toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(r.valorFormula(QStringLiteral("Deposito")), QVariant(QStringLiteral("SANTOS")));
    EXPECT_TRUE(r.arquivo().endsWith(QStringLiteral("Relatorios/RelHandlingIN.rpt"))) << r.arquivo().toStdString();
    EXPECT_EQ(r.tituloJanela(), QStringLiteral("Relatorio de Entrada"));
    EXPECT_EQ(janelas.last()->windowTitle(), QStringLiteral("Relatorio de Entrada"));

    // Nothing the runner keeps holds the database password.
    const report::Pedido pedido = r.pedido();
    // The texts of the request are gathered first and searched in one loop. A new field that can
    // hold text has to be added here to be covered.
    QStringList guardados = {r.conexaoTexto(), pedido.arquivo, pedido.selecao, pedido.tituloJanela};
    guardados += pedido.formulas + pedido.parametros + pedido.ordenacao;
    for (const QVariant& v : pedido.valores)
        guardados.append(v.toString());
    for (const QVariant& v : pedido.parametrosFormula)
        guardados.append(v.toString());
    for (const QString& g : guardados)
        EXPECT_FALSE(g.contains(sessao().SenhaBD)) << g.toStdString();

    const QString texto = ultimaPrevia();
    for (const char* s : {"DEPOT D'AVILA SANTOS", "Relatório de Handling de Entrada", "Depósito: SANTOS", "Armador: MSC - MEDITERRANEAN",
                          "Armador: MAERSKLINE - MAERSK", "MSCU0000101", "MSCU0000102", "MAEU0000104", "CANCELAMENTO DE EXPORTACAO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s;
    // Recorded handling, another depot, a line not chosen, the day before the period: not listed.
    for (const char* s : {"MSCU0000103", "MAEU0000105", "HLCU0000106", "MSCU0000107", "CMAU0000108"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(s))) << s;
    // PDF text can put the label and its number on one line or on two, so the pattern allows
    // blanks and a line break between them.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Total de containers\\s*\\n?\\s*3")))) << texto.toStdString();
    EXPECT_TRUE(prompts.textos().size() == 1);

    // Each filter narrows the same run.
    struct Caso {
        // clausulas is the exact tail of the formula; containers lists which of the three default
        // units pass.
        std::function<void()> prepara;
        QString clausulas;
        QStringList containers;
    };
    auto* tamanho = acha<QComboBox>(f.get(), QStringLiteral("cboTamanho"));
    auto* tipo = acha<QComboBox>(f.get(), QStringLiteral("cboTipoCont"));
    auto* devExp = acha<QCheckBox>(f.get(), QStringLiteral("chkDevExp"));
    auto* terceiro = acha<QCheckBox>(f.get(), QStringLiteral("chk3Rd"));
    // The depot clause comes after those for size and type but before those for chkDevExp and
    // chk3Rd, so each case places it by hand.
    const QString deposito = QStringLiteral(" AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}");
    // From the three units of the default run, size 40 keeps 102 with its 45R1, the GEN choice
    // keeps 104, and type S keeps 101 and also 104, because GEN is of type S. Activity 2 keeps 102
    // and 104.
    const Caso casos[] = {
        {[&] { tamanho->setCurrentText(QStringLiteral("40")); }, QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}") + deposito,
         {QStringLiteral("MSCU0000102")}},
        {[&] { tipo->setCurrentIndex(3); }, QStringLiteral(" AND ( {CNTR_TYPE.TYPE_CODE} ='GENS' OR {CNTR_TYPE.TYPE_CODE} ='GEN') ") + deposito,
         {QStringLiteral("MAEU0000104")}},
        {[&] { tipo->setCurrentIndex(2); }, QStringLiteral(" AND {CNTR_TYPE.TYPE_TIPO} ='S' ") + deposito,
         {QStringLiteral("MSCU0000101"), QStringLiteral("MAEU0000104")}},
        {[&] { devExp->setChecked(true); }, deposito + QStringLiteral(" AND {CNTR_RUN.ACTVY_ID_IN}=2 "),
         {QStringLiteral("MSCU0000102"), QStringLiteral("MAEU0000104")}},
        {[&] {
             devExp->setChecked(true);
             terceiro->setChecked(true);
         },
         deposito + QStringLiteral(" AND {CNTR_RUN.ACTVY_ID_IN}=2  AND not IsNull ({V_Total_Itens_Estimativa_3RD.CRUN_ID}) "),
         {QStringLiteral("MAEU0000104")}},
    };
    // Checked in full for each case, so a unit that should have been filtered out fails as surely
    // as one that is missing.
    const QStringList todos = {QStringLiteral("MSCU0000101"), QStringLiteral("MSCU0000102"), QStringLiteral("MAEU0000104")};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clausulas.toStdString());
        clica(f.get(), QStringLiteral("cmdLimpar"));
        // Clearing set the start to today; 101 and 104 came in yesterday and would be lost. The
        // marks on the lines are gone too.
        acha<QDateEdit>(f.get(), QStringLiteral("dtpDtInicial"))->setDate(ontem);
        marca(f.get(), {3, 17});
        c.prepara();
        clica(f.get(), QStringLiteral("cmdVisualizar"));
        EXPECT_TRUE(r.selecao().endsWith(QStringLiteral("AND ISNULL ({CNTR_RUN.CRUN_HANDLING_IN}) ") + c.clausulas)) << r.selecao().toStdString();
        // A size sent in an earlier case must not remain: the first case sets 40 and each later
        // one expects no value.
        EXPECT_EQ(r.parametro(QStringLiteral("Tamanho")), c.clausulas.contains(QStringLiteral("Tamanho")) ? QVariant(qlonglong(40)) : QVariant());
        const QString t = ultimaPrevia();
        for (const QString& cntr : todos)
            EXPECT_EQ(t.contains(cntr), c.containers.contains(cntr)) << cntr.toStdString();
    }

    // A code that no depot has empties the pair: the run covers every depot and sets no depot formula.
    digita(f.get(), QStringLiteral("txtDepot"), QStringLiteral("XYZ"));
    // Leaving the field is what makes the form look the code up, and processa lets that happen
    // before the prompt is checked.
    foca(f.get(), QStringLiteral("dtpDtInicial"));
    processa();
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Código não cadastrado !")));
    // This button keeps the depot as it stands, here the empty pair, so the run below covers all
    // depots.
    clica(f.get(), QStringLiteral("cmdLimpar"));
    acha<QDateEdit>(f.get(), QStringLiteral("dtpDtInicial"))->setDate(ontem);
    marca(f.get(), {3, 17, 1234});
    clica(f.get(), QStringLiteral("cmdVisualizar"));
    EXPECT_FALSE(r.selecao().contains(QStringLiteral("DEPOT_ID")));
    EXPECT_FALSE(r.valorFormula(QStringLiteral("Deposito")).isValid());
    EXPECT_EQ(r.parametro(QStringLiteral("Linhas")), QVariant(QVariantList{qlonglong(3), qlonglong(17), qlonglong(1234)}));
    const QString t = ultimaPrevia();
    // 105 is in depot 2 and is listed now that no depot filters; 108 comes in through its line,
    // 1234.
    EXPECT_TRUE(t.contains(QStringLiteral("MAEU0000105")));
    EXPECT_TRUE(t.contains(QStringLiteral("CMAU0000108")));
    EXPECT_FALSE(t.contains(QStringLiteral("Depósito:")));
}

TEST_P(RelatorioHandling, GateInLimparClearsFiltersAndKeepsTheDepot)
{
    auto f = abre<frmRelHandlingIN>();
    marca(f.get(), {3});
    acha<QCheckBox>(f.get(), QStringLiteral("chkExcel"))->setChecked(true);
    acha<QCheckBox>(f.get(), QStringLiteral("chk3Rd"))->setChecked(true);
    acha<QComboBox>(f.get(), QStringLiteral("cboTamanho"))->setCurrentIndex(1);
    clica(f.get(), QStringLiteral("cmdLimpar"));
    // The clear sets the start to today, not to yesterday as when the form opens.
    EXPECT_EQ(acha<QDateEdit>(f.get(), QStringLiteral("dtpDtInicial"))->date(), hoje);
    EXPECT_EQ(acha<QDateEdit>(f.get(), QStringLiteral("dtpDtFinal"))->date(), hoje);
    EXPECT_EQ(acha<QComboBox>(f.get(), QStringLiteral("cboTamanho"))->currentIndex(), -1);
    EXPECT_EQ(acha<QComboBox>(f.get(), QStringLiteral("cboTipoCont"))->currentIndex(), -1);
    EXPECT_FALSE(acha<QCheckBox>(f.get(), QStringLiteral("chkExcel"))->isChecked());
    EXPECT_FALSE(acha<QCheckBox>(f.get(), QStringLiteral("chk3Rd"))->isChecked());
    EXPECT_TRUE(acha<QListWidget>(f.get(), QStringLiteral("lstProcessos"))->selectedItems().isEmpty());
    EXPECT_EQ(acha<QLineEdit>(f.get(), QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    clica(f.get(), QStringLiteral("cmdSelec"));
    EXPECT_EQ(f->linhasSelecionadas(), QStringLiteral("3,17,1234"));
}

TEST_P(RelatorioHandling, GateInExportWritesTheRowsAndTotalsToAWorkbook)
{
    auto f = abre<frmRelHandlingIN>();
    marca(f.get(), {3, 17});
    acha<QCheckBox>(f.get(), QStringLiteral("chkExcel"))->setChecked(true);
    clica(f.get(), QStringLiteral("cmdVisualizar"));
    EXPECT_TRUE(janelas.isEmpty());   // the report is not shown
    ASSERT_EQ(abertos.size(), 1) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    const QFileInfo fi(abertos.first());
    EXPECT_EQ(fi.absolutePath(), QDir(pasta->filePath(QStringLiteral("Planilhas"))).absolutePath());
    // The name has a fixed start, 10 to 14 digits and an optional underscore with a number, so the
    // test accepts any such name.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ZUvezoza\\d{10,14}(_\\d+)?\\.xlsx$")).match(fi.fileName()).hasMatch()) << fi.fileName().toStdString();
    // The formula values and parameters are still set on the runner: the export ran the same request.
    EXPECT_EQ(report::CSTRELATORIO().valorFormula(QStringLiteral("Deposito")), QVariant(QStringLiteral("SANTOS")));
    EXPECT_EQ(report::CSTRELATORIO().parametro(QStringLiteral("Linhas")), QVariant(QVariantList{qlonglong(3), qlonglong(17)}));

    const QList<QVariantList> linhas = planilha::leiaPrimeiraFolha(abertos.first());
    QStringList primeiras;
    for (const QVariantList& l : linhas)
        primeiras.append(l.value(0).toString());
    ASSERT_GE(linhas.size(), 10);
    EXPECT_EQ(primeiras.mid(0, 4), (QStringList{QStringLiteral("DEPOT D'AVILA SANTOS"), QStringLiteral("Relatório de Handling de Entrada"),
                                               QStringLiteral("Depósito: SANTOS"),
                                               QStringLiteral("Período: ") + ontem.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                                                   hoje.toString(QStringLiteral("dd/MM/yyyy"))}));
    // indexOf gives -1 when the heading is missing, so the check for more than 3 also covers that,
    // and with it the heading row must follow the four lines above.
    const int titulos = int(primeiras.indexOf(QStringLiteral("Container")));
    ASSERT_GT(titulos, 3);
    EXPECT_EQ(linhas[titulos].value(3).toString(), QStringLiteral("Entrada"));
    // The rest of the column is compared as a whole, so order and grouping count: a line's
    // heading, its units, the total's label and the number. 2 for MSC and 1 for MAERSK make the 3
    // at the end.
    EXPECT_EQ(primeiras.mid(titulos + 1),
              (QStringList{QStringLiteral("Armador: MSC - MEDITERRANEAN"), QStringLiteral("MSCU0000101"), QStringLiteral("MSCU0000102"),
                           QStringLiteral("Total Armador: MSC - MEDITERRANEAN"), QStringLiteral("2"), QStringLiteral("Armador: MAERSKLINE - MAERSK"),
                           QStringLiteral("MAEU0000104"), QStringLiteral("Total Armador: MAERSKLINE - MAERSK"), QStringLiteral("1"),
                           QStringLiteral("Total de containers"), QStringLiteral("3")}));
    // Typed cells: the date of a visit, its size.
    const QVariantList visita = linhas[titulos + 2];
    // Two rows below the column titles, after the line's heading, stands 101, seeded with
    // yesterday at 8:00, size 20 and activity 1.
    EXPECT_EQ(visita.value(3).toDateTime(), QDateTime(ontem, QTime(8, 0)));
    EXPECT_EQ(visita.value(2).toDouble(), 20.0);
    EXPECT_EQ(visita.value(4).toString(), QStringLiteral("DESCARGA DE VAZIOS"));
    EXPECT_EQ(linhas.last().value(0).toDouble(), 3.0);
}

TEST_P(RelatorioHandling, GateOutFormulaFollowsTheKindAndTheInternalOption)
{
    auto f = abre<frmRelHandlingOUT>();
    EXPECT_TRUE(acha<QRadioButton>(f.get(), QStringLiteral("optMovIntSim"))->isChecked());
    EXPECT_EQ(acha<QComboBox>(f.get(), QStringLiteral("cboTpSaida"))->currentIndex(), -1);
    EXPECT_EQ(acha<QComboBox>(f.get(), QStringLiteral("cboTpSaida"))->itemText(1), QStringLiteral("Liberacao Embarque de Vazios   "));
    marca(f.get(), {3, 17});
    report::ControleRelatorio& r = report::CSTRELATORIO();
    // Starts with two blanks where the gate-in formula has one; the text is compared exactly,
    // blanks included.
    const QString inicio = QStringLiteral("  {CNTR_RUN.ARM_ID} in {?Linhas}  AND {CNTR_RUN.DATA_OUT} >= {?DataInicial}"
                                          " AND {CNTR_RUN.DATA_OUT} <= {?DataFinal} AND ISNULL ({CNTR_RUN.CRUN_HANDLING_OUT}) ");
    const QString deposito = QStringLiteral(" AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}");

    clica(f.get(), QStringLiteral("cmdVisualizar"));
    EXPECT_EQ(r.selecao(), inicio + deposito);
    EXPECT_EQ(r.parametro(QStringLiteral("DataInicial")), QVariant(ontem));
    EXPECT_EQ(r.tituloJanela(), QStringLiteral("Relatório de Saída"));
    EXPECT_TRUE(r.arquivo().endsWith(QStringLiteral("Relatorios/RelHandlingOut.rpt")));
    QString t = ultimaPrevia();
    EXPECT_TRUE(t.contains(QStringLiteral("MSCU0000201")));
    EXPECT_TRUE(t.contains(QStringLiteral("MSCU0000202")));   // internal export listed with "Sim"
    EXPECT_TRUE(t.contains(QStringLiteral("MAEU0000203")));
    EXPECT_FALSE(t.contains(QStringLiteral("MAEU0000204")));  // handling recorded
    EXPECT_FALSE(t.contains(QStringLiteral("MSCU0000205")));  // another depot

    acha<QRadioButton>(f.get(), QStringLiteral("optMovIntNao"))->setChecked(true);
    clica(f.get(), QStringLiteral("cmdVisualizar"));
    // Não leaves out activity 17 by a fixed clause, which drops 202.
    EXPECT_EQ(r.selecao(), inicio + QStringLiteral(" AND {CNTR_RUN.ACTVY_ID_OUT}<>17 ") + deposito);
    EXPECT_FALSE(ultimaPrevia().contains(QStringLiteral("MSCU0000202")));

    // Choosing a kind turns the option to "Não" and filters on that kind alone.
    acha<QRadioButton>(f.get(), QStringLiteral("optMovIntSim"))->setChecked(true);
    auto* tipo = acha<QComboBox>(f.get(), QStringLiteral("cboTpSaida"));
    tipo->setCurrentIndex(1);
    // setCurrentIndex doesn't emit activated, which Qt keeps for a choice made by the user, so the
    // signal is sent by hand to reach the form's handler.
    emit tipo->activated(1);
    EXPECT_TRUE(acha<QRadioButton>(f.get(), QStringLiteral("optMovIntNao"))->isChecked());
    clica(f.get(), QStringLiteral("cmdVisualizar"));
    // The option now stands at Não, but the clause against activity 17 is absent: the kind alone
    // decides. Item 1 stands for activity 12, so 201 stays and 203 with activity 11 goes.
    EXPECT_EQ(r.selecao(), inicio + QStringLiteral(" AND {CNTR_RUN.ACTVY_ID_OUT} = {?TipoSaida}") + deposito);
    EXPECT_EQ(r.parametro(QStringLiteral("TipoSaida")), QVariant(qlonglong(12)));
    t = ultimaPrevia();
    EXPECT_TRUE(t.contains(QStringLiteral("MSCU0000201")));
    EXPECT_FALSE(t.contains(QStringLiteral("MAEU0000203")));

    // "&Limpar" empties the depot pair: every depot, no depot formula.
    clica(f.get(), QStringLiteral("cmdLimpar"));
    EXPECT_TRUE(acha<QLineEdit>(f.get(), QStringLiteral("txtDepot"))->text().isEmpty());
    // Unlike the gate-in form, this one drops the depot, and the list behind it is emptied too.
    EXPECT_EQ(acha<QComboBox>(f.get(), QStringLiteral("cboDepot"))->count(), 0);
    EXPECT_EQ(tipo->currentIndex(), -1);
    acha<QDateEdit>(f.get(), QStringLiteral("dtpDtInicial"))->setDate(ontem);
    marca(f.get(), {3});
    clica(f.get(), QStringLiteral("cmdVisualizar"));
    EXPECT_FALSE(r.selecao().contains(QStringLiteral("DEPOT_ID")));
    EXPECT_FALSE(r.valorFormula(QStringLiteral("Deposito")).isValid());
    // 205 went out of depot 2, so it shows up once the depot no longer filters.
    EXPECT_TRUE(ultimaPrevia().contains(QStringLiteral("MSCU0000205")));
}

TEST_P(RelatorioHandling, GateOutPdfAndWorkbookCarryTheSameRows)
{
    auto f = abre<frmRelHandlingOUT>();
    marca(f.get(), {3, 17});
    report::ControleRelatorio& r = report::CSTRELATORIO();
    clica(f.get(), QStringLiteral("cmdVisualizar"));
    ASSERT_EQ(janelas.size(), 1);
    // Save the preview as PDF and read it back.
    const QString pdf = pasta->filePath(QStringLiteral("saida.pdf"));
    // Answers the file dialog with this path, so no dialog waits for a user. The local is captured
    // by reference; the click has to come while it exists.
    report::ganchos().escolheArquivo = [&](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
    auto* janela = qobject_cast<report::JanelaRelatorio*>(janelas.last());
    ASSERT_NE(janela, nullptr);
    mostra(janela);
    clica(janela, QStringLiteral("cmdSalvarPdf"));
    const QString texto = textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Relatório de Handling de Saída")));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Total de containers\\s*\\n?\\s*3"))));

    // The preview's own export writes the same rows.
    const QString xlsx = pasta->filePath(QStringLiteral("saida.xlsx"));
    report::ganchos().escolheArquivo = [&](QWidget*, const QString&, const QString&, const QString&) { return xlsx; };
    clica(janela, QStringLiteral("cmdExportar"));
    const QList<QVariantList> linhas = planilha::leiaPrimeiraFolha(xlsx);
    QStringList containers;
    // Four letters and seven digits pick out the unit rows; headings, totals and counts don't fit
    // the pattern.
    for (const QVariantList& l : linhas)
        if (l.value(0).toString().contains(QRegularExpression(QStringLiteral("^[A-Z]{4}\\d{7}$"))))
            containers.append(l.value(0).toString());
    // Within a line the rows follow the gate-out time and not the number: 202 left yesterday and
    // 201 today.
    EXPECT_EQ(containers, (QStringList{QStringLiteral("MSCU0000202"), QStringLiteral("MSCU0000201"), QStringLiteral("MAEU0000203")}));
    for (const QString& c : containers)
        EXPECT_TRUE(texto.contains(c)) << c.toStdString();
    EXPECT_EQ(linhas.last().value(0).toDouble(), 3.0);
    EXPECT_EQ(r.selecao().left(2), QStringLiteral("  "));
}

TEST_P(RelatorioHandling, PrintedReportsKeepTheLongestValuesWhole)
{
    // Visits whose every column holds the longest value it allows: the longest activity names, a
    // 30-character document, a 39-character carrier, a 10-character plate, type and depot codes.
    const QString documento = QStringLiteral("BL-2024-0003341-SSZ/0000000012");
    const QString transportadora = QStringLiteral("TRANSPORTES RODOVIARIOS MARIMBONDO LTDA");
    const QString placa = QStringLiteral("ABCD123XYZ");
    // The two lengths are part of what is tested. If a text is edited, the test stops here instead
    // of passing with a shorter value.
    ASSERT_EQ(documento.size(), 30);
    ASSERT_EQ(transportadora.size(), 39);
    executa(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_CODE = 'SANTOS0001' WHERE DEPOT_ID = 1"));
    executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (9, 'TRMARIMB', ?)"), {transportadora});
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_TAM, TYPE_TIPO) VALUES (509, '45R1REEFER', 40, 'R')"));
    executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID) VALUES (301, 'MSCU7654321', 509)"));
    // One visit serves both reports: it has gate-in and gate-out times today, and neither handling
    // column is filled, so it passes the ISNULL filter on each side. Activities 8 and 19 give the
    // long names expected below.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CRUN_COMPLETED, CRUN_STATUS, ACTVY_ID_IN, "
                           "DATA_IN, CRUN_DOC_IN, TRANSP_ID_IN, PLACA_IN, ACTVY_ID_OUT, DATA_OUT, CRUN_DOC_OUT, TRANSP_ID_OUT, PLACA_OUT) "
                           "VALUES (301, 'MSCU7654321', 301, 1, 3, 'F', 'OK', 8, ?, ?, 9, ?, 19, ?, ?, 9, ?)"),
            {QDateTime(hoje, QTime(6, 0)), documento, placa, QDateTime(hoje, QTime(18, 0)), documento, placa});

    struct Caso {
        std::function<std::unique_ptr<FormRelatorio>()> abre;
        QString atividade;
    };
    const Caso casos[] = {
        {[this] { return std::unique_ptr<FormRelatorio>(abre<frmRelHandlingIN>()); }, QStringLiteral("ALTERACAO DE NUMERACAO DE CONTAINER")},
        {[this] { return std::unique_ptr<FormRelatorio>(abre<frmRelHandlingOUT>()); }, QStringLiteral("LIBERACAO DE EQUIPAMENTOS - LOCACAO")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.atividade.toStdString());
        auto f = c.abre();
        marca(f.get(), {3});
        clica(f.get(), QStringLiteral("cmdVisualizar"));
        const QString texto = ultimaPrevia();
        ASSERT_TRUE(texto.contains(QStringLiteral("MSCU7654321"))) << texto.toStdString();
        // A value cut short or broken over two lines wouldn't be found as one piece of text.
        for (const QString& valor : {c.atividade, documento, transportadora, placa, QStringLiteral("45R1REEFER"), QStringLiteral("SANTOS0001")})
            EXPECT_TRUE(texto.contains(valor)) << valor.toStdString() << "\n" << texto.toStdString();
        EXPECT_FALSE(texto.contains(QChar(0x2026)));   // nothing ends in "…"
    }
}

// Runs each test above on both engines, with the fixture set up and seeded anew each time.
QV_NOS_DOIS_BANCOS(RelatorioHandling);

}  // namespace
