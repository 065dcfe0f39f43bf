#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace qv::dados {

// The system log (LOGS_TALVIK): one row after every change, stamped with the server's clock by the
// insert itself.
struct LinhaLog {
    QString documento;
    QString rotina;
    QString atividade;
    QString usuario;
    QString tela;
};
void insereLog(db::Connection& c, const LinhaLog& l);

}  // namespace qv::dados
