// The name list of a code/name pair finds the names that contain the typed text. The registers that
// grow with the operator have an index for it: on PostgreSQL a trigram index (when the server has
// pg_trgm), on SQLite an FTS5 trigram table kept by triggers (when its library has the tokenizer).
// Either way the list has the same names, in the same order, as the plain search.
#include "common/dados/Listas.h"
#include "platform/db/Migrations.h"
#include "support/Planos.h"

using namespace qv;
using namespace qv::test;

namespace {

class BuscaPorNome : public TesteDePlanos {
protected:
    // The screen's list of the clients pair, one "name|id|code" per row.
    static QStringList lista(db::Connection& c, const QString& digitado, const QString& tabela = QStringLiteral("CLIENTES"),
                             const QString& prefixo = QStringLiteral("CLIENTE"), const QString& condicao = {})
    {
        QStringList out;
        for (const auto& i : dados::itensDaLista(c, tabela, prefixo + QStringLiteral("_NOME"), prefixo + QStringLiteral("_ID"),
                                                 prefixo + QStringLiteral("_CODE"), prefixo + QStringLiteral("_NOME"), digitado, condicao,
                                                 prefixo + QStringLiteral("_NOME"), {}))
            out << QStringLiteral("%1|%2|%3").arg(i.exibe.toString(), i.dado.toString(), i.codigo.toString());
        return out;
    }
    static dados::ConsultaDaLista consulta(db::Connection& c, const QString& digitado, const QString& condicao = {})
    {
        return dados::consultaDaLista(c, QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE_ID"),
                                      QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"), digitado, condicao,
                                      QStringLiteral("CLIENTE_NOME"), {});
    }
    // The statement with its values written in (EXPLAIN takes no parameters).
    static QString comValores(const dados::ConsultaDaLista& q)
    {
        QStringList literais;
        for (const QVariant& v : q.valores)
            literais << QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        return comLiterais(q.sql, literais);
    }
    // FTS5's own check of a trigram table against its register (fails the statement when they differ).
    static void confereTrigramas(db::Connection& c, const QString& tabela)
    {
        EXPECT_NO_THROW(c.execRaw(QStringLiteral("INSERT INTO %1 (%1, rank) VALUES ('integrity-check', 1)").arg(tabela))) << tabela.toStdString();
    }
    bool temTrigramas() { return GetParam() == db::Engine::SQLite && db().temTabela(QStringLiteral("CLIENTES_CLIENTE_NOME_TRGM")); }
};

TEST_P(BuscaPorNome, TheNameListOfALargeRegisterReadsTheTrigramIndex)
{
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 20000) "
                           "SELECT I, 'C' || CAST(I AS VARCHAR(10)), "
                           "CASE WHEN I % 1000 = 7 THEN 'Atlântico Sul ' ELSE 'Comercial ' END || CAST(I AS VARCHAR(10)) FROM N"));
    // PostgreSQL: as autovacuum leaves the index (the rows' trigrams moved from its pending list).
    db().execRaw(GetParam() == db::Engine::PostgreSQL ? QStringLiteral("VACUUM ANALYZE CLIENTES") : QStringLiteral("ANALYZE CLIENTES"));

    // The screen's own search: the same names on both engines, case-blind, in name order.
    const auto itens = dados::itensDaLista(db(), QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE_ID"),
                                           QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("ICO SUL 1"), {},
                                           QStringLiteral("CLIENTE_NOME"), {});
    QStringList nomes;
    for (const auto& i : itens)
        nomes << i.exibe.toString().trimmed();
    QStringList esperados;
    for (int i = 1007; i <= 20000; i += 1000)
        if (QString::number(i).startsWith(QLatin1Char('1')))
            esperados << QStringLiteral("Atlântico Sul %1").arg(i);
    esperados.sort();   // code point order, as both engines sort these names
    EXPECT_EQ(nomes, esperados)
        << nomes.join(QLatin1Char('|')).toStdString();

    if (GetParam() == db::Engine::SQLite) {
        // The trigram table gives the rows, each read by its rowid; a text too short for a trigram
        // keeps the pass over the name index.
        ASSERT_TRUE(temTrigramas()) << "a biblioteca SQLite do Qt não tem FTS5 com o tokenizador trigram";
        const QString longo = plano(comValores(consulta(db(), QStringLiteral("ICO SUL 1"), QStringLiteral("CLIENTE_ATIVO is null"))));
        EXPECT_TRUE(longo.contains(QLatin1String("SCAN CLIENTES_CLIENTE_NOME_TRGM VIRTUAL TABLE"))) << longo.toStdString();
        EXPECT_TRUE(longo.contains(QLatin1String("SEARCH CLIENTES USING INTEGER PRIMARY KEY"))) << longo.toStdString();
        EXPECT_FALSE(longo.contains(QLatin1String("SCAN CLIENTES USING"))) << longo.toStdString();
        const QString curto = plano(comValores(consulta(db(), QStringLiteral("IC"))));
        EXPECT_FALSE(curto.contains(QLatin1String("TRGM"))) << curto.toStdString();
        return;
    }
    if (conta(QStringLiteral("SELECT COUNT(*) FROM pg_extension WHERE extname = 'pg_trgm'")) == 0)
        GTEST_SKIP() << "o servidor de teste não tem pg_trgm";
    const QString p = plano(comLiterais(QStringLiteral("SELECT CLIENTE_NOME FROM CLIENTES WHERE ") +
                                            db().dialect().likeSemCaixa(QStringLiteral("CLIENTE_NOME"), QStringLiteral("?")) +
                                            QStringLiteral(" ORDER BY CLIENTE_NOME"),
                                        {QStringLiteral("'%ICO SUL 1%'")}));
    EXPECT_TRUE(p.contains(QLatin1String("ix_clientes_nome_trgm"))) << p.toStdString();
}

// Every typed text gives the rows of the plain LIKE search, in its order: the trigram table only
// narrows. It folds more letters than SQLite's LIKE (Â and â, K and the Kelvin sign), never fewer;
// LIKE's % and _ stay wildcards; quotes, FTS operators and column filters typed are plain text; a
// character is a code point (a ship emoji and a space are two).
TEST_P(BuscaPorNome, EveryTypedTextGivesTheRowsOfThePlainSearch)
{
    const struct {
        int id;
        const char* nome;
        const char* ativo;
    } clientes[] = {
        {11, "Atlântico Sul Comercial", nullptr}, {3, "ATLÂNTICO NORTE LTDA", nullptr}, {7, "atlantico leste", nullptr},
        {5, "Água Branca Transportes", nullptr}, {9, "ÁGUA VIVA", nullptr}, {2, "agua doce", nullptr},
        {20, "COMERCIAL \"ASPAS\" LTDA", nullptr}, {4, "Comercial 50% Off", nullptr}, {15, "COMERCIAL 50X OFF", nullptr},
        {8, "A_B_C LOGISTICA", nullptr}, {6, "AXBYC LOGISTICA", nullptr}, {14, "NAVEGAÇÃO 🚢 BRASIL", nullptr},
        {13, "Duplicado Comercial", nullptr}, {12, "Duplicado Comercial", nullptr}, {1, "Duplicado Comercial", nullptr},
        {16, "Inativo Comercial", "F"}, {17, "OR NEAR AND * ^CLIENTE_NOME: (x)", nullptr}, {18, "D'ÁVILA & FILHOS", nullptr},
        {19, "  espaços  duplos", nullptr}, {10, "STRAßE IMPORT", nullptr}, {21, "KELVIN \u212A LTDA", nullptr},
        {22, "C:\\ARQUIVOS LTDA", nullptr},
    };
    for (const auto& c : clientes)
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME, CLIENTE_ATIVO) VALUES (?, ?, ?, ?)"),
                {c.id, QStringLiteral("C%1").arg(c.id), QString::fromUtf8(c.nome), c.ativo ? QVariant(QString::fromLatin1(c.ativo)) : QVariant()});

    // The typed text and what the trigram table is asked (empty: the plain search alone).
    const struct {
        const char* digitado;
        const char* busca;
    } casos[] = {
        {"", ""}, {"a", ""}, {"ÁG", ""}, {"atl", "\"atl\""}, {"ATLÂNTICO", "\"ATL\" AND \"ÂNT\" AND \"ICO\""},
        {"atlântico", "\"atl\" AND \"ânt\" AND \"ico\""}, {"Atlantico", "\"Atl\" AND \"ant\" AND \"ico\""},
        {"água", "\"águ\" AND \"gua\""}, {"ÁGUA", "\"ÁGU\" AND \"GUA\""}, {"AGUA", "\"AGU\" AND \"GUA\""},
        {"comercial", "\"com\" AND \"erc\" AND \"ial\""}, {"\"ASPAS\"", "\"\"\"AS\" AND \"PAS\" AND \"AS\"\"\""}, {"\"", ""},
        {"50%", ""}, {"50% off", "\" of\" AND \"off\""}, {"%off", "\"off\""}, {"50_ off", "\" of\" AND \"off\""}, {"A_B", ""},
        {"a_b_c log", "\"c l\" AND \"log\""}, {"_B_", ""}, {"ab%cde_fgh", "\"cde\" AND \"fgh\""}, {"🚢 B", "\"🚢 B\""},
        {"🚢 ", ""}, {"ção 🚢", "\"ção\" AND \"o 🚢\""}, {"duplicado", "\"dup\" AND \"lic\" AND \"ado\""},
        {"or near", "\"or \" AND \"nea\" AND \"ear\""},
        {"* ^CLIENTE_NOME:", "\"* ^\" AND \"CLI\" AND \"ENT\" AND \"NTE\" AND \"NOM\" AND \"ME:\""}, {"(x)", "\"(x)\""},
        {"D'ÁV", "\"D'Á\" AND \"'ÁV\""}, {"  esp", "\"  e\" AND \"esp\""}, {"s  d", "\"s  \" AND \"  d\""},
        {"straß", "\"str\" AND \"raß\""}, {"STRASSE", "\"STR\" AND \"ASS\" AND \"SSE\""}, {"k ltda", "\"k l\" AND \"tda\""},
        {"\u212A LT", "\"\u212A L\" AND \" LT\""}, {"\\arq", "\"\\ar\" AND \"arq\""},
        {"nada disso", "\"nad\" AND \"a d\" AND \"iss\" AND \"sso\""}, {"%%%", ""}, {"___", ""}, {"aaaaaa", "\"aaa\""},
    };
    const bool trigramas = temTrigramas();
    EXPECT_EQ(trigramas, GetParam() == db::Engine::SQLite) << "a biblioteca SQLite do Qt não tem FTS5 com o tokenizador trigram";
    const QString condicao = QStringLiteral("CLIENTE_ATIVO is null");
    for (const auto& caso : casos) {
        const QString digitado = QString::fromUtf8(caso.digitado);
        EXPECT_EQ(dados::buscaDeTrigramas(digitado), QString::fromUtf8(caso.busca)) << caso.digitado;
        // The search as it was before any trigram table: LIKE alone, ties in the name index's order.
        QString sql = QStringLiteral("SELECT CLIENTE_NOME, CLIENTE_ID, CLIENTE_CODE FROM CLIENTES");
        QVariantList valores;
        if (!digitado.isEmpty()) {
            sql += QStringLiteral(" WHERE ") + db().dialect().likeSemCaixa(QStringLiteral("CLIENTE_NOME"), QStringLiteral("?")) +
                   QStringLiteral(" AND (%1)").arg(condicao);
            valores << QStringLiteral("%") + digitado + QStringLiteral("%");
        } else {
            sql += QStringLiteral(" WHERE ") + condicao;
        }
        QStringList esperado;
        QSqlQuery q = db().exec(sql + QStringLiteral(" ORDER BY CLIENTE_NOME"), valores);
        while (q.next())
            esperado << QStringLiteral("%1|%2|%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());

        EXPECT_EQ(lista(db(), digitado, QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE"), condicao), esperado) << caso.digitado;
        EXPECT_EQ(consulta(db(), digitado, condicao).sql.contains(QLatin1String("MATCH")), trigramas && *caso.busca) << caso.digitado;
    }
    // SQLite: ties in id order, and what the trigram table folds beyond LIKE (ASCII letters only)
    // filtered out.
    if (GetParam() == db::Engine::SQLite) {
        EXPECT_EQ(lista(db(), QStringLiteral("duplicado")),
                  QStringList({QStringLiteral("Duplicado Comercial|1|C1"), QStringLiteral("Duplicado Comercial|12|C12"),
                               QStringLiteral("Duplicado Comercial|13|C13")}));
        EXPECT_EQ(lista(db(), QStringLiteral("atlântico")), QStringList(QStringLiteral("Atlântico Sul Comercial|11|C11")));
    }
}

// Each register's trigram table follows its rows at once: a new name is found, a renamed one under
// its new name only, a row whose id changes under its new id, a deleted one no more.
TEST_P(BuscaPorNome, ANameIsFoundRightAfterItsInsertRenameAndDelete)
{
    const struct {
        const char* tabela;
        const char* prefixo;
    } cadastros[] = {{"CLIENTES", "CLIENTE"}, {"TRANSPORT", "TRANSP"}, {"NAVIOS", "NAV"}, {"PORTOS", "PORT"}};
    for (const auto& cad : cadastros) {
        const QString t = QString::fromLatin1(cad.tabela), p = QString::fromLatin1(cad.prefixo);
        const auto ids = [&](const char* digitado) {
            QStringList out;
            for (const QString& l : lista(db(), QString::fromUtf8(digitado), t, p))
                out << l.section(QLatin1Char('|'), 1, 1);
            return out;
        };
        const std::string onde = cad.tabela;
        executa(QStringLiteral("INSERT INTO %1 (%2_ID, %2_CODE, %2_NOME) VALUES (901, 'Z1', 'Zebra Marítima Alfa')").arg(t, p));
        executa(QStringLiteral("INSERT INTO %1 (%2_ID, %2_CODE, %2_NOME) VALUES (902, 'Z2', 'Outra Marítima')").arg(t, p));
        EXPECT_EQ(ids("marítima alf"), QStringList(QStringLiteral("901"))) << onde;
        executa(QStringLiteral("UPDATE %1 SET %2_NOME = 'Zebra Fluvial Beta' WHERE %2_ID = 901").arg(t, p));
        EXPECT_EQ(ids("marítima alf"), QStringList()) << onde;
        EXPECT_EQ(ids("FLUVIAL BET"), QStringList(QStringLiteral("901"))) << onde;
        executa(QStringLiteral("UPDATE %1 SET %2_CODE = 'Z9' WHERE %2_ID = 901").arg(t, p));
        EXPECT_EQ(ids("fluvial bet"), QStringList(QStringLiteral("901"))) << onde;
        executa(QStringLiteral("UPDATE %1 SET %2_ID = 903 WHERE %2_ID = 901").arg(t, p));
        EXPECT_EQ(ids("fluvial bet"), QStringList(QStringLiteral("903"))) << onde;
        executa(QStringLiteral("DELETE FROM %1 WHERE %2_ID = 903").arg(t, p));
        EXPECT_EQ(ids("fluvial bet"), QStringList()) << onde;
        EXPECT_EQ(ids("marítima"), QStringList(QStringLiteral("902"))) << onde;
        if (GetParam() == db::Engine::SQLite)
            confereTrigramas(db(), t + QLatin1Char('_') + p + QStringLiteral("_NOME_TRGM"));
    }
}

// Schema 0035 fills the trigram tables from the rows a database already has; where the SQLite library
// has no trigram tokenizer it is recorded without them, and the list keeps reading the register.
TEST_P(BuscaPorNome, AnUpgradeIndexesTheNamesItFindsOrLeavesTheListAsItWas)
{
    if (GetParam() != db::Engine::SQLite)
        GTEST_SKIP() << "o esquema 0035 só muda o SQLite";
    const auto ms = db::migracoesEmbutidas();
    qsizetype antes = 0;
    while (antes < ms.size() && ms[antes].versao < 35)
        ++antes;
    ASSERT_LT(antes, ms.size());
    ASSERT_EQ(ms[antes].versao, 35);
    for (const bool trigramas : {true, false}) {
        auto velho = BancoDeTeste::cria(GetParam(), false);
        ASSERT_TRUE(velho);
        db::Connection& c = velho->conexao();
        db::aplicaMigracoes(c, ms.mid(0, antes));
        c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (4, 'A', 'Porto Seco Alfa'), "
                              "(2, 'B', 'PORTO SECO BETA'), (3, 'C', 'Armazém Gama')"));
        // The migration as a library without the tokenizer reads it (its section already left out).
        QList<db::Migration> resto = ms.mid(antes);
        if (!trigramas)
            resto[0].sql = c.dialect().traduzMigracao(resto[0].sql, false);
        db::aplicaMigracoes(c, ms.mid(0, antes) + resto);
        EXPECT_EQ(db::versaoDoBanco(c), db::ultimaVersao(ms));
        EXPECT_EQ(c.temTabela(QStringLiteral("CLIENTES_CLIENTE_NOME_TRGM")), trigramas);
        c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (1, 'D', 'porto seco delta')"));
        c.exec(QStringLiteral("DELETE FROM CLIENTES WHERE CLIENTE_ID = 2"));
        EXPECT_EQ(lista(c, QStringLiteral("PORTO SECO")),
                  QStringList({QStringLiteral("Porto Seco Alfa|4|A"), QStringLiteral("porto seco delta|1|D")}))
            << trigramas;
        EXPECT_EQ(consulta(c, QStringLiteral("PORTO SECO")).sql.contains(QLatin1String("MATCH")), trigramas);
        if (trigramas)
            confereTrigramas(c, QStringLiteral("CLIENTES_CLIENTE_NOME_TRGM"));
    }
}

QV_NOS_DOIS_BANCOS(BuscaPorNome);

}  // namespace
