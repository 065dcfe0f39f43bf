#pragma once

// Workbooks made from the templates of the program folder's "Mascaras": finding a template, naming the
// copy so that nothing already in the folder is ever overwritten, and filling the copy so that the file
// on disk is either the whole filled workbook or nothing.
//
//     const QString modelo = qv::planilha::localizaMascara(pastaPrograma, QStringLiteral("HPL_DAY.xlsx"));
//     const QString destino = QDir(pastaPlanilhas).filePath(QStringLiteral("MovDia") + carimboArquivo(agora) + ".xlsx");
//     const QString salvo = qv::planilha::geraDeModelo(modelo, destino, [&](Modelo& m) { m.soma(18, 5, 1); });
//     abreNoDesktop(salvo);   // only a saved file is handed to the spreadsheet program
//
// Every failure throws ErroPlanilha with a Portuguese message.

#include "platform/workbook/ModeloXlsx.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace qv::planilha {

// The template `nome` in the folder "Mascaras" of `pastaPrograma`, found whatever the letter case of the
// folder's and the file's names (the templates come from Windows workstations). `nome` is a bare file
// name: a name with a folder part or ".." finds nothing. Empty when there is no such file.
QString localizaMascara(const QString& pastaPrograma, const QString& nome);

// The names a template may be kept under: a legacy "X.xls" template may also have been converted once
// to "X.xlsx"; both names, the given one first. Any other name alone.
QStringList nomesDoModelo(const QString& nome);

// The stamp of the workbooks' names: day, month, four-digit year, hour, minute and second, each a plain
// number without leading zeros, joined without separators (5 July 2025 14:03:07 gives "5720251437").
QString carimboArquivo(const QDateTime& momento);

// `caminho` when no file of that name exists, otherwise the first free of "<nome>_2.<ext>",
// "<nome>_3.<ext>", ... in the same folder. The stamps repeat (two runs in one second; 1/11 and 11/1),
// and a user may have saved a workbook under the name.
QString nomeLivre(const QString& caminho);

// Makes a filled workbook from a template: creates the folder of `destino` when missing, takes a free
// name for it (nomeLivre, reserved on disk at once so that a second run cannot take it too), copies the
// template there, lets `preenche` fill the copy in memory and saves it. When the copy, the filling or the
// save fails, the copy is removed and the failure goes on to the caller: a half-filled workbook is never
// left behind. A legacy .xls template (known by its content) is converted into a new .xlsx copy that
// carries its worksheets, names, values, cell formats, column widths, row heights and merges (formulas
// as the values they last showed), which is then filled as any other: the result is always an .xlsx
// workbook. Returns the path of the saved workbook.
QString geraDeModelo(const QString& modelo, const QString& destino, const std::function<void(Modelo&)>& preenche);

}  // namespace qv::planilha
