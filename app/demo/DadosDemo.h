#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace qv {

// Loads the demonstration data (depot, registers, users) into a database that has the schema; rows
// already there are kept, so running it twice changes nothing. Returns the text that tells how to log
// in.
QString carregaDadosDemo(db::Connection& c);

}  // namespace qv
