// The repair code registers' grids read only by index: every order a heading offers, every search box,
// and the reposition on an id, over the rows still in use, on both engines.
#include "registers/frmCompo.h"
#include "registers/frmCondi.h"
#include "registers/frmDamage.h"
#include "registers/frmLocAvarias.h"
#include "registers/frmMaterial.h"
#include "registers/frmRepair.h"
#include "registers/frmServicos.h"
#include "registers/frmUnidades.h"
#include "registers/ModeloNavegacao.h"
#include "support/BancoDeTeste.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

class IndicesDosCodigos : public TesteBanco {
protected:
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

    // A search or an id: a range of an index, not a pass over the table (the matches of a search in
    // another column's order are sorted among themselves).
    void confereFaixa(const QString& sql, const QStringList& valores)
    {
        const QString p = plano(comLiterais(sql, valores));
        const auto texto = sql.toStdString() + "\n" + p.toStdString();
        if (GetParam() == db::Engine::SQLite) {
            EXPECT_TRUE(p.contains(QLatin1String("SEARCH"))) << texto;
        } else {
            EXPECT_FALSE(p.contains(QLatin1String("Seq Scan"))) << texto;
            EXPECT_TRUE(p.contains(QLatin1String("Cond"))) << texto;
        }
    }

    // A block: no sort and no pass over the table; a range of an index when `faixa`.
    void confere(const QString& sql, const QStringList& valores, bool faixa)
    {
        const bool lite = GetParam() == db::Engine::SQLite;
        if (!lite)
            db().execRaw(QStringLiteral("SET enable_sort = off"));
        const QString p = plano(comLiterais(sql, valores));
        if (!lite)
            db().execRaw(QStringLiteral("SET enable_sort = on"));
        const auto texto = sql.toStdString() + "\n" + p.toStdString();
        if (lite) {
            EXPECT_FALSE(p.contains(QLatin1String("TEMP B-TREE"))) << texto;
            if (faixa)
                EXPECT_TRUE(p.contains(QLatin1String("SEARCH"))) << texto;
        } else {
            EXPECT_FALSE(p.contains(QLatin1String("Sort"))) << texto;
            EXPECT_FALSE(p.contains(QLatin1String("Seq Scan"))) << texto;
            if (faixa)
                EXPECT_TRUE(p.contains(QLatin1String("Cond"))) << texto;
        }
    }
};

TEST_P(IndicesDosCodigos, EveryOrderSearchAndPositionOfEveryList)
{
    const QList<DefinicaoNavegacao> registros{
        definicaoNavegacao(listaMateriais()), definicaoNavegacao(listaUnidades()),   definicaoNavegacao(listaComponentes()),
        definicaoNavegacao(listaLocaisAvarias()), definicaoNavegacao(listaAvarias()), definicaoNavegacao(listaReparos()),
        definicaoNavegacao(listaCondicoes()), definicaoNavegacao(listaServicos())};
    if (GetParam() == db::Engine::PostgreSQL) {
        // Enough rows (two-letter codes fit every list) for the planner to weigh its choices, a tenth of
        // them deactivated; then no whole-table pass allowed.
        for (const DefinicaoNavegacao& d : registros)
            db().execRaw(QStringLiteral("INSERT INTO %1 (%2, %3, %4) SELECT chr(97 + g / 26 % 26) || chr(97 + g % 26), "
                                        "'N' || (g * 7919 % 1009), CASE WHEN g % 10 = 0 THEN 'T' END FROM generate_series(0, 599) g")
                             .arg(d.tabela, d.colunas.at(1).expressao, d.colunas.at(2).expressao, d.filtro.section(QLatin1Char(' '), 0, 0)));
        db().execRaw(QStringLiteral("ANALYZE"));
        db().execRaw(QStringLiteral("SET enable_seqscan = off"));
    }
    using L = ModeloNavegacao::Leitura;
    const QString n = QString::number(ModeloNavegacao::kLinhasPorBloco);
    for (const DefinicaoNavegacao& d : registros) {
        SCOPED_TRACE(d.nome.toStdString());
        ModeloNavegacao m(&db(), d.tabela, d.campoId, d.filtro, d.colunas, d.colunaOrdem);
        for (int ordem = 0; ordem < d.colunas.size(); ++ordem) {
            SCOPED_TRACE(ordem);
            m.ordenaPor(ordem);
            // Ordered by the id itself, a block reads on from the id alone.
            const bool porId = m.sqlBloco(L::depois, true).count(QLatin1Char('?')) == 2;
            const QString k = ordem == 0 ? QStringLiteral("7") : QStringLiteral("'K'");
            confere(m.sqlBloco(L::inicio), {n}, false);
            confere(m.sqlBloco(L::fim), {n}, false);
            for (L l : {L::depois, L::aPartir, L::antes}) {
                if (porId) {
                    confere(m.sqlBloco(l), {QStringLiteral("7"), n}, true);
                } else {
                    confere(m.sqlBloco(l, true), {k, QStringLiteral("7"), n}, true);
                    confere(m.sqlBloco(l, false), {k, n}, true);
                }
            }
            confereFaixa(m.sqlChaveDoId(), {QStringLiteral("7")});
            for (const CaixaProcura& cp : d.procuras)
                confereFaixa(m.sqlProcura(m.coluna(cp.campo)), {QStringLiteral("'K'"), QStringLiteral("'L'")});
        }
    }
}

QV_NOS_DOIS_BANCOS(IndicesDosCodigos);

}  // namespace
