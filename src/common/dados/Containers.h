#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv::dados {

// The container register (CONTAINER with its type, CNTR_TYPE): what the shared validators read of it.
// The container records area keeps the rest of the family.

// The type code (CNTR_TYPE.TYPE_CODE, trimmed) of a registered unit; nullopt when the unit is not
// registered or has no type.
std::optional<QString> codigoTipoDoContainer(db::Connection& c, const QString& numero);

}  // namespace qv::dados
