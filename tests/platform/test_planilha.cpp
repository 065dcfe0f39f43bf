/*
 * Writes workbooks through Pasta and Folha, fills templates through Modelo, then reads the results
 * back with leiaPrimeiraFolha and compares values, raw XML and error messages. Most inputs are
 * made on the spot: libxlsxwriter builds a plain package, and Pacote swaps parts inside it to get
 * sheets that libxlsxwriter itself would not write. A typical test runs in a fixed order: create
 * the file, edit it, call fecha or salva, and then reopen it, since the checks look at what
 * reached the disk. Results are often checked twice, by the reader and by a second Modelo or by
 * the part's XML, so that an error shared by writer and reader still shows. Rows and columns are
 * counted from 1 here, but from 0 in the direct libxlsxwriter calls.
 */
#include "platform/MontaPlanilhas.h"
#include "platform/workbook/Celulas.h"
#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/LeituraPlanilha.h"
#include "platform/workbook/ModeloXlsx.h"
#include "platform/workbook/NovaPlanilha.h"
#include "platform/workbook/Pacote.h"
#include "support/ImprimeQt.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTime>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <functional>

using namespace qv::planilha;
using detalhe::Pacote;

namespace {

// Part name libxlsxwriter gives to the first sheet. It is both the part the helpers replace and
// the one whose XML is inspected afterwards.
const QString kFolha1 = QStringLiteral("xl/worksheets/sheet1.xml");

// Turns 1-based sheet coordinates into 0-based list indexes. QList::value gives a default value
// when the index is out of range, so a row the reader left out, or one shorter than the column
// asked for, yields an invalid QVariant instead of an out-of-bounds access.
QVariant celula(const QList<QVariantList>& linhas, int linha, int coluna)
{
    return linhas.value(linha - 1).value(coluna - 1);
}

// Opens the package anew on each call, so the bytes are those on disk at that moment and not
// something cached from before a save.
QByteArray parte(const QString& arquivo, const QString& nome)
{
    return Pacote(arquivo).le(nome);
}

// ref -> the cell's s= attribute ("" when it has none), for every cell of a sheet.
QMap<QString, QString> estilosDasCelulas(const QByteArray& xml)
{
    QMap<QString, QString> estilos;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        // name() is the local name, without any namespace prefix, so both c and x:c match.
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("c"))
            estilos.insert(r.attributes().value(QLatin1String("r")).toString(),
                           r.attributes().value(QLatin1String("s")).toString());
    }
    // A parse error also makes atEnd() true, so a broken sheet would otherwise pass for one with
    // few cells.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return estilos;
}

// Gives the attribute of the first matching element in document order. With r given, the element
// must also carry that r value, as in row with r 9. A missing element and a missing attribute both
// give an empty string, so a comparison of two results needs a separate check that they are not
// empty.
QString atributoDe(const QByteArray& xml, const QString& elemento, const QString& atributo,
                   const QString& r = QString())
{
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == elemento
            && (r.isEmpty() || x.attributes().value(QLatin1String("r")) == r))
            return x.attributes().value(atributo).toString();
    }
    return {};
}

// A workbook written with libxlsxwriter's own API: the template a depot would ship (shared strings,
// cell styles, a styled column and a styled empty row, a merged title, a formula with its result).
void criaModelo(const QString& caminho)
{
    // encodeName turns the path into the bytes the file system expects. Its temporary byte array
    // lives until the end of this statement.
    lxw_workbook* wb = workbook_new(QFile::encodeName(caminho).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Resumo");
    lxw_format* titulo = workbook_add_format(wb);
    format_set_bold(titulo);
    lxw_format* data = workbook_add_format(wb);
    format_set_num_format(data, "dd/mm/yyyy");
    format_set_border(data, LXW_BORDER_THIN);
    lxw_format* qtd = workbook_add_format(wb);
    format_set_num_format(qtd, "0");
    format_set_border(qtd, LXW_BORDER_THIN);
    lxw_format* coluna = workbook_add_format(wb);
    format_set_bg_color(coluna, 0xFFFF00);
    lxw_format* linha = workbook_add_format(wb);
    format_set_italic(linha);

    // Indexes here start at 0: column 4 is E, and the cell at row 2, column 2 is C3, which the
    // tests address as (3, 3).
    worksheet_set_column(ws, 4, 4, 12, coluna);                // column E
    worksheet_merge_range(ws, 0, 0, 0, 5, "Resumo do estoque", titulo);
    worksheet_write_string(ws, 1, 0, "Data:", nullptr);
    // libxlsxwriter keeps a blank cell only when it has a format. This gives a cell with a style
    // and no value, the case where a later write must find the style already there.
    worksheet_write_blank(ws, 1, 1, data);                      // B2
    worksheet_write_string(ws, 2, 0, "20DC", nullptr);
    worksheet_write_number(ws, 2, 2, 5, qtd);                   // C3
    worksheet_write_number(ws, 2, 3, 2.5, nullptr);             // D3
    worksheet_write_string(ws, 3, 0, "40DC", nullptr);
    worksheet_write_blank(ws, 3, 2, qtd);                       // C4
    worksheet_write_string(ws, 4, 0, "40HC", nullptr);
    // A caption in a cell with a number style: soma has to look at the content and not at the
    // format to refuse it.
    worksheet_write_string(ws, 4, 2, "TOTAL", qtd);             // C5
    // libxlsxwriter does not calculate, so the result is passed in: C3 holds 5 and C4 is blank,
    // hence 5. Once C3 or C4 is changed through Modelo this stored number is stale.
    worksheet_write_formula_num(ws, 6, 2, "=SUM(C3:C4)", qtd, 5);  // C7
    worksheet_set_row(ws, 8, 15, linha);                        // row 9, no cells
    worksheet_write_string(ws, 9, 0, "fim", nullptr);           // A10
    // Closing writes the file and frees the workbook with its sheets and formats, so none of these
    // pointers may be used afterwards. A failed ASSERT leaves this helper but not the test that
    // called it.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

// A workbook whose first sheet is the given XML (styles and the rest as libxlsxwriter writes them).
void criaComFolha(const QString& caminho, const QString& folhaXml)
{
    lxw_workbook* wb = workbook_new(QFile::encodeName(caminho).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_number(ws, 0, 0, 1, nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    Pacote p(caminho, Pacote::Modo::Escrita);
    p.substitui(kFolha1, folhaXml.toUtf8());
    p.grava();
}

// Namespace of the sheet elements, shared by the default-namespace, prefixed and truncated sheets
// below.
const QString kMain = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");

// libxlsxwriter always asks for recalculation; templates from elsewhere often do not.
void semCalcPr(const QString& caminho)
{
    // With the element gone, a calcPr found after a save must have been put there by Modelo, and a
    // workbook part left alone can be compared byte for byte.
    Pacote p(caminho, Pacote::Modo::Escrita);
    QString wb = QString::fromUtf8(p.le(QStringLiteral("xl/workbook.xml")));
    wb.remove(QRegularExpression(QStringLiteral("<calcPr[^>]*/>")));
    p.substitui(QStringLiteral("xl/workbook.xml"), wb.toUtf8());
    p.grava();
}

// Wraps the body in a worksheet whose default namespace is kMain, so the body can use unprefixed
// element names.
QString folha(const QString& corpo)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"")
           + kMain + QStringLiteral("\">") + corpo + QStringLiteral("</worksheet>");
}

// googletest builds a new fixture for each test, so each one gets its own folder and file names
// can repeat between tests. The folder is removed with the fixture, after the test's local
// workbooks and packages are gone.
class Planilha : public ::testing::Test {
protected:
    QString arquivo(const QString& nome) const { return dir.filePath(nome); }
    QTemporaryDir dir;
};

// ---------------------------------------------------------------------------------------------------
// Writing

TEST_F(Planilha, WorkbookWrittenIsReadBackWithItsValuesDatesAndFormats)
{
    const QString caminho = arquivo(QStringLiteral("relatorio.xlsx"));
    {
        // The block ends the writer's life before the file is read back.
        Pasta pasta(caminho);
        const Estilo titulo = pasta.estilo({.tamanho = 14, .negrito = true, .corFundo = QColor(255, 255, 0),
                                            .horizontal = Formato::Horizontal::Centro});
        // bordas is chained on the Formato, so number format and border end up in one style.
        const Estilo valor = pasta.estilo(Formato{.formatoNumero = QStringLiteral("#,##0.00")}.bordas(Formato::Borda::Fina));
        const Estilo dataLonga = pasta.estilo({.formatoNumero = QStringLiteral("dd/mm/yyyy hh:mm:ss")});
        Folha& f = pasta.novaFolha(QStringLiteral("Movimentação"));
        f.largura(1, 1, 20);
        f.ocultaLinhasDeGrade();
        f.zoom(75);
        // The arguments are first row, first column, last row, last column: 1, 1, 1, 4 is A1:D1,
        // and 6, 1, 7, 2 further down is A6:B7. The value belongs to the top left cell.
        f.mescla(1, 1, 1, 4, QStringLiteral("Relatório de Estoque"), titulo);
        f.escreve(2, 1, QStringLiteral("Contêiner Ação çãõ ÉÜ ñ"));
        // No style is passed, yet the value must come back as a date. A date is stored as a plain
        // number, and only the cell's number format tells it apart, so a default date format has
        // to be applied; the check for dd/mm/yyyy in styles.xml below confirms it.
        f.escreve(2, 2, QDate(2024, 2, 29));
        f.escreve(2, 3, QDateTime(QDate(2026, 12, 16), QTime(20, 5, 7)), dataLonga);
        f.escreve(2, 4, QTime(8, 15));
        f.escreve(3, 1, 1234.5, valor);
        f.escreve(3, 2, 42);
        f.escreve(3, 3, true);
        f.escreve(3, 4, QVariant(), valor);          // an empty bordered cell
        f.escreve(4, 1, -0.125);
        f.escreve(4, 3, QDate(1899, 5, 1));          // before Excel's calendar: text
        // The leading equals sign belongs to the call and not to the file: the part must hold
        // SUM(A3:A4) without it.
        f.escreveFormula(5, 1, QStringLiteral("=SUM(A3:A4)"), valor);
        f.mescla(6, 1, 7, 2, QDate(2025, 1, 1), titulo);
        // A second sheet with a text found nowhere else, so the loop over the values read can tell
        // whether the reader went past the first sheet.
        pasta.novaFolha(QStringLiteral("Outra")).escreve(1, 1, QStringLiteral("não é lida"));
        pasta.fecha();
    }

    qv::teste::planilhas::semente(caminho);
    const auto linhas = leiaPrimeiraFolha(caminho);
    EXPECT_EQ(celula(linhas, 1, 1), QVariant(QStringLiteral("Relatório de Estoque")));
    EXPECT_EQ(celula(linhas, 2, 1), QVariant(QStringLiteral("Contêiner Ação çãõ ÉÜ ñ")));
    EXPECT_EQ(celula(linhas, 2, 2), QVariant(QDate(2024, 2, 29)));
    EXPECT_EQ(celula(linhas, 2, 3), QVariant(QDateTime(QDate(2026, 12, 16), QTime(20, 5, 7))));
    EXPECT_EQ(celula(linhas, 2, 4), QVariant(QTime(8, 15)));
    EXPECT_EQ(celula(linhas, 3, 1), QVariant(1234.5));
    EXPECT_EQ(celula(linhas, 3, 2), QVariant(42.0));
    EXPECT_EQ(celula(linhas, 3, 3), QVariant(true));
    EXPECT_FALSE(celula(linhas, 3, 4).isValid());
    EXPECT_EQ(celula(linhas, 4, 1), QVariant(-0.125));
    EXPECT_EQ(celula(linhas, 4, 3), QVariant(QStringLiteral("01/05/1899")));
    EXPECT_EQ(celula(linhas, 6, 1), QVariant(QDate(2025, 1, 1)));
    for (const auto& l : linhas) {
        for (const auto& v : l)
            EXPECT_NE(v, QVariant(QStringLiteral("não é lida")));
    }

    // The looks asked for are in the package.
    const QString estilos = QString::fromUtf8(parte(caminho, QStringLiteral("xl/styles.xml")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"#,##0.00\"")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"dd/mm/yyyy\"")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("<b/>")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("<sz val=\"14\"/>")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("rgb=\"FFFFFF00\"")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("<left style=\"thin\">")));
    const QByteArray folhaXml = parte(caminho, kFolha1);
    EXPECT_TRUE(folhaXml.contains("<mergeCell ref=\"A1:D1\"/>"));
    EXPECT_TRUE(folhaXml.contains("<mergeCell ref=\"A6:B7\"/>"));
    EXPECT_TRUE(folhaXml.contains("<f>SUM(A3:A4)</f>"));
    // The width asked for is 20 characters; the file holds it with cell padding. With digits 7
    // pixels wide and 5 pixels of padding that is (20 * 7 + 5) / 7, cut down to a multiple of
    // 1/256: 5302 / 256 = 20.7109375.
    EXPECT_TRUE(folhaXml.contains("<col min=\"1\" max=\"1\" width=\"20.7109375\""));
    EXPECT_EQ(atributoDe(folhaXml, QStringLiteral("sheetView"), QStringLiteral("zoomScale")), QStringLiteral("75"));
    EXPECT_EQ(atributoDe(folhaXml, QStringLiteral("sheetView"), QStringLiteral("showGridLines")), QStringLiteral("0"));
    // D3 is empty but wears the bordered style.
    EXPECT_FALSE(estilosDasCelulas(folhaXml).value(QStringLiteral("D3")).isEmpty());
}

// In this mode a row is finished once a later one is begun, so rows have to arrive in ascending
// order. Going back must be refused with a message and must leave the rows already written as they
// were.
TEST_F(Planilha, ConstantMemoryWritesRowsInOrderAndRefusesAnEarlierRow)
{
    const QString caminho = arquivo(QStringLiteral("grande.xlsx"));
    Pasta pasta(caminho, {.memoriaConstante = true});
    const Estilo dia = pasta.estilo({.formatoNumero = QStringLiteral("dd/mm/yyyy")});
    Folha& f = pasta.novaFolha(QStringLiteral("Dados"));
    f.largura(1, 3, 14);
    for (int l = 1; l <= 500; ++l) {
        f.escreve(l, 1, QStringLiteral("Linha %1 ação").arg(l));
        f.escreve(l, 2, l * 1.5);
        f.escreve(l, 3, QDate(2025, 1, 1).addDays(l), dia);
    }
    try {
        // Row 500 is the current one by now, so row 10 can no longer be changed. The try block is
        // used instead of EXPECT_THROW because the message text is checked too.
        f.escreve(10, 1, QStringLiteral("tarde demais"));
        FAIL() << "an earlier row was accepted";
    } catch (const ErroPlanilha& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A linha da célula A10 já foi gravada: neste modo as linhas são escritas "
                                               "em ordem."));
    }
    f.largura(4, 4, 30);  // widths can still be set
    pasta.fecha();

    qv::teste::planilhas::semente(caminho);
    const auto linhas = leiaPrimeiraFolha(caminho);
    // Fatal on purpose of the size: exactly 500 rows shows that the refused write added nothing,
    // and the original text in row 10 shows that it replaced nothing.
    ASSERT_EQ(linhas.size(), 500);
    EXPECT_EQ(celula(linhas, 10, 1), QVariant(QStringLiteral("Linha 10 ação")));
    EXPECT_EQ(celula(linhas, 500, 2), QVariant(750.0));
    // Row l holds 1 January 2025 plus l days. For row 500, 365 days lead to 1 January 2026 and the
    // other 135 to 16 May 2026.
    EXPECT_EQ(celula(linhas, 500, 3), QVariant(QDate(2026, 5, 16)));
}

TEST_F(Planilha, WritingFailsCleanlyAndReplacesOnlyOnSuccess)
{
    // A folder that does not exist.
    EXPECT_THROW(Pasta(dir.filePath(QStringLiteral("nao/existe.xlsx"))), ErroPlanilha);

    const QString caminho = arquivo(QStringLiteral("saida.xlsx"));
    {
        Pasta pasta(caminho);
        Folha& f = pasta.novaFolha();
        f.escreve(1, 1, QStringLiteral("abandonada"));
        // Refusals carry the Portuguese message.
        try {
            // Excel does not accept a colon or square brackets in a sheet name. The workbook stays
            // usable after the refusal, as the calls that follow show.
            pasta.novaFolha(QStringLiteral("Estoque: [dia]"));
            FAIL();
        } catch (const ErroPlanilha& e) {
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("O nome de folha \"Estoque: [dia]\" não é aceito")));
        }
        // These values sit just outside the limits: a cell holds at most 32767 characters, rows
        // start at 1, and the last column, XFD, is 16384. NaN has no form as a number in a sheet.
        EXPECT_THROW(f.escreve(1, 2, QString(32768, u'x')), ErroPlanilha);
        EXPECT_THROW(f.escreve(0, 1, 1), ErroPlanilha);
        EXPECT_THROW(f.escreve(1, 16385, 1), ErroPlanilha);
        EXPECT_THROW(f.escreve(1, 3, qQNaN()), ErroPlanilha);
        // Never closed: nothing is written, and no temporary file is left behind.
    }
    {
        // The same abandonment in constant memory mode, with enough rows to have left the current
        // one many times over, so data already flushed must be discarded as well.
        Pasta grande(caminho, {.memoriaConstante = true});
        Folha& f = grande.novaFolha();
        for (int l = 1; l <= 100; ++l)
            f.escreve(l, 1, QStringLiteral("linha %1").arg(l));
    }
    EXPECT_FALSE(QFile::exists(caminho));
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be
    // noticed.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The old content is not a workbook, so reading the new value afterwards shows that the file
    // was replaced as a whole and not edited.
    QFile velho(caminho);
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("planilha anterior");
    velho.close();
    {
        Pasta pasta(caminho);
        pasta.novaFolha().escreve(1, 1, QStringLiteral("nova"));
        pasta.fecha();
        // Use after fecha is expected as a std::logic_error, a mistake in the calling code,
        // whereas the refusals above arrive as ErroPlanilha with a message for the user.
        EXPECT_THROW(pasta.novaFolha(), std::logic_error);
    }
    EXPECT_EQ(celula(leiaPrimeiraFolha(caminho), 1, 1), QVariant(QStringLiteral("nova")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("saida.xlsx")});

    // A new workbook is an ordinary document, readable by others (not the temporary file's 0600).
    const QString outro = arquivo(QStringLiteral("outro.xlsx"));
    Pasta pasta(outro);
    pasta.novaFolha();
    pasta.fecha();
    EXPECT_TRUE(QFile::permissions(outro).testFlag(QFile::ReadGroup));
    EXPECT_TRUE(QFile::permissions(outro).testFlag(QFile::ReadOther));
}

// ---------------------------------------------------------------------------------------------------
// Filling a template

TEST_F(Planilha, FilledTemplateKeepsStylesAndEveryOtherPart)
{
    const QString molde = arquivo(QStringLiteral("MODELO.xlsx"));
    criaModelo(molde);
    // The lambda closes the file before the template is copied. The bytes are kept to compare with
    // the template after the copy has been edited and saved.
    const QByteArray moldeAntes = [&] {
        QFile f(molde);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QString destino = arquivo(QStringLiteral("MovDia.xlsx"));

    // Edits go to the returned object and reach the destination with salva; the checks on the
    // package below therefore come after that call.
    Modelo m = Modelo::copia(molde, destino);
    EXPECT_EQ(m.valor(3, 1), QVariant(QStringLiteral("20DC")));
    EXPECT_EQ(m.valor(3, 3), QVariant(5.0));
    EXPECT_EQ(m.valor(7, 3), QVariant(5.0));  // the formula's stored result
    EXPECT_FALSE(m.valor(4, 3).isValid());

    m.escreve(2, 2, QDate(2026, 12, 15));                       // B2, a date cell
    // soma returns the new total and stores it. C4 goes from blank to 3 and then to 4, which shows
    // that a sum sees earlier edits before they are saved.
    EXPECT_EQ(m.soma(3, 3, 2), 7.0);                            // C3: 5 + 2
    EXPECT_EQ(m.soma(4, 3, 3), 3.0);                            // C4: empty counts 0
    EXPECT_EQ(m.soma(4, 3, 1), 4.0);                            // again, on the value just written
    m.escreve(3, 1, QStringLiteral("20ST"));                    // replaces a shared string
    m.escreve(3, 2, QStringLiteral("ção <&> \"x\""));           // B3: new cell between A3 and C3
    m.escreve(3, 5, 10.5);                                      // E3: new cell in the styled column
    m.escreve(6, 2, QStringLiteral("nova linha"));              // row 6 did not exist
    m.escreve(9, 2, 1);                                         // the styled empty row
    m.escreve(12, 8, QStringLiteral("depois"));                 // after the last row, widens the sheet
    m.escreve(10, 1, QVariant());                               // empties A10
    EXPECT_EQ(m.valor(3, 2), QVariant(QStringLiteral("ção <&> \"x\"")));
    try {
        // The refused sum must leave the cell alone: C5 still reads TOTAL in the table at the end.
        m.soma(5, 3, 1);
        FAIL() << "added to a caption";
    } catch (const ErroPlanilha& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A célula C5 contém \"TOTAL\", que não é um número; não é possível somar a ela."));
    }
    m.salva();

    // The template itself is untouched.
    QFile f(molde);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), moldeAntes);

    // Every part but the sheet and the workbook (which asks for recalculation) is byte for byte the same.
    const Pacote antes(molde), depois(destino);
    // Equal part lists mean that nothing was added or dropped; the loop then compares contents.
    EXPECT_EQ(antes.partes(), depois.partes());
    for (const QString& p : antes.partes()) {
        if (p == kFolha1 || p == QLatin1String("xl/workbook.xml"))
            continue;
        EXPECT_EQ(antes.le(p), depois.le(p)) << p.toStdString();
    }
    EXPECT_EQ(antes.le(QStringLiteral("xl/styles.xml")), depois.le(QStringLiteral("xl/styles.xml")));
    EXPECT_EQ(antes.le(QStringLiteral("xl/sharedStrings.xml")), depois.le(QStringLiteral("xl/sharedStrings.xml")));
    const QByteArray workbook = depois.le(QStringLiteral("xl/workbook.xml"));
    EXPECT_EQ(atributoDe(workbook, QStringLiteral("calcPr"), QStringLiteral("fullCalcOnLoad")), QStringLiteral("1"));
    // Both texts are stripped of calcPr before the comparison, so that element is the one
    // difference allowed in the workbook part.
    EXPECT_EQ(QString::fromUtf8(antes.le(QStringLiteral("xl/workbook.xml"))).remove(QRegularExpression(QStringLiteral("<calcPr[^>]*>"))),
              QString::fromUtf8(workbook).remove(QRegularExpression(QStringLiteral("<calcPr[^>]*>"))));

    // Every cell keeps its style; new cells take their column's or row's.
    const QByteArray folhaAntes = antes.le(kFolha1), folhaDepois = depois.le(kFolha1);
    const auto sAntes = estilosDasCelulas(folhaAntes), sDepois = estilosDasCelulas(folhaDepois);
    // The fallback text sets a cell that vanished apart from one that has no style, which the map
    // holds as an empty string.
    for (auto it = sAntes.begin(); it != sAntes.end(); ++it)
        EXPECT_EQ(sDepois.value(it.key(), QStringLiteral("<sem célula>")), it.value()) << it.key().toStdString();
    // Guards the loop above: if the template had lost its styles, comparing empty strings with
    // empty strings would prove nothing.
    EXPECT_FALSE(sAntes.value(QStringLiteral("B2")).isEmpty());
    // The template formats a single column, E, so the first col element is the right one. E3 did
    // not exist before and must take over that column's style number.
    EXPECT_EQ(sDepois.value(QStringLiteral("E3")), atributoDe(folhaAntes, QStringLiteral("col"), QStringLiteral("style")));
    EXPECT_EQ(sDepois.value(QStringLiteral("B9")), atributoDe(folhaAntes, QStringLiteral("row"), QStringLiteral("s"), QStringLiteral("9")));
    // The previous comparison would also hold if both sides were empty.
    EXPECT_FALSE(sDepois.value(QStringLiteral("B9")).isEmpty());
    // Neither column B nor row 3 has a style, so the new cell must not borrow one from its
    // neighbours A3 and C3.
    EXPECT_EQ(sDepois.value(QStringLiteral("B3")), QString());
    // The write at row 12, column 8 makes H12 the far corner of the used range.
    EXPECT_EQ(atributoDe(folhaDepois, QStringLiteral("dimension"), QStringLiteral("ref")), QStringLiteral("A1:H12"));
    // The total keeps its formula and loses its stale result, so that it is calculated on opening.
    EXPECT_TRUE(folhaDepois.contains("<c r=\"C7\" s=\"") && folhaDepois.contains("<f>SUM(C3:C4)</f></c>"));
    // Shared strings are not touched: texts go in inline.
    EXPECT_TRUE(folhaDepois.contains("<c r=\"A3\" t=\"inlineStr\"><is><t>20ST</t></is></c>"));

    // Read back by the template filler and by the reader (which refuses rows or cells out of order).
    const Modelo lido(destino);
    const auto linhas = leiaPrimeiraFolha(destino);
    struct Esperado {
        int linha, coluna;
        QVariant valor;
    };
    // Traces the edits: C3 is 5 + 2 = 7, C4 is 0 + 3 + 1 = 4, and A10 was emptied and so reads as
    // an invalid value. D3, A4 and the captions were not edited and must come through unchanged.
    const Esperado esperados[] = {
        {1, 1, QStringLiteral("Resumo do estoque")}, {2, 1, QStringLiteral("Data:")},
        {2, 2, QDate(2026, 12, 15)},                 {3, 1, QStringLiteral("20ST")},
        {3, 2, QStringLiteral("ção <&> \"x\"")},     {3, 3, 7.0},
        {3, 4, 2.5},                                 {3, 5, 10.5},
        {4, 1, QStringLiteral("40DC")},              {4, 3, 4.0},
        {5, 3, QStringLiteral("TOTAL")},             {6, 2, QStringLiteral("nova linha")},
        {9, 2, 1.0},                                 {10, 1, QVariant()},
        {12, 8, QStringLiteral("depois")},
    };
    for (const auto& e : esperados) {
        EXPECT_EQ(lido.valor(e.linha, e.coluna), e.valor) << referencia(e.linha, e.coluna).toStdString();
        EXPECT_EQ(celula(linhas, e.linha, e.coluna), e.valor) << referencia(e.linha, e.coluna).toStdString();
    }
}

TEST_F(Planilha, TemplateSheetsOfOtherProducersAreEditedInPlace)
{
    // One sheet as another program might write it. The xml replaces the whole sheet part, edita
    // runs on the opened template before it is saved, and esperado lists row, column and value to
    // be found after reopening.
    struct Caso {
        const char* nome;
        QString xml;
        std::function<void(Modelo&)> edita;
        QList<std::tuple<int, int, QVariant>> esperado;
        QStringList noXml;  // texts the written sheet must hold
    };
    const QString x = QStringLiteral("<x:worksheet xmlns:x=\"") + kMain + QStringLiteral("\">");
    const QList<Caso> casos{
        {"namespace prefix",
         x + QStringLiteral("<x:dimension ref=\"A1:B2\"/><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is>"
                            "<x:t>um</x:t></x:is></x:c></x:row><x:row r=\"2\"><x:c r=\"B2\"><x:v>2</x:v></x:c></x:row>"
                            "</x:sheetData></x:worksheet>"),
         [](Modelo& m) {
             // Covers a cell added to an existing row, a cell replaced, and a row appended. The
             // new elements must carry the x: prefix, since unprefixed ones would fall outside the
             // namespace; the range grows from A1:B2 to A1:B3.
             m.escreve(1, 2, QStringLiteral("dois"));
             m.escreve(2, 2, 5);
             m.escreve(3, 1, 3);
         },
         {{1, 1, QStringLiteral("um")}, {1, 2, QStringLiteral("dois")}, {2, 2, 5.0}, {3, 1, 3.0}},
         {QStringLiteral("<x:c r=\"B1\" t=\"inlineStr\"><x:is><x:t>dois</x:t></x:is></x:c>"),
          QStringLiteral("<x:row r=\"3\"><x:c r=\"A3\"><x:v>3</x:v></x:c></x:row>"),
          QStringLiteral("<x:dimension ref=\"A1:B3\"/>")}},
        {"rows and cells without r=",
         folha(QStringLiteral("<sheetData>\n  <row>\n    <c t=\"inlineStr\"><is><t>a</t></is></c>\n    <c><v>1</v></c>\n  </row>\n"
                              "  <row r=\"2\"><c r=\"C2\"><v>3</v></c><c><v>4</v></c></row>\n</sheetData>")),
         [](Modelo& m) {
             // Without r= a position follows from order: the second cell of the first row is B1,
             // and the cell after C2 is D2. Inserting B2 ahead of C2 would shift such counting, so
             // the saved sheet is expected to spell out references such as A1 and D2.
             EXPECT_EQ(m.valor(1, 2), QVariant(1.0));
             EXPECT_EQ(m.valor(2, 4), QVariant(4.0));
             m.escreve(1, 3, QStringLiteral("c"));
             m.escreve(2, 2, QStringLiteral("b"));
             m.escreve(3, 2, QStringLiteral("x"));
         },
         {{1, 1, QStringLiteral("a")}, {1, 2, 1.0}, {1, 3, QStringLiteral("c")}, {2, 2, QStringLiteral("b")},
          {2, 3, 3.0}, {2, 4, 4.0}, {3, 2, QStringLiteral("x")}},
         {QStringLiteral("<row r=\"1\">"), QStringLiteral("<c r=\"A1\" t=\"inlineStr\">"), QStringLiteral("<c r=\"D2\"><v>4</v></c>")}},
        {"empty sheet",
         folha(QStringLiteral("<dimension ref=\"A1\"/><sheetData/>")),
         [](Modelo& m) { m.escreve(3, 3, QStringLiteral("c")); },
         {{3, 3, QStringLiteral("c")}},
         {QStringLiteral("<dimension ref=\"C3\"/>")}},
        {"empty row element",
         folha(QStringLiteral("<sheetData><row r=\"1\" spans=\"1:1\"><c r=\"A1\"><v>1</v></c></row>"
                              "<row r=\"2\" spans=\"1:1\" ht=\"20\" customHeight=\"1\"/></sheetData>")),
         [](Modelo& m) { m.escreve(2, 4, 4); },
         {{1, 1, 1.0}, {2, 4, 4.0}},
         {QStringLiteral("<row r=\"2\" spans=\"1:4\" ht=\"20\" customHeight=\"1\"><c r=\"D2\"><v>4</v></c></row>")}},
    };
    // Besides values, each case checks exact pieces of XML. In the empty sheet the range A1
    // becomes C3, as that is the one cell present. In the empty row, writing column 4 opens the
    // self-closing element, widens spans from 1:1 to 1:4 and keeps the row height.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString caminho = arquivo(QString::fromLatin1(caso.nome) + QStringLiteral(".xlsx"));
        criaComFolha(caminho, caso.xml);
        Modelo m(caminho);
        caso.edita(m);
        m.salva();
        const QString escrito = QString::fromUtf8(parte(caminho, kFolha1));
        for (const QString& trecho : caso.noXml)
            EXPECT_TRUE(escrito.contains(trecho)) << trecho.toStdString() << "\n" << escrito.toStdString();
        const Modelo lido(caminho);
        const auto linhas = leiaPrimeiraFolha(caminho);
        for (const auto& [l, c, v] : caso.esperado) {
            EXPECT_EQ(lido.valor(l, c), v) << referencia(l, c).toStdString();
            EXPECT_EQ(celula(linhas, l, c), v) << referencia(l, c).toStdString();
        }
    }
}

TEST_F(Planilha, OverwritingAFormulaDropsTheCalculationChainAndAnchorsAreRefused)
{
    const QString caminho = arquivo(QStringLiteral("formulas.xlsx"));
    // B1 holds the text of a shared formula for B1:B3, and B2 and B3 refer to it by si alone, so
    // removing B1 would leave them without a formula. C1 anchors an array formula. A3 has a
    // formula of its own that no other cell borrows.
    criaComFolha(caminho, folha(QStringLiteral(
        "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f t=\"shared\" ref=\"B1:B3\" si=\"0\">A1*2</f><v>2</v></c>"
        "<c r=\"C1\"><f t=\"array\" ref=\"C1:C1\">A1*3</f><v>3</v></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><f t=\"shared\" si=\"0\"/><v>4</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><f>A1+A2</f><v>3</v></c><c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>6</v></c></row>"
        "</sheetData>")));
    {
        Pacote p(caminho, Pacote::Modo::Escrita);
        // A calculation chain is known in three places: the part itself, a relationship of the
        // workbook and an entry in the content types. The three are added together here so that
        // their removal can be checked together.
        p.substitui(QStringLiteral("xl/calcChain.xml"),
                    ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<calcChain xmlns=\"" + kMain.toUtf8()
                     + "\"><c r=\"A3\" i=\"1\"/><c r=\"B1\"/><c r=\"B2\"/><c r=\"B3\"/></calcChain>"));
        QByteArray rels = p.le(QStringLiteral("xl/_rels/workbook.xml.rels"));
        rels.replace("</Relationships>",
                     "<Relationship Id=\"rId99\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                     "calcChain\" Target=\"calcChain.xml\"/></Relationships>");
        p.substitui(QStringLiteral("xl/_rels/workbook.xml.rels"), rels);
        QByteArray tipos = p.le(QStringLiteral("[Content_Types].xml"));
        tipos.replace("</Types>", "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/"
                                  "vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/></Types>");
        p.substitui(QStringLiteral("[Content_Types].xml"), tipos);
        p.grava();
    }
    // Comes after the package block has written its changes, and before Modelo opens the file.
    semCalcPr(caminho);

    Modelo m(caminho);
    EXPECT_EQ(m.valor(3, 1), QVariant(3.0));
    // Both anchors must be refused. ADD_FAILURE does not stop the test, so the second cell is
    // tried even if the first was wrongly accepted.
    for (const auto& [l, c] : {std::pair{1, 2}, std::pair{1, 3}}) {
        try {
            m.escreve(l, c, 9);
            ADD_FAILURE() << "wrote over " << referencia(l, c).toStdString();
        } catch (const ErroPlanilha& e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("A célula %1 do modelo contém uma fórmula da qual outras células "
                                                   "dependem e não pode ser alterada.").arg(referencia(l, c)));
        }
    }
    m.escreve(3, 1, 30);  // a plain formula
    m.escreve(2, 2, 40);  // a cell that only follows a shared formula
    m.salva();

    const Pacote p(caminho);
    // The chain lists cells that hold formulas, and A3 and B2 no longer do. It has to go from the
    // three places at once, as a relationship or content type pointing at a part that is gone
    // would leave the package inconsistent.
    EXPECT_FALSE(p.contem(QStringLiteral("xl/calcChain.xml")));
    EXPECT_FALSE(p.le(QStringLiteral("xl/_rels/workbook.xml.rels")).contains("calcChain"));
    EXPECT_FALSE(p.le(QStringLiteral("[Content_Types].xml")).contains("calcChain"));
    // The removal must take out one entry and leave the others, here that of the sheet, in place.
    EXPECT_TRUE(p.le(QStringLiteral("[Content_Types].xml")).contains("/xl/worksheets/sheet1.xml"));
    const auto linhas = leiaPrimeiraFolha(caminho);
    EXPECT_EQ(celula(linhas, 3, 1), QVariant(30.0));
    EXPECT_EQ(celula(linhas, 2, 2), QVariant(40.0));
    // Formulas remain in the sheet, so recalculation on opening is requested. The element had been
    // removed earlier, so it is new and goes at the end of the workbook.
    EXPECT_TRUE(p.le(QStringLiteral("xl/workbook.xml")).contains("<calcPr fullCalcOnLoad=\"1\"/></workbook>"));
    const QByteArray xml = p.le(kFolha1);
    // The shared formula keeps its text and drops its stored 2, while the array formula comes
    // through with its 3.
    EXPECT_TRUE(xml.contains("<c r=\"B1\"><f t=\"shared\" ref=\"B1:B3\" si=\"0\">A1*2</f></c>"));
    EXPECT_TRUE(xml.contains("<c r=\"C1\"><f t=\"array\" ref=\"C1:C1\">A1*3</f><v>3</v></c>"));
}

TEST_F(Planilha, AddingToACellReadsWhatTheTemplateHolds)
{
    const QString caminho = arquivo(QStringLiteral("soma.xlsx"));
    criaComFolha(caminho, folha(QStringLiteral(
        "<sheetData><row r=\"1\"><c r=\"A1\"><v>5</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>12</t></is></c>"
        "<c r=\"C1\" t=\"inlineStr\"><is><t> 1,5 </t></is></c><c r=\"D1\" t=\"inlineStr\"><is><t>  </t></is></c>"
        "<c r=\"E1\" t=\"inlineStr\"><is><t>TOTAL</t></is></c><c r=\"F1\" t=\"b\"><v>1</v></c><c r=\"G1\" s=\"0\"/></row>"
        "</sheetData>")));
    // Needed for the final check: without calcPr in the file, an unneeded recalculation request
    // would change the workbook part.
    semCalcPr(caminho);
    const QByteArray workbook = parte(caminho, QStringLiteral("xl/workbook.xml"));
    Modelo m(caminho);
    struct Caso {
        int coluna;
        double esperado;  // NaN: refused
    };
    // Adding 2 in row 1: 5 gives 7; the text 12 gives 14; the text 1,5 with a decimal comma and
    // outer spaces gives 3.5; blanks count as 0 and give 2. TOTAL and the boolean are refused. G1,
    // styled but empty, and H1, which does not exist, both give 2.
    const Caso casos[] = {{1, 7}, {2, 14}, {3, 3.5}, {4, 2}, {5, qQNaN()}, {6, qQNaN()}, {7, 2}, {8, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(referencia(1, c.coluna).toStdString());
        // NaN is not equal to itself, so the marker has to be tested with qIsNaN.
        if (qIsNaN(c.esperado)) {
            EXPECT_THROW(m.soma(1, c.coluna, 2), ErroPlanilha);
        } else {
            EXPECT_EQ(m.soma(1, c.coluna, 2), c.esperado);
        }
    }
    m.salva();
    // No formula anywhere: nothing to recalculate, the workbook part stays as it was.
    EXPECT_EQ(parte(caminho, QStringLiteral("xl/workbook.xml")), workbook);
    const Modelo lido(caminho);
    EXPECT_EQ(lido.valor(1, 1), QVariant(7.0));
    EXPECT_EQ(lido.valor(1, 2), QVariant(14.0));
    EXPECT_EQ(lido.valor(1, 5), QVariant(QStringLiteral("TOTAL")));
    EXPECT_EQ(lido.valor(1, 8), QVariant(2.0));
}

TEST_F(Planilha, TextsSurviveTheTemplateExactly)
{
    const QString caminho = arquivo(QStringLiteral("textos.xlsx"));
    criaComFolha(caminho, folha(QStringLiteral("<dimension ref=\"A1\"/><sheetData/>")));
    // Texts that XML or the sheet format would alter if written as they are: markup characters,
    // outer spaces, line breaks and tabs, and control characters that XML 1.0 forbids. The format
    // writes such characters as _xHHHH_, so a text that really contains _x0041_ needs escaping of
    // its own or it would come back as A. The last one has the greatest length allowed, 32767.
    const QStringList textos{
        QStringLiteral("<&> \"aspas\" 'apóstrofo'"), QStringLiteral("  espaços nas pontas  "),
        QStringLiteral("linha 1\nlinha 2"),         QStringLiteral("tab\there"),
        QStringLiteral("controle \x01 \x1f"),       QStringLiteral("_x0041_ fica literal"),
        QStringLiteral("Ação ÇÃÕ ñ € 😀"),          QString(32767, u'z'),
    };
    Modelo m(caminho);
    for (int i = 0; i < textos.size(); ++i)
        m.escreve(i + 1, 1, textos[i]);
    // One character over the limit. The refusal must not spoil the save that follows.
    EXPECT_THROW(m.escreve(20, 1, QString(32768, u'z')), ErroPlanilha);
    m.salva();
    const Modelo lido(caminho);
    const auto linhas = leiaPrimeiraFolha(caminho);
    for (int i = 0; i < textos.size(); ++i) {
        EXPECT_EQ(lido.valor(i + 1, 1), QVariant(textos[i])) << i;
        EXPECT_EQ(celula(linhas, i + 1, 1), QVariant(textos[i])) << i;
    }
}

TEST_F(Planilha, CopyOfAMissingTemplateIsRefused)
{
    try {
        Modelo::copia(arquivo(QStringLiteral("Mascaras/HPL_DAY.xlsx")), arquivo(QStringLiteral("saida.xlsx")));
        FAIL();
    } catch (const ErroPlanilha& e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Não foi encontrado o modelo "))) << e.mensagem().toStdString();
    }
    // The failed copy must not leave an empty or partial destination behind.
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("saida.xlsx"))));
    // Copying a template over itself would lose it.
    const QString molde = arquivo(QStringLiteral("MODELO.xlsx"));
    criaModelo(molde);
    // The same file under another spelling: the extra /./ means that comparing the two path
    // strings is not enough to notice it.
    EXPECT_THROW(Modelo::copia(molde, dir.path() + QStringLiteral("/./MODELO.xlsx")), ErroPlanilha);
    EXPECT_EQ(Modelo(molde).valor(3, 1), QVariant(QStringLiteral("20DC")));
    // A file that is not a workbook.
    QFile texto(arquivo(QStringLiteral("texto.xlsx")));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("não sou uma planilha");
    texto.close();
    EXPECT_THROW(Modelo(arquivo(QStringLiteral("texto.xlsx"))), ErroPlanilha);
}

// ---------------------------------------------------------------------------------------------------
// Reading a user's workbook

// Both files were converted by LibreOffice from an .xlsx written by Pasta; the second sheet, "Outra",
// must not be read.
TEST_F(Planilha, FirstSheetOfOdsAndXlsIsRead)
{
    // Compared as a whole, so the shape counts too: rows end at their last filled cell, the gap in
    // the third row is an invalid value, and the blank fourth row stays as an empty list so that
    // the last row keeps its position.
    const QList<QVariantList> esperado{
        {QStringLiteral("Contêiner"), QStringLiteral("Tipo"), QStringLiteral("Tara"), QStringLiteral("Entrada"),
         QStringLiteral("Saída")},
        {QStringLiteral("ABCU1234560"), QStringLiteral("22G1"), 2200.0, QDate(2024, 3, 15),
         QDateTime(QDate(2024, 3, 16), QTime(14, 30))},
        {QStringLiteral("ÇÃO ÁÉÍÓÚ ñ"), QVariant(), 1234.56},
        {},
        {QStringLiteral("último"), 42.0},
    };
    for (const char* nome : {"lista_conteineres.ods", "lista_conteineres.xls"}) {
        SCOPED_TRACE(nome);
        // The macro must expand to a string literal, because it is joined to the rest of the path
        // at compile time.
        EXPECT_EQ(leiaPrimeiraFolha(QStringLiteral(QUORVEL_SOURCE_DIR "/tests/platform/dados/") + QLatin1String(nome)),
                  esperado);
    }
}

TEST_F(Planilha, UnreadableFilesGiveAClearMessage)
{
    // Returns the full path so that it can be used directly in the table. The check is EXPECT and
    // not ASSERT because ASSERT needs a function that returns void. The file is closed when the
    // lambda returns.
    auto grava = [&](const QString& nome, const QByteArray& dados) {
        QFile f(arquivo(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        return f.fileName();
    };
    const QString danificado = arquivo(QStringLiteral("danificado.xlsx"));
    // The package around it is complete but the sheet stops inside a row, so the failure comes
    // from parsing the sheet and not from opening the file.
    criaComFolha(danificado, QStringLiteral("<worksheet xmlns=\"") + kMain + QStringLiteral("\"><sheetData><row r=\"1\">"));

    struct Caso {
        QString caminho;
        QString mensagem;
    };
    // The messages name the file without its folder. Content decides, not the extension: notas.xls
    // holds plain text and is not taken for a workbook, while ole.xls gets past that check and
    // fails later as damaged.
    const Caso casos[] = {
        {arquivo(QStringLiteral("falta.xlsx")), QStringLiteral("Não foi possível abrir o arquivo falta.xlsx.")},
        {grava(QStringLiteral("notas.xls"), "Contêiner;Tipo\nABCU1234560;22G1\n"),
         QStringLiteral("O arquivo notas.xls não é uma planilha que o sistema leia (.xlsx, .ods ou .xls).")},
        {grava(QStringLiteral("vazio.xlsx"), QByteArray()),
         QStringLiteral("O arquivo vazio.xlsx não é uma planilha que o sistema leia (.xlsx, .ods ou .xls).")},
        {danificado, QStringLiteral("O arquivo danificado.xlsx não pôde ser lido: está danificado ou protegido por senha.")},
        {grava(QStringLiteral("ole.xls"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0')),
         QStringLiteral("O arquivo ole.xls não pôde ser lido: está danificado ou protegido por senha.")},
    };
    for (const Caso& c : casos) {
        try {
            leiaPrimeiraFolha(c.caminho);
            ADD_FAILURE() << c.caminho.toStdString() << " was read";
        } catch (const ErroPlanilha& e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
    }
}

// ---------------------------------------------------------------------------------------------------

TEST(PlanilhaCelulas, AddressesAndDateSerials)
{
    // Column letters count in base 26 without a zero: AA is 26 + 1 = 27, and XFD is 24 * 676 + 6 *
    // 26 + 4 = 16384. The last entry is the far corner of a sheet.
    const std::tuple<int, int, const char*> refs[] = {{1, 1, "A1"}, {32, 6, "F32"}, {3, 26, "Z3"}, {3, 27, "AA3"},
                                                      {1048576, 16384, "XFD1048576"}};
    for (const auto& [l, c, texto] : refs) {
        EXPECT_EQ(referencia(l, c), QString::fromLatin1(texto));
        int ll = 0, cc = 0;
        EXPECT_TRUE(leReferencia(QString::fromLatin1(texto), ll, cc));
        EXPECT_EQ(std::pair(ll, cc), std::pair(l, c));
    }
    int l = 0, c = 0;
    // Absolute markers and lower case are accepted and do not change the result: row 7, column 2.
    EXPECT_TRUE(leReferencia(u"$b$7", l, c));
    EXPECT_EQ(std::pair(l, c), std::pair(7, 2));
    // Rejected: an empty text, a missing row or column, row 0, one past the last column (XFE), one
    // past the last row, a range, and a letter outside A to Z.
    for (const char* ruim : {"", "A", "7", "A0", "XFE1", "A1048577", "A1:B2", "Á1"})
        EXPECT_FALSE(leReferencia(QString::fromUtf8(ruim), l, c)) << ruim;

    using detalhe::TipoFormato;
    // Serials Excel gives these days (the 1900 system counts a 29 February 1900 that never was).
    EXPECT_EQ(detalhe::paraSerial(QDate(1900, 1, 1)), 1.0);
    // 31 + 28 gives 59, and 1 March is 61 because serial 60 belongs to the day that never was.
    // From March 1900 on, serials are thus one higher than a plain count of days.
    EXPECT_EQ(detalhe::paraSerial(QDate(1900, 2, 28)), 59.0);
    EXPECT_EQ(detalhe::paraSerial(QDate(1900, 3, 1)), 61.0);
    EXPECT_EQ(detalhe::paraSerial(QDate(2024, 3, 15)), 45366.0);
    // The flag selects the 1904 date system, whose serials are 1462 lower: 45366 - 1462 = 43904.
    EXPECT_EQ(detalhe::paraSerial(QDate(2024, 3, 15), true), 43904.0);
    // The fraction is the part of the day gone by: 18 of 24 hours is 0.75.
    EXPECT_EQ(detalhe::paraSerial(QDateTime(QDate(2024, 3, 15), QTime(18, 0))), 45366.75);
    EXPECT_TRUE(qIsNaN(detalhe::paraSerial(QDate(1899, 12, 31))));
    EXPECT_EQ(detalhe::deSerial(45366.75, TipoFormato::DataHora), QVariant(QDateTime(QDate(2024, 3, 15), QTime(18, 0))));
    // The serial is less than a tenth of a millisecond short of midnight. The rounding must carry
    // into the date, or the result would be a time at the end of the 15th.
    EXPECT_EQ(detalhe::deSerial(45366.999999999, TipoFormato::DataHora), QVariant(QDateTime(QDate(2024, 3, 16), QTime(0, 0))));
    EXPECT_EQ(detalhe::deSerial(59, TipoFormato::Data), QVariant(QDate(1900, 2, 28)));
    EXPECT_EQ(detalhe::deSerial(43904, TipoFormato::Data, true), QVariant(QDate(2024, 3, 15)));

    // Entries with an empty code are decided by the id; those with 164 by the code. Letters count
    // only where they are date fields: the d in the quoted text and in the colour name Red must
    // not, nor the E of an exponent. A locale prefix such as [$-416] changes nothing. Elapsed
    // hours, [h]:mm, can go past 24 and so stay a number instead of a time of day.
    const std::tuple<int, const char*, TipoFormato> formatos[] = {
        {14, "", TipoFormato::Data},           {22, "", TipoFormato::DataHora},
        {20, "", TipoFormato::Hora},           {46, "", TipoFormato::Numero},
        {4, "", TipoFormato::Numero},          {164, "dd/mm/yyyy", TipoFormato::Data},
        {164, "[$-416]mmm-yyyy", TipoFormato::Data}, {164, "dd/mm/yyyy hh:mm", TipoFormato::DataHora},
        {164, "hh:mm AM/PM", TipoFormato::Hora},      {164, "[h]:mm", TipoFormato::Numero},
        {164, "#,##0.00", TipoFormato::Numero},       {164, "\"dias: \"0", TipoFormato::Numero},
        {164, "[Red]0.00;[Blue]-0.00", TipoFormato::Numero}, {164, "General", TipoFormato::Numero},
        {164, "0.00E+00", TipoFormato::Numero},       {164, "[$R$-416] #,##0.00", TipoFormato::Numero},
    };
    for (const auto& [id, codigo, tipo] : formatos)
        EXPECT_EQ(detalhe::classificaFormato(id, QString::fromUtf8(codigo)), tipo) << codigo << " " << id;
}

}  // namespace
