/*
 * Reads a query's rows by column name. The constructor maps each upper-cased name to its position
 * once, and every typed getter goes through valor and indice to the current row. Call proxima
 * before reading values, since a statement just run stands before its first row. A reader built
 * with a store gives its statement back on destruction.
 */
#include "platform/db/Leitor.h"

#include "platform/db/Connection.h"

#include <QSqlRecord>

namespace qv::db {

Leitor::Leitor(QSqlQuery q) : q_(std::move(q))
{
    const QSqlRecord r = q_.record();
    // When two columns share a name, the later position replaces the earlier one.
    for (int i = 0; i < r.count(); ++i)
        indices_.insert(r.fieldName(i).toUpper(), i);
}

Leitor::Leitor(QSqlQuery q, const QString& sql, const std::shared_ptr<SentencasGuardadas>& guardadas)
    : Leitor(std::move(q))
{
    guardadas_ = guardadas;
    sql_ = sql;
    // guardadas must not be null. The generation is sampled here and goes back with the statement
    // in the destructor.
    geracao_ = guardadas->geracao();
}

Leitor::~Leitor()
{
    // Moving a reader empties its weak pointer, so the moved-from object returns nothing. With no
    // store, or one already gone, the statement simply ends with the reader.
    if (const auto g = guardadas_.lock())
        g->devolve(sql_, std::move(q_), geracao_);
}

bool Leitor::proxima()
{
    return q_.next();
}

int Leitor::indice(const QString& coluna) const
{
    // Names come in upper case almost always: looked up as given first, without making an upper-case
    // copy of the name for every value read.
    auto it = indices_.constFind(coluna);
    if (it == indices_.constEnd())
        it = indices_.constFind(coluna.toUpper());
    if (it == indices_.constEnd())
        throw DbError(-1, QStringLiteral("A consulta não traz a coluna %1.").arg(coluna), q_.lastQuery());
    return *it;
}

QVariant Leitor::valor(const QString& coluna) const
{
    return q_.value(indice(coluna));
}

QString Leitor::texto(const QString& coluna) const
{
    const QVariant v = valor(coluna);
    return v.isNull() ? QString() : v.toString();
}

qint64 Leitor::inteiro(const QString& coluna) const
{
    const QVariant v = valor(coluna);
    return v.isNull() ? 0 : v.toLongLong();
}

double Leitor::numero(const QString& coluna) const
{
    const QVariant v = valor(coluna);
    return v.isNull() ? 0.0 : v.toDouble();
}

std::optional<qint64> Leitor::id(const QString& coluna) const
{
    const QVariant v = valor(coluna);
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

QDate Leitor::data(const QString& coluna) const
{
    return Connection::data(valor(coluna));
}

QDateTime Leitor::dataHora(const QString& coluna) const
{
    return Connection::dataHora(valor(coluna));
}

QVariantMap Leitor::linha() const
{
    QVariantMap m;
    for (auto it = indices_.constBegin(); it != indices_.constEnd(); ++it)
        m.insert(it.key(), q_.value(it.value()));
    return m;
}

}  // namespace qv::db
