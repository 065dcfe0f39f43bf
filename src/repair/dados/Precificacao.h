#pragma once

#include "platform/db/Connection.h"

#include <QList>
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
// (the REPARO_ARMADOR row of that id, line and service) and its price steps of that line (REPARO_CALC):
// the step with the smallest quantity not below the measure, else the largest; value and hours are the
// step's times the quantity. nullopt, the callers' "no row", when the item or its steps are missing.
// The two trailing values exist for the callers that pass them (the photo line passes 0 and 0); they
// do not enter the price.
std::optional<PrecoCalculado> spc_Calculo_Servico_Vistoria_Coletor(db::Connection& c, qint64 servId, qint64 armId,
                                                                   double quantidade, double medida, qint64 reparmId,
                                                                   double sexto = 0, double setimo = 0);

// Re-prices one saved estimate line: the item is `reparmId`, or the line's own REPARM_ID when 0; its step
// for `medida` as above, hours and value times `quantidade`, or once when the item's "Multiplica HH" /
// "Multiplica Material" flag is "N". Only the calculated values are rewritten (ITES_VLR_TOT_HORAS at the
// revision's hour rate, ITES_VLR_TOT_MATERIAL); what was charged stays. A line that is not the visit's
// line of that revision, or an item without a price, is left as it is. `codigoAvaria` is carried for the
// call contract and changes nothing. "ROZ" lines use the first, "LOG" and "MSC" lines the second; both
// price alike.
void spc_Calculo_Servico_Vistoria_Coletor_log_novo(db::Connection& c, qint64 servId, qint64 armId, double quantidade,
                                                   double medida, qint64 reparmId, qint64 crunId, qint64 esmtId,
                                                   const QString& codigoAvaria, qint64 itesId);
void Spc_Calculo_Servico_Vistoria_Coletor_Log_MSC(db::Connection& c, qint64 servId, qint64 armId, double quantidade,
                                                  double medida, qint64 reparmId, qint64 crunId, qint64 esmtId,
                                                  const QString& codigoAvaria, qint64 itesId);

// The check of a line after its recalculation: "OK" for each part that is right, else the message for
// the user. `hh`: the charged hours (ITES_QTD_HORAS) against the step's hours for the line's quantity;
// `quantidade`: the line's quantity against the step's "Max.Uso" (REP_MAXUSO, when above 0). No row for
// a line or item that is not there.
struct ValidacaoItem {
    std::optional<QString> hh;
    std::optional<QString> quantidade;
};
QList<ValidacaoItem> spsel_valida_item_merc(db::Connection& c, qint64 servId, qint64 armId, double quantidade, double medida,
                                            qint64 reparmId, qint64 crunId, qint64 esmtId, const QString& codigoAvaria,
                                            qint64 itesId);

// The measure a line is priced at, from the dimensions typed (`comprimento`, `largura`) in the table's
// unit ("MT", "CM", "MM"; `unidadeConhecida` false for any other, the dimensions then count as 0) and
// the item's calculation kind ("U", "C": 1; "L": the typed dimension when only one is; "Q": the area;
// "P": the perimeter). A dimension not typed counts as 1. nullopt for any other kind.
std::optional<double> medidaDoReparo(const QString& unidade, const QString& tipoCalculo, double comprimento, double largura,
                                     bool* unidadeConhecida = nullptr);

// Two decimals, halves away from zero (12.345 gives 12.35), as the database's NUMERIC(14,2) stores.
double arredonda2(double v);

}  // namespace qv::dados
