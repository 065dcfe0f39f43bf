#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace qv::dados {

// The repair code lists (materials, units of measure, components, damage locations, damages, repairs,
// conditions) and the service catalogue keep every row: a row leaves its lists when its completion
// column is set to 'T', and keeps its key and its code.

// Deactivates the row with that id: its completion column becomes 'T', unless it already is (or the row
// is gone). True when this call deactivated it; false when there was nothing to do, so a second
// deactivation, here or on another workstation, changes nothing and is not logged again. Table and
// column names are the program's own (checked as plain identifiers).
bool desativaCodigo(db::Connection& c, const QString& tabela, const QString& campoId, const QString& colunaConclusao,
                    qint64 id);

}  // namespace qv::dados
