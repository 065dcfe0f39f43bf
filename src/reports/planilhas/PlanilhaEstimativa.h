#pragma once

// The estimate workbook of a shipping line (frmEstimativaExcel): a letter from the depot to the line,
// four heading lines, then one block per estimate (the unit, its repair lines, three subtotal rows that
// the spreadsheet program computes). Written whole in "Planilhas", or not at all.
//
//     const auto r = qv::geraPlanilhaEstimativa(banco(), filtro, nomeDaLinha, QDateTime::currentDateTime());
//     if (!r.arquivo.isEmpty()) report::ganchos().abreArquivo(r.arquivo);

#include "platform/db/Connection.h"
#include "reports/dados/PlanilhasEstimativa.h"

#include <QDateTime>
#include <QString>

namespace qv {

struct ResultadoPlanilhaEstimativa {
    QString arquivo;   // empty: no estimate matched and no file was written
};

// "Estimativa" + stamp of `momento` + ".xlsx" in the program folder's "Planilhas" (created when missing; a
// name already there is never overwritten). Throws planilha::ErroPlanilha (also when the blocks would pass
// the sheet's last row) or db::DbError, leaving no file.
ResultadoPlanilhaEstimativa geraPlanilhaEstimativa(db::Connection& c, const dados::FiltroPlanilhaEstimativa& filtro,
                                                   const QString& nomeArmador, const QDateTime& momento);

}  // namespace qv
