#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

namespace qv {

// What the truck's paperwork says at a gate-out: the export appointment and the release
// pre-registration, and the driver a shipment-of-empties schedule expects.

// The appointment's number, trimmed; "" when there is none.
QString NumeroAgendamentoExp(db::Connection& c, qint64 agId);
// The CPF of the driver the shipment-of-empties schedule of the ship and voyage expects for the plate
// (values compared as given), trimmed; "" when none.
QString CpfMotoristaScheduleExp(db::Connection& c, qint64 navId, const QString& viagem, const QString& placa);
// Whether a release at that moment is not earlier than its release pre-registration, both taken to the
// minute (a release in the pre-registration's minute passes). False when the pre-registration or its
// date is missing.
bool ValidaDataPreCadastro(db::Connection& c, qint64 precadId, const QDateTime& liberacao);
// Counts one truck out of the export appointment, inside the caller's transaction: a balance above 0
// goes down by one, and reaching 0 marks the appointment "CONCLUIDO"; a balance already used up stays 0
// and is marked "CONCLUIDO" again. One statement, so two gate-outs at once take two trucks. A missing
// appointment changes nothing.
void AtualizaSaldoAgendamentoExp(db::Connection& c, qint64 agId);

}  // namespace qv
