#pragma once

// The database procedures a gate movement calls by name, as functions that run inside the caller's
// transaction with every value bound (never a command text built from what was typed).

#include "platform/db/Connection.h"

#include <QDateTime>

namespace qv::dados {

// SP_CalculaValorHandlingInOut for a gate movement: the handling value of the line's price band for the
// movement's weekday (Sunday 1 ... Saturday 7), container size (TYPE_TAM as a number) and time of day
// ("HH:MM" and ":00"); 0 when no band covers it. The shipping-line tariffs keep the bands; this is the
// gates' one call of the procedure.
double valorHandlingPortaria(db::Connection& c, qint64 armId, const QDateTime& movimento, int tamanho);
// A band that covers the movement without a value stops the save (Recusa): 0 is never stored for it.
// The same value for a save that reads it with other things in one statement: the columns HAND_VALOR
// (null when no band covers it: the gate stores 0) and HAND_SEM_VALOR, each followed by ", ";
// `tamanho` is the SQL expression of the size, and the other values are appended to `params`.
QString colunasHandlingPortaria(qint64 armId, const QDateTime& movimento, const QString& tamanho, QVariantList& params);
// The same two columns for a read that takes no value (a correction keeps the one it has).
inline const QString kSemColunasHandling = QStringLiteral("NULL AS HAND_VALOR, 0 AS HAND_SEM_VALOR, ");
// The value those columns give (0 without a band); Recusa for a band without a value.
double valorHandlingLido(const db::Leitor& l);

// prCopiaEstimativa: the survey and estimate recorded against a receipt pre-registration
// (PRE_ESTIMATIVAS and PRE_ITENS_ESTIMATIVA) become the visit's own estimate (ESTIMATIVAS, with each
// revision's lines in ITENS_ESTIMATIVA), inside the caller's transaction. Each revision remembers the
// one it came from (PRE_ESMT_ID) and is copied once per visit, so running it again for the same pair
// copies nothing twice. The visit takes the pre-registration's survey: its survey date (while it has
// none) and its structure status (while the visit is still awaiting survey, "WS"). Returns the number
// of revisions copied now.
int prCopiaEstimativa(db::Connection& c, qint64 precadId, qint64 crunId);
// The copy of the revisions and their lines alone (two statements, whatever their number), for a save
// that has written the pre-gate survey's date and status on the visit itself (a new visit, as it is
// inserted); each revision copied once per visit, as prCopiaEstimativa copies it.
void copiaEstimativasDoPreCadastro(db::Connection& c, qint64 precadId, qint64 crunId);

}  // namespace qv::dados
