#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv {

// Booking reservation and shipment-destination checks of a visit about to leave the depot. Each shows
// its own message box (title "Importante !") when it finds something and answers a flag; nothing is
// written.

// True when the visit is reserved for no booking; a reserved one shows the warning
// "Container reservado para o Booking ( <number> ) !" and answers false.
bool VerificaReservaBooking(db::Connection& c, qint64 crunId);
// True (refused) when the visit is reserved for a booking, after the error
// "Container reservado para o Booking ( <number> )".
bool VerificaReservaCntr(db::Connection& c, qint64 crunId);
// True (refused) when the visit may not go out on this booking: it is reserved for another one, or the
// booking has a reserved list (a segregated booking) without it. The two names are the two forms the
// gate-outs call; they answer alike.
bool VerificaBookingSegregado(db::Connection& c, qint64 crunId, qint64 bkgId);
bool VerificaBookingSegregado2(db::Connection& c, qint64 crunId, qint64 bkgId);
// True (refused) when the visit is listed on a shipment-of-empties schedule, after the two-line error
// naming the ship, the voyage and the unit's port of destination.
bool VerificaDestinoEmbarque(db::Connection& c, qint64 crunId);

// What the checks above find, without a message (for screens that word it themselves).
struct ReservaBooking {
    qint64 bkgId = 0;
    QString numero;   // BKG_NUMERO, trimmed
};
// The reservation of the visit (the oldest, where a visit has several); nullopt when it has none.
std::optional<ReservaBooking> reservaDaVisita(db::Connection& c, qint64 crunId);
// The refusal VerificaBookingSegregado shows; empty when the visit may go out on the booking.
QString recusaBookingSegregado(db::Connection& c, qint64 crunId, qint64 bkgId);
// The refusal VerificaDestinoEmbarque shows; empty when the visit is on no shipment schedule.
QString destinoEmbarque(db::Connection& c, qint64 crunId);

}  // namespace qv
