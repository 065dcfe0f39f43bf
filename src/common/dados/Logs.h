#pragma once

#include "platform/db/Connection.h"

#include <QList>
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
// Several rows in one statement (a run over thousands of units), in list order.
void insereLogs(db::Connection& c, const QList<LinhaLog>& linhas);
// Up to 200 rows as one statement of a batch (Connection::execJuntos), in list order.
db::Comando comandoLogs(db::Connection& c, const QList<LinhaLog>& linhas);

}  // namespace qv::dados
