#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace qv {

// Loads the demonstration data (depot, registers, users, units in the depot, an export booking) into a database that has the schema; rows
// already there are kept, so running it twice changes nothing. Returns the text that tells how to log
// in.
QString carregaDadosDemo(db::Connection& c);

// The demo's export booking and the truck and driver its release pre-registrations come with.
inline const QString kBookingDemo = QStringLiteral("LAZBK0001");
// The demo's booking for the shipment of empties, and its unit surveyed sound, ready to be shipped.
inline const QString kBookingEmbarqueDemo = QStringLiteral("LAZEMB001");
inline const QString kUnidadeDisponivelDemo = QStringLiteral("LAZU1000026");
inline const QString kPlacaDemo = QStringLiteral("DEM1A23");
inline const QString kCpfDemo = QStringLiteral("52998224725");   // a valid CPF, of nobody real
inline const QString kMotoristaDemo = QStringLiteral("MOTORISTA DEMO");

}  // namespace qv
