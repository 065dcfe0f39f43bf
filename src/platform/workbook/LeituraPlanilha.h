#pragma once

// Reading a user's workbook: the first worksheet of an .xlsx file, of an .ods file or of a legacy .xls
// file (Excel 5 to 2003). The kind is told by the file's content, not by its name. Each format is read
// here as a stream, with QXmlStreamReader (.xlsx through the package reader of the template filler,
// ModeloXlsx.cpp; .ods) or our own reader of the compound file and its records (.xls), so that a hostile
// file meets the limits below instead of a library's assumptions.
//
// Row by row, keeping only what the caller keeps (any size of sheet, memory flat):
//
//     qv::planilha::leiaLinhas(caminho, [&](const qv::planilha::LinhaLida& linha) {
//         const QString numero = linha.valor(1).toString();   // column A
//         ...
//         return true;                                        // false stops the reading
//     });
//
// The whole sheet, for small sheets (at most kValoresGuardados values, see below):
//
//     const QList<QVariantList> linhas = qv::planilha::leiaPrimeiraFolha(caminho);
//     for (const QVariantList& linha : linhas) {
//         const QString numero = linha.value(0).toString();   // column A; value() beyond the end is invalid
//         ...
//     }
//
// leiaLinhas() hands over only the rows that hold a value, in order, and of each row only the cells that
// hold a value (sparse: a row whose only cell is XFD7 is one cell, not 16,384 values). A row repeated in
// an .ods file comes once per row it stands for. leiaPrimeiraFolha() gives linhas[i] = the sheet's row
// i + 1 and linhas[i][j] its column j + 1: the list ends at the last row that holds a value, each row ends
// at its last cell with a value, so an empty row is an empty list and the cells before a value are
// invalid QVariants.
//
// Values are QString (text), double (every number, integers included), bool, QDate / QDateTime / QTime
// where the file marks the cell as a date or time (a date or time number format in .xlsx and .xls, a date
// or time cell in .ods; an .ods time of 24 hours or more is a number of days), or an error text such as
// "#N/A". A formula cell gives the value the file keeps for it (what the spreadsheet program last
// calculated); no formula is calculated here. A cell hidden under a merged .ods cell is not read.
//
// Throws ErroPlanilha with a Portuguese message for a file that cannot be opened, that is not a workbook
// of these kinds, or that is damaged or protected by a password; ErroPlanilhaLimite (an ErroPlanilha) for
// one that passes the limits below. An exception thrown by the caller's function comes out unchanged.
// No input ends the program or exhausts its memory: what a file claims is checked before it is used.

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace qv::planilha {

// What a user's file may hold. Beyond these the reader refuses it with ErroPlanilhaLimite.
namespace limite {
// The file on disk.
inline constexpr qint64 kBytesArquivo = qint64(256) << 20;
// One part of an .xlsx or .ods package, uncompressed (the sheet and the shared texts are read as streams);
// past its first 16 MB, a part may not be more than 200 times its compressed size (sheets compress about
// ten times; a zip bomb a thousand), so that what a file costs follows its real size.
inline constexpr qint64 kBytesParte = qint64(2) << 30;
inline constexpr qint64 kBytesSemRazao = qint64(16) << 20;
inline constexpr int kRazaoCompressao = 200;
// Relationships, the workbook part, the content types and the styles: small parts; and the relationships,
// sheets, number formats and cell formats one of them may list.
inline constexpr qint64 kBytesParteAuxiliar = qint64(64) << 20;
inline constexpr qint64 kItensPorParte = 100000;
// XML: one text, comment or CDATA section; one tag; the attributes of the open elements together (namespace
// declarations included); elements open at once. A DTD is refused.
inline constexpr qint64 kBytesTrechoXml = qint64(16) << 20;
inline constexpr qint64 kBytesMarcacaoXml = qint64(256) << 10;
inline constexpr int kAtributosXml = 1024;
inline constexpr int kProfundidadeXml = 256;
// A sheet: 1,048,576 rows and 16,384 columns (repeat counts of .ods rows and cells included).
inline constexpr int kLinhas = 1048576;
inline constexpr int kColunas = 16384;
// Shared texts (.xlsx, .xls), kept for the whole reading: how many, and their characters in all.
inline constexpr qint64 kTextosCompartilhados = 4194304;
inline constexpr qint64 kCaracteresCompartilhados = qint64(64) << 20;
// One cell's text (an .ods text can be built from space counts).
inline constexpr qint64 kCaracteresCelula = qint64(1) << 20;
// What one reading hands over: cells with a value, and the characters of their texts.
inline constexpr qint64 kCelulasLidas = 50000000;
inline constexpr qint64 kCaracteresLidos = qint64(512) << 20;
// leiaPrimeiraFolha(): values kept (each row counts its values up to its last one, empty ones included,
// plus one), and the characters of their texts.
inline constexpr qint64 kValoresGuardados = 2000000;
inline constexpr qint64 kCaracteresGuardados = qint64(64) << 20;
}  // namespace limite

// A cell with a value: its column (1 = A) and the value.
struct CelulaLida {
    int coluna = 0;
    QVariant valor;
};

// A row as leiaLinhas() hands it over: its number (1 = the first row) and its cells with a value, left to
// right.
struct LinhaLida {
    int numero = 0;
    QList<CelulaLida> celulas;

    // The value in column `coluna` (1 = A); an invalid QVariant for an empty cell.
    QVariant valor(int coluna) const;
    // The values from column A to the last cell with a value, empty cells as invalid QVariants.
    QVariantList valores() const;
};

// Reads the first worksheet and calls `porLinha` for each row that holds a value, in order, until it
// returns false. True when the whole sheet was read, false when `porLinha` stopped it.
bool leiaLinhas(const QString& caminho, const std::function<bool(const LinhaLida&)>& porLinha);

// The first worksheet whole (see above), refused with ErroPlanilhaLimite beyond kValoresGuardados values.
QList<QVariantList> leiaPrimeiraFolha(const QString& caminho);

}  // namespace qv::planilha
