#pragma once

// Pieces the list reads share to build a filtered statement with bound values.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// A filter's terms and values, in the order they are appended to the statement.
struct Termos {
    QString sql;
    QVariantList valores;
    void poe(const QString& termo, const QVariant& v)
    {
        sql += QStringLiteral(" AND ") + termo;
        valores.append(v);
    }
};

// The moment a list's times run to, as SQL: the server's now, or the moment given (bound, appended to
// `valores`).
inline QString momentoDaLista(db::Connection& c, const std::optional<QDateTime>& agora, QVariantList& valores)
{
    if (!agora)
        return c.dialect().agora();
    valores.append(*agora);
    return c.engine() == db::Engine::SQLite ? QStringLiteral("?") : QStringLiteral("CAST(? AS TIMESTAMP)");
}

}  // namespace qv::dados
