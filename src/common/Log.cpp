#include "common/Log.h"

#include "common/Banco.h"
#include "common/Texto.h"

namespace qv {

QString DataServidor()
{
    const QDateTime agora = banco().agoraServidor();
    if (!agora.isValid())
        return {};
    return agora.toString(QStringLiteral("yyyy-MM-dd")).leftJustified(30, QLatin1Char(' '));
}

QString DataHoraServidor()
{
    const QDateTime agora = banco().agoraServidor();
    if (!agora.isValid())
        return {};
    return agora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString NomeEmpresa()
{
    // "The first row" is the oldest configuration row, whatever the user's depot.
    auto q = banco().exec(QStringLiteral("SELECT CONF_APELIDO, CONF_APELIDO_COMP FROM CONFIGURACAO ORDER BY CONF_ID LIMIT 1"));
    if (!q.next())
        return {};
    const QString nome = aparaEspacos(q.value(0).toString()) + QLatin1Char(' ') + aparaEspacos(q.value(1).toString());
    return aparaEspacos(nome).toUpper();
}

QString TabelaReparoOffHire()
{
    auto q = banco().exec(QStringLiteral("SELECT CONF_TAB_REP_OFF FROM CONFIGURACAO ORDER BY CONF_ID LIMIT 1"));
    if (!q.next() || q.value(0).isNull())
        return QStringLiteral("F");
    return q.value(0).toString();
}

void GravaLog(const QString& documento, const QString& rotina, const QString& atividade, const QString& usuario,
              const QString& tela)
{
    db::Connection& c = banco();
    c.transaction([&] {
        c.exec(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) "
                              "VALUES (?, ?, ?, %1, ?, ?)")
                   .arg(c.dialect().agora()),
               {aparaEspacos(documento), aparaEspacos(rotina), atividade, usuario, aparaEspacos(tela)});
    });
}

}  // namespace qv
