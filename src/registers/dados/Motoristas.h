#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// Truck drivers (MOTORISTAS) and their occurrence list (MOTOR_OCOR): the dated entries that block a
// driver ("B") or release him ("L") at the gates.

// One occurrence of a driver.
struct OcorrenciaMotorista {
    qint64 id = 0;          // OCMOT_ID; 0 for a new one
    qint64 motoId = 0;      // MOTO_ID
    QDateTime data;         // OCMOT_DATA (a typed one is to the minute)
    QString status;         // OCMOT_STATUS: "B" blocks, "L" releases
    QString texto;          // OCMOT_TEXTO
};

// The status as the lists show it: "BLOQUEADO" for "B", "LIBERADO" for anything else.
QString textoStatusOcorrencia(const QString& status);

// A driver's occurrences, the earliest first (by OCMOT_DATA, then by OCMOT_ID; an occurrence without a
// date counts as the earliest): the first one is the one that decides whether he is blocked.
QList<OcorrenciaMotorista> ocorrenciasDoMotorista(db::Connection& c, qint64 motoId);
// One occurrence by id; nullopt when it is no longer there.
std::optional<OcorrenciaMotorista> leOcorrencia(db::Connection& c, qint64 id);

// Writes an occurrence: changes the row with its id, or adds it (id 0, or a row deleted meanwhile).
// Returns the row's id; `incluida` tells whether it was added.
qint64 gravaOcorrencia(db::Connection& c, const OcorrenciaMotorista& o, bool* incluida = nullptr);
// Deletes an occurrence; false when it was no longer there.
bool excluiOcorrencia(db::Connection& c, qint64 id);
// Deletes a driver with every occurrence of his, in the caller's transaction; false when the driver's
// row is no longer there (nothing deleted then).
bool excluiMotorista(db::Connection& c, qint64 motoId);

// The occurrence that blocks a driver, with what the blocked-driver notice shows of him.
struct BloqueioMotorista {
    qint64 motoId = 0;
    QString cpf;             // MOTO_CPF
    QString nome;            // MOTO_NOME
    QString transportadora;  // TRANSP_NOME of the driver's carrier; empty when he has none
    OcorrenciaMotorista ocorrencia;
};

// The gates' blocked-driver rule, for the driver whose MOTO_CPF is `cpf` (cleaned as stored): his
// occurrences are taken earliest first and the earliest one decides, so a later release does not undo
// an earlier block and a later block does not block a driver first released. Returns that occurrence
// when its status (trimmed) is "B"; nullopt when the driver is free: no occurrence, the earliest one
// anything but "B", or no
// driver with that CPF. The driver's active and completed flags are not looked at. Database failures
// reach the caller (DbError).
std::optional<BloqueioMotorista> bloqueioDoMotorista(db::Connection& c, const QString& cpf);

// The driver list's carrier column: the code of the row's carrier, the copy of TRANSPORT.TRANSP_CODE
// the database keeps on each MOTORISTAS row (null for a driver without carrier), so that the list can
// be ordered by it through an index like its other columns.
QString codigoDaTransportadoraDoMotorista();

}  // namespace qv::dados
