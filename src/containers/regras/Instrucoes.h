#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv {

// The gates' instruction and port-restriction tests. The caller hands the ids found to the pop-ups
// itself (no shared variable).

// The open (INST_COMPLETED 'F' or null) instruction of the container number, when it is active
// (INST_ATIVO 'T'): its INST_ID, for the instruction pop-up. nullopt when the container has none, or
// its open instruction is not active. The database keeps one open instruction per container.
std::optional<qint64> InstrucaoPendenteCntr(db::Connection& c, const QString& numero);

// The booking instruction of a booking number (upper-cased, trimmed, apostrophes removed): its
// INST_BKG_ID for the booking-instruction pop-up; nullopt when the booking has none.
std::optional<qint64> InstrucaoBooking(db::Connection& c, const QString& numeroBooking);

// Whether the shipping line may not ship to the port (a RESTRICAO_PORTOS row for the pair).
bool RestricaoPortoArmador(db::Connection& c, qint64 armId, qint64 portId);

// Completes every instruction of a visit, whatever its state, inside the caller's transaction (the
// gate-outs call it with the movement's other writes).
void ConcluiInstrucoesCrun(db::Connection& c, qint64 crunId);
// The same as a statement of a batch (Connection::execJuntos).
db::Comando ComandoConcluiInstrucoesCrun(qint64 crunId);

// The off-hire instruction ("OFF-HIRE = UNIDADE SEPARADA PARA DEVOLUÇÃO", type 3) put on a unit by the
// receipt pre-registration, inside the caller's transaction. The unit's current instruction decides
// (its open one, else its newest): none, a new active open instruction is added (linked to no visit;
// the next gate-in links it); one whose active flag is empty gets the text (appended as a new line,
// and then made active, when it already has a text); an active open one gets the text appended; any
// other is left as it is. The existing text is kept exactly as it was.
void InstrucaoOffHire(db::Connection& c, qint64 cntrId, const QString& usuario);

inline const QString kTextoOffHire = QStringLiteral("OFF-HIRE = UNIDADE SEPARADA PARA DEVOLUÇÃO");

}  // namespace qv
