#pragma once

// The one place where a booking line's counts move for a unit that leaves (BKGCNTR_QTDSAIDO gone out,
// BKGCNTR_QTDSALDO balance = ordered - gone out). A visit holds at most one unit of one line, and the
// visit itself records which (CNTR_RUN.CRUN_BAIXA_BKGCNTR, with CRUN_BAIXA_BKG 'T'; 'F' when its
// release took none), so that what goes back is always what was taken:
//  - a release takes the unit from the line of its booking and the unit's type and records the line;
//  - a correction that changes the booking gives back what the record says and takes from the new one;
//  - undoing the gate-out (or an export return cancelling it) gives back what the record says,
//    whatever the exit activity has become, and clears it. A second give-back finds nothing.
// Every function runs inside the caller's transaction and first takes the visit's row (the record is
// read as it stands once the row is held), so two workstations on the same visit never move a line
// twice. A visit released before the record was kept is decided at its first use, from what its
// release did then (the 'T' mark, or the booking it carries on an exit that moved a booking), and the
// decision is written on it.

#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv::dados {

// "Por favor checar Saldo do Booking Nº(<number>)!"
QString kSaldoBooking(const QString& numero);
// Whether a refusal's text is that one, for whatever booking.
bool ehRecusaDeSaldo(const QString& mensagem);

// What a booking with no line of the unit's type does to a take: nothing moves and the save goes on
// (the releases), or the save is refused with kSaldoBooking (the gate-out correction, whose check
// found the line).
enum class SemLinhaDoTipo { Passa, Recusa };

// A new release: the visit's unit leaves the booking's line of the type (the first line of the
// booking and the type). Returns the new balance; nullopt when nothing was taken (no booking, or no
// line of the type and `Passa`), and the visit then records that it took none. A balance used up
// (0 or less, or null) refuses with Recusa kSaldoBooking(numero). A visit that holds a unit already
// (released meanwhile by another workstation) takes none again.
std::optional<int> tiraDoBooking(db::Connection& c, qint64 crunId, qint64 bkgId, qint64 typeId, const QString& numeroBooking,
                                 SemLinhaDoTipo semLinha = SemLinhaDoTipo::Passa);

// A correction about to write `bkgIdNovo` (0: none) as the visit's booking, called before the visit
// is rewritten. When it differs from the booking the visit names now, the unit held goes back to its
// line and, when `leva` (the exit takes from a booking) and there is a new booking, the unit is taken
// from the new one as tiraDoBooking does. An unchanged booking moves nothing. Returns the new line's
// balance when one was taken.
std::optional<int> trocaBookingDaVisita(db::Connection& c, qint64 crunId, qint64 bkgIdNovo, qint64 typeId, const QString& numeroBooking,
                                        bool leva, SemLinhaDoTipo semLinha = SemLinhaDoTipo::Passa);

// A correction that rewrites the visit's exit without changing its booking: the visit's record is
// decided first (a visit released before it was kept), so a new exit activity does not change what
// goes back later.
void conservaBaixaDaVisita(db::Connection& c, qint64 crunId);

// The unit the visit holds goes back to its line (gone out - 1, never below 0; balance follows) and
// the record is cleared. True when a line moved.
bool devolveAoBooking(db::Connection& c, qint64 crunId);

// The line the visit holds a unit of, as recorded (deciding it first for an old visit); nullopt none.
std::optional<qint64> linhaBaixadaDaVisita(db::Connection& c, qint64 crunId);

}  // namespace qv::dados
