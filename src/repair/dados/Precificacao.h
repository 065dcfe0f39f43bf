#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv::dados {

// The pricing procedures of the estimate lines, called by name by the line editors and the estimate
// library. They run inside the caller's transaction with every value bound; a failure reaches the
// caller. The rules are tabled in docs/precificacao.md.

// The price of one estimate line from a line's repair price table.
struct PrecoCalculado {
    double valor = 0;    // REPCALC_VALOR: the material value, two decimals
    double horas = 0;    // REPCALC_HOURS: the labour hours, two decimals
    QString codigo;      // REPARM_CODE: the chosen step's own code (empty when it has none)
};

// Prices `quantidade` of the service at the `medida` from the item `reparmId` of line `armId`'s table
// (the REPARO_ARMADOR row of that id, line and service) and its price steps (REPARO_CALC). nullopt, the
// callers' "no row", when the item or its steps are missing. The two trailing values exist for the
// callers that pass them (the photo line passes 0 and 0); they do not enter the price.
std::optional<PrecoCalculado> spc_Calculo_Servico_Vistoria_Coletor(db::Connection& c, qint64 servId, qint64 armId,
                                                                   double quantidade, double medida, qint64 reparmId,
                                                                   double sexto = 0, double setimo = 0);

// Recalculates one saved estimate line and records its values: the item is `reparmId`, or the line's own
// REPARM_ID when 0; the price of `quantidade` at `medida` (spc_Calculo_Servico_Vistoria_Coletor) gives
// the line's quantity, hours, material value and, at the revision's hour rate, its labour; charged values
// equal the calculated ones and the total is their sum. A line that is not the visit's line of that
// revision, or an item without a price, is left as it is. `codigoAvaria` is carried for the call
// contract and changes nothing. "ROZ" lines use the first, "LOG" and "MSC" lines the second; both
// price alike.
void spc_Calculo_Servico_Vistoria_Coletor_log_novo(db::Connection& c, qint64 servId, qint64 armId, double quantidade,
                                                   double medida, qint64 reparmId, qint64 crunId, qint64 esmtId,
                                                   const QString& codigoAvaria, qint64 itesId);
void Spc_Calculo_Servico_Vistoria_Coletor_Log_MSC(db::Connection& c, qint64 servId, qint64 armId, double quantidade,
                                                  double medida, qint64 reparmId, qint64 crunId, qint64 esmtId,
                                                  const QString& codigoAvaria, qint64 itesId);

// Two decimals, halves away from zero (12.345 gives 12.35), as the database's NUMERIC(14,2) stores.
double arredonda2(double v);

}  // namespace qv::dados
