// The browse list over a table: the order it shows, the position a search or an id lands on, and the
// statements the indexes must answer, for every register's list.
#include "registers/frmCarga.h"
#include "registers/FrmCliente.h"
#include "registers/frmDepot.h"
#include "registers/frmDespach.h"
#include "registers/ModeloNavegacao.h"
#include "registers/FrmNavio.h"
#include "registers/FrmPorto.h"
#include "registers/frmTerminal.h"
#include "registers/FrmTipoCntr.h"
#include "registers/FrmTransp.h"
#include "support/BancoDeTeste.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

TEST(LimiteDoPrefixo, IsTheLeastTextAboveEveryTextWithThePrefix)
{
    EXPECT_EQ(limiteDoPrefixo(QStringLiteral("AB")), QStringLiteral("AC"));
    EXPECT_EQ(limiteDoPrefixo(QStringLiteral("A ")), QStringLiteral("A!"));
    EXPECT_EQ(limiteDoPrefixo(QStringLiteral("SÃ")), QStringLiteral("SÄ"));
    EXPECT_EQ(limiteDoPrefixo(QStringLiteral("Z\U0010FFFF")), QStringLiteral("["));
    EXPECT_EQ(limiteDoPrefixo(QString(QChar(0xD7FF))), QString(QChar(0xE000)));
    EXPECT_EQ(limiteDoPrefixo(QString()), QString());
}

// Clients with names that exercise the order: nulls, empty texts, equal names (the id decides),
// lower case, accents, blanks and signs, more rows than one block.
class ModeloNavegacaoTeste : public TesteBanco {
protected:
    struct Linha {
        qint64 id;
        QString codigo;
        QVariant nome;   // null for a null name
        QString ativo;   // the CASE column
    };

    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        // The name is required: empty names stand for the missing ones; the CNPJ, left null on most
        // rows, tests nulls.
        const QStringList nomes{QStringLiteral("SANTOS"),  QStringLiteral("santos"),  QStringLiteral("SÃO PAULO"),
                                QStringLiteral("SAO PAULO"), QStringLiteral("SAOPAULO"), QStringLiteral("S-A"),
                                QStringLiteral("ÁGUA"),    QStringLiteral("AGUA"),    QStringLiteral("A B"),
                                QStringLiteral("AB"),      QStringLiteral("Z"),       QStringLiteral("")};
        db().transaction([&] {
            for (int i = 0; i < 300; ++i) {
                const QString codigo = QStringLiteral("C%1").arg((i * 7) % 300, 4, 10, QLatin1Char('0'));
                const QString nome = i % 25 == 0 ? QStringLiteral("") : nomes.at(i % nomes.size());
                const QVariant ativo = i % 3 == 0 ? QVariant(QStringLiteral("F")) : QVariant(QMetaType::fromType<QString>());
                const qint64 id = db().scalar(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME, CLIENTE_ATIVO) "
                                                             "VALUES (?, ?, ?) RETURNING CLIENTE_ID"),
                                              {codigo, nome, ativo})
                                      .toLongLong();
                linhas.append({id, codigo, nome, ativo.isNull() ? QString() : QStringLiteral("SIM")});
                if (i % 4 == 0)
                    db().exec(QStringLiteral("UPDATE CLIENTES SET CLIENTE_CNPJ = ? WHERE CLIENTE_ID = ?"),
                              {QStringLiteral("%1").arg(i % 10), id});
            }
        });
    }

    // The order the list must show: by the column's text (null as empty, by code point), then by id.
    QList<qint64> ordemEsperada(const std::function<QString(const Linha&)>& chave) const
    {
        QList<Linha> l = linhas;
        std::stable_sort(l.begin(), l.end(), [&](const Linha& a, const Linha& b) {
            const QString ka = chave(a), kb = chave(b);
            const auto ua = ka.toUcs4(), ub = kb.toUcs4();
            if (ua != ub)
                return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
            return a.id < b.id;
        });
        QList<qint64> ids;
        for (const Linha& x : l)
            ids.append(x.id);
        return ids;
    }

    QList<Linha> linhas;
};

TEST_P(ModeloNavegacaoTeste, ShowsEveryRowInTheColumnsOrderAndFindsPositionsByIndex)
{
    auto def = definicaoClientes();
    ModeloNavegacao m(&db(), def.tabela, def.campoId, def.filtro, def.colunas);
    m.recarrega();
    ASSERT_EQ(m.rowCount(), linhas.size());

    struct Ordem {
        int coluna;
        std::function<QString(const Linha&)> chave;
    };
    QHash<qint64, QString> cnpj;
    {
        auto q = db().exec(QStringLiteral("SELECT CLIENTE_ID, CLIENTE_CNPJ FROM CLIENTES"));
        while (q.next())
            cnpj.insert(q.value(0).toLongLong(), q.value(1).toString());
    }
    const QList<Ordem> ordens{
        {0, [](const Linha&) { return QString(); }},   // by id
        {1, [](const Linha& l) { return l.codigo; }},
        {2, [](const Linha& l) { return l.nome.toString(); }},
        {3, [](const Linha& l) { return l.ativo; }},
        {4, [&](const Linha& l) { return cnpj.value(l.id); }},
    };
    for (const Ordem& o : ordens) {
        SCOPED_TRACE(o.coluna);
        m.ordenaPor(o.coluna);
        const QList<qint64> esperada = ordemEsperada(o.chave);
        QList<qint64> vista;
        for (int i = 0; i < m.rowCount(); ++i)
            vista.append(m.id(i));
        ASSERT_EQ(vista, esperada);

        // The position of a row by its id, as the save repositions the grid.
        for (int i : {0, 1, 127, 128, 129, 255, 299})
            EXPECT_EQ(m.posicaoDoId(esperada.at(i)), i);
        EXPECT_EQ(m.posicaoDoId(999999), -1);

        // Searches: the first row in the shown order whose column begins with the text, as stored.
        for (int col : {1, 2}) {
            for (const QString& p : {QStringLiteral("S"), QStringLiteral("SA"), QStringLiteral("SÃ"), QStringLiteral("SAO P"),
                                     QStringLiteral("A "), QStringLiteral("AB"), QStringLiteral("C02"), QStringLiteral("C0299"),
                                     QStringLiteral("s"), QStringLiteral("Q")}) {
                int primeira = -1;
                for (int i = 0; i < esperada.size() && primeira < 0; ++i) {
                    const auto& l = *std::find_if(linhas.begin(), linhas.end(), [&](const Linha& x) { return x.id == esperada.at(i); });
                    if ((col == 1 ? l.codigo : l.nome.toString()).startsWith(p))
                        primeira = i;
                }
                EXPECT_EQ(m.procura(col, p), primeira) << "coluna " << col << " procura " << p.toStdString();
            }
        }
    }
    // The cells: the CASE column and a null column as the grid shows them.
    m.ordenaPor(0);
    EXPECT_EQ(m.data(m.index(0, 3)).toString(), QStringLiteral("SIM"));
    EXPECT_EQ(m.data(m.index(1, 3)).toString(), QString());
    EXPECT_TRUE(m.valor(1, 3).isNull());
}

TEST_P(ModeloNavegacaoTeste, ReadsRowsABlockAtATimeAndOnlyTheRowsOfItsList)
{
    // A flagged register lists only its rows in use; the count and the positions agree with it.
    executa(QStringLiteral("DELETE FROM TERMINAIS"));  // only this test's rows, not the fixed one
    db().transaction([&] {
        for (int i = 0; i < 1000; ++i)
            executa(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME, TERM_COMPLETED) VALUES (?, ?, ?)"),
                    {QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("TERMINAL %1").arg(999 - i),
                     i % 2 ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>())});
    });
    auto def = definicaoTerminais();
    ModeloNavegacao m(&db(), def.tabela, def.campoId, def.filtro, def.colunas);
    m.recarrega();
    ASSERT_EQ(m.rowCount(), 500);
    EXPECT_EQ(m.valor(0, 1).toString(), QStringLiteral("T0000"));
    EXPECT_EQ(m.valor(499, 1).toString(), QStringLiteral("T0998"));
    EXPECT_EQ(m.procura(1, QStringLiteral("T0001")), -1);  // removed
    EXPECT_EQ(m.procura(1, QStringLiteral("T05")), 250);
    m.ordenaPor(2);
    EXPECT_EQ(m.valor(0, 2).toString(), QStringLiteral("TERMINAL 1"));  // "TERMINAL 1" < "TERMINAL 101" < ...
    EXPECT_EQ(m.procura(2, QStringLiteral("TERMINAL 999")), 499);
    EXPECT_EQ(m.valor(499, 1).toString(), QStringLiteral("T0000"));

    // Scrolling far and back: rows come right whatever blocks were read or forgotten.
    for (int i = 499; i >= 0; i -= 37)
        EXPECT_EQ(m.valor(i, 2).toString().left(9), QStringLiteral("TERMINAL ")) << i;
    EXPECT_FALSE(m.valor(500, 1).isValid());
}

QV_NOS_DOIS_BANCOS(ModeloNavegacaoTeste);

// Every statement a register's list runs is answered by an index: ordering by any grid column never
// sorts the table, and a search or a position is a range of an index, not a pass over the table.
class IndicesDasGrades : public TesteBanco {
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

    void confereOrdem(const QString& sql)
    {
        // PostgreSQL: a sort is what the planner must do without, so it shows an index that gives
        // the order when there is one.
        if (GetParam() == db::Engine::PostgreSQL)
            db().execRaw(QStringLiteral("SET enable_sort = off"));
        const QString p = plano(comLiterais(sql, {QStringLiteral("128"), QStringLiteral("256")}));
        if (GetParam() == db::Engine::PostgreSQL)
            db().execRaw(QStringLiteral("SET enable_sort = on"));
        if (GetParam() == db::Engine::SQLite) {
            EXPECT_FALSE(p.contains(QLatin1String("TEMP B-TREE"))) << sql.toStdString() << "\n" << p.toStdString();
        } else {
            EXPECT_FALSE(p.contains(QLatin1String("Sort"))) << sql.toStdString() << "\n" << p.toStdString();
            EXPECT_FALSE(p.contains(QLatin1String("Seq Scan"))) << sql.toStdString() << "\n" << p.toStdString();
        }
    }

    void confereFaixa(const QString& sql, const QStringList& valores)
    {
        const QString p = plano(comLiterais(sql, valores));
        if (GetParam() == db::Engine::SQLite) {
            EXPECT_TRUE(p.contains(QLatin1String("SEARCH"))) << sql.toStdString() << "\n" << p.toStdString();
        } else {
            EXPECT_FALSE(p.contains(QLatin1String("Seq Scan"))) << sql.toStdString() << "\n" << p.toStdString();
            EXPECT_TRUE(p.contains(QLatin1String("Cond"))) << sql.toStdString() << "\n" << p.toStdString();
        }
    }
};

TEST_P(IndicesDasGrades, EveryOrderSearchAndPositionOfEveryRegister)
{
    const QList<DefinicaoNavegacao> defs{definicaoPortos(),   definicaoNavios(),    definicaoTiposCntr(),
                                         definicaoTransportadoras(), definicaoClientes(), definicaoTerminais(),
                                         definicaoCargas(),   definicaoDepositos(), definicaoDespachantes()};
    if (GetParam() == db::Engine::PostgreSQL) {
        // Enough rows for the planner to weigh its choices, and no whole-table pass allowed: what it
        // then picks is an index that answers the statement, if there is one.
        for (const DefinicaoNavegacao& d : defs)
            db().execRaw(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT 'A' || lpad(g::text, 4, '0'), 'N' || (g * 7919 % 1009) "
                                        "FROM generate_series(1, 2000) g")
                             .arg(d.tabela, d.colunas.at(1).expressao, d.colunas.at(2).expressao));
        db().execRaw(QStringLiteral("ANALYZE"));
        db().execRaw(QStringLiteral("SET enable_seqscan = off"));
    }
    for (const DefinicaoNavegacao& d : defs) {
        SCOPED_TRACE(d.nome.toStdString());
        ModeloNavegacao m(&db(), d.tabela, d.campoId, d.filtro, d.colunas, d.colunaOrdem);
        QList<int> ordens{d.colunaOrdem};
        if (d.ordenaPeloCabecalho)
            for (int c = 0; c < d.colunas.size(); ++c)
                if (!d.colunas.at(c).oculta)
                    ordens.append(c);
        for (int ordem : ordens) {
            m.ordenaPor(ordem);
            if (ordem < 0)
                m.ordenaPor(0);
            confereOrdem(m.sqlPagina());
            const bool porId = m.sqlPosicao().count(QLatin1Char('?')) == 1;
            confereFaixa(m.sqlPosicao(), porId ? QStringList{QStringLiteral("7")}
                                               : QStringList{QStringLiteral("'K'"), QStringLiteral("'K'"), QStringLiteral("7")});
        }
        m.ordenaPor(d.colunaOrdem < 0 ? 0 : d.colunaOrdem);
        for (const CaixaProcura& cp : d.procuras)
            confereFaixa(m.sqlProcura(m.coluna(cp.campo)), {QStringLiteral("'K'"), QStringLiteral("'L'")});
    }
}

QV_NOS_DOIS_BANCOS(IndicesDasGrades);

}  // namespace
