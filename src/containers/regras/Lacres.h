#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qv {

// The seals a unit carries out of the depot, against the seal stock the seal control keeps per
// shipping line in boxes of numbered seals (ARMADOR_LACRE, ARMADOR_LACRE_ITEM).

// The letter part of a seal: the trimmed text without its trailing digits; the first character always
// stays ("AB123" gives "AB", "12345" gives "1", "123AB" stays).
QString PrefixoLacre(const QString& lacre);
// The numeric part: the digits of the trimmed text in order, less every "0" that follows a character
// that is not a digit ("AB007" gives "07", "A10B05" gives "105", "007" stays).
QString NumeroLacre(const QString& lacre);

// Whether an export seal typed at the gate may be used by the line for this container. False with the
// reason in `mensagem`: "Lacre inválido !" (no number), "Lacre não cadastrado para o armador <name>"
// (the seal is another line's, not shared with this line as a partner, or unknown while the line keeps
// seal stock), "Lacre já usado pelo container <number>" (taken by another container). A line without
// any seal stock accepts every seal with a number. Shows nothing.
bool ValidaLacreArmador(db::Connection& c, qint64 armId, const QString& lacre, const QString& numeroCntr, QString& mensagem);

// Records on the seal item which visit took the seal, when and for which movement (activity 0: a
// booking reservation, stored as no activity), inside the caller's transaction. The item is the line's
// seal with that full number or with that letter part and number, else the seal with that number of
// the line's first partner. The item is taken only while it is free, or already recorded for this same
// container: the condition is in the one UPDATE, so of two gate-outs taking one free seal at once the
// second is refused with Recusa "Lacre já usado pelo container <number>" and its save rolls back.
// Returns false, writing nothing, for a seal without a number or one the stock does not hold.
bool MarcaLacreUsado(db::Connection& c, qint64 armId, const QString& lacre, qint64 crunId, const QDateTime& quando,
                     const QString& numeroCntr, int atividade);

// A corrected gate-out stamps its export seal again: the seal item the gate-out took, recognised by
// the seal and by its use stamp `carimboAnterior` (the gate-out's moment as the correction loaded it,
// to the minute), gets the visit, `carimboNovo`, the container number and the activity (0: none),
// inside the caller's transaction. The line's own boxes are searched first (full number, or letters
// and number), then, by number alone, the boxes of the line's first partner (or the line again). Only
// items of the box found that carry `carimboAnterior` are written: a free seal, or one another
// gate-out stamped, is never taken. False, writing nothing, for a seal without a number or none found.
bool RemarcaLacreExportacao(db::Connection& c, qint64 armId, const QString& lacre, qint64 crunId,
                            const QDateTime& carimboAnterior, const QDateTime& carimboNovo, const QString& numeroCntr,
                            int atividade);

// Whether a reefer's ventilation ("VENTILACAO") or machinery ("MAQUINARIO") seal is free for this
// container: false, after "Lacre em uso no container <number> ! " (error icon), when a visit of another
// container (open or closed) carries it.
bool LacreEmUso(db::Connection& c, const QString& tipo, const QString& numeroCntr, const QString& lacre);

// The box references a line keeps at every depot, distinct and in order (the seal reports' lists).
QStringList ReferenciasLacre(db::Connection& c, qint64 armId);

}  // namespace qv
