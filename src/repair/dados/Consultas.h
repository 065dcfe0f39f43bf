#pragma once

#include "platform/db/Connection.h"
#include "registers/dados/Armadores.h"

#include <QString>

namespace qv::dados {

// Small read-only questions the estimate screens and their neighbours ask about a line, a damage
// location or a visit's estimate.

// The description of a damage-location code (LOCAL_DESCRICAO, the code exactly as given), trimmed;
// empty when the code or its description is missing. One call per row of the price-table item
// editor's location grid.
QString DescricaoLocal(db::Connection& c, const QString& codigoLocal);
// ARM_ID_TP of the line: the line whose tariff and hour rate price its third-party lines; 0 when none.
qint64 TipoArmador(db::Connection& c, qint64 armId);
// ARM_HH of the line; 0 for a missing line or rate.
double ValorHoraArmador(db::Connection& c, qint64 armId);
// Whether the visit's damage total (V_Total_Itens_Estimativa_Geral_LumpSum) is above the line's lump-sum
// limit; false without a limit, without a total, or at the limit itself. A limit of 0 is a limit.
bool VerificaLimiteLumpSum(db::Connection& c, qint64 armId, qint64 crunId);
// The number of the visit's estimate lines, of every revision and status.
int QtdItensEstimativa(db::Connection& c, qint64 crunId);
// The line's EIR web-service user, password, endpoint and token (each trimmed; empty parts for a
// missing line or value), as a record for the EIR component alone: never logged, shown or joined into
// text. The password and token open with the installation's key (`ilegivel` when they do not).
CredenciaisEIR CredenciaisApiEIR(db::Connection& c, qint64 armId);

}  // namespace qv::dados
