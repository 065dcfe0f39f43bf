#pragma once

#include "support/BancoDeTeste.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace qv::test {

// Plan checks: the statements a grid or a query screen runs are answered by an index, on both engines.
class TesteDePlanos : public TesteBanco {
protected:
    // The statement with literals in place of its "?" (EXPLAIN takes no parameters on every engine).
    static QString comLiterais(QString sql, const QStringList& valores)
    {
        for (const QString& v : valores) {
            const int i = sql.indexOf(QLatin1Char('?'));
            if (i < 0)
                break;
            sql.replace(i, 1, v);
        }
        return sql;
    }

    QString plano(const QString& sql)
    {
        // Run unprepared: PostgreSQL prepares no EXPLAIN.
        const bool lite = GetParam() == db::Engine::SQLite;
        QSqlQuery q(db().database());
        if (!q.exec((lite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + sql)) {
            ADD_FAILURE() << q.lastError().text().toStdString() << "\n" << sql.toStdString();
            return {};
        }
        QString p;
        while (q.next())
            p += q.value(lite ? 3 : 0).toString() + QLatin1Char('\n');
        return p;
    }

    // A block: the index gives the rows in order (nothing sorted, no pass over the table), from a range
    // of the index when `faixa` (on PostgreSQL the plan then shows `condicao`).
    void confereBloco(const QString& sql, const QStringList& valores, bool faixa,
                      QLatin1String condicao = QLatin1String("Cond"))
    {
        // PostgreSQL: a sort is what the planner must do without, so it shows an index that gives the
        // order when there is one.
        const bool pg = GetParam() == db::Engine::PostgreSQL;
        if (pg)
            db().execRaw(QStringLiteral("SET enable_sort = off"));
        const QString p = plano(comLiterais(sql, valores));
        if (pg)
            db().execRaw(QStringLiteral("SET enable_sort = on"));
        const std::string texto = sql.toStdString() + "\n" + p.toStdString();
        if (!pg) {
            EXPECT_FALSE(p.contains(QLatin1String("TEMP B-TREE"))) << texto;
            if (faixa)
                EXPECT_TRUE(p.contains(QLatin1String("SEARCH"))) << texto;
        } else {
            EXPECT_FALSE(p.contains(QLatin1String("Sort"))) << texto;
            EXPECT_FALSE(p.contains(QLatin1String("Seq Scan"))) << texto;
            if (faixa)
                EXPECT_TRUE(p.contains(condicao)) << texto;
        }
    }

    // A search or an id: a range of an index, not a pass over the table.
    void confereFaixa(const QString& sql, const QStringList& valores)
    {
        const QString p = plano(comLiterais(sql, valores));
        const std::string texto = sql.toStdString() + "\n" + p.toStdString();
        if (GetParam() == db::Engine::SQLite) {
            EXPECT_TRUE(p.contains(QLatin1String("SEARCH"))) << texto;
        } else {
            EXPECT_FALSE(p.contains(QLatin1String("Seq Scan"))) << texto;
            EXPECT_TRUE(p.contains(QLatin1String("Cond"))) << texto;
        }
    }
};

}  // namespace qv::test
