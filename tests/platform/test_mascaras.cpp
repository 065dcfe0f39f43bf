// Templates of "Mascaras": finding them, free names, and a filled copy that is whole or absent.

#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/Mascaras.h"
#include "platform/workbook/NovaPlanilha.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv::planilha;

namespace {

// Cells are given as row, then column, both counted from 1. The sheet gets text in A1 and B2 and a
// formula in A4, while A2 and A3 stay blank to be added to.
QString criaModelo(const QString& caminho)
{
    Pasta pasta(caminho);
    Folha& f = pasta.novaFolha(QStringLiteral("Plan1"));
    f.escreve(1, 1, QStringLiteral("Título"));
    f.escreve(2, 2, QStringLiteral("texto"));
    f.escreveFormula(4, 1, QStringLiteral("=SUM(A2:A3)"));
    pasta.fecha();
    return caminho;
}

// A file that cannot be opened reads as empty, the same as a file without content.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Mascaras, TemplateIsFoundWhateverTheCaseAndNeverOutsideItsFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("MASCARAS"));
    // The folder, the name and the extension all differ in case from what is asked for below, and
    // the answer must carry the spelling found on disk.
    criaModelo(dir.filePath(QStringLiteral("MASCARAS/hpl_day.XLSX")));
    // This file really exists one level above the templates, so an empty answer for "../fora.xlsx"
    // means the name was refused, not that nothing was there.
    criaModelo(dir.filePath(QStringLiteral("fora.xlsx")));

    EXPECT_EQ(localizaMascara(dir.path(), QStringLiteral("HPL_DAY.xlsx")), dir.filePath(QStringLiteral("MASCARAS/hpl_day.XLSX")));
    for (const QString& nome : {QStringLiteral("NADA.xlsx"), QStringLiteral("../fora.xlsx"), QStringLiteral(".."), QString(),
                                QStringLiteral("..\\fora.xlsx")})
        EXPECT_TRUE(localizaMascara(dir.path(), nome).isEmpty()) << nome.toStdString();
    // Without a templates folder the search answers an empty path instead of failing.
    QTemporaryDir semPasta;
    EXPECT_TRUE(localizaMascara(semPasta.path(), QStringLiteral("HPL_DAY.xlsx")).isEmpty());
}

TEST(Mascaras, StampHasNoPaddingAndNamesNeverRepeat)
{
    // Day, month, year, hour, minute and second are joined without zeros in front: 5, 7, 2025, 14,
    // 3, 7.
    EXPECT_EQ(carimboArquivo(QDateTime(QDate(2025, 7, 5), QTime(14, 3, 7))), QStringLiteral("5720251437"));
    // Two different moments can share a stamp: 1 November and 11 January both begin with 1112025.
    // A stamp alone therefore does not make a name unique, which is why a free name is also looked
    // for.
    EXPECT_EQ(carimboArquivo(QDateTime(QDate(2025, 11, 1), QTime(1, 11, 1))),
              carimboArquivo(QDateTime(QDate(2025, 1, 11), QTime(1, 11, 1))));

    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("MovDia1.xlsx"));
    EXPECT_EQ(nomeLivre(base), base);
    // The temporary QFile creates an empty file and closes it at the end of the statement. Its
    // existence alone makes the name taken.
    QFile(base).open(QIODevice::WriteOnly);
    EXPECT_EQ(nomeLivre(base), dir.filePath(QStringLiteral("MovDia1_2.xlsx")));
    QFile(dir.filePath(QStringLiteral("MovDia1_2.xlsx"))).open(QIODevice::WriteOnly);
    // The number goes before the extension, starts at 2 and moves on to the first one not in use.
    EXPECT_EQ(nomeLivre(base), dir.filePath(QStringLiteral("MovDia1_3.xlsx")));
}

TEST(Mascaras, FilledCopyIsSavedWholeOrRemoved)
{
    QTemporaryDir dir;
    const QString modelo = criaModelo(dir.filePath(QStringLiteral("modelo.xlsx")));
    const QByteArray original = conteudo(modelo);
    const QString destino = dir.filePath(QStringLiteral("Planilhas/MovDia1.xlsx"));   // the folder does not exist yet

    // A2 is blank in the template and counts as zero, so adding 5 leaves 5.
    const QString primeiro = geraDeModelo(modelo, destino, [](Modelo& m) { m.soma(2, 1, 5); });
    EXPECT_EQ(primeiro, destino);
    const QByteArray salvo = conteudo(primeiro);
    // The value is read from the file on disk, which shows that the filling was saved.
    EXPECT_EQ(Modelo(primeiro).valor(2, 1).toDouble(), 5.0);

    // A second run under the same name keeps the first workbook as it was.
    const QString segundo = geraDeModelo(modelo, destino, [](Modelo& m) { m.soma(2, 1, 7); });
    EXPECT_EQ(segundo, dir.filePath(QStringLiteral("Planilhas/MovDia1_2.xlsx")));
    EXPECT_EQ(conteudo(primeiro), salvo);
    EXPECT_EQ(Modelo(segundo).valor(2, 1).toDouble(), 7.0);

    // Text in a cell to add to: the failure names the cell and no file is left.
    const int antes = QDir(dir.filePath(QStringLiteral("Planilhas"))).entryList(QDir::Files).size();
    try {
        // The first addition goes through and the second meets the text in B2, so the failure
        // comes when the copy is already partly filled.
        geraDeModelo(modelo, destino, [](Modelo& m) {
            m.soma(3, 1, 1);
            m.soma(2, 2, 1);
        });
        FAIL() << "a text cell must stop the run";
    } catch (const ErroPlanilha& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("B2"))) << e.mensagem().toStdString();
    }
    // The folder holds the two earlier workbooks before and after, so the unfinished third one is
    // gone.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Planilhas"))).entryList(QDir::Files).size(), antes);
    EXPECT_THROW(geraDeModelo(dir.filePath(QStringLiteral("falta.xlsx")), destino, [](Modelo&) {}), ErroPlanilha);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Planilhas"))).entryList(QDir::Files).size(), antes);
    // The template must be the same byte for byte after the good runs and the failed ones, since
    // only copies are filled.
    EXPECT_EQ(conteudo(modelo), original);
}

// A legacy .xls template (two sheets, merges, fonts, number formats, borders, a fill, a column width and a
// row height, made by LibreOffice from an openpyxl workbook: dados/modelo_legado.py) becomes an .xlsx
// copy that keeps all of them, and is filled as any other.
TEST(Mascaras, LegacyTemplateKeepsSheetsFormatsAndMergesInTheFilledCopy)
{
    QTemporaryDir dir;
    // The macro has to be defined by the build as a string literal, because it is joined to the
    // path at compile time.
    const QString modelo = QStringLiteral(QUORVEL_SOURCE_DIR "/tests/platform/dados/modelo_legado.xls");
    const QString salvo = geraDeModelo(modelo, dir.filePath(QStringLiteral("Planilhas/MovDia1.xlsx")), [](Modelo& m) {
        // B3 ends as 1235.5, so the template's 1234.5 was added to, not replaced, and its number
        // format stays.
        m.soma(3, 2, 1);
        m.escreve(4, 1, QStringLiteral("preenchida"));
    });

    // openpyxl reads the result, so formats are judged by a library independent of the one that
    // wrote them.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import sys\nfrom openpyxl import load_workbook\n"
                 "wb = load_workbook(sys.argv[1])\n"
                 "print('folhas', [ws.title for ws in wb.worksheets])\n"
                 "for ws in wb.worksheets:\n"
                 "    print(ws.title, 'mesclas', sorted(str(r) for r in ws.merged_cells.ranges))\n"
                 "r, d = wb['Resumo'], wb['Dados']\n"
                 "f = r['A1'].font\n"
                 "print('A1', r['A1'].value, f.name, f.b, f.i, f.sz, f.color.rgb, r['A1'].alignment.horizontal)\n"
                 "b = r['A3'].border\n"
                 "print('A3', r['A3'].value, b.left.style, b.right.style, b.top.style, b.bottom.style)\n"
                 "print('B3', r['B3'].value, r['B3'].number_format, round(r.column_dimensions['B'].width), round(r.row_dimensions[3].height))\n"
                 "print('C3', r['C3'].fill.fill_type, r['C3'].fill.fgColor.rgb, r['C3'].number_format)\n"
                 "print('A4', r['A4'].value)\n"
                 "print('Dados', d['A1'].value, d['A1'].font.i, d['A1'].font.b, d['B2'].value)\n"),
             salvo});
    ASSERT_TRUE(p.waitForFinished(120000)) << "python3";
    // An uncaught Python error, such as a missing openpyxl or a sheet not found by name, ends with
    // a nonzero code, and its text is shown here.
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Width and height are rounded by the script because they are stored as fractions that may
    // differ slightly after conversion. Colours are written as alpha, red, green, blue, so
    // FFFF0000 is opaque red.
    EXPECT_EQ(linhas, (QStringList{
                          QStringLiteral("folhas ['Resumo', 'Dados']"),
                          QStringLiteral("Resumo mesclas ['A1:D1']"),
                          QStringLiteral("Dados mesclas ['B2:C3']"),
                          QStringLiteral("A1 Estoque do dia Arial True False 14.0 FFFF0000 center"),
                          QStringLiteral("A3 Total thin thin medium double"),
                          QStringLiteral("B3 1235.5 #,##0.00 30 25"),
                          QStringLiteral("C3 solid FFFFFF00 0.0%"),
                          QStringLiteral("A4 preenchida"),
                          QStringLiteral("Dados Outra folha True False 7"),
                      }));
}
