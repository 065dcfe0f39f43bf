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
inline const QString kUnidadeDisponivelDemo = QStringLiteral("LAZU1000026");   // the express release's
// The other units of the blue line surveyed sound: one for the shipment release, one for the export release.
inline const QString kUnidadeEmbarqueDemo = QStringLiteral("LAZU1000031");
inline const QString kUnidadeExportacaoDemo = QStringLiteral("LAZU1000047");
inline const QString kPlacaDemo = QStringLiteral("DEM1A23");
inline const QString kCpfDemo = QStringLiteral("52998224725");   // a valid CPF, of nobody real
inline const QString kMotoristaDemo = QStringLiteral("MOTORISTA DEMO");

// A truck of the demo for each road, so that a pre-registration one road holds open never blocks
// another road: plate, driver's CPF (valid, of nobody real) and name. The first one brought the demo's
// units in.
struct CaminhaoDemo {
    QString placa, cpf, motorista;
};
inline const CaminhaoDemo kCaminhaoDescarga{kPlacaDemo, kCpfDemo, kMotoristaDemo};
inline const CaminhaoDemo kCaminhaoDevolucao{QStringLiteral("DEM2B34"), QStringLiteral("12345678062"), QStringLiteral("MOTORISTA DEVOLUCAO")};
inline const CaminhaoDemo kCaminhaoExportacao{QStringLiteral("DEM3C45"), QStringLiteral("23145678116"), QStringLiteral("MOTORISTA EXPORTACAO")};
inline const CaminhaoDemo kCaminhaoEmbarque{QStringLiteral("DEM4D56"), QStringLiteral("31425678289"), QStringLiteral("MOTORISTA EMBARQUE")};
// The express shipment release's: the two shipment releases each use up a release pre-registration.
inline const CaminhaoDemo kCaminhaoExpress{QStringLiteral("DEM6F78"), QStringLiteral("51423678982"), QStringLiteral("MOTORISTA EXPRESS")};
inline const CaminhaoDemo kCaminhaoLeasing{QStringLiteral("DEM5E67"), QStringLiteral("41325678341"), QStringLiteral("MOTORISTA LEASING")};

// The lessor's documents: an on-hire reservation of five 20-foot units for the blue line, and an
// off-hire authorisation expecting one unit back from the blue line.
inline const QString kReservaOnHireDemo = QStringLiteral("LOCONH001");
inline const QString kAutorizacaoOffHireDemo = QStringLiteral("LOCOFF001");
inline const QString kUnidadeOffHireDemo = QStringLiteral("LOCU3000039");
// The line whose daily movement and stock workbook is set up, and its unit in the depot.
inline const QString kLinhaPlanilhaDemo = QStringLiteral("HPL");

}  // namespace qv
