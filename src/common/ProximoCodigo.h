#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Identificador.h"

#include <QString>

namespace qv {

using db::exigeIdentificador;
using db::identificadorValido;

// The next id of a table whose ids the program allocates: one more than both the largest value of the
// field and the last id this counter handed out (1 for an empty table). The counter row of
// CONTADOR_CODIGO moves inside the caller's transaction (or a transaction of its own when none is
// open), so two workstations never get the same id; a rolled-back save gives its id back. An id once
// committed is never handed out again, even when its row is later deleted.
qint64 ProximoCodigo(db::Connection& c, const QString& tabela, const QString& campo);

}  // namespace qv
