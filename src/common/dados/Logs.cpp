#include "common/dados/Logs.h"

namespace qv::dados {

void insereLog(db::Connection& c, const LinhaLog& l)
{
    c.exec(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) "
                          "VALUES (?, ?, ?, %1, ?, ?)")
               .arg(c.dialect().agora()),
           {l.documento, l.rotina, l.atividade, l.usuario, l.tela});
}

}  // namespace qv::dados
