// The browse list over a table: the order it shows, the stretch a search or an id lands on, reading on
// by key in both directions, the column kinds, and the statements the indexes must answer, for every
// register's list.
#include "registers/frmArmador.h"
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
#include "support/Planos.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <optional>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

constexpr int kBloco = ModeloNavegacao::kLinhasPorBloco;

TEST(LimiteDoPrefixo, IsTheLeastTextAboveEveryTextWithThePrefix)
{
    EXPECT_EQ(limiteDoPrefixo(QStringLiteral("AB")), QStringLiteral("AC"));
    EXPECT_EQ(limiteDoPrefixo(QStringLiteral("A ")), QStringLiteral("A!"));
    EXPECT_EQ(limiteDoPrefixo(QStringLiteral("SÃ")), QStringLiteral("SÄ"));
    EXPECT_EQ(limiteDoPrefixo(QStringLiteral("Z\U0010FFFF")), QStringLiteral("["));
    EXPECT_EQ(limiteDoPrefixo(QString(QChar(0xD7FF))), QString(QChar(0xE000)));
    EXPECT_EQ(limiteDoPrefixo(QString()), QString());
}

TEST(TextoDigitado, NumbersAndDaysThatASearchBoxAccepts)
{
    const struct {
        const char* texto;
        QVariant numero;
    } numeros[] = {
        {"12", qlonglong(12)},   {" -3 ", qlonglong(-3)}, {"+7", qlonglong(7)},     {"12,5", 12.5},
        {"12.5", 12.5},          {"12,0", qlonglong(12)}, {"0,05", 0.05},           {"", {}},
        {"1.234,5", {}},         {"12a", {}},             {"1e5", {}},              {"-", {}},
        {",5", {}},              {"99999999999999999999", 1e20},
    };
    for (const auto& c : numeros) {
        const QVariant v = numeroDigitado(QString::fromUtf8(c.texto));
        EXPECT_EQ(v.isValid(), c.numero.isValid()) << c.texto;
        if (c.numero.isValid()) {
            EXPECT_EQ(v.typeId(), c.numero.typeId()) << c.texto;
            EXPECT_DOUBLE_EQ(v.toDouble(), c.numero.toDouble()) << c.texto;
        }
    }
    EXPECT_EQ(dataDigitada(QStringLiteral("05/01/2026")), QDate(2026, 1, 5));
    EXPECT_EQ(dataDigitada(QStringLiteral("5/1/2026")), QDate(2026, 1, 5));
    for (const char* t : {"31/02/2026", "2026-01-05", "05/01/26", "05012026", "hoje", ""})
        EXPECT_FALSE(dataDigitada(QString::fromUtf8(t)).isValid()) << t;
}

// Every row of the list in order, read as a grid scrolling down reads it.
QList<qint64> leTudo(ModeloNavegacao& m)
{
    m.vaiAoInicio();
    while (m.canFetchMore({}))
        m.fetchMore({});
    QList<qint64> ids;
    for (int i = 0; i < m.rowCount(); ++i)
        ids.append(m.id(i));
    return ids;
}

// The model's segment is an unbroken stretch of the list, and says rightly where the list ends.
void confereTrecho(const ModeloNavegacao& m, const QList<qint64>& lista)
{
    ASSERT_GT(m.rowCount(), 0);
    const qsizetype inicio = lista.indexOf(m.id(0));
    ASSERT_GE(inicio, 0);
    ASSERT_LE(inicio + m.rowCount(), lista.size());
    for (int j = 0; j < m.rowCount(); ++j)
        ASSERT_EQ(m.id(j), lista.at(inicio + j)) << "linha " << j;
    if (m.noInicio())
        EXPECT_EQ(inicio, 0);
    if (m.noFim())
        EXPECT_EQ(inicio + m.rowCount(), lista.size());
}

// A search or an id landed on `linha`, which must hold lista[posicao] (-1: nothing found), with the
// rows around it.
void confereAchado(ModeloNavegacao& m, int linha, const QList<qint64>& lista, int posicao)
{
    if (posicao < 0) {
        EXPECT_EQ(linha, -1);
        return;
    }
    ASSERT_GE(linha, 0);
    EXPECT_EQ(m.id(linha), lista.at(posicao));
    confereTrecho(m, lista);
    // A block before the row and a block from it, no more.
    EXPECT_LE(linha, kBloco);
    EXPECT_LE(m.rowCount() - linha, kBloco);
}

// Clients with names that exercise the order: nulls, empty texts, equal names (the id decides),
// lower case, accents, blanks and signs, more rows than two blocks.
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

    const Linha& linhaDoId(qint64 id) const
    {
        return *std::find_if(linhas.begin(), linhas.end(), [&](const Linha& x) { return x.id == id; });
    }

    QList<Linha> linhas;
};

TEST_P(ModeloNavegacaoTeste, ShowsEveryRowInTheColumnsOrderAndLandsSearchesAndIdsByKey)
{
    auto def = definicaoClientes();
    ModeloNavegacao m(&db(), def.tabela, def.campoId, def.filtro, def.colunas);
    m.recarrega();
    // Opening reads one block, not the list.
    EXPECT_EQ(m.rowCount(), kBloco);
    EXPECT_TRUE(m.noInicio());
    EXPECT_FALSE(m.noFim());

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
        {3, [](const Linha& l) { return l.ativo; }},   // two keys, long runs of equal ones
        {4, [&](const Linha& l) { return cnpj.value(l.id); }},
    };
    for (const Ordem& o : ordens) {
        SCOPED_TRACE(o.coluna);
        m.ordenaPor(o.coluna);
        EXPECT_EQ(m.rowCount(), kBloco);
        const QList<qint64> esperada = ordemEsperada(o.chave);
        ASSERT_EQ(leTudo(m), esperada);

        // A row by its id, as the save repositions the grid: the rows around it, and from there back
        // to the list's start, block by block.
        for (int i : {0, 1, 127, 128, 129, 255, 299}) {
            SCOPED_TRACE(i);
            confereAchado(m, m.posicaoDoId(esperada.at(i)), esperada, i);
            while (m.carregaAntes() > 0)
                confereTrecho(m, esperada);
            EXPECT_TRUE(m.noInicio());
            EXPECT_EQ(m.id(0), esperada.first());
        }
        EXPECT_EQ(m.posicaoDoId(999999), -1);

        // The list's end.
        const int ultima = m.vaiAoFim();
        ASSERT_GE(ultima, 0);
        EXPECT_EQ(m.id(ultima), esperada.last());
        EXPECT_EQ(ultima, m.rowCount() - 1);
        confereTrecho(m, esperada);

        // Searches: the first row in the shown order whose column begins with the text, as stored.
        for (int col : {1, 2}) {
            for (const QString& p : {QStringLiteral("S"), QStringLiteral("SA"), QStringLiteral("SÃ"), QStringLiteral("SAO P"),
                                     QStringLiteral("A "), QStringLiteral("AB"), QStringLiteral("C02"), QStringLiteral("C0299"),
                                     QStringLiteral("s"), QStringLiteral("Q")}) {
                SCOPED_TRACE(p.toStdString() + " na coluna " + std::to_string(col));
                int primeira = -1;
                for (int i = 0; i < esperada.size() && primeira < 0; ++i) {
                    const Linha& l = linhaDoId(esperada.at(i));
                    if ((col == 1 ? l.codigo : l.nome.toString()).startsWith(p))
                        primeira = i;
                }
                const qint64 antes = m.id(0);
                const int linha = m.procura(col, p);
                confereAchado(m, linha, esperada, primeira);
                if (primeira < 0)
                    EXPECT_EQ(m.id(0), antes);   // not found: the segment stays
            }
        }
    }
    // The cells: the CASE column and a null column as the grid shows them.
    m.ordenaPor(0);
    EXPECT_EQ(m.data(m.index(0, 3)).toString(), QStringLiteral("SIM"));
    EXPECT_EQ(m.data(m.index(1, 3)).toString(), QString());
    EXPECT_TRUE(m.valor(1, 3).isNull());
}

// Reading on from a row's key, not from a count of rows: rows that other workstations delete or add
// meanwhile neither make the grid skip rows nor show one twice.
TEST_P(ModeloNavegacaoTeste, ReadsOnFromTheLastRowsKeyWhateverChangedMeanwhile)
{
    auto def = definicaoClientes();
    ModeloNavegacao m(&db(), def.tabela, def.campoId, def.filtro, def.colunas, 1);
    m.recarrega();
    const QList<qint64> esperada = ordemEsperada([](const Linha& l) { return l.codigo; });
    ASSERT_EQ(m.rowCount(), kBloco);

    auto outra = banco().outraConexao();
    for (int i = 10; i < 20; ++i)
        outra->exec(QStringLiteral("DELETE FROM CLIENTES WHERE CLIENTE_ID = ?"), {esperada.at(i)});
    outra->exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES ('C0000A', 'NOVO')"));
    m.fetchMore({});
    ASSERT_EQ(m.rowCount(), 2 * kBloco);
    for (int i = kBloco; i < 2 * kBloco; ++i)
        ASSERT_EQ(m.id(i), esperada.at(i)) << i;

    // The same backwards: the segment's first row is gone, and the block before it is the rows just
    // before it in the list as it now is.
    ASSERT_GE(m.posicaoDoId(esperada.at(200)), 0);
    outra->exec(QStringLiteral("DELETE FROM CLIENTES WHERE CLIENTE_ID = ?"), {m.id(0)});
    const qint64 seguinte = m.id(1);
    const int n = m.carregaAntes();
    ASSERT_GT(n, 0);
    ModeloNavegacao agora(&db(), def.tabela, def.campoId, def.filtro, def.colunas, 1);
    const QList<qint64> lista = leTudo(agora);
    const qsizetype depois = lista.indexOf(seguinte);
    ASSERT_GE(depois, n);
    EXPECT_EQ(m.id(n + 1), seguinte);
    for (int j = 0; j < n; ++j)
        ASSERT_EQ(m.id(j), lista.at(depois - n + j)) << j;
}

TEST_P(ModeloNavegacaoTeste, ReadsOnlyTheRowsOfItsListABlockAtATime)
{
    // A flagged register lists only its rows in use; reading and searching agree with it.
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
    EXPECT_EQ(m.rowCount(), kBloco);
    EXPECT_EQ(m.valor(0, 1).toString(), QStringLiteral("T0000"));
    EXPECT_EQ(m.valor(m.vaiAoFim(), 1).toString(), QStringLiteral("T0998"));
    EXPECT_EQ(m.procura(1, QStringLiteral("T0001")), -1);  // removed
    const int t05 = m.procura(1, QStringLiteral("T05"));
    ASSERT_GE(t05, 0);
    EXPECT_EQ(m.valor(t05, 1).toString(), QStringLiteral("T0500"));
    EXPECT_EQ(m.valor(t05 - 1, 1).toString(), QStringLiteral("T0498"));
    m.ordenaPor(2);
    EXPECT_EQ(m.valor(0, 2).toString(), QStringLiteral("TERMINAL 1"));  // "TERMINAL 1" < "TERMINAL 101" < ...
    const int ultima = m.procura(2, QStringLiteral("TERMINAL 999"));
    ASSERT_GE(ultima, 0);
    EXPECT_EQ(m.valor(ultima, 1).toString(), QStringLiteral("T0000"));
    EXPECT_TRUE(m.noFim());
    EXPECT_EQ(ultima, m.rowCount() - 1);

    QList<qint64> ids = leTudo(m);
    EXPECT_EQ(ids.size(), 500);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_FALSE(m.valor(500, 1).isValid());
}

QV_NOS_DOIS_BANCOS(ModeloNavegacaoTeste);

// ---------------------------------------------------------------------------------------------------
// Column kinds

// A grid over a table of numbers and dates with nulls, repeated values and fractions.
class TiposDeColuna : public TesteBanco {
protected:
    struct Linha {
        qint64 id;
        std::optional<double> numero;
        std::optional<int> inteiro;
        std::optional<QDate> dia;
    };

    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        const db::Dialect& d = db().dialect();
        for (const char* sql : {
                 "CREATE TABLE GRADE_TIPOS (G_ID @ID@, G_NUM NUMERIC(12,2), G_INT INTEGER, G_DIA DATE)",
                 "CREATE INDEX IX_GRADE_TIPOS_NUM ON GRADE_TIPOS (COALESCE(G_NUM,@NUMERO_NULO@), G_ID)",
                 "CREATE INDEX IX_GRADE_TIPOS_INT ON GRADE_TIPOS (COALESCE(G_INT,@NUMERO_NULO@), G_ID)",
                 "CREATE INDEX IX_GRADE_TIPOS_DIA ON GRADE_TIPOS (COALESCE(G_DIA,@DATA_NULA@), G_ID)",
             })
            db().execRaw(d.traduzMigracao(QString::fromUtf8(sql)));
        db().transaction([&] {
            for (int i = 0; i < 300; ++i) {
                Linha l{};
                if (i % 7)
                    l.numero = ((i * 37) % 41 - 20) + (i % 2 ? 0.5 : 0.0);
                if (i % 5)
                    l.inteiro = (i * 13) % 17 - 8;
                if (i % 6)
                    l.dia = QDate(2026, 1, 1).addDays((i * 11) % 40);
                auto nulo = [](QMetaType t) { return QVariant(t); };
                l.id = db().scalar(QStringLiteral("INSERT INTO GRADE_TIPOS (G_NUM, G_INT, G_DIA) VALUES (?, ?, ?) RETURNING G_ID"),
                                   {l.numero ? QVariant(*l.numero) : nulo(QMetaType::fromType<double>()),
                                    l.inteiro ? QVariant(*l.inteiro) : nulo(QMetaType::fromType<int>()),
                                    l.dia ? QVariant(*l.dia) : nulo(QMetaType::fromType<QDate>())})
                             .toLongLong();
                linhas.append(l);
            }
        });
    }

    QList<ColunaGrade> colunas() const
    {
        return {{.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("G_ID"), .campo = QStringLiteral("G_ID"),
                 .tipo = TipoColuna::numero},
                {.titulo = QStringLiteral("Valor"), .expressao = QStringLiteral("G_NUM"), .campo = QStringLiteral("G_NUM"),
                 .tipo = TipoColuna::numero},
                {.titulo = QStringLiteral("Qtde"), .expressao = QStringLiteral("G_INT"), .campo = QStringLiteral("G_INT"),
                 .tipo = TipoColuna::numero},
                {.titulo = QStringLiteral("Dia"), .expressao = QStringLiteral("G_DIA"), .campo = QStringLiteral("G_DIA"),
                 .tipo = TipoColuna::data}};
    }

    // A column's value as a number to order by (nulls below everything) and whether it equals a search.
    static std::optional<double> valorDe(const Linha& l, int coluna)
    {
        switch (coluna) {
        case 0: return double(l.id);
        case 1: return l.numero;
        case 2: return l.inteiro ? std::optional<double>(*l.inteiro) : std::nullopt;
        default: return l.dia ? std::optional<double>(double(l.dia->toJulianDay())) : std::nullopt;
        }
    }

    QList<qint64> ordemEsperada(int coluna) const
    {
        QList<Linha> l = linhas;
        std::stable_sort(l.begin(), l.end(), [&](const Linha& a, const Linha& b) {
            const auto va = valorDe(a, coluna), vb = valorDe(b, coluna);
            if (va != vb)
                return !va || (vb && *va < *vb);
            return a.id < b.id;
        });
        QList<qint64> ids;
        for (const Linha& x : l)
            ids.append(x.id);
        return ids;
    }

    QList<Linha> linhas;
};

TEST_P(TiposDeColuna, NumbersAndDatesSortAndSearchByValueWithNullsFirst)
{
    ModeloNavegacao m(&db(), QStringLiteral("GRADE_TIPOS"), QStringLiteral("G_ID"), {}, colunas());
    m.recarrega();
    const struct {
        int coluna;
        const char* texto;
        std::optional<double> procurado;   // none: nothing can match
    } procuras[] = {
        {1, "12,5", 12.5}, {1, "12.5", 12.5}, {1, "-3", -3}, {1, "0", 0}, {1, "20,5", 20.5}, {1, "99", 99},
        {1, "abc", {}},    {1, "1.234,5", {}},
        {2, "5", 5},       {2, "-8", -8},     {2, "2,5", 2.5}, {2, "x", {}},
        {3, "05/01/2026", double(QDate(2026, 1, 5).toJulianDay())},
        {3, "9/2/2026", double(QDate(2026, 2, 9).toJulianDay())},
        {3, "01/03/2026", double(QDate(2026, 3, 1).toJulianDay())},
        {3, "31/02/2026", {}}, {3, "2026-01-05", {}}, {3, "01/01/0001", {}},
        {0, "17", 17},     {0, "17,5", {}},
    };
    for (int ordem : {0, 1, 2, 3}) {
        SCOPED_TRACE(ordem);
        m.ordenaPor(ordem);
        const QList<qint64> esperada = ordemEsperada(ordem);
        ASSERT_EQ(leTudo(m), esperada);
        for (int i : {0, 100, 150, 299}) {
            confereAchado(m, m.posicaoDoId(esperada.at(i)), esperada, i);
            while (m.carregaAntes() > 0) {
            }
            EXPECT_EQ(m.id(0), esperada.first());
        }
        for (const auto& p : procuras) {
            SCOPED_TRACE(std::string(p.texto) + " na coluna " + std::to_string(p.coluna));
            int primeira = -1;
            for (int i = 0; p.procurado && i < esperada.size() && primeira < 0; ++i) {
                const Linha& l = *std::find_if(linhas.begin(), linhas.end(), [&](const Linha& x) { return x.id == esperada.at(i); });
                if (valorDe(l, p.coluna) == p.procurado)
                    primeira = i;
            }
            confereAchado(m, m.procura(p.coluna, QString::fromUtf8(p.texto)), esperada, primeira);
        }
    }
    // Dates read as dates on both engines and show as dd/MM/yyyy; a null is an empty cell.
    m.ordenaPor(3);
    EXPECT_TRUE(m.valor(0, 3).isNull());
    EXPECT_EQ(m.data(m.index(0, 3)).toString(), QString());
    const int r = m.procura(3, QStringLiteral("05/01/2026"));
    ASSERT_GE(r, 0);
    EXPECT_EQ(m.valor(r, 3).typeId(), QMetaType::QDate);
    EXPECT_EQ(m.data(m.index(r, 3)).toString(), QStringLiteral("05/01/2026"));
}

QV_NOS_DOIS_BANCOS(TiposDeColuna);

// The system log: a date-time column (LOGS_DATA) that sorts and searches by its value on both engines
// (sorting it as text once failed on PostgreSQL), with stamps that differ by milliseconds across a
// block's edge, so that reading on from a stamp must bind it back exactly.
class GradeDoLog : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        const QDateTime base(QDate(2026, 1, 1), QTime(8, 0));
        db().transaction([&] {
            for (int i = 0; i < 300; ++i) {
                QDateTime quando = base.addSecs(3600LL * ((i * 7) % 97));
                // Across the first block's edge in date order: one second of stamps a few milliseconds
                // apart, several of them equal.
                if (i >= 100 && i < 160)
                    quando = base.addSecs(3600LL * 40 - 1).addMSecs((i % 6) * 3);
                const QString texto = quando.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
                const qint64 id = db().scalar(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_ROTINA, LOGS_DATA) "
                                                             "VALUES (?, 'Teste', ?) RETURNING LOGS_ID"),
                                              {QStringLiteral("D%1").arg((i * 31) % 300, 3, 10, QLatin1Char('0')), texto})
                                      .toLongLong();
                linhas.append({id, quando});
            }
        });
    }

    static QList<ColunaGrade> colunas()
    {
        return {{.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("LOGS_ID"), .campo = QStringLiteral("LOGS_ID"),
                 .tipo = TipoColuna::numero},
                {.titulo = QStringLiteral("Documento"), .expressao = QStringLiteral("LOGS_DOC"), .campo = QStringLiteral("LOGS_DOC")},
                {.titulo = QStringLiteral("Data"), .expressao = QStringLiteral("LOGS_DATA"), .campo = QStringLiteral("LOGS_DATA"),
                 .tipo = TipoColuna::dataHora}};
    }

    QList<std::pair<qint64, QDateTime>> linhas;
};

TEST_P(GradeDoLog, SortsAndSearchesTheLogByItsDateOnBothEngines)
{
    ModeloNavegacao m(&db(), QStringLiteral("LOGS_TALVIK"), QStringLiteral("LOGS_ID"), {}, colunas(), 2);
    m.recarrega();
    auto porData = linhas;
    std::stable_sort(porData.begin(), porData.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    QList<qint64> esperada;
    for (const auto& l : porData)
        esperada.append(l.first);
    ASSERT_EQ(leTudo(m), esperada);
    for (int i : {110, 127, 128, 140})
        confereAchado(m, m.posicaoDoId(esperada.at(i)), esperada, i);

    // The cells: a date-time on both engines, shown to the minute.
    const int r = m.posicaoDoId(esperada.at(200));
    ASSERT_GE(r, 0);
    EXPECT_EQ(m.valor(r, 2).typeId(), QMetaType::QDateTime);
    EXPECT_EQ(m.valor(r, 2).toDateTime(), porData.at(200).second);
    EXPECT_EQ(m.data(m.index(r, 2)).toString(), porData.at(200).second.toString(QStringLiteral("dd/MM/yyyy HH:mm")));

    // A day finds its first row in the shown order, whatever the order.
    for (int ordem : {2, 0, 1}) {
        SCOPED_TRACE(ordem);
        m.ordenaPor(ordem);
        const QList<qint64> lista = leTudo(m);
        for (const QDate& dia : {QDate(2026, 1, 1), QDate(2026, 1, 3), QDate(2026, 1, 5), QDate(2026, 2, 1)}) {
            int primeira = -1;
            for (int i = 0; i < lista.size() && primeira < 0; ++i)
                if (std::find_if(linhas.begin(), linhas.end(), [&](const auto& l) { return l.first == lista.at(i); })->second.date() == dia)
                    primeira = i;
            confereAchado(m, m.procura(2, dia.toString(QStringLiteral("dd/MM/yyyy"))), lista, primeira);
        }
        for (const char* t : {"32/01/2026", "2026-01-03", "03/01", "ONTEM"})
            EXPECT_EQ(m.procura(2, QString::fromUtf8(t)), -1) << t;
    }
}

// A query screen's filter: values bound, never text; reading on, going to the end, searching and
// repositioning all keep to the filtered rows.
TEST_P(GradeDoLog, AFilterWithBoundValuesNarrowsEveryRead)
{
    ModeloNavegacao m(&db(), QStringLiteral("LOGS_TALVIK"), QStringLiteral("LOGS_ID"), {}, colunas(), 2);
    m.defineFiltro(QStringLiteral("LOGS_DOC >= ? AND LOGS_DOC < ? OR LOGS_DOC = ?"),
                   {QStringLiteral("D100"), QStringLiteral("D200"), QStringLiteral("D'X")});
    m.recarrega();
    QList<qint64> esperada;
    auto porData = linhas;
    std::stable_sort(porData.begin(), porData.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    for (const auto& l : porData) {
        const QString doc = db().scalar(QStringLiteral("SELECT LOGS_DOC FROM LOGS_TALVIK WHERE LOGS_ID = ?"), {l.first}).toString();
        if (doc >= QLatin1String("D100") && doc < QLatin1String("D200"))
            esperada.append(l.first);
    }
    ASSERT_EQ(leTudo(m), esperada);
    EXPECT_EQ(m.id(m.vaiAoFim()), esperada.last());
    const qint64 fora = porData.first().first;
    if (!esperada.contains(fora))
        EXPECT_EQ(m.posicaoDoId(fora), -1);
    confereAchado(m, m.posicaoDoId(esperada.at(50)), esperada, 50);
}

QV_NOS_DOIS_BANCOS(GradeDoLog);

// ---------------------------------------------------------------------------------------------------
// Plans

// Every statement a list runs is answered by an index: a block is one range of an index read in its
// order (never a sort of the table), a search or an id is a range of an index, not a pass over the
// table; for every register, every order, and the number and date kinds.
class IndicesDasGrades : public TesteDePlanos {
protected:
    // A literal the kind's key compares with.
    static QString literal(TipoColuna t)
    {
        switch (t) {
        case TipoColuna::numero: return QStringLiteral("7");
        case TipoColuna::data:
        case TipoColuna::dataHora: return QStringLiteral("'2026-01-05'");
        case TipoColuna::texto: break;
        }
        return QStringLiteral("'K'");
    }

    // Every statement of a list in every order it offers, and its searches.
    void confereGrade(ModeloNavegacao& m, const QList<int>& ordens, const QList<int>& procuras)
    {
        using L = ModeloNavegacao::Leitura;
        const QString n = QString::number(kBloco);
        for (int ordem : ordens) {
            SCOPED_TRACE(ordem);
            m.ordenaPor(ordem < 0 ? 0 : ordem);
            const bool porId = m.sqlBloco(L::depois, true).count(QLatin1Char('?')) == 2;
            const QString k = literal(m.colunas().at(m.colunaOrdem()).tipo);
            confereBloco(m.sqlBloco(L::inicio), {n}, false, QLatin1String("Index Cond"));
            confereBloco(m.sqlBloco(L::fim), {n}, false, QLatin1String("Index Cond"));
            for (L l : {L::depois, L::aPartir, L::antes}) {
                if (porId) {
                    confereBloco(m.sqlBloco(l), {QStringLiteral("7"), n}, true, QLatin1String("Index Cond"));
                } else {
                    confereBloco(m.sqlBloco(l, true), {k, QStringLiteral("7"), n}, true, QLatin1String("Index Cond"));
                    confereBloco(m.sqlBloco(l, false), {k, n}, true, QLatin1String("Index Cond"));
                }
            }
            confereFaixa(m.sqlChaveDoId(), {QStringLiteral("7")});
            for (int c : procuras) {
                const TipoColuna t = m.colunas().at(c).tipo;
                confereFaixa(m.sqlProcura(c), t == TipoColuna::numero ? QStringList{QStringLiteral("7")}
                                              : t == TipoColuna::texto ? QStringList{QStringLiteral("'K'"), QStringLiteral("'L'")}
                                                                      : QStringList{QStringLiteral("'2026-01-05'"), QStringLiteral("'2026-01-06'")});
            }
        }
    }

    static QList<DefinicaoNavegacao> registros()
    {
        return {definicaoPortos(),   definicaoNavios(),    definicaoTiposCntr(),
                definicaoTransportadoras(), definicaoClientes(), definicaoTerminais(),
                definicaoCargas(),   definicaoDepositos(), definicaoDespachantes(), definicaoArmadores()};
    }

    // PostgreSQL: enough rows for the planner to weigh its choices, and no whole-table pass allowed:
    // what it then picks is an index that answers the statement, if there is one.
    void analisa(const QStringList& preenchimento)
    {
        if (GetParam() != db::Engine::PostgreSQL)
            return;
        for (const QString& sql : preenchimento)
            db().execRaw(sql);
        db().execRaw(QStringLiteral("ANALYZE"));
        db().execRaw(QStringLiteral("SET enable_seqscan = off"));
    }
};

TEST_P(IndicesDasGrades, EveryOrderSearchAndPositionOfEveryRegister)
{
    QStringList preenchimento;
    for (const DefinicaoNavegacao& d : registros())
        preenchimento << QStringLiteral("INSERT INTO %1 (%2, %3) SELECT 'A' || lpad(g::text, 4, '0'), 'N' || (g * 7919 % 1009) "
                                        "FROM generate_series(1, 2000) g")
                             .arg(d.tabela, d.colunas.at(1).expressao, d.colunas.at(2).expressao);
    analisa(preenchimento);
    for (const DefinicaoNavegacao& d : registros()) {
        SCOPED_TRACE(d.nome.toStdString());
        ModeloNavegacao m(&db(), d.tabela, d.campoId, d.filtro, d.colunas, d.colunaOrdem);
        QList<int> ordens{d.colunaOrdem};
        if (d.ordenaPeloCabecalho)
            for (int c = 0; c < d.colunas.size(); ++c)
                if (!d.colunas.at(c).oculta)
                    ordens.append(c);
        QList<int> procuras;
        for (const CaixaProcura& cp : d.procuras)
            procuras.append(m.coluna(cp.campo));
        confereGrade(m, ordens, procuras);
    }
}

TEST_P(IndicesDasGrades, NumberAndDateColumns)
{
    // The log's date (schema 0011), and a table of number and date columns indexed as the kinds say.
    for (const char* sql : {
             "CREATE TABLE GRADE_TIPOS (G_ID @ID@, G_NUM NUMERIC(12,2), G_DIA DATE)",
             "CREATE INDEX IX_GRADE_TIPOS_NUM ON GRADE_TIPOS (COALESCE(G_NUM,@NUMERO_NULO@), G_ID)",
             "CREATE INDEX IX_GRADE_TIPOS_DIA ON GRADE_TIPOS (COALESCE(G_DIA,@DATA_NULA@), G_ID)",
         })
        db().execRaw(db().dialect().traduzMigracao(QString::fromUtf8(sql)));
    analisa({QStringLiteral("INSERT INTO GRADE_TIPOS (G_NUM, G_DIA) SELECT g % 500, DATE '2026-01-01' + g % 300 "
                            "FROM generate_series(1, 2000) g"),
             QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_DATA) SELECT 'D' || g, "
                            "TIMESTAMP '2026-01-01' + g * INTERVAL '1 hour' FROM generate_series(1, 2000) g")});
    {
        SCOPED_TRACE("LOGS_TALVIK");
        ModeloNavegacao m(&db(), QStringLiteral("LOGS_TALVIK"), QStringLiteral("LOGS_ID"), {},
                          {{.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("LOGS_ID"), .campo = QStringLiteral("LOGS_ID"),
                            .tipo = TipoColuna::numero},
                           {.titulo = QStringLiteral("Data"), .expressao = QStringLiteral("LOGS_DATA"),
                            .campo = QStringLiteral("LOGS_DATA"), .tipo = TipoColuna::dataHora}});
        confereGrade(m, {0, 1}, {1});
    }
    {
        SCOPED_TRACE("GRADE_TIPOS");
        ModeloNavegacao m(&db(), QStringLiteral("GRADE_TIPOS"), QStringLiteral("G_ID"), {},
                          {{.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("G_ID"), .campo = QStringLiteral("G_ID"),
                            .tipo = TipoColuna::numero},
                           {.titulo = QStringLiteral("Valor"), .expressao = QStringLiteral("G_NUM"), .campo = QStringLiteral("G_NUM"),
                            .tipo = TipoColuna::numero},
                           {.titulo = QStringLiteral("Dia"), .expressao = QStringLiteral("G_DIA"), .campo = QStringLiteral("G_DIA"),
                            .tipo = TipoColuna::data}});
        confereGrade(m, {0, 1, 2}, {0, 1, 2});
    }
}

QV_NOS_DOIS_BANCOS(IndicesDasGrades);

}  // namespace
