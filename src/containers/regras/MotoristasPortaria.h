#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv {

// The driver and the discharge schedule at the gates. Whether a driver is blocked is the driver
// register's rule (his earliest occurrence decides): dados::bloqueioDoMotorista
// (registers/dados/Motoristas.h) and the gates' check with its notice, reg::MotoristaBloqueado
// (registers/frmBloqueioPlaca.h).

// The driver a movement records, found by his CPF or created (MOTO_RG = MOTO_CPF = the CPF, no
// carrier), inside the caller's transaction. The CPF is handed back cleaned (trimmed, upper case,
// without apostrophes, dots and dashes) and the name normalised (trimmed, upper case, without
// apostrophes); a name typed at the gate that differs from the stored one replaces it (its first 40
// characters); an empty name leaves the stored one. The CPF is unique in the database: two workstations
// that bring the same new driver at once record one driver. Returns his MOTO_ID; 0, writing nothing,
// for an empty CPF.
qint64 GravaMotorista(db::Connection& c, QString& cpf, QString& nome);

// The CPF and the name as GravaMotorista cleans them.
QString CpfDoMotorista(const QString& cpf);
QString NomeDoMotorista(const QString& nome);

// The driver registered under a CPF, as a save read him inside its own transaction.
struct MotoristaRegistrado {
    qint64 id = 0;
    QString nome;   // MOTO_NOME as stored
};
// GravaMotorista for a save that has already read, in this transaction, the driver registered under
// the cleaned CPF (nullopt: none was): it writes only what that read leaves to do, the same rows as
// GravaMotorista.
qint64 GravaMotorista(db::Connection& c, QString& cpf, QString& nome, const std::optional<MotoristaRegistrado>& lido);

// The name of the active, not removed driver with the CPF, trimmed; "" when none.
QString NomeMotoristaAtivo(db::Connection& c, const QString& cpf);
// The CPF of the driver the discharge schedule of the ship and voyage lists for the plate, trimmed; ""
// when none.
QString CpfMotoristaScheduleImp(db::Connection& c, qint64 navId, const QString& viagem, const QString& placa);
// Whether the registered unit with that number is expected on a discharge schedule.
bool ExisteScheduleCntr(db::Connection& c, const QString& numero);
// "SHIP - VOYAGE" of the discharge schedule that expects the unit (the oldest listing); "" when none.
QString NavioViagemSchedule(db::Connection& c, const QString& numero);

}  // namespace qv
