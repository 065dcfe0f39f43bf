#include "platform/db/Migrations.h"
#include "support/BancoDeTeste.h"
#include "support/Queda.h"

#include <QSqlRecord>

#include <ctime>

using namespace qv;
using namespace qv::test;

namespace {

class Conexao : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        db().execRaw(db().dialect().traduzMigracao(QStringLiteral(
            "CREATE TABLE QV_T (T_ID @ID@, T_NOME VARCHAR(40) NOT NULL UNIQUE, T_DATA TIMESTAMP, "
            "T_DIA DATE, T_VALOR NUMERIC(12,2), T_CRIADO TIMESTAMP DEFAULT @AGORA@)")));
    }
};

TEST_P(Conexao, SaveThatFailsHalfWayLeavesNothingWritten)
{
    EXPECT_THROW(db().transaction([&] {
        executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("A")});
        executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("B")});
        executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("A")});  // duplicate
    }), db::DbError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T")), 0);

    // A C++ exception thrown by the save's own checks rolls back just the same.
    EXPECT_THROW(db().transaction([&] {
        executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("C")});
        throw std::runtime_error("falhou");
    }), std::runtime_error);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T")), 0);
    EXPECT_EQ(db::Connection::transacoesAbertas(), 0);

    // The connection is still usable after the rollbacks.
    db().transaction([&] { executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("D")}); });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T")), 1);
}

// Statements run together: each one's values where its own markers are, the last one's rows
// answered, and a failure of any of them (an earlier one included) refuses the whole save.
TEST_P(Conexao, StatementsRunTogetherWriteAllAnswerTheLastAndFailAsOne)
{
    db().execRaw(QStringLiteral("CREATE TABLE QV_J (J_ID INTEGER PRIMARY KEY, J_V VARCHAR(10))"));
    executa(QStringLiteral("INSERT INTO QV_J (J_ID, J_V) VALUES (1, 'X'), (2, 'Y'), (3, 'Z')"));
    executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES ('ANTIGO')"));
    QStringList removidos;
    db().transaction([&] {
        db::Leitor l = db().leJuntos({{QStringLiteral("INSERT INTO QV_T (T_NOME, T_VALOR) VALUES (?, ?)"), {QStringLiteral("NOVO ?"), 12.5}},
                                      {QStringLiteral("UPDATE QV_T SET T_VALOR = ? WHERE T_NOME = ?"), {7, QStringLiteral("ANTIGO")}},
                                      {QStringLiteral("DELETE FROM QV_J WHERE J_ID >= ? RETURNING J_V"), {2}}});
        while (l.proxima())
            removidos << l.texto(QStringLiteral("J_V"));
    });
    removidos.sort();
    EXPECT_EQ(removidos, (QStringList{QStringLiteral("Y"), QStringLiteral("Z")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T WHERE T_NOME = 'NOVO ?' AND T_VALOR = 12.5")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T WHERE T_NOME = 'ANTIGO' AND T_VALOR = 7")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_J")), 1);

    // The first statement breaks the unique name: nothing of the save stays, whichever statement failed.
    EXPECT_THROW(db().transaction([&] {
        db().leJuntos({{QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("ANTIGO")}},
                       {QStringLiteral("DELETE FROM QV_J RETURNING J_V"), {}}});
    }),
                 db::DbError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_J")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T")), 2);
}

TEST_P(Conexao, InnerStepFailureRollsBackTheWholeSave)
{
    db().begin();
    executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("A")});
    EXPECT_THROW(db().transaction([&] { throw std::runtime_error("passo interno"); }), std::runtime_error);
    // The outer save cannot commit what is left: it must end in a rollback.
    EXPECT_THROW(db().commit(), db::DbError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T")), 0);
}

TEST_P(Conexao, APartThatFailsUndoesOnlyItsOwnWritesAndTheSaveGoesOn)
{
    const auto nomes = [&] {
        QStringList r;
        db::Leitor l = db().le(QStringLiteral("SELECT T_NOME FROM QV_T ORDER BY T_NOME"));
        while (l.proxima())
            r << l.texto(QStringLiteral("T_NOME"));
        return r;
    };
    db().transaction([&] {
        executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("A")});
        // A database refusal after a write of the part's own, inside a transaction of its own.
        EXPECT_THROW(db().parteDaTransacao([&] {
            db().transaction([&] {
                executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("B")});
                executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("A")});   // duplicate
            });
        }), db::DbError);
        // A failure of the program's own, and a part that succeeds.
        EXPECT_THROW(db().parteDaTransacao([&] {
            executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("C")});
            throw std::runtime_error("falhou");
        }), std::runtime_error);
        EXPECT_EQ(db().parteDaTransacao([&] {
            executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("D")});
            return 7;
        }), 7);
        EXPECT_TRUE(db().inTransaction());
        executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("E")});
    });
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(nomes(), (QStringList{QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("E")}));

    // A part cannot save a transaction an earlier step already doomed; outside a transaction a part is
    // a transaction of its own.
    db().begin();
    EXPECT_THROW(db().transaction([&] { throw std::runtime_error("passo interno"); }), std::runtime_error);
    EXPECT_THROW(db().parteDaTransacao([&] { throw std::runtime_error("parte"); }), std::runtime_error);
    EXPECT_THROW(db().commit(), db::DbError);
    EXPECT_THROW(db().parteDaTransacao([&] {
        executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {QStringLiteral("F")});
        throw std::runtime_error("sozinha");
    }), std::runtime_error);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(nomes(), (QStringList{QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("E")}));
}

TEST_P(Conexao, ValuesAreBoundNeverSpliced)
{
    const QString nome = QStringLiteral("O'BRIEN'); DROP TABLE QV_T; --");
    executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)"), {nome});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT T_NOME FROM QV_T WHERE T_NOME = ?"), {nome}).toString(), nome);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T")), 1);
}

TEST_P(Conexao, TextsWithQuotesBackslashesAndMarksRoundTrip)
{
    const QStringList valores{QStringLiteral("C:\\dados\\'x'"), QStringLiteral("? e ?"), QStringLiteral("$1"),
                              QStringLiteral("ação\\"), QString()};
    for (const QString& v : valores)
        executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (COALESCE(?, '?vazio'))"), {v});
    for (const QString& v : valores) {
        const QString esperado = v.isNull() ? QStringLiteral("?vazio") : v;
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T WHERE T_NOME = ? AND '?' = '?'"), {esperado}), 1)
            << v.toStdString();
    }
}

// A statement text is prepared once per connection and run by name afterwards: what it reads must
// stay right across rollbacks, schema changes and many distinct texts.
TEST_P(Conexao, RepeatedStatementsStayRightAcrossRollbacksAndSchemaChanges)
{
    const QString insere = QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES (?)");
    const QString todos = QStringLiteral("SELECT * FROM QV_T WHERE T_NOME = ?");
    // First prepared inside a save that is undone.
    EXPECT_THROW(db().transaction([&] {
        executa(insere, {QStringLiteral("A")});
        throw std::runtime_error("desfeita");
    }), std::runtime_error);
    // A failed statement inside a save: the next save still runs the same texts.
    EXPECT_THROW(db().transaction([&] {
        executa(insere, {QStringLiteral("B")});
        executa(insere, {QStringLiteral("B")});
    }), db::DbError);
    for (int i = 0; i < 12; ++i)
        db().transaction([&] { executa(insere, {QStringLiteral("N%1").arg(i)}); });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T")), 12);
    EXPECT_EQ(db().exec(todos, {QStringLiteral("N3")}).record().count(), 6);

    // The table gains a column here and on another workstation: the same text reads the new shape.
    db().execRaw(QStringLiteral("ALTER TABLE QV_T ADD COLUMN T_EXTRA INTEGER"));
    EXPECT_EQ(db().exec(todos, {QStringLiteral("N3")}).record().count(), 7);
    // (Qt's SQLite driver cannot take a column count changed by another connection under a
    // statement it has just prepared: that case is the server's.)
    if (GetParam() == db::Engine::PostgreSQL) {
        auto outra = banco().outraConexao();
        outra->execRaw(QStringLiteral("ALTER TABLE QV_T ADD COLUMN T_MAIS INTEGER"));
    } else {
        db().execRaw(QStringLiteral("ALTER TABLE QV_T ADD COLUMN T_MAIS INTEGER"));
    }
    QSqlQuery q = db().exec(todos, {QStringLiteral("N4")});
    EXPECT_EQ(q.record().count(), 8);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(QStringLiteral("T_NOME")).toString().trimmed(), QStringLiteral("N4"));

    // Many distinct texts (reports build theirs from the filters) keep a bounded number prepared.
    const int textos = db::Connection::maxSentencasPreparadas + 40;
    for (int i = 0; i < textos; ++i)
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T WHERE T_ID > %1 AND T_NOME = ?").arg(-i),
                        {QStringLiteral("N5")}),
                  1);
    if (GetParam() == db::Engine::PostgreSQL)
        EXPECT_LE(conta(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")),
                  db::Connection::maxSentencasPreparadas + 1);
    // The first texts, released long ago, still run.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T WHERE T_ID > 0 AND T_NOME = ?"), {QStringLiteral("N6")}), 1);
}

// Statements the connection keeps prepared between runs (SQLite) must never be shared by two readers,
// hold the database's lock once their reader is gone, or read a table's old shape.
TEST_P(Conexao, KeptStatementsServeOneReaderAtATimeReleaseTheirLockAndFollowTheSchema)
{
    // PostgreSQL keeps its statements on the server, and its driver reads one result at a time.
    if (GetParam() != db::Engine::SQLite)
        GTEST_SKIP() << "as sentenças do PostgreSQL ficam preparadas no servidor";
    for (int i = 0; i < 4; ++i)
        executa(QStringLiteral("INSERT INTO QV_T (T_NOME, T_VALOR) VALUES (?, ?)"), {QStringLiteral("N%1").arg(i), i});
    const QString porValor = QStringLiteral("SELECT T_NOME FROM QV_T WHERE T_VALOR >= ? ORDER BY T_VALOR");
    const auto nomes = [&](int desde) {
        QStringList r;
        db::Leitor l = db().le(porValor, {desde});
        while (l.proxima())
            r << l.texto(QStringLiteral("T_NOME")).trimmed();
        return r;
    };
    // The same text read inside its own reading, again and again: each reader keeps its own rows.
    for (int vez = 0; vez < 3; ++vez) {
        QStringList externos, internos;
        db::Leitor l = db().le(porValor, {1});
        while (l.proxima()) {
            externos << l.texto(QStringLiteral("T_NOME")).trimmed();
            internos << nomes(3);
            EXPECT_EQ(db().scalar(porValor, {2}).toString().trimmed(), QStringLiteral("N2"));
        }
        EXPECT_EQ(externos, (QStringList{QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3")}));
        EXPECT_EQ(internos, (QStringList{QStringLiteral("N3"), QStringLiteral("N3"), QStringLiteral("N3")}));
    }

    // A reader dropped after its first row leaves nothing held: another workstation writes at once.
    {
        db::Leitor l = db().le(porValor, {0});
        ASSERT_TRUE(l.proxima());
    }
    db::ConnectionSettings s = banco().parametros();
    s.esperaBloqueioMs = 0;
    auto outra = db::Connection::open(s);
    outra->transaction([&] { outra->exec(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES ('OUTRA')")); });
    EXPECT_EQ(nomes(0).size(), 4);

    // A text that selects every column follows the table's columns: never kept, it is prepared anew
    // after a change this connection makes through a plain statement.
    const QString tudo = QStringLiteral("SELECT * FROM QV_T WHERE T_NOME = ?");
    const auto colunas = [&] {
        db::Leitor l = db().le(tudo, {QStringLiteral("N1")});
        EXPECT_TRUE(l.proxima());
        return l.linha().size();
    };
    EXPECT_EQ(colunas(), 6);
    executa(QStringLiteral("ALTER TABLE QV_T ADD COLUMN T_OUTRA INTEGER"));
    EXPECT_EQ(colunas(), 7);
    // Another workstation widens the table: a kept text of named columns reads as before.
    outra->execRaw(QStringLiteral("ALTER TABLE QV_T ADD COLUMN T_MAIS INTEGER"));
    EXPECT_EQ(nomes(2), (QStringList{QStringLiteral("N2"), QStringLiteral("N3")}));
    // This connection rebuilds the table with other columns: the kept text reads the new table.
    db().execRaw(QStringLiteral("DROP TABLE QV_T"));
    db().execRaw(QStringLiteral("CREATE TABLE QV_T (T_VALOR INTEGER, T_NOME VARCHAR(10))"));
    executa(QStringLiteral("INSERT INTO QV_T (T_VALOR, T_NOME) VALUES (5, 'NOVA')"));
    EXPECT_EQ(nomes(2), QStringList{QStringLiteral("NOVA")});
}

TEST_P(Conexao, DatesGoInAndComeOutInOneFormOnEveryEngine)
{
    const QDateTime quando(QDate(2026, 12, 16), QTime(20, 5, 7));
    executa(QStringLiteral("INSERT INTO QV_T (T_NOME, T_DATA, T_DIA, T_VALOR) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("A"), quando, QDate(2026, 12, 16), 12.5});
    executa(QStringLiteral("INSERT INTO QV_T (T_NOME, T_DATA) VALUES (?, ?)"),
            {QStringLiteral("B"), QDateTime(QDate(2026, 12, 17), QTime(0, 0, 1))});

    auto q = db().exec(QStringLiteral("SELECT T_DATA, T_DIA, T_VALOR FROM QV_T WHERE T_NOME = 'A'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(db::Connection::dataHora(q.value(0)), quando);
    EXPECT_EQ(db::Connection::data(q.value(1)), QDate(2026, 12, 16));
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 12.5);

    // Bound date-times and dates compare with stored ones and sort in time order.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T WHERE T_DATA >= ? AND T_DATA < ?"),
                    {QDateTime(QDate(2026, 12, 16), QTime(20, 5, 7)), QDate(2026, 12, 17)}), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT T_NOME FROM QV_T ORDER BY T_DATA DESC")).toString(), QStringLiteral("B"));

    // Rows stamped by the server's clock compare with values bound by the program.
    const QDateTime agora = db().agoraServidor();
    ASSERT_TRUE(agora.isValid());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T WHERE T_CRIADO >= ? AND T_CRIADO <= ?"),
                    {agora.addSecs(-120), agora.addSecs(120)}), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_T WHERE T_CRIADO <= ") + db().dialect().agora()), 2);
}

TEST_P(Conexao, DialectDateArithmetic)
{
    executa(QStringLiteral("INSERT INTO QV_T (T_NOME, T_DATA) VALUES (?, ?)"),
            {QStringLiteral("A"), QDateTime(QDate(2026, 2, 27), QTime(22, 30, 0))});
    const auto& d = db().dialect();
    auto q = db().exec(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7 FROM QV_T")
                           .arg(d.somaDias(QStringLiteral("T_DATA"), QStringLiteral("?")),
                                d.diferencaDias(QStringLiteral("T_DATA"), QStringLiteral("?")),
                                d.ano(QStringLiteral("T_DATA")), d.mes(QStringLiteral("T_DATA")),
                                d.dia(QStringLiteral("T_DATA")),
                                d.somaMinutos(QStringLiteral("T_DATA"), QStringLiteral("?")),
                                d.diferencaMinutos(QStringLiteral("T_DATA"), QStringLiteral("?"))),
                       {2, QDateTime(QDate(2026, 2, 26), QTime(22, 30, 0)), 90,
                        QDateTime(QDate(2026, 2, 27), QTime(21, 0, 0))});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(db::Connection::dataHora(q.value(0)), QDateTime(QDate(2026, 3, 1), QTime(22, 30, 0)));
    EXPECT_NEAR(q.value(1).toDouble(), 1.0, 1e-6);
    EXPECT_EQ(q.value(2).toInt(), 2026);
    EXPECT_EQ(q.value(3).toInt(), 2);
    EXPECT_EQ(q.value(4).toInt(), 27);
    EXPECT_EQ(db::Connection::dataHora(q.value(5)), QDateTime(QDate(2026, 2, 28), QTime(0, 0, 0)));
    EXPECT_NEAR(q.value(6).toDouble(), 90.0, 1e-6);
}

// The waiting time read from the moment's one-row table gives the text of the plain expression for
// every stored value: same day, midnights crossed, a moment before the value, a null, seconds dropped.
TEST_P(Conexao, WaitingTimesFromTheMomentsTableMatchThePlainExpression)
{
    struct Caso {
        const char* nome;
        QDateTime desde;
        const char* texto;   // nullptr: null
    };
    const QDateTime agora(QDate(2026, 12, 28), QTime(9, 40, 30));
    const QList<Caso> casos{
        {"mesmo dia", QDateTime(QDate(2026, 12, 28), QTime(9, 0, 0)), "00:40"},
        {"segundos", QDateTime(QDate(2026, 12, 28), QTime(9, 39, 31)), "00:00"},
        {"meia-noite", QDateTime(QDate(2026, 12, 27), QTime(23, 0, 0)), "1D 10:40"},
        {"dez dias", QDateTime(QDate(2026, 12, 18), QTime(9, 40, 30)), "10D 00:00"},
        {"anos", QDateTime(QDate(2016, 2, 29), QTime(12, 5, 0)), "3955D 21:35"},
        {"depois", QDateTime(QDate(2026, 12, 29), QTime(10, 0, 0)), "-1D 23:40"},
        {"depois no dia", QDateTime(QDate(2026, 12, 28), QTime(10, 0, 0)), "23:40"},
        {"antes de 1970", QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59)), "20816D 09:40"},
        {"nulo", QDateTime(), nullptr},
    };
    for (const Caso& c : casos)
        executa(QStringLiteral("INSERT INTO QV_T (T_NOME, T_DATA) VALUES (?, ?)"),
                {QString::fromUtf8(c.nome), c.desde.isValid() ? QVariant(c.desde) : QVariant()});
    const auto& d = db().dialect();
    for (const bool doServidor : {false, true}) {
        SCOPED_TRACE(doServidor ? "agora do servidor" : "momento dado");
        const QString momento = doServidor ? d.agora() : QStringLiteral("?");
        QVariantList valores;
        if (!doServidor)
            valores << agora;
        auto q = db().exec(QStringLiteral("SELECT T_NOME, ") + d.tempoDecorridoAte(QStringLiteral("T_DATA"), QStringLiteral("R")) +
                               QStringLiteral(" AS QV_NOVO, ") + d.tempoDecorrido(QStringLiteral("T_DATA"), QStringLiteral("R.QV_AGORA")) +
                               QStringLiteral(" AS QV_PLANO FROM QV_T CROSS JOIN ") + d.tabelaDoMomento(momento) +
                               QStringLiteral(" R ORDER BY T_ID"),
                           valores);
        int n = 0;
        while (q.next()) {
            const Caso& c = casos.at(n++);
            SCOPED_TRACE(c.nome);
            EXPECT_EQ(q.value(1).isNull(), q.value(2).isNull());
            EXPECT_EQ(q.value(1).toString(), q.value(2).toString());
            if (!doServidor) {
                EXPECT_EQ(q.value(1).isNull(), c.texto == nullptr);
                if (c.texto)
                    EXPECT_EQ(q.value(1).toString(), QString::fromLatin1(c.texto));
            }
        }
        EXPECT_EQ(n, casos.size());
    }
}

TEST_P(Conexao, TwoWorkstationsGetDistinctIds)
{
    auto outra = banco().outraConexao();
    db().transaction([&] { executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES ('A')")); });
    outra->transaction([&] { outra->exec(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES ('B')")); });
    db().transaction([&] { executa(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES ('C')")); });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT T_ID) FROM QV_T")), 3);
    if (GetParam() == db::Engine::PostgreSQL) {
        // On a shared server both saves may be open at once.
        db().begin();
        outra->begin();
        const int a = db().scalar(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES ('D') RETURNING T_ID")).toInt();
        const int b = outra->scalar(QStringLiteral("INSERT INTO QV_T (T_NOME) VALUES ('E') RETURNING T_ID")).toInt();
        outra->commit();
        db().commit();
        EXPECT_NE(a, b);
    }
}

TEST_P(Conexao, ErrorsCarryNumberAndDescription)
{
    try {
        executa(QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE"));
        FAIL() << "deveria falhar";
    } catch (const db::DbError& e) {
        EXPECT_NE(e.numero(), 0);
        EXPECT_FALSE(e.descricao().isEmpty());
        EXPECT_TRUE(e.sql().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")));
    }
}

TEST_P(Conexao, RefusalsCarryTheEnginesCodeAndTheirKind)
{
    db().execRaw(QStringLiteral("CREATE TABLE QV_PAI (P_ID INTEGER PRIMARY KEY, P_COD VARCHAR(5) NOT NULL UNIQUE)"));
    db().execRaw(QStringLiteral("CREATE TABLE QV_FILHO (F_ID INTEGER PRIMARY KEY, P_ID INTEGER REFERENCES QV_PAI (P_ID))"));
    executa(QStringLiteral("INSERT INTO QV_PAI (P_ID, P_COD) VALUES (1, 'A')"));
    executa(QStringLiteral("INSERT INTO QV_FILHO (F_ID, P_ID) VALUES (1, 1)"));
    const struct {
        const char* sql;
        db::TipoErro tipo;
    } casos[] = {
        {"INSERT INTO QV_PAI (P_ID, P_COD) VALUES (2, 'A')", db::TipoErro::Unicidade},
        {"INSERT INTO QV_PAI (P_ID, P_COD) VALUES (1, 'B')", db::TipoErro::Unicidade},
        {"DELETE FROM QV_PAI WHERE P_ID = 1", db::TipoErro::ChaveEstrangeira},
        {"INSERT INTO QV_FILHO (F_ID, P_ID) VALUES (2, 99)", db::TipoErro::ChaveEstrangeira},
        {"INSERT INTO QV_PAI (P_ID, P_COD) VALUES (3, NULL)", db::TipoErro::NaoNulo},
        {"SELECT * FROM TABELA_QUE_NAO_EXISTE", db::TipoErro::Outro},
    };
    for (const auto& caso : casos) {
        try {
            executa(QString::fromLatin1(caso.sql));
            ADD_FAILURE() << "deveria falhar: " << caso.sql;
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.tipo(), caso.tipo) << caso.sql << " -> " << e.estado().toStdString();
            if (caso.tipo != db::TipoErro::Outro)
                EXPECT_FALSE(e.estado().isEmpty()) << caso.sql;
        }
    }
}

// Two workstations: one holds a row in an open transaction; the other's write waits only as long as the
// connection's lock wait, then fails with a lock refusal instead of hanging.
TEST_P(Conexao, AWriteWaitsForAHeldRowOnlyUntilTheLockWaitEnds)
{
    db().execRaw(QStringLiteral("CREATE TABLE QV_TRAVA (T_ID INTEGER PRIMARY KEY, T_V INTEGER)"));
    executa(QStringLiteral("INSERT INTO QV_TRAVA (T_ID, T_V) VALUES (1, 0)"));
    db::ConnectionSettings s = banco().parametros();
    s.esperaBloqueioMs = 300;
    auto outra = db::Connection::open(s);
    db().begin();
    db().exec(QStringLiteral("UPDATE QV_TRAVA SET T_V = 1 WHERE T_ID = 1"));
    try {
        outra->transaction([&] { outra->exec(QStringLiteral("UPDATE QV_TRAVA SET T_V = 2 WHERE T_ID = 1")); });
        ADD_FAILURE() << "deveria esperar e desistir";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.tipo(), db::TipoErro::Bloqueio) << e.estado().toStdString() << " " << e.descricao().toStdString();
    }
    db().commit();
    EXPECT_EQ(conta(QStringLiteral("SELECT T_V FROM QV_TRAVA WHERE T_ID = 1")), 1);
}

// The server ends the session (a restart, a dropped network; here another workstation ends it). The
// same connection carries on: the next statement opens a new session set up as the first, and a text
// prepared before runs again, inside a transaction too (where a statement the new session does not
// know could not be prepared again). A session ended in the middle of a transaction fails that
// transaction as a lost connection, writes nothing, and leaves no transaction open.
TEST_P(Conexao, ASessionTheServerEndedIsOpenedAgainWithItsSettings)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "um arquivo SQLite não tem sessão que o servidor encerre";
    db().execRaw(QStringLiteral("CREATE SCHEMA QV_ESQ"));
    db::ConnectionSettings s = banco().parametros();
    s.esquema = QStringLiteral("qv_esq");
    s.esperaBloqueioMs = 1234;
    auto c = db::Connection::open(s);
    c->execRaw(QStringLiteral("CREATE TABLE QV_E (E_ID INTEGER PRIMARY KEY, E_NOME VARCHAR(10) NOT NULL)"));
    const QString insere = QStringLiteral("INSERT INTO QV_E (E_ID, E_NOME) VALUES (?, ?)");
    const QString quantos = QStringLiteral("SELECT COUNT(*) FROM QV_E WHERE E_NOME = ?");
    const auto sessao = [&] {
        return QStringList{c->scalar(QStringLiteral("SELECT current_setting('lock_timeout')")).toString(),
                           c->scalar(QStringLiteral("SELECT current_schema()")).toString(),
                           c->scalar(QStringLiteral("SELECT current_setting('client_encoding')")).toString()};
    };
    const auto pid = [&] { return c->scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong(); };
    c->exec(insere, {1, QStringLiteral("A")});
    EXPECT_EQ(c->scalar(quantos, {QStringLiteral("A")}).toInt(), 1);
    const QStringList ajustes{QStringLiteral("1234ms"), QStringLiteral("qv_esq"), QStringLiteral("UTF8")};
    EXPECT_EQ(sessao(), ajustes);
    const qint64 primeira = pid();

    encerraSessao(*c, db());
    EXPECT_EQ(c->scalar(quantos, {QStringLiteral("A")}).toInt(), 1);
    EXPECT_NE(pid(), primeira);
    EXPECT_EQ(sessao(), ajustes);
    c->transaction([&] { c->exec(insere, {2, QStringLiteral("A")}); });
    EXPECT_EQ(c->scalar(quantos, {QStringLiteral("A")}).toInt(), 2);

    try {
        c->transaction([&] {
            c->exec(insere, {3, QStringLiteral("B")});
            encerraSessao(*c, db());
            c->exec(insere, {4, QStringLiteral("B")});
        });
        ADD_FAILURE() << "a transação deveria falhar";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.tipo(), db::TipoErro::Conexao) << e.estado().toStdString() << " " << e.descricao().toStdString();
    }
    EXPECT_FALSE(c->inTransaction());
    EXPECT_EQ(db::Connection::transacoesAbertas(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM QV_ESQ.QV_E WHERE E_NOME = 'B'")), 0);
    c->transaction([&] { c->exec(insere, {3, QStringLiteral("B")}); });
    EXPECT_EQ(c->scalar(quantos, {QStringLiteral("B")}).toInt(), 1);
    EXPECT_EQ(sessao(), ajustes);
}

TEST_P(Conexao, RowsAreReadByColumnNameAndAnUnknownNameIsAFault)
{
    db::Leitor l = db().le(QStringLiteral("SELECT 7 AS QV_N, 'x' AS QV_T, NULL AS QV_Z, '2026-12-16 20:05:07' AS QV_D"));
    ASSERT_TRUE(l.proxima());
    EXPECT_EQ(l.inteiro(QStringLiteral("qv_n")), 7);
    EXPECT_EQ(l.texto(QStringLiteral("QV_T")), QStringLiteral("x"));
    EXPECT_FALSE(l.id(QStringLiteral("QV_Z")).has_value());
    EXPECT_EQ(l.dataHora(QStringLiteral("QV_D")), QDateTime(QDate(2026, 12, 16), QTime(20, 5, 7)));
    EXPECT_THROW(l.valor(QStringLiteral("QV_NAO_HA")), db::DbError);
    EXPECT_FALSE(l.proxima());
}

QV_NOS_DOIS_BANCOS(Conexao);

// Migrations on an empty database.
class Migracoes : public TesteBanco {
protected:
    Migracoes() { comEsquema = false; }
    static QList<db::Migration> lista(std::initializer_list<std::pair<int, const char*>> itens)
    {
        QList<db::Migration> ms;
        for (const auto& [v, sql] : itens)
            ms.append({v, QStringLiteral("%1_teste.sql").arg(v, 4, 10, QLatin1Char('0')), QString::fromUtf8(sql)});
        return ms;
    }
};

TEST_P(Migracoes, AppliesInOrderOnceAndRecordsTheVersion)
{
    const auto ms = lista({{1, "CREATE TABLE QV_A (A_ID @ID@, A_NOME VARCHAR(10));\n"
                               "INSERT INTO QV_A (A_ID, A_NOME) VALUES (5, 'x;y');  -- a ; inside a text\n"},
                           {2, "ALTER TABLE QV_A ADD COLUMN A_MAIS INTEGER;"}});
    EXPECT_EQ(db::versaoDoBanco(db()), 0);
    EXPECT_EQ(db::aplicaMigracoes(db(), ms), 2);
    EXPECT_EQ(db::versaoDoBanco(db()), 2);
    EXPECT_EQ(db::aplicaMigracoes(db(), ms), 0);
    // Rows seeded with explicit keys do not make the next identity collide.
    executa(QStringLiteral("INSERT INTO QV_A (A_NOME) VALUES ('novo')"));
    EXPECT_EQ(conta(QStringLiteral("SELECT A_ID FROM QV_A WHERE A_NOME = 'novo'")), 6);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A_NOME FROM QV_A WHERE A_ID = 5")).toString(), QStringLiteral("x;y"));
}

TEST_P(Migracoes, FailingMigrationLeavesTheDatabaseAtThePreviousVersion)
{
    const auto ms = lista({{1, "CREATE TABLE QV_A (A_ID INTEGER PRIMARY KEY);"},
                           {2, "CREATE TABLE QV_B (B_ID INTEGER PRIMARY KEY);\nCREATE TABLE QV_A (X INTEGER);"}});
    EXPECT_THROW(db::aplicaMigracoes(db(), ms), db::DbError);
    EXPECT_EQ(db::versaoDoBanco(db()), 1);
    EXPECT_THROW(executa(QStringLiteral("SELECT COUNT(*) FROM QV_B")), db::DbError);
}

TEST_P(Migracoes, AMigrationNumberedBelowTheDatabasesVersionIsRefusedBeforeAnythingIsApplied)
{
    EXPECT_EQ(db::aplicaMigracoes(db(), lista({{1, "CREATE TABLE QV_A (A_ID INTEGER PRIMARY KEY);"},
                                                {3, "CREATE TABLE QV_C (C_ID INTEGER PRIMARY KEY);"}})), 2);
    const auto todas = lista({{1, "CREATE TABLE QV_A (A_ID INTEGER PRIMARY KEY);"},
                              {2, "CREATE TABLE QV_B (B_ID INTEGER PRIMARY KEY);"},
                              {3, "CREATE TABLE QV_C (C_ID INTEGER PRIMARY KEY);"},
                              {4, "CREATE TABLE QV_D (D_ID INTEGER PRIMARY KEY);"}});
    try {
        db::aplicaMigracoes(db(), todas);
        FAIL() << "deveria recusar a migração 0002";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("0002_teste.sql"))) << e.descricao().toStdString();
    }
    EXPECT_EQ(db::versaoDoBanco(db()), 3);
    EXPECT_THROW(executa(QStringLiteral("SELECT COUNT(*) FROM QV_B")), db::DbError);
    EXPECT_THROW(executa(QStringLiteral("SELECT COUNT(*) FROM QV_D")), db::DbError);
}

TEST_P(Migracoes, EachEngineRunsOnlyItsOwnSectionsOfAMigration)
{
    const auto ms = lista({{1, "CREATE TABLE QV_A (A_ID INTEGER PRIMARY KEY, A_DOBRO INTEGER);\n"
                               "-- @postgresql\n"
                               "CREATE FUNCTION FN_QV_A() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                               "BEGIN NEW.A_DOBRO := NEW.A_ID * 2; RETURN NEW; END $$;\n"
                               "CREATE TRIGGER TG_QV_A BEFORE INSERT ON QV_A FOR EACH ROW EXECUTE PROCEDURE FN_QV_A();\n"
                               "-- @sqlite\n"
                               "CREATE TRIGGER TG_QV_A AFTER INSERT ON QV_A BEGIN\n"
                               "  UPDATE QV_A SET A_DOBRO = NEW.A_ID * 2 WHERE A_ID = NEW.A_ID;\n"
                               "END;\n"
                               "-- @todos\n"
                               "INSERT INTO QV_A (A_ID) VALUES (21);\n"}});
    EXPECT_EQ(db::aplicaMigracoes(db(), ms), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT A_DOBRO FROM QV_A WHERE A_ID = 21")), 42);
}

QV_NOS_DOIS_BANCOS(Migracoes);

// The text forms the engines store are read field by field; any other text, and a local time the clock
// skipped, go through the general parser as before.
TEST(DatasLidas, StoredTextFormsAndTheRestReadAsBefore)
{
    const QDate dia(2026, 12, 16);
    const struct {
        const char* texto;
        QDateTime esperado;
    } casos[] = {
        {"2026-12-16", QDateTime(dia, QTime(0, 0))},
        {"2026-12-16 20:05", QDateTime(dia, QTime(20, 5))},
        {"2026-12-16 20:05:07", QDateTime(dia, QTime(20, 5, 7))},
        {"2026-12-16T20:05:07", QDateTime(dia, QTime(20, 5, 7))},
        {" 2026-12-16 20:05:07.250 ", QDateTime(dia, QTime(20, 5, 7, 250))},
        {"2026-02-29", {}},
        {"2026-13-01 10:00", {}},
        {"2026-12-16 20:65:00", {}},
        {"2026-12-16 20-05-07", {}},
        {"16/12/2026", {}},
        {"2026-1a-16", {}},
        {"", {}},
    };
    for (const auto& k : casos) {
        const QVariant v = QString::fromLatin1(k.texto);
        EXPECT_EQ(db::Connection::dataHora(v), k.esperado) << k.texto;
        EXPECT_EQ(db::Connection::data(v), k.esperado.date()) << k.texto;
    }
    // A value the driver gives as a date-time in local time comes back as it is; one in UTC is read as
    // the local time it shows.
    const QDateTime local(dia, QTime(8, 30));
    EXPECT_EQ(db::Connection::dataHora(local), local);
    EXPECT_EQ(db::Connection::dataHora(QDateTime(dia, QTime(8, 30), Qt::UTC)), local);

    // Where the clock moved forward over midnight (Brazil, 4 November 2018), the skipped times are
    // answered by the general parser, as they always were.
    const QByteArray zona = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    for (const char* texto : {"2018-11-04", "2018-11-04 00:30:00", "2018-11-04 01:30:00", "2018-11-03 23:59:59"}) {
        const QString t = QString::fromLatin1(texto);
        QDateTime geral;
        for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"})
            if (!geral.isValid())
                geral = QDateTime::fromString(t, QString::fromLatin1(f));
        EXPECT_EQ(db::Connection::dataHora(t), geral) << texto;
        EXPECT_EQ(db::Connection::dataHora(t).toString(Qt::ISODate), geral.toString(Qt::ISODate)) << texto;
    }
    if (zona.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zona);
    tzset();
}

TEST(DivideComandos, SplitsOnlyOutsideTextsAndComments)
{
    struct Caso {
        const char* sql;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"A; B;", {"A", "B"}},
        {"A;\n\n;  ;B", {"A", "B"}},
        {"INSERT INTO T VALUES ('a;b'); C", {"INSERT INTO T VALUES ('a;b')", "C"}},
        {"INSERT INTO T VALUES ('it''s; ok');", {"INSERT INTO T VALUES ('it''s; ok')"}},
        {"-- comentário; com ponto e vírgula\nA;", {"A"}},
        {"/* bloco; */ A; B", {"A", "B"}},
        {"", {}},
        // Function bodies and trigger bodies hold statements of their own.
        {"CREATE FUNCTION F() RETURNS trigger AS $$ BEGIN X := 1; RETURN NEW; END $$ LANGUAGE plpgsql; B",
         {"CREATE FUNCTION F() RETURNS trigger AS $$ BEGIN X := 1; RETURN NEW; END $$ LANGUAGE plpgsql", "B"}},
        {"SELECT $corpo$ a; $$ b; $corpo$; C", {"SELECT $corpo$ a; $$ b; $corpo$", "C"}},
        {"UPDATE T SET A = $1; B", {"UPDATE T SET A = $1", "B"}},
        {"CREATE TRIGGER G AFTER INSERT ON T BEGIN UPDATE T SET A = 1; DELETE FROM U; END; B",
         {"CREATE TRIGGER G AFTER INSERT ON T BEGIN UPDATE T SET A = 1; DELETE FROM U; END", "B"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(db::divideComandos(QString::fromUtf8(c.sql)), c.esperado) << c.sql;
}

}  // namespace
