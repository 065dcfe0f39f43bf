#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace qv::dados {

// Undoing a container movement recorded wrongly: the visits the deletion screen lists, the deletion of
// a gate-in with everything that hangs on its visit, and the undoing of a gate-out.

// A visit as the deletion screen lists it.
struct VisitaDaExclusao {
    qint64 crunId = 0;
    QString numero;        // CRUN_NUMERO, trimmed
    QString completo;      // CRUN_COMPLETED
    QString tipo;          // TYPE_CODE of the unit, trimmed
    QString entrada;       // ACTVY_NOME of the gate-in; "" when the activity is unknown
    QDateTime dataEntrada;
    QString saida;         // ACTVY_NOME of the gate-out, trimmed; "" when there is none
    QDateTime dataSaida;
};

// The visits, of every depot, whose container number begins with the text, the newest gate-in first.
QList<VisitaDaExclusao> visitasParaExclusao(db::Connection& c, const QString& prefixo);

// Deletes a gate-in, inside the caller's transaction: the visit and, before it, its estimate lines and
// headers, the estimates' EDI records, washing orders, outside rows (CNTR_AVAIMP), instructions, the
// EDI records of the integration process, status rows, booking reservations and shipment-schedule
// listings; the seals it holds are freed; then the receipt pre-registration the gate-in used with its
// pre-estimate, unless another visit names it. The visit is read again here: one that has a gate-out
// by now is refused (Recusa "Excluir primeiro o Movimento de Saida !"). A visit deleted meanwhile
// deletes nothing. Everything or nothing: a failure half-way leaves the visit and all that hangs on it.
void excluiEntrada(db::Connection& c, qint64 crunId);
// The same for a visit as a list showed it: a closed visit whose exit the list could not name is
// deleted too; refused only when the completion flag or the exit date differ from what was shown
// (a gate-out recorded after the list was read).
void excluiEntrada(db::Connection& c, qint64 crunId, const QString& completoVisto, const QDateTime& saidaVista);

// Undoes a gate-out, inside the caller's transaction: the visit is the unit's open visit again, with
// the gate-out columns and seals empty and the gate-out line back to the gate-in's, and what the
// gate-out changed is given back: the seals it drew are free again, the booking line the visit's record
// names takes the unit back, whatever the exit activity has become (none when its release took none or
// an export return gave it back already; containers/regras/BaixaDoBooking.h), the
// release pre-registration it closed is open again (when no other gate-out used it), and after a
// shipment of empties the visit's reservations are removed. The gate-out's EDI records are deleted in
// any case. A gate-out already undone meanwhile is not given back twice; a unit that is in the depot
// again by another visit is refused (Recusa "Conteiner já esta no Terminal !").
void desfazSaida(db::Connection& c, qint64 crunId);

}  // namespace qv::dados
