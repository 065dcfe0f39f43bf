#pragma once

#include "platform/db/Connection.h"

namespace qv::dados {

// Brings an estimate revision into agreement with the line's services by cargo class
// (ARMADOR_SERVICOS). A revision without any of the line's service lines gets the cargo's service as a
// new line (zero values, "C", owner, "OK"); a revision that has some has them set back to "C", "OK" and
// the cargo's service. For the lines "ROZ" and "MSC" the line's recalculation procedure then prices the
// last line touched. One transaction, joining the caller's; a failure reaches the caller with nothing of
// it written.
void AplicaServicosArmador(db::Connection& c, qint64 armId, qint64 cargId, qint64 crunId, qint64 esmtId);

}  // namespace qv::dados
