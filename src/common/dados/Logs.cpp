#include "common/dados/Logs.h"

#include <QStringList>

#include <algorithm>

namespace qv::dados {

void insereLog(db::Connection& c, const LinhaLog& l)
{
    c.exec(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) "
                          "VALUES (?, ?, ?, %1, ?, ?)")
               .arg(c.dialect().agora()),
           {l.documento, l.rotina, l.atividade, l.usuario, l.tela});
}

void insereLogs(db::Connection& c, const QList<LinhaLog>& linhas)
{
    // At most 200 rows (1,000 values) a statement.
    constexpr qsizetype kPorComando = 200;
    const QString valores = QStringLiteral("(?, ?, ?, %1, ?, ?)").arg(c.dialect().agora());
    for (qsizetype inicio = 0; inicio < linhas.size(); inicio += kPorComando) {
        const qsizetype n = std::min(kPorComando, linhas.size() - inicio);
        QStringList marcas;
        QVariantList params;
        params.reserve(n * 5);
        for (qsizetype i = inicio; i < inicio + n; ++i) {
            const LinhaLog& l = linhas.at(i);
            marcas << valores;
            params << l.documento << l.rotina << l.atividade << l.usuario << l.tela;
        }
        c.exec(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) VALUES ") +
                   marcas.join(QStringLiteral(", ")),
               params);
    }
}

}  // namespace qv::dados
