#include "common/dados/Logs.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace qv::dados {

void insereLog(db::Connection& c, const LinhaLog& l)
{
    c.exec(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) "
                          "VALUES (?, ?, ?, %1, ?, ?)")
               .arg(c.dialect().agora()),
           {l.documento, l.rotina, l.atividade, l.usuario, l.tela});
}

namespace {

// At most 200 rows (1,000 values) a statement.
constexpr qsizetype kLogsPorComando = 200;

db::Comando comandoDeLogs(db::Connection& c, const QList<LinhaLog>& linhas, qsizetype inicio, qsizetype n)
{
    const QString valores = QStringLiteral("(?, ?, ?, %1, ?, ?)").arg(c.dialect().agora());
    QStringList marcas;
    db::Comando k;
    k.params.reserve(n * 5);
    for (qsizetype i = inicio; i < inicio + n; ++i) {
        const LinhaLog& l = linhas.at(i);
        marcas << valores;
        k.params << l.documento << l.rotina << l.atividade << l.usuario << l.tela;
    }
    k.sql = QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) VALUES ") +
            marcas.join(QStringLiteral(", "));
    return k;
}

}  // namespace

void insereLogs(db::Connection& c, const QList<LinhaLog>& linhas)
{
    for (qsizetype inicio = 0; inicio < linhas.size(); inicio += kLogsPorComando) {
        const db::Comando k = comandoDeLogs(c, linhas, inicio, std::min(kLogsPorComando, linhas.size() - inicio));
        c.exec(k.sql, k.params);
    }
}

db::Comando comandoLogs(db::Connection& c, const QList<LinhaLog>& linhas)
{
    if (linhas.isEmpty() || linhas.size() > kLogsPorComando)
        throw std::logic_error("um comando de log leva de 1 a 200 linhas");
    return comandoDeLogs(c, linhas, 0, linhas.size());
}

}  // namespace qv::dados
