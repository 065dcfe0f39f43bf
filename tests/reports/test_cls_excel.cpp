// The paged sheet writer: a query's rows written into formatted pages of a workbook, read back.

#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/LeituraPlanilha.h"
#include "platform/workbook/Pacote.h"
#include "reports/stock/clsExcel.h"
#include "support/BancoDeTeste.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

class PlanilhaPaginada : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        report::definePastaPrograma(pasta.path());
        antes = report::ganchos();
        report::ganchos().abreArquivo = [this](const QString& a) { entregues.append(a); };
    }
    void TearDown() override
    {
        if (!IsSkipped())
            report::ganchos() = antes;
        report::definePastaPrograma({});
        TesteBanco::TearDown();
    }

    // `linhas` rows of `colunas` fields: C01 a number (the row), C02.. texts "L<row>C<col>".
    QSqlQuery consulta(int linhas, int colunas)
    {
        QString sql = QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) SELECT I AS C01").arg(linhas);
        for (int c = 2; c <= colunas; ++c)
            sql += QStringLiteral(", 'L' || CAST(I AS VARCHAR(10)) || 'C%1' AS C%2").arg(c).arg(c, 2, 10, QLatin1Char('0'));
        sql += QStringLiteral(" FROM N ORDER BY I");
        return db().exec(sql);
    }

    // The names of the workbook's sheets, in order.
    static QStringList folhas(const QString& arquivo)
    {
        const QString xml = QString::fromUtf8(planilha::detalhe::Pacote(arquivo).le(QStringLiteral("xl/workbook.xml")));
        QStringList nomes;
        auto it = QRegularExpression(QStringLiteral("<sheet name=\"([^\"]*)\"")).globalMatch(xml);
        while (it.hasNext())
            nomes.append(it.next().captured(1));
        return nomes;
    }

    QTemporaryDir pasta;
    report::GanchosRelatorio antes;
    QStringList entregues;   // workbooks handed to the desktop
};

TEST_P(PlanilhaPaginada, WritesOneHundredTwentyRowsOfThirtyFieldsAsPages)
{
    clsExcel x;
    x.Titulo(QStringLiteral("Inventário Geral"));
    EXPECT_EQ(x.LinPagina(), 50);
    QSqlQuery q = consulta(120, 30);
    ASSERT_TRUE(x.GerarPlanilha(q)) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    x.Caminho(pasta.path());
    x.NomeArquivo(QStringLiteral("Estoque"));
    x.Salvar();
    const QString arquivo = pasta.filePath(QStringLiteral("Estoque.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_TRUE(prompts.textos().isEmpty());

    const QList<QVariantList> linhas = planilha::leiaPrimeiraFolha(arquivo);
    auto celula = [&](int linha, int coluna) { return linhas.value(linha - 1).value(coluna - 1); };
    // Three pages of 50, 50 and 20 rows: each title two rows below the page before, its field names
    // three rows further, the rows right after.
    const int titulos[] = {2, 57, 112};
    int fila = 0;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const int t = titulos[p];
        EXPECT_EQ(celula(t, 1).toString(), QStringLiteral("Inventário Geral"));
        // The field names as the engine gives them (PostgreSQL folds them to lower case).
        EXPECT_EQ(celula(t + 3, 1).toString().toUpper(), QStringLiteral("C01"));
        EXPECT_EQ(celula(t + 3, 30).toString().toUpper(), QStringLiteral("C30"));
        const int n = p < 2 ? 50 : 20;
        for (int i = 1; i <= n; ++i) {
            ++fila;
            ASSERT_EQ(celula(t + 3 + i, 1).toInt(), fila);
            ASSERT_EQ(celula(t + 3 + i, 30).toString(), QStringLiteral("L%1C30").arg(fila));
        }
    }
    EXPECT_EQ(fila, 120);
    // The rows only are counted.
    EXPECT_EQ(linhas.size(), 137);
    EXPECT_EQ(celula(137, 1).toString(), QStringLiteral("Total:"));
    EXPECT_EQ(celula(137, 2).toInt(), 120);
    EXPECT_FALSE(celula(136, 1).isValid());
    EXPECT_EQ(folhas(arquivo), QStringList{QStringLiteral("Plan1")});

    // The look: merged titles, bold filled headings, thin borders.
    planilha::detalhe::Pacote pacote(arquivo);
    const QString folha = QString::fromUtf8(pacote.le(QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(folha.contains(QStringLiteral("<mergeCell ref=\"A2:AD2\"/>")));
    EXPECT_TRUE(folha.contains(QStringLiteral("<mergeCell ref=\"A112:AD112\"/>")));
    const QString estilos = QString::fromUtf8(pacote.le(QStringLiteral("xl/styles.xml")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("FFCCCCFF")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("style=\"thin\"")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("Arial")));
}

TEST_P(PlanilhaPaginada, SheetsOfOneWorkbookAndAnEmptyResult)
{
    clsExcel x;
    x.LinPagina(2);
    x.NomePasta(QStringLiteral("Santos"));
    QSqlQuery a = consulta(3, 2);
    ASSERT_TRUE(x.GerarPlanilha(a));
    // The same workbook gets its next sheet; a query without rows leaves only the message in A5.
    x.ExcelAtivo(true);
    x.NomePasta(QString());
    QSqlQuery vazia = db().exec(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE 1 = 0"));
    ASSERT_TRUE(x.GerarPlanilha(vazia));
    x.Salvar();
    const QString arquivo = clsExcel::pastaPadrao() + QStringLiteral("Planilha.xlsx");
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
    EXPECT_EQ(folhas(arquivo), (QStringList{QStringLiteral("Santos"), QStringLiteral("Plan2")}));
    const QList<QVariantList> linhas = planilha::leiaPrimeiraFolha(arquivo);
    // Pages of two rows.
    EXPECT_EQ(linhas.value(6).value(0).toInt(), 2);
    EXPECT_EQ(linhas.value(8).value(0).toString(), QStringLiteral("Sem Titulo"));
    EXPECT_EQ(linhas.value(12).value(0).toInt(), 3);
    EXPECT_EQ(linhas.value(14).value(1).toInt(), 3);
    const QString segunda = QString::fromUtf8(planilha::detalhe::Pacote(arquivo).le(QStringLiteral("xl/worksheets/sheet2.xml")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("r=\"A5\"")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("Não existem dados que satisfação o relatório")));
    EXPECT_FALSE(segunda.contains(QStringLiteral("Total:")));

    // Without ExcelAtivo a call starts a workbook of its own; the one before is the user's: the saved
    // one as it was saved, the unsaved one on the desktop with its sheet.
    x.ExcelAtivo(false);
    QSqlQuery b = consulta(1, 2);
    ASSERT_TRUE(x.GerarPlanilha(b));
    EXPECT_EQ(entregues, QStringList{arquivo});
    entregues.clear();
    QSqlQuery c = consulta(2, 2);
    ASSERT_TRUE(x.GerarPlanilha(c));
    ASSERT_EQ(entregues.size(), 1);
    EXPECT_EQ(folhas(entregues[0]), QStringList{QStringLiteral("Plan1")});
    EXPECT_EQ(planilha::leiaPrimeiraFolha(entregues[0]).value(7).value(0).toString(), QStringLiteral("Total:"));
    x.NomeArquivo(QStringLiteral("segunda.xls"));
    x.Salvar();
    const QString arquivoSegunda = clsExcel::pastaPadrao() + QStringLiteral("segunda.xlsx");
    EXPECT_EQ(folhas(arquivoSegunda), QStringList{QStringLiteral("Plan1")});
    // After a save the active workbook goes on: its next sheet, and every save saves it.
    x.ExcelAtivo(true);
    QSqlQuery d = consulta(1, 2);
    ASSERT_TRUE(x.GerarPlanilha(d));
    x.Salvar();
    EXPECT_EQ(folhas(arquivoSegunda), (QStringList{QStringLiteral("Plan1"), QStringLiteral("Plan2")}));
    x.Salvar();
    EXPECT_EQ(folhas(arquivoSegunda), (QStringList{QStringLiteral("Plan1"), QStringLiteral("Plan2")}));
    EXPECT_TRUE(prompts.textos().isEmpty());
    EXPECT_EQ(entregues.size(), 1);
}

// A workbook never saved stays the user's when the object goes; each column is as wide as the larger of
// its field's size and name; with no rows per page every row opens a page.
TEST_P(PlanilhaPaginada, UnsavedWorkbookIsHandedOverAndPagesAndWidthsFollowTheSettings)
{
    {
        clsExcel x;
        x.LinPagina(0);
        QSqlQuery q = consulta(3, 2);
        ASSERT_TRUE(x.GerarPlanilha(q));
    }
    ASSERT_EQ(entregues.size(), 1);
    const QList<QVariantList> linhas = planilha::leiaPrimeiraFolha(entregues[0]);
    // A title, two rows further the field names, then one row: three pages.
    for (const int t : {2, 8, 14})
        EXPECT_EQ(linhas.value(t - 1).value(0).toString(), QStringLiteral("Sem Titulo")) << t;
    EXPECT_EQ(linhas.value(17).value(0).toInt(), 3);
    const QString xml = QString::fromUtf8(planilha::detalhe::Pacote(entregues[0]).le(QStringLiteral("xl/worksheets/sheet1.xml")));
    const auto m = QRegularExpression(QStringLiteral("<col min=\"2\" max=\"2\" width=\"([0-9.]+)\"")).match(xml);
    ASSERT_TRUE(m.hasMatch()) << xml.left(600).toStdString();
    // A computed field has no size: as wide as its name "C02", whatever its values ("L1C2").
    EXPECT_GT(m.captured(1).toDouble(), 3);
    EXPECT_LT(m.captured(1).toDouble(), 4);
}

TEST_P(PlanilhaPaginada, BreaksByAFieldAndTellsAFailure)
{
    executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'SANTOS', 1)"));
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE) VALUES (3, 'MSC', 'MSC', 'T', 'A')"));
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE) VALUES (4, 'A/B', 'AB', 'T', 'A')"));
    int id = 0;
    for (int arm : {3, 3, 4, 3})
        ++id, executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, DEPOT_ID, ARM_ID, CRUN_COMPLETED) VALUES (?, ?, 1, ?, 'F')"),
                      {id, QStringLiteral("MSCU000000%1").arg(id), arm});
    clsExcel x;
    x.CampoQuebra(QStringLiteral("ARM_CODE"));
    QSqlQuery q = db().exec(QStringLiteral("SELECT A.ARM_CODE, C.CRUN_NUMERO FROM CNTR_RUN C JOIN ARMADOR A ON A.ARM_ID = C.ARM_ID "
                                           "ORDER BY C.CRUN_ID"));
    ASSERT_TRUE(x.GerarPlanilha(q));
    x.Salvar();
    const QString arquivo = clsExcel::pastaPadrao() + QStringLiteral("Planilha.xlsx");
    // A sheet per value, named after it (made a valid name); a value coming back gets a sheet again.
    EXPECT_EQ(folhas(arquivo), (QStringList{QStringLiteral("MSC"), QStringLiteral("A_B"), QStringLiteral("MSC (2)")}));
    const QList<QVariantList> linhas = planilha::leiaPrimeiraFolha(arquivo);
    EXPECT_EQ(linhas.value(6).value(1).toString(), QStringLiteral("MSCU0000002"));
    EXPECT_EQ(linhas.value(8).value(1).toInt(), 2);

    // Failures give false without a message: a sheet name Excel refuses, a field to break by that the
    // query lacks, a closed query.
    const std::function<void(clsExcel&)> casos[] = {
        [](clsExcel& e) { e.NomePasta(QStringLiteral("a[1]")); },
        [](clsExcel& e) { e.CampoQuebra(QStringLiteral("NAO_EXISTE")); },
    };
    for (const auto& prepara : casos) {
        prompts.limpa();
        clsExcel y;
        prepara(y);
        QSqlQuery r = consulta(2, 2);
        EXPECT_FALSE(y.GerarPlanilha(r));
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    }
    QSqlQuery fechada;
    EXPECT_FALSE(clsExcel().GerarPlanilha(fechada));
    EXPECT_TRUE(prompts.textos().isEmpty());
}

TEST(PlanilhaPaginadaNomes, FileNameAndFolderRules)
{
    QTemporaryDir pasta;
    report::definePastaPrograma(pasta.path());
    clsExcel x;
    EXPECT_TRUE(QFileInfo(pasta.filePath(QStringLiteral("TEMP"))).isDir());
    EXPECT_EQ(x.Titulo(), QStringLiteral("Sem Titulo"));
    EXPECT_EQ(x.NomeArquivo(), QStringLiteral("Planilha.xlsx"));
    EXPECT_TRUE(x.Caminho().isEmpty());
    const std::pair<const char*, const char*> nomes[] = {
        {"relatorio", "relatorio.xlsx"}, {"relatorio.XLS", "relatorio.xlsx"}, {"relatorio.xls", "relatorio.xlsx"},
        {"RELATORIO.XLSX", "RELATORIO.XLSX"}, {"", "RELATORIO.XLSX"},
    };
    for (const auto& [dado, guardado] : nomes) {
        x.NomeArquivo(QString::fromLatin1(dado));
        EXPECT_EQ(x.NomeArquivo(), QString::fromLatin1(guardado)) << dado;
    }
    x.Caminho(QStringLiteral("/tmp/saida"));
    EXPECT_EQ(x.Caminho(), QStringLiteral("/tmp/saida/"));
    x.Caminho(QString());
    EXPECT_EQ(x.Caminho(), QStringLiteral("/tmp/saida/"));
    report::definePastaPrograma({});
}

QV_NOS_DOIS_BANCOS(PlanilhaPaginada);

}  // namespace
