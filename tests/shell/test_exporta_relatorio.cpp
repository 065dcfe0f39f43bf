// The export of any report to a workbook: template, file names, formula values by kind, messages.

#include "platform/MontaPlanilhas.h"
#include "platform/workbook/LeituraPlanilha.h"
#include "shell/Relatorio.h"
#include "support/BancoDeTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

// Declares formula values of three kinds: text, number and date. In the workbook the header lines
// take the first rows of column A, a blank row follows, then the column title and the records, so
// the records start at index 6 of colunaA.
const char* kDefinicao = R"j({
  "fonte": {"tabela": "ARMADOR"},
  "campos": {"ARMADOR": "*"},
  "formulas": {"Empresa": "texto", "Qtd": "numero", "Dia": "data", "Texto": "texto"},
  "cabecalho": ["{@Empresa}", "'Qtd: ' + ToText({@Qtd})", "'Dia: ' + ToText({@Dia})", "'Texto: ' + {@Texto}"],
  "colunas": [{"titulo": "Código", "valor": "{ARMADOR.ARM_CODE}"}],
  "ordem": ["{ARMADOR.ARM_CODE}"]
})j";

// Each test gets a database with three ARMADOR rows and its own program folder, holding Relatorios
// with the definition and the template and an empty Planilhas. The hooks of the report module are
// swapped to record the opened workbook and show no progress.
class ExportaRelatorio : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // The base may skip the test; nothing below is then set up, and TearDown asks the same
        // question before it undoes anything.
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME) VALUES (1, 'AAA', 'UM')"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME) VALUES (2, 'BBB', 'DOIS')"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME) VALUES (3, 'CCC', 'TRES')"));
        pasta = std::make_unique<QTemporaryDir>();
        QDir(pasta->path()).mkpath(QStringLiteral("Relatorios"));
        QDir(pasta->path()).mkpath(QStringLiteral("Planilhas"));
        QFile f(relatorios(QStringLiteral("TesteExporta.json")));
        f.open(QIODevice::WriteOnly);
        f.write(kDefinicao);
        f.close();
        QFile::copy(QStringLiteral(QUORVEL_SOURCE_DIR "/relatorios/ZUvezoza.xlsx"), relatorios(QStringLiteral("ZUvezoza.xlsx")));
        report::definePastaPrograma(pasta->path());
        report::CSTRELATORIO();
        // Copied before the two hooks are replaced; the first one captures this and must not stay
        // in place after the test.
        antes = report::ganchos();
        report::ganchos().abreArquivo = [this](const QString& a) { abertos.append(a); };
        report::ganchos().progresso = [](QWidget*) { return std::unique_ptr<report::Progresso>(); };
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            // After a skip antes still holds default hooks, and assigning it would wipe the ones
            // in force.
            report::ganchos() = antes;
            report::definePastaPrograma({});
        }
        TesteBanco::TearDown();
    }

    QString relatorios(const QString& nome) const { return pasta->filePath(QStringLiteral("Relatorios/") + nome); }
    QString planilhas(const QString& nome) const { return pasta->filePath(QStringLiteral("Planilhas/") + nome); }
    // Neither this folder nor the .rpt file is created here; the report is found by its base name,
    // as TesteExporta.json in the temporary Relatorios.
    QString arquivo() const { return QStringLiteral("C:\\Quorvel\\Relatorios\\TesteExporta.rpt"); }

    // Column A of the exported workbook.
    QStringList colunaA(const QString& caminho) const
    {
        QStringList r;
        // A row without cells gives an invalid value, which turns into an empty text; the blank
        // row thus keeps its place in the list.
        for (const QVariantList& l : planilha::leiaPrimeiraFolha(caminho))
            r.append(l.value(0).toString());
        return r;
    }

    std::unique_ptr<QTemporaryDir> pasta;
    report::GanchosRelatorio antes;
    // Paths given to the open hook, in order, one per finished export, so its size tells whether
    // an export went through.
    QStringList abertos;
};

TEST_P(ExportaRelatorio, FormulaValuesTakeTheKindTheReportGivesThem)
{
    // The selection leaves out CCC. QTD reaches the formula Qtd, so letter case does not matter in
    // the names; 12abc is read as 12 and Date(2025,5,7) prints as 07/05/2025. The empty fifth slot
    // is there because the last one is not read.
    ExportaRelatorioExcel(arquivo(), QStringLiteral("{ARMADOR.ARM_ID} in [1,2]"),
                          {QStringLiteral("Empresa"), QStringLiteral("QTD"), QStringLiteral("Dia"), QStringLiteral("Texto"), QString()},
                          {QStringLiteral("ACME"), QStringLiteral("12abc"), QStringLiteral("Date(2025,5,7)"), QStringLiteral("ABC"), QString()}, {}, 0);
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(colunaA(abertos[0]), (QStringList{QStringLiteral("ACME"), QStringLiteral("Qtd: 12"), QStringLiteral("Dia: 07/05/2025"),
                                                QStringLiteral("Texto: ABC"), QString(), QStringLiteral("Código"), QStringLiteral("AAA"),
                                                QStringLiteral("BBB")}));

    // A date as the forms pass dates; a number with nothing numeric reads 0; blank names skip their slot;
    // the last slot is never read.
    ExportaRelatorioExcel(arquivo(), QString(),
                          {QStringLiteral("  "), QStringLiteral("Dia"), QStringLiteral("Qtd"), QStringLiteral("Empresa")},
                          {QStringLiteral("ignorado"), QStringLiteral("05/03/2024"), QStringLiteral("abc"), QStringLiteral("NUNCA LIDO")}, {}, 0);
    ASSERT_EQ(abertos.size(), 2);
    const QStringList a = colunaA(abertos[1]);
    // Empresa stays empty since it sat in the last slot, and abc gives 0 rather than a failure.
    EXPECT_EQ(a.mid(0, 4), (QStringList{QString(), QStringLiteral("Qtd: 0"), QStringLiteral("Dia: 05/03/2024"), QStringLiteral("Texto: ")}));
    // Without a selection all three records come out; comparing to the end of the list also shows
    // that no row follows them.
    EXPECT_EQ(a.mid(6), (QStringList{QStringLiteral("AAA"), QStringLiteral("BBB"), QStringLiteral("CCC")}));
    // Parameter values with a count of 0 are left alone.
    ExportaRelatorioExcel(arquivo(), QString(), {QStringLiteral("Empresa")}, {QStringLiteral("X")}, {QStringLiteral("1")}, 0);
    EXPECT_EQ(abertos.size(), 3);
    EXPECT_TRUE(prompts.textos().isEmpty());
}

TEST_P(ExportaRelatorio, TheRunnersTypedRequestExportsTheSameRows)
{
    // The request as the runner builds it: parameter fields and formula values, typed.
    report::ControleRelatorio r([this]() -> db::Connection& { return db(); });
    r.defineArquivo(arquivo());
    // Linhas takes a list for the in operator and Fora a single value: ids 1, 2 and 3 less BBB
    // leave AAA and CCC.
    r.defineSelecao(QStringLiteral("{ARMADOR.ARM_ID} in {?Linhas} and {ARMADOR.ARM_CODE} <> {?Fora}"));
    r.defineParametro(QStringLiteral("Linhas"), QVariantList{1, 2, 3});
    r.defineParametro(QStringLiteral("Fora"), QStringLiteral("BBB"));
    // The apostrophe must reach the cell as it is, neither doubled nor ending the text early.
    r.defineValorFormula(QStringLiteral("Empresa"), QStringLiteral("D'ACME"));
    r.defineValorFormula(QStringLiteral("Qtd"), 12);
    r.defineValorFormula(QStringLiteral("Dia"), QDate(2025, 5, 7));
    ExportaRelatorioExcel(r.pedido());
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(colunaA(abertos[0]), (QStringList{QStringLiteral("D'ACME"), QStringLiteral("Qtd: 12"), QStringLiteral("Dia: 07/05/2025"),
                                                QStringLiteral("Texto: "), QString(), QStringLiteral("Código"), QStringLiteral("AAA"),
                                                QStringLiteral("CCC")}));

    // A parameter the formula names but the request lacks: the failure is shown, nothing is written.
    r.defineSelecao(QStringLiteral("{ARMADOR.ARM_ID} = {?Outro}"));
    // The request keeps its formula values and parameters; the new selection is the one thing that
    // differs.
    ExportaRelatorioExcel(r.pedido());
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("ZUvezoza_Excel"));
    EXPECT_TRUE(prompts.mensagens()[0].texto.contains(QStringLiteral("{?Outro} não foi informado"))) << prompts.mensagens()[0].texto.toStdString();
    EXPECT_EQ(abertos.size(), 1);
}

TEST_P(ExportaRelatorio, FailuresShowTheirMessageAndExportNothing)
{
    // Nada stands before an empty last slot, so it is read and looked up.
    ExportaRelatorioExcel(arquivo(), QString(), {QStringLiteral("Nada"), QString()}, {QStringLiteral("1"), QString()}, {}, 0);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("ZUvezoza_Excel"));
    // The failure number runs straight into the text, with no blank between them.
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("20516A fórmula Nada não existe no relatório TesteExporta"));
    prompts.limpa();

    ExportaRelatorioExcel(arquivo(), QStringLiteral("{ARMADOR.ARM_ID} = "), {}, {}, {}, 0);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("ZUvezoza_Excel"));
    EXPECT_TRUE(prompts.mensagens()[0].texto.startsWith(QStringLiteral("20515"))) << prompts.mensagens()[0].texto.toStdString();
    prompts.limpa();

    // A report that takes no stored-procedure parameters given one.
    ExportaRelatorioExcel(arquivo(), QString(), {}, {}, {QStringLiteral("12")}, 1);
    // The value is taken here because the count is 1; the first test passes one with a count of 0
    // and no message comes.
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("ZUvezoza_Excel"));
    prompts.limpa();

    // The removed file is the .xlsx one, while the message names the template as ZUvezoza.xls.
    QFile::remove(relatorios(QStringLiteral("ZUvezoza.xlsx")));
    ExportaRelatorioExcel(arquivo(), QString(), {}, {}, {}, 0);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Atenção !"));
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Não foi encontrado o arquivo ZUvezoza.xls na pasta Relatorios !"));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(QDir(pasta->filePath(QStringLiteral("Planilhas"))).entryList(QDir::Files).isEmpty());

    // A fresh template in Planilhas replaces the one of Relatorios, even when that one is missing.
    prompts.limpa();
    QFile::copy(QStringLiteral(QUORVEL_SOURCE_DIR "/relatorios/ZUvezoza.xlsx"), planilhas(QStringLiteral("ZUvezoza.xlsx")));
    ExportaRelatorioExcel(arquivo(), QString(), {}, {}, {}, 0);
    EXPECT_TRUE(prompts.textos().isEmpty());
    // The export put the template back into Relatorios, which had none since the removal above.
    EXPECT_TRUE(QFile::exists(relatorios(QStringLiteral("ZUvezoza.xlsx"))));
    EXPECT_EQ(abertos.size(), 1);

    // The Planilhas folder missing.
    QDir(pasta->filePath(QStringLiteral("Planilhas"))).removeRecursively();
    // The template is in Relatorios again by now, so the missing folder is what fails.
    ExportaRelatorioExcel(arquivo(), QString(), {}, {}, {}, 0);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("ZUvezoza_Excel"));
    EXPECT_EQ(abertos.size(), 1);
}

// The template kept under its legacy .xls name is found, and a fresh legacy copy left in Planilhas
// replaces it; the workbook is written as .xlsx all the same.
TEST_P(ExportaRelatorio, TemplateKeptUnderItsLegacyNameIsUsed)
{
    namespace mp = qv::teste::planilhas;
    QFile::remove(relatorios(QStringLiteral("ZUvezoza.xlsx")));
    ASSERT_TRUE(mp::gravaArquivo(relatorios(QStringLiteral("ZUvezoza.xls")), mp::arquivoComposto(mp::pastaBiff8({}, {mp::numero(0, 0, 1)}))));
    ExportaRelatorioExcel(arquivo(), QStringLiteral("{ARMADOR.ARM_ID} = 1"), {}, {}, {}, 0);
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral(".xlsx")));
    EXPECT_TRUE(colunaA(abertos[0]).contains(QStringLiteral("AAA")));

    // Differs from the first template in one number, so the byte comparison at the end tells which
    // of the two is in Relatorios.
    const QByteArray fresco = mp::arquivoComposto(mp::pastaBiff8({}, {mp::numero(0, 0, 2)}));
    ASSERT_TRUE(mp::gravaArquivo(planilhas(QStringLiteral("ZUvezoza.xls")), fresco));
    ExportaRelatorioExcel(arquivo(), QString(), {}, {}, {}, 0);
    EXPECT_TRUE(prompts.textos().isEmpty());
    EXPECT_EQ(abertos.size(), 2);
    QFile f(relatorios(QStringLiteral("ZUvezoza.xls")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), fresco);
}

TEST_P(ExportaRelatorio, AnEarlierWorkbookWithTheSameStampIsKept)
{
    // Workbooks already under the names of this second and the next ones.
    const QDateTime agora = QDateTime::currentDateTime();
    QStringList existentes;
    // The export takes its own time stamp, perhaps a second or two after agora; three names in a
    // row cover that delay, as file names carry whole seconds.
    for (int s = 0; s < 3; ++s) {
        existentes.append(planilhas(nomePlanilhaExportada(agora.addSecs(s))));
        QFile f(existentes.last());
        f.open(QIODevice::WriteOnly);
        f.write("anterior");
    }
    ExportaRelatorioExcel(arquivo(), QString(), {}, {}, {}, 0);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_FALSE(existentes.contains(abertos[0]));
    // The taken name gets the suffix _2 instead of being overwritten.
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral("_2.xlsx"))) << abertos[0].toStdString();
    for (const QString& e : existentes) {
        QFile f(e);
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(f.readAll(), QByteArray("anterior"));
    }
}

// TEST_P cases run only when instantiated; the name test below uses no database and is a plain
// TEST.
QV_NOS_DOIS_BANCOS(ExportaRelatorio);

TEST(NomePlanilhaExportada, PlainNumbersOfTheWorkstationClock)
{
    // Parts are joined as day, month, year, hour, minute, second without leading zeros: 5, 3,
    // 2025, 9, 7, 3 give 532025973. Since nothing separates them, day 1 with month 11 and day 11
    // with month 1 both start with 111.
    EXPECT_EQ(nomePlanilhaExportada(QDateTime(QDate(2025, 3, 5), QTime(9, 7, 3))), QStringLiteral("ZUvezoza532025973.xlsx"));
    EXPECT_EQ(nomePlanilhaExportada(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))), QStringLiteral("ZUvezoza31122024235959.xlsx"));
    // 1 November and 11 January of one year read alike.
    EXPECT_EQ(nomePlanilhaExportada(QDateTime(QDate(2024, 11, 1), QTime(10, 0, 0))),
              nomePlanilhaExportada(QDateTime(QDate(2024, 1, 11), QTime(10, 0, 0))));
}

}  // namespace
