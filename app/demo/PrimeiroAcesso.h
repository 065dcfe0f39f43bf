#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace qv {

// The first depot of a new database and its master user, so that an administrator can log in and go
// on through the program's own screens (depots, profiles, users).
struct PrimeiroAcesso {
    QString depotCode;    // the depot's code (up to 10 characters)
    QString depotNome;    // its name (up to 30)
    QString login;        // the master user's login (up to 20)
    QString nome;         // the master user's name (up to 40)
    QString senha;        // the master user's password: at least 8 characters; stored only as its hash
};

// Creates the depot, the profile ADMINISTRADOR with every right of the menu and the master user bound
// to it, in one transaction, in a database that has the schema and no user yet. Codes and the login
// are kept in capitals, as the screens keep them. Throws
// std::invalid_argument with the reason (in the program's words, never the password) for a refused
// value or a database that already has users.
void criaPrimeiroAcesso(db::Connection& c, const PrimeiroAcesso& p);

}  // namespace qv
