#pragma once

#include "platform/db/Connection.h"

#include <memory>

namespace qv {

// The program's one database connection (cntQUORVEL). Throws when none is open.
db::Connection& banco();
bool temBanco();
// Hands the connection to the program (start-up, tests); the previous one is closed.
void defineBanco(std::unique_ptr<db::Connection> c);
// Points the program at a connection owned elsewhere (tests); nullptr for none.
void usaBanco(db::Connection* c);

}  // namespace qv
