#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace qv::dados {

// The repair code lists (materials, units of measure, components, damage locations, damages, repairs,
// conditions) and the service catalogue keep every row: a row leaves its lists when its completion
// column is set to 'T', and keeps its key and its code.

// Deactivates the row with that id: its completion column becomes 'T', also when it already is (a
// second deactivation, here or on another workstation, sets it again and the caller logs it again).
// False only when the row is gone. Table and column names are the program's own (checked as plain
// identifiers).
bool desativaCodigo(db::Connection& c, const QString& tabela, const QString& campoId, const QString& colunaConclusao,
                    qint64 id);

// True when the service exists together with the rows of its four codes (repair, component, material
// and unit of measure); a service without one of them (an id that names no row, or none) is false.
bool servicoComSeusCodigos(db::Connection& c, qint64 servId);

}  // namespace qv::dados
