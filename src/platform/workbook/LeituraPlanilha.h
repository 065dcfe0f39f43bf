#pragma once

// Reading a user's workbook: the first worksheet of an .xlsx file (with the package reader of the template
// filler, ModeloXlsx.cpp), of an .ods file (liborcus) or of a legacy .xls file (FreeXL). The kind is told
// by the file's content, not by its name. (liborcus 0.17 also reads .xlsx, but drops every cell stored as
// an inline string, which libxlsxwriter's constant-memory mode, streaming writers such as Apache POI's
// and the template filler write.)
//
//     const QList<QVariantList> linhas = qv::planilha::leiaPrimeiraFolha(caminho);
//     for (const QVariantList& linha : linhas) {
//         const QString numero = linha.value(0).toString();   // column A; value() beyond the end is invalid
//         ...
//     }
//
// linhas[i] is the sheet's row i + 1; linhas[i][j] its column j + 1. The list ends at the last row that
// holds a value; each row ends at its last cell with a value, so an empty row is an empty list. Cells
// are QString (text), double (every number, integers included), bool, QDate / QDateTime / QTime where the
// file marks the cell as a date or time (a date or time number format in .xlsx and .xls, a date or time
// cell in .ods), or an invalid QVariant for an empty cell. A formula cell gives the value the file keeps
// for it (what the spreadsheet program last calculated); no formula is calculated here.
// Not read: formula cells of .xls files (FreeXL skips them) and time-only cells of .ods files (liborcus
// skips them); both come back empty.
//
// Throws ErroPlanilha with a Portuguese message for a file that cannot be opened, that is not a workbook
// of these kinds, or that is damaged or protected by a password.

#include <QList>
#include <QString>
#include <QVariant>

namespace qv::planilha {

QList<QVariantList> leiaPrimeiraFolha(const QString& caminho);

}  // namespace qv::planilha
