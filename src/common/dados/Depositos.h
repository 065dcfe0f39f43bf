#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv::dados {

// The operator's depots (DEPOSITOS) as the frame reads them.

// The code of the port of a depot (PORT_CODE of the depot's PORT_ID); nullopt when the depot or its
// port does not exist.
std::optional<QString> codigoPortoDoDeposito(db::Connection& c, int depotId);

}  // namespace qv::dados
