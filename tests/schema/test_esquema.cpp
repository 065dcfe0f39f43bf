/*
 * Checks the database schema that the embedded migrations leave behind, on each engine the suite
 * is run with. The expected columns are read from tab-separated files and looked up in the
 * catalogue of the live database, after both sides are reduced to the same upper-case TABLE.COLUMN
 * keys and the same few kinds. The other tests pin the seeded rows by counting them, query the
 * views, and provoke constraint errors. Most tests work on the fixture's database through db(),
 * while the upgrade tests make a second one, stop it at an early migration and then apply the full
 * list.
 */
#include "platform/db/Migrations.h"
#include "support/BancoDeTeste.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

using namespace qv;
using namespace qv::test;

namespace {

// One row of the expected files. `origem` is the file name and line number, so that a failure
// message leads straight to the row that asked for the column.
struct ColunaEsperada {
    QString tabela, coluna, tipo, origem;
};

// The columns the records name, one per line of tests/schema/expected_*.tsv: TABLE, COLUMN, KIND.
QList<ColunaEsperada> colunasEsperadas()
{
    QList<ColunaEsperada> out;
    // The two adjacent literals are joined at compile time, so QUORVEL_SOURCE_DIR has to be a
    // string literal itself. The files are read at run time, so editing them needs no rebuild.
    const QDir dir(QStringLiteral(QUORVEL_SOURCE_DIR "/tests/schema"));
    for (const QString& nome : dir.entryList({QStringLiteral("expected_*.tsv")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        int n = 0;
        while (!f.atEnd()) {
            // Counted before blank and comment lines are skipped, so that `origem` holds the real
            // line of the file: a row after one comment and one blank line is given as 3.
            ++n;
            const QString linha = QString::fromUtf8(f.readLine()).trimmed();
            if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
                continue;
            const QStringList c = linha.split(QLatin1Char('\t'));
            // value() gives an empty string for a missing field where an index would assert, so a
            // short row turns up as a failed lookup or a kind mismatch. Upper case matches the
            // keys and kinds that colunasDoBanco() builds.
            out.append({c.value(0).toUpper(), c.value(1).toUpper(), c.value(2).toUpper(),
                        QStringLiteral("%1:%2").arg(nome).arg(n)});
        }
    }
    return out;
}

// Kind of a column as the engine declares it.
QString classe(QString tipo)
{
    // Each test is a substring match, so lengths and longer spellings fall together: "bigint"
    // gives INT, "numeric(10,2)" and "double precision" give NUM, "character varying" gives TEXT.
    // The order counts where a type contains more than one of the words, as the first match wins.
    tipo = tipo.toUpper();
    if (tipo.contains(QLatin1String("INT")))
        return QStringLiteral("INT");
    if (tipo.contains(QLatin1String("NUMERIC")) || tipo.contains(QLatin1String("DECIMAL")) ||
        tipo.contains(QLatin1String("REAL")) || tipo.contains(QLatin1String("DOUBLE")) || tipo.contains(QLatin1String("FLOAT")))
        return QStringLiteral("NUM");
    if (tipo.contains(QLatin1String("TIMESTAMP")) || tipo.contains(QLatin1String("DATETIME")))
        return QStringLiteral("DATETIME");
    // Compared whole, because "DATETIME" also contains "DATE" and must keep its own kind.
    if (tipo == QLatin1String("DATE"))
        return QStringLiteral("DATE");
    if (tipo.contains(QLatin1String("BLOB")) || tipo.contains(QLatin1String("BYTEA")))
        return QStringLiteral("BLOB");
    if (tipo.contains(QLatin1String("CHAR")) || tipo.contains(QLatin1String("TEXT")))
        return QStringLiteral("TEXT");
    // An unknown type keeps its own upper-case name and so fails against the expected kind unless
    // the file uses that very name. An empty type stays empty, which
    // EveryNamedColumnExistsWithACompatibleKind relies on to skip the kind check.
    return tipo;
}

class Esquema : public TesteBanco {
protected:
    // Set in the constructor so that it already holds when SetUp runs. FixedRowsTheProgramReliesOn
    // expects CONFIGURACAO to be empty.
    Esquema() { comConfiguracao = false; }
    // TABLE.COLUMN -> kind, for every table of the database.
    QHash<QString, QString> colunasDoBanco()
    {
        QHash<QString, QString> out;
        if (GetParam() == db::Engine::SQLite) {
            // SQLite has no information_schema, so the names are gathered first and each table or
            // view is then asked for its columns.
            QStringList tabelas;
            auto q = db().exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"));
            while (q.next())
                tabelas << q.value(0).toString();
            for (const QString& t : tabelas) {
                auto c = db().exec(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {t});
                while (c.next())
                    out.insert(t.toUpper() + QLatin1Char('.') + c.value(0).toString().toUpper(), classe(c.value(1).toString()));
            }
        } else {
            // information_schema.columns covers views as well as tables, like the SQLite branch.
            // The schema condition keeps the engine's own catalogue tables out of the result.
            auto c = db().exec(QStringLiteral("SELECT table_name, column_name, data_type FROM information_schema.columns "
                                              "WHERE table_schema = current_schema()"));
            while (c.next())
                out.insert(c.value(0).toString().toUpper() + QLatin1Char('.') + c.value(1).toString().toUpper(),
                           classe(c.value(2).toString()));
        }
        return out;
    }

    QStringList visoes()
    {
        // The names stay as the catalogue spells them, without the upper-casing done for the
        // column keys, because they go back into a query.
        QStringList out;
        auto q = GetParam() == db::Engine::SQLite
                     ? db().exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view'"))
                     : db().exec(QStringLiteral("SELECT table_name FROM information_schema.views WHERE table_schema = current_schema()"));
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
};

// The check goes one way: a column that the files do not name passes unnoticed. Missing columns
// and wrong kinds are recorded without ending the test, so one run lists them all.
TEST_P(Esquema, EveryNamedColumnExistsWithACompatibleKind)
{
    const auto esperadas = colunasEsperadas();
    // Without this an empty list would let the loop below pass having compared nothing.
    ASSERT_FALSE(esperadas.isEmpty());
    const auto banco = colunasDoBanco();
    for (const auto& e : esperadas) {
        const QString chave = e.tabela + QLatin1Char('.') + e.coluna;
        const auto it = banco.constFind(chave);
        if (it == banco.constEnd()) {
            ADD_FAILURE() << "falta " << chave.toStdString() << " (" << e.origem.toStdString() << ")";
            continue;
        }
        // SQLite declares a view's computed columns without a type: only tables are held to a kind.
        if (it->isEmpty())
            continue;
        EXPECT_EQ(*it, e.tipo) << chave.toStdString() << " (" << e.origem.toStdString() << ")";
    }
}

// SQLite accepts a view that names a missing table or column and complains only when the view is
// queried, so creating the views proves little until each one is run.
TEST_P(Esquema, EveryViewAnswers)
{
    for (const QString& v : visoes()) {
        EXPECT_NO_THROW(db().exec(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(v))) << v.toStdString();
    }
}

TEST_P(Esquema, IsAtTheLatestVersionAndAnOldDatabaseUpgradesInPlace)
{
    const auto ms = db::migracoesEmbutidas();
    EXPECT_EQ(db::versaoDoBanco(db()), db::ultimaVersao(ms));
    // A database made at the first version takes the rest in place, keeping its rows.
    auto velho = BancoDeTeste::cria(GetParam(), false);
    ASSERT_TRUE(velho);
    db::Connection& c = velho->conexao();
    // Only the first migration is applied here, which leaves the database at the oldest version.
    db::aplicaMigracoes(c, ms.mid(0, 1));
    c.exec(QStringLiteral("UPDATE sistema SET SIST_VERSAO = SIST_VERSAO"));
    // The full list is passed again, and the result counts only the migrations applied by this
    // call: with 12 embedded ones, the first already in place, it must be 11.
    EXPECT_EQ(db::aplicaMigracoes(c, ms), ms.size() - 1);
    EXPECT_EQ(db::versaoDoBanco(c), db::ultimaVersao(ms));
}

TEST_P(Esquema, FixedRowsTheProgramReliesOn)
{
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SIST_VERSAO FROM sistema WHERE SIST_DESCRICAO = 'TALVIK'")).toString().trimmed(),
              QStringLiteral("Quorvel V1.0 - R04"));
    // The configuration rows are the administrator's: a new database holds none, so the first row the
    // configuration form saves is the one every reader and the interchange counter use.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO")), 0);

    struct Fixas {
        const char* consulta;
        int esperado;
    };
    // Each count is chosen so that a missing row lowers it. The activities give 9 + 10 = 19, id 10
    // being left out of the check; the materials give 3 only if the 'MU' row is a different one
    // from ids 2 and 13. The second REPARO_RESPONSE query has no filter, so together with the
    // first it rules out a sixth row.
    const Fixas fixas[] = {
        {"SELECT COUNT(*) FROM ATIVIDADES WHERE ACTVY_ID BETWEEN 1 AND 9 OR ACTVY_ID BETWEEN 11 AND 20", 19},
        {"SELECT COUNT(*) FROM STATUS_TYPE WHERE STAT_CODE IN ('WS','WE','AR','AE','RE','OK','AS','TL','SC','VD','OF','RP',"
         "'SP','PO','AM','EM','RM','SZ','TS','VM','GA','AP','PE','PS')", 24},
        {"SELECT COUNT(*) FROM REPARO_CONDITION WHERE (CONDIT_ID = 5 AND CONDIT_CODE = 'D') OR (CONDIT_ID = 17 AND CONDIT_CODE = 'N')", 2},
        {"SELECT COUNT(*) FROM REPARO_MATERIAL WHERE MATER_ID IN (2, 13) OR MATER_CODE = 'MU'", 3},
        {"SELECT COUNT(*) FROM LAVAGEM WHERE LAV_ID BETWEEN 1 AND 4", 4},
        // The paying parties an estimate line may name, and no other.
        {"SELECT COUNT(*) FROM REPARO_RESPONSE WHERE RESPO_CODE IN ('O','U','S','T','L')", 5},
        {"SELECT COUNT(*) FROM REPARO_RESPONSE", 5},
        {"SELECT COUNT(*) FROM CNTR_TYPE WHERE TYPE_CODE IN ('GEN','GENS','20PWPK','40PWPK','TRAFO')", 5},
    };
    for (const auto& f : fixas)
        EXPECT_EQ(conta(QString::fromUtf8(f.consulta)), f.esperado) << f.consulta;
}

// The repair codes and instruction types the program looks up by code or writes by key, with the
// exact values the automatic estimate lines copy into the estimate (the unit's name keeps its
// leading blank).
TEST_P(Esquema, FixedRowsCarryTheirExactValues)
{
    // `condicao` holds one placeholder for each entry of `valores`, in the same order; a new line
    // must keep the two in step.
    struct Linha {
        const char* tabela;
        const char* condicao;
        QVariantList valores;
    };
    const Linha linhas[] = {
        {"REPARO_LOCAL", "LOCAL_CODE = ? AND LOCAL_NOME = ?", {"GONN", "OIL SYSTEM"}},
        {"REPARO_LOCAL", "LOCAL_CODE = ?", {"EXXX"}},
        {"REPARO_COMPONENT", "REPCOM_CODE = ? AND REPCOM_NOME = ?", {"JOD", "DIESEL FUEL"}},
        {"REPARO_DAMAGE", "DAMAG_CODE = ? AND DAMAG_NOME = ? AND DAMAG_TIPO = ?", {"MS", "MISSING/LOST", "T"}},
        {"REPARO_DAMAGE", "DAMAG_CODE = ?", {"ZZ"}},
        {"REPARO_REPAIR", "REPAIR_CODE = ? AND REPAIR_NOME = ?", {"CH", "RECHARGE"}},
        {"REPARO_CONDITION", "CONDIT_CODE = ? AND CONDIT_NOME = ? AND CONDIT_ST_CNTR_EST = ? AND CONDIT_ATIVO = ?",
         {"G", "LESSEE/USER SURVEYED WITH AUTHORIZATION", "AE", 1}},
        {"REPARO_CONDITION", "CONDIT_ID = ? AND CONDIT_CODE = ?", {5, "D"}},
        {"REPARO_CONDITION", "CONDIT_ID = ? AND CONDIT_CODE = ?", {17, "N"}},
        {"REPARO_RESPONSE", "RESPO_CODE = ? AND RESPO_NOME = ?", {"O", "OWNER - LESSOR"}},
        {"REPARO_MATERIAL", "MATER_CODE = ? AND MATER_NOME = ?", {"MU", "MATERIAL UNSPECIFIED"}},
        {"REPARO_MEASUREMENT", "MEASU_CODE = ? AND MEASU_NOME = ?", {"ZZZ", " NO MEAS. CODE"}},
        {"TYPE_INSTRUCAO", "TYPE_INS_ID = ? AND TYPE_COMPLETED IS NULL", {2}},
        {"TYPE_INSTRUCAO", "TYPE_INS_ID = ? AND TYPE_COMPLETED IS NULL", {3}},
        {"sistema", "SIST_DESCRICAO = ? AND SIST_VERSAO = ?", {"TALVIK", "Quorvel V1.0 - R04"}},
        // Every gate-in writes cargo type 1; the road-transfer gate-in writes terminal 25.
        {"CARGAS", "CARG_ID = ? AND CARG_CODE = ? AND CARG_NOME = ? AND CARG_ATIVO = ? AND CARG_COMPLETED IS NULL",
         {1, "AL", "ALIMENTOS", "T"}},
        {"TERMINAIS", "TERM_ID = ? AND TERM_CODE = ? AND TERM_NOME = ? AND TERM_COMPLETED IS NULL",
         {25, "ROD", "TRANSFERENCIA RODOVIARIA"}},
    };
    for (const auto& l : linhas) {
        // Table and condition go into the text, since identifiers cannot be bound, and the values
        // are bound. The first line becomes "SELECT COUNT(*) FROM REPARO_LOCAL WHERE LOCAL_CODE =
        // ? AND LOCAL_NOME = ?". A count of exactly 1 fails on a duplicate as well as on a missing
        // row.
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(l.tabela), QLatin1String(l.condicao));
        EXPECT_EQ(conta(sql, l.valores), 1) << sql.toStdString();
    }
}

// Rows seeded with explicit ids leave the identities past them: the registers' next rows get new ids.
TEST_P(Esquema, RegistersWithFixedRowsGiveNewRowsTheirOwnIds)
{
    // CARG_ID is left out so that the engine numbers the row. PostgreSQL does not advance an
    // identity when a row comes with an explicit id, so unless the migration moves it on, the next
    // number could be the seeded 1 again.
    const int carga = db().scalar(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME) VALUES ('GE', 'GERAL') RETURNING CARG_ID")).toInt();
    EXPECT_GT(carga, 1);
    const int terminal =
        db().scalar(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('T1', 'TERMINAL 1') RETURNING TERM_ID")).toInt();
    EXPECT_GT(terminal, 25);
}

// A database that already holds its own cargo type 1, its own code "AL" or its own terminal 25 keeps
// them when it takes the migration that seeds those rows.
TEST_P(Esquema, AnUpgradeKeepsTheRowsADatabaseAlreadyHasAtTheFixedIds)
{
    const auto ms = db::migracoesEmbutidas();
    qsizetype antes = 0;
    // Relies on the migrations being in ascending version order. `antes` ends as the index of the
    // first one at version 10 or later, which is also how many come before it: with versions 1 to
    // 12 it stops at 9, and mid(0, 9) takes versions 1 to 9.
    while (antes < ms.size() && ms[antes].versao < 10)
        ++antes;
    // If no migration were left to apply, the upgrade below would have nothing to do and the cases
    // would prove nothing.
    ASSERT_LT(antes, ms.size());
    // `preparo` runs on the old database before the upgrade, `confere` must count exactly 1 after
    // it, and `nome` tells the cases apart in a failure.
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* confere;
    };
    // The first case also demands that no 'AL' row exists: when id 1 is taken, the seed must be
    // dropped altogether and not added under another id.
    const Caso casos[] = {
        {"cargo type 1", "INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (1, 'CG', 'CARGA GERAL')",
         "SELECT COUNT(*) FROM CARGAS WHERE CARG_CODE = 'CG' AND CARG_ID = 1 AND NOT EXISTS (SELECT 1 FROM CARGAS WHERE CARG_CODE = 'AL')"},
        {"code AL", "INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (7, 'AL', 'ALIMENTOS')",
         "SELECT COUNT(*) FROM CARGAS WHERE CARG_CODE = 'AL' AND CARG_ID = 7"},
        {"terminal 25", "INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (25, 'TECON', 'TECON')",
         "SELECT COUNT(*) FROM TERMINAIS WHERE TERM_ID = 25 AND TERM_CODE = 'TECON'"},
    };
    for (const auto& caso : casos) {
        // A new database for each case, so that the row of one case cannot hold back the seed that
        // another case is about.
        auto velho = BancoDeTeste::cria(GetParam(), false);
        ASSERT_TRUE(velho);
        db::Connection& c = velho->conexao();
        db::aplicaMigracoes(c, ms.mid(0, antes));
        // This has to come between the two calls of aplicaMigracoes, so that the row is already
        // there when the seeding migration runs.
        c.exec(QString::fromUtf8(caso.preparo));
        EXPECT_NO_THROW(db::aplicaMigracoes(c, ms)) << caso.nome;
        EXPECT_EQ(c.scalar(QString::fromUtf8(caso.confere)).toInt(), 1) << caso.nome;
        EXPECT_EQ(db::versaoDoBanco(c), db::ultimaVersao(ms)) << caso.nome;
    }
}

// The size of the unit is stored as text but the report views give it as a number, so that the
// reports' size filter (a number) works on every engine; a size that is not a number is null and
// never makes the query fail.
TEST_P(Esquema, ReportViewsGiveTheUnitSizeAsANumber)
{
    // An `esperado` without a value means that the views must give null for that unit.
    struct Unidade {
        const char* numero;
        QVariant tamanho;
        QVariant esperado;
    };
    // A null that still carries the text type, matching the other sizes, which are bound as
    // strings.
    const QVariant nulo(QMetaType::fromType<QString>());
    // Surrounding blanks are accepted (" 20 " counts as 20), while a letter O in place of a zero
    // and a minus sign both make the size null.
    const Unidade unidades[] = {
        {"MSCU0000020", QStringLiteral("20"), 20},
        {"MSCU0000021", QStringLiteral(" 20 "), 20},
        {"MSCU0000040", QStringLiteral("40"), 40},
        {"MSCU0000001", QStringLiteral(""), QVariant()},
        {"MSCU0000002", nulo, QVariant()},
        {"MSCU0000003", QStringLiteral("4O"), QVariant()},
        {"MSCU0000004", QStringLiteral("-20"), QVariant()},
    };
    // Each unit gets one completed visit with an entry and an exit date, the row through which the
    // three views below must show it.
    for (const auto& u : unidades) {
        const int cntr = db().scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, CNTR_TAM) VALUES (?, ?) RETURNING CNTR_ID"),
                                     {QString::fromLatin1(u.numero), u.tamanho})
                             .toInt();
        executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, DATA_IN, DATA_OUT) "
                               "VALUES (?, ?, 'T', 3, '2024-03-05 10:00:00', '2024-03-06 11:00:00')"),
                {QString::fromLatin1(u.numero), cntr});
    }
    for (const char* visao : {"V_Dev_Importacao_Est_Lav", "V_GateIn_Tempo", "V_GateOut_Tempo"}) {
        const QString v = QString::fromLatin1(visao);
        // The two are "20" and " 20 ". The next checks add the single "40" through a bound number,
        // then all three through a list, so the size is compared as a number in each form.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CNTR_TAM = 20").arg(v)), 2) << visao;
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CNTR_TAM = ?").arg(v), {40}), 1) << visao;
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CNTR_TAM IN (20, 40)").arg(v)), 3) << visao;
        for (const auto& u : unidades) {
            const QVariant tam = db().scalar(QStringLiteral("SELECT CNTR_TAM FROM %1 WHERE CRUN_NUMERO = ?").arg(v),
                                             {QString::fromLatin1(u.numero)});
            if (u.esperado.isValid())
                EXPECT_EQ(tam.toInt(), u.esperado.toInt()) << visao << " " << u.numero;
            else
                EXPECT_TRUE(tam.isNull()) << visao << " " << u.numero;
        }
    }
}

// Shows the limits of each unique rule as well as the refusals. Two closed visits with the same
// number go in side by side, so the rule on CNTR_RUN covers only visits whose CRUN_COMPLETED is
// 'F'.
TEST_P(Esquema, ConstraintsRefuseWhatTwoWorkstationsCouldRaceOn)
{
    const QString visita = QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED) VALUES (?, ?)");
    executa(visita, {QStringLiteral("MSCU1234566"), QStringLiteral("T")});
    executa(visita, {QStringLiteral("MSCU1234566"), QStringLiteral("T")});
    executa(visita, {QStringLiteral("MSCU1234566"), QStringLiteral("F")});
    // A second open visit of the same unit is refused; another unit's is not.
    EXPECT_THROW(executa(visita, {QStringLiteral("MSCU1234566"), QStringLiteral("F")}), db::DbError);
    executa(visita, {QStringLiteral("TGHU7654321"), QStringLiteral("F")});
    // Closing the open visit lets the unit come in again.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T' WHERE CRUN_NUMERO = ?"), {QStringLiteral("MSCU1234566")});
    executa(visita, {QStringLiteral("MSCU1234566"), QStringLiteral("F")});

    const QString unidade = QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO) VALUES (?)");
    executa(unidade, {QStringLiteral("MSCU1234566")});
    EXPECT_THROW(executa(unidade, {QStringLiteral("MSCU1234566")}), db::DbError);

    const QString porto = QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES (?, ?)");
    executa(porto, {QStringLiteral("BRSSZ"), QStringLiteral("SANTOS")});
    // The name differs and the insert is still refused, so the code alone has to be unique.
    EXPECT_THROW(executa(porto, {QStringLiteral("BRSSZ"), QStringLiteral("OUTRO")}), db::DbError);
}

TEST_P(Esquema, ARegisterRowInUseCannotBeDeleted)
{
    const int porto = db().scalar(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID")).toInt();
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, PORT_ID_IN) VALUES ('MSCU1234566', 'F', ?)"), {porto});
    // The visit points to the port through PORT_ID_IN, and the engine must refuse the delete. The
    // same statement succeeds further down, once the visit is gone.
    EXPECT_THROW(executa(QStringLiteral("DELETE FROM PORTOS WHERE PORT_ID = ?"), {porto}), db::DbError);
    executa(QStringLiteral("DELETE FROM CNTR_RUN"));
    executa(QStringLiteral("DELETE FROM PORTOS WHERE PORT_ID = ?"), {porto});
    // Counts the whole table, so it also holds that a new database comes without ports.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PORTOS")), 0);
}

QV_NOS_DOIS_BANCOS(Esquema);

}  // namespace
