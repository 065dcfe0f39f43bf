#pragma once

#include "platform/report/Execucao.h"

namespace qv::report {

// The rows of a report as a workbook: the header lines (company, title, depot, period), the column
// headings, the rows with their group lines and totals. Written in constant memory, row by row as they
// come from the database. Throws ErroRelatorio (kErroSaida) when the file cannot be written, Cancelado
// when the progress says so (the half-written file is removed).
qint64 exportaPlanilha(const Execucao& e, const QString& caminho, Progresso* progresso = nullptr);

}  // namespace qv::report
