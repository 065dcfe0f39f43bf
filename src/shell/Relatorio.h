#pragma once

#include "platform/report/ControleRelatorio.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qv {

namespace report {
// The program's one report runner (the main window's CSTRELATORIO). It reads the program's connection;
// its preview windows open as child windows of the main window (top-level windows when there is none);
// the failures of their buttons show as failure messages.
ControleRelatorio& CSTRELATORIO();
}  // namespace report

// Installs the program's hooks of the report runner (main window, failure messages). The runner's
// accessor does it on first use; tests call it before replacing hooks of their own.
void instalaGanchosRelatorio();

// Exports a report to a new workbook in the program folder's "Planilhas" and opens it on the desktop.
// arquivo: the report file as the report runner has it (read it back with arquivo()); selecao: the
// selection formula; nomes / valores: the report's formulas by name, slot by slot (the last slot is never
// read; a blank name skips its slot); parametros / quantidade: the stored-procedure values, the first
// `quantidade` of them. A value goes to its formula as the definition types it: a number formula takes
// the value's leading number, a date formula the value as written (Date(...) or dd/mm/yyyy), a text
// formula the text. The template "ZUvezoza.xlsx" of "Relatorios" must exist (a fresh copy in
// "Planilhas" replaces it first); the workbook is named "ZUvezoza" + day, month, year, hour, minute and
// second of the workstation's clock + ".xlsx" ("_2", "_3", ... added when a workbook of that name exists,
// which is never overwritten). Failures are shown here ("ZUvezoza_Excel"); the caller
// carries on.
void ExportaRelatorioExcel(const QString& arquivo, const QString& selecao, const QStringList& nomes,
                           const QStringList& valores, const QStringList& parametros, int quantidade);

// The same export for a request as the report runner builds it (read it with pedido()): the workbook
// gets exactly the rows of the preview, from the same selection formula, typed parameter values and
// formula values.
void ExportaRelatorioExcel(const report::Pedido& pedido);

// The name of the exported workbook for a moment of the workstation's clock: every part a plain number
// without leading zeros, so 5 March 2025 at 09:07:03 gives "ZUvezoza532025973.xlsx".
QString nomePlanilhaExportada(const QDateTime& momento);

}  // namespace qv
