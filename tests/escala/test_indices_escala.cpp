// What the scale benchmarks found growing with the tables, answered by an index on both engines: the log
// query by routine over a period (a block of the routine's id index, within the ids the period's days
// hold, then only those rows), the log query by document over a period (the document's index, not the
// period's), the case-blind retry of a code box whose code is not found, and the login's look-ups of
// the user, the user's profile and groups.
#include "admin/dados/ConsultaLog.h"
#include "common/ParCodigoNome.h"
#include "common/dados/Usuarios.h"
#include "support/Planos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

class IndicesEscala : public TesteDePlanos {
protected:
    // Ten routines over 300 days, one row every 15 minutes, ids in time order; 2,880 documents of ten
    // rows each, one every 30 days.
    void logDeTrezentosDias()
    {
        executa(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_ID, LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) "
                               "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 28800) "
                               "SELECT I, 'MSCU' || CAST(1000 + I % 2880 AS VARCHAR(10)), 'R', 'Inclusao', ?, "
                               "CASE WHEN I % 3 = 0 THEN 'ANA' ELSE 'BETO' END, 'Tela ' || CAST(I % 10 AS VARCHAR(10)) FROM N"),
                {QStringLiteral("2026-01-01 00:00:00")});
        // LOGS_DATA from the id: a portable update through the dialect's date arithmetic.
        db().exec(QStringLiteral("UPDATE LOGS_TALVIK SET LOGS_DATA = %1").arg(db().dialect().somaMinutos(QStringLiteral("LOGS_DATA"),
                                                                                                          QStringLiteral("LOGS_ID * 15"))));
        // PostgreSQL reads an index alone only over pages its visibility map knows (autovacuum's work on
        // a live server): vacuumed until every page is known (an autovacuum worker that has just started
        // on the updated table may hold the first pass back).
        if (GetParam() == db::Engine::PostgreSQL) {
            for (int i = 0; i < 20; ++i) {
                db().execRaw(QStringLiteral("VACUUM ANALYZE LOGS_TALVIK"));
                if (conta(QStringLiteral("SELECT CASE WHEN relallvisible >= relpages THEN 1 ELSE 0 END FROM pg_class WHERE oid = 'logs_talvik'::regclass")))
                    break;
                QThread::msleep(250);
            }
        } else {
            db().execRaw(QStringLiteral("ANALYZE LOGS_TALVIK"));
        }
    }

    // The ids the plain filter gives, newest first: what every block of the query must add up to.
    QList<qint64> idsDoFiltro(const dados::FiltroLog& f)
    {
        QString sql = QStringLiteral("SELECT LOGS_ID FROM LOGS_TALVIK WHERE UPPER(LOGS_PROG) = UPPER(?) AND LOGS_DATA >= ? AND LOGS_DATA < ?");
        QVariantList vs{f.programa, *f.de, *f.ate};
        if (!f.usuario.isEmpty()) {
            sql += QStringLiteral(" AND LOGS_USER = ?");
            vs << f.usuario;
        }
        QList<qint64> ids;
        db::Leitor l = db().le(sql + QStringLiteral(" ORDER BY LOGS_ID DESC"), vs);
        while (l.proxima())
            ids << l.inteiro(QStringLiteral("LOGS_ID"));
        return ids;
    }

    // Every block of the query, read on as the grid scrolls: the ids, newest first.
    QList<qint64> todosOsBlocos(const dados::FiltroLog& f, int linhas = 128)
    {
        QList<qint64> lidos;
        std::optional<qint64> antes;
        for (;;) {
            const auto bloco = dados::blocoDoLog(db(), f, antes, linhas);
            for (const auto& l : bloco)
                lidos << l.id;
            if (bloco.size() < linhas)
                break;
            antes = bloco.last().id;
        }
        return lidos;
    }

    // The plan of a block's statement, the first or a following one.
    QString planoDoBloco(const dados::FiltroLog& f, bool continua, qint64 antesDe)
    {
        QVariantList vs;
        const QString sql = dados::sqlBlocoDoLog(db().dialect(), f, continua, &vs, antesDe, 128);
        QStringList literais;
        for (const QVariant& valor : vs) {
            const QVariant v = db::Connection::paraBanco(valor);
            literais << (v.isNull() ? QStringLiteral("NULL")
                                    : v.typeId() == QMetaType::QString ? QStringLiteral("'%1'").arg(v.toString()) : v.toString());
        }
        return plano(comLiterais(sql, literais));
    }

    // SQLite plans a statement for its markers, not for the values bound at its run (a range of ids
    // given as a marker looks wider than the same range written out): the plan of the block as the
    // program runs it, its values bound.
    QString planoDoBlocoComMarcadores(const dados::FiltroLog& f, bool continua, qint64 antesDe)
    {
        QVariantList vs;
        const QString sql = dados::sqlBlocoDoLog(db().dialect(), f, continua, &vs, antesDe, 128);
        QSqlQuery q(db().database());
        if (!q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) {
            ADD_FAILURE() << q.lastError().text().toStdString();
            return {};
        }
        for (const QVariant& v : vs)
            q.addBindValue(db::Connection::paraBanco(v));
        if (!q.exec()) {
            ADD_FAILURE() << q.lastError().text().toStdString();
            return {};
        }
        QString p;
        while (q.next())
            p += q.value(3).toString() + QLatin1Char('\n');
        return p;
    }
};

TEST_P(IndicesEscala, TheLogByRoutineOverAPeriodReadsOnlyTheBlocksRows)
{
    logDeTrezentosDias();
    dados::FiltroLog f;
    f.programa = QStringLiteral("tela 3");
    f.de = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    f.ate = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
    const QList<qint64> esperados = idsDoFiltro(f);
    ASSERT_GT(esperados.size(), 200);
    EXPECT_EQ(todosOsBlocos(f), esperados);

    // The period's days from the day index alone; the block from the routine's id index in its own
    // order (read backwards, nothing sorted but the block's rows), never a pass over the period.
    for (const bool continua : {false, true}) {
        const QString p = planoDoBloco(f, continua, esperados[127]);
        const std::string texto = p.toStdString();
        EXPECT_FALSE(p.contains(QLatin1String("Seq Scan"))) << texto;
        EXPECT_FALSE(p.contains(QLatin1String("SCAN LOGS_TALVIK"))) << texto;
        if (GetParam() == db::Engine::PostgreSQL) {
            EXPECT_TRUE(p.contains(QLatin1String("Index Only Scan using ix_logs_talvik_prog_dia"))) << texto;
            EXPECT_TRUE(p.contains(QLatin1String("Index Only Scan Backward using ix_logs_talvik_prog_id"))) << texto;
            EXPECT_FALSE(p.contains(QLatin1String("ix_logs_talvik_logs_data"))) << texto;
        } else {
            EXPECT_TRUE(p.contains(QLatin1String("COVERING INDEX IX_LOGS_TALVIK_PROG_DIA"))) << texto;
            EXPECT_TRUE(p.contains(QLatin1String("INDEX IX_LOGS_TALVIK_PROG_ID (<expr>=? AND LOGS_ID>? AND LOGS_ID<?)"))) << texto;
            EXPECT_FALSE(p.contains(QLatin1String("TEMP B-TREE FOR ORDER BY"))) << texto;
        }
    }
}

// A row's date need not follow its id: LOGS_DATA is the start of the row's transaction (a long one
// writes its rows after shorter ones that began later), and a server's clock may be set back. The
// blocks still give exactly the rows of the plain filter in id order, over whole days and over days
// taken in part.
TEST_P(IndicesEscala, TheLogByRoutineOverAPeriodKeepsItsRowsWhenDatesAndIdsDisagree)
{
    logDeTrezentosDias();
    // Some late ids stamped forty days early, some early ids forty days late, and rows on either
    // side of midnight written long after their neighbours.
    db().exec(QStringLiteral("UPDATE LOGS_TALVIK SET LOGS_DATA = %1 WHERE LOGS_ID % 53 = 0")
                  .arg(db().dialect().somaMinutos(QStringLiteral("LOGS_DATA"), QStringLiteral("-57600"))));
    db().exec(QStringLiteral("UPDATE LOGS_TALVIK SET LOGS_DATA = %1 WHERE LOGS_ID % 59 = 0")
                  .arg(db().dialect().somaMinutos(QStringLiteral("LOGS_DATA"), QStringLiteral("57600"))));
    qint64 id = 28800;
    for (const char* quando : {"2026-03-01 00:00:00", "2026-02-28 23:59:59", "2026-03-31 23:59:59", "2026-04-01 00:00:00",
                               "2026-03-05 08:00:00", "2026-03-05 17:30:59", "2026-03-05 07:59:59"})
        executa(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_ID, LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) "
                               "VALUES (?, 'MSCU0000001', 'R', 'Inclusao', ?, 'ANA', 'Tela 3')"),
                {++id, QString::fromLatin1(quando)});
    db().execRaw(QStringLiteral("ANALYZE LOGS_TALVIK"));

    const auto em = [](int mes, int dia, int hora = 0, int minuto = 0) { return QDateTime(QDate(2026, mes, dia), QTime(hora, minuto)); };
    const struct {
        const char* caso;
        QDateTime de, ate;
        const char* usuario;
    } casos[] = {
        {"a month, whole days", em(3, 1), em(4, 1), ""},
        {"a month, the user's rows", em(3, 1), em(4, 1), "ANA"},
        {"both ends within a day", em(3, 1, 10, 15), em(3, 20, 17, 31), ""},
        {"one day from midnight", em(3, 5), em(3, 5, 17, 31), ""},
        {"within one day", em(3, 5, 8), em(3, 5, 17, 31), ""},
        {"part of a day to midnight", em(3, 5, 8), em(3, 6), ""},
        {"the whole history", em(1, 1), em(12, 1), ""},
        {"an end before the start", em(4, 1), em(3, 1), ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        dados::FiltroLog f;
        f.programa = QStringLiteral("tela 3");
        f.de = k.de;
        f.ate = k.ate;
        f.usuario = QString::fromLatin1(k.usuario);
        const QList<qint64> esperados = idsDoFiltro(f);
        EXPECT_EQ(todosOsBlocos(f, 64), esperados);
    }

    // Where it matters: the month's rows are not the ids between its oldest-dated and its newest-dated
    // row, which a range of ids taken from the dates alone would give.
    dados::FiltroLog mes;
    mes.programa = QStringLiteral("tela 3");
    mes.de = em(3, 1);
    mes.ate = em(4, 1);
    const QList<qint64> doMes = idsDoFiltro(mes);
    const auto idDoExtremo = [&](const char* ordem) {
        return db().scalar(QStringLiteral("SELECT LOGS_ID FROM LOGS_TALVIK WHERE LOGS_PROG = 'Tela 3' AND LOGS_DATA >= ? AND LOGS_DATA < ? "
                                          "ORDER BY %1 LIMIT 1")
                               .arg(QLatin1String(ordem)),
                           {*mes.de, *mes.ate})
            .toLongLong();
    };
    const qint64 doMaisVelho = idDoExtremo("LOGS_DATA, LOGS_ID"), doMaisNovo = idDoExtremo("LOGS_DATA DESC, LOGS_ID DESC");
    EXPECT_TRUE(std::any_of(doMes.begin(), doMes.end(), [&](qint64 id) { return id < doMaisVelho || id > doMaisNovo; }));
}

TEST_P(IndicesEscala, TheLogByDocumentOverAPeriodIsARangeOfTheDocumentsIndex)
{
    // The period's index built after the document's, as in a database loaded first and indexed after
    // (quorvel-escala's): SQLite's planner, which finds the two ranges alike, then takes the period's.
    db().execRaw(QStringLiteral("DROP INDEX IX_LOGS_TALVIK_LOGS_DATA"));
    db().execRaw(QStringLiteral("CREATE INDEX IX_LOGS_TALVIK_LOGS_DATA ON LOGS_TALVIK (LOGS_DATA)"));
    logDeTrezentosDias();
    // A document over a period, alone and with the other filters the screen has: the document's index
    // answers each, and the rows are those the plain filter gives.
    struct Caso {
        const char* documento;
        const char* programa;
        const char* usuario;
        int deMes, ateMes;   // the period, months of 2026
    };
    const Caso casos[] = {
        {"MSCU1012", "", "", 1, 11},          // one unit over the whole history
        {"MSCU1012", "", "", 3, 4},           // a month
        {"MSCU101", "", "", 3, 6},            // ten units' numbers begin so, three months
        {"MSCU1012", "tela 2", "ANA", 2, 9},  // with the routine and the user
    };
    const auto filtroDo = [](const Caso& k) {
        dados::FiltroLog f;
        f.documento = QString::fromLatin1(k.documento);
        f.programa = QString::fromLatin1(k.programa);
        f.usuario = QString::fromLatin1(k.usuario);
        f.de = QDateTime(QDate(2026, k.deMes, 1), QTime(0, 0));
        f.ate = QDateTime(QDate(2026, k.ateMes, 1), QTime(0, 0));
        return f;
    };
    for (const Caso& k : casos) {
        const dados::FiltroLog f = filtroDo(k);
        QString sql = QStringLiteral("SELECT LOGS_ID FROM LOGS_TALVIK WHERE LOGS_DOC LIKE ? AND LOGS_DATA >= ? AND LOGS_DATA < ?");
        QVariantList vs{f.documento + QLatin1Char('%'), *f.de, *f.ate};
        if (!f.programa.isEmpty()) {
            sql += QStringLiteral(" AND UPPER(LOGS_PROG) = UPPER(?)");
            vs << f.programa;
        }
        if (!f.usuario.isEmpty()) {
            sql += QStringLiteral(" AND LOGS_USER = ?");
            vs << f.usuario;
        }
        QList<qint64> esperados;
        db::Leitor l = db().le(sql + QStringLiteral(" ORDER BY LOGS_ID DESC"), vs);
        while (l.proxima())
            esperados << l.inteiro(QStringLiteral("LOGS_ID"));
        ASSERT_FALSE(esperados.isEmpty()) << k.documento;
        // Blocks of four rows, so that a unit's few rows are read on from one block to the next.
        EXPECT_EQ(todosOsBlocos(f, 4), esperados) << k.documento;

        for (const bool continua : {false, true}) {
            const QString p = planoDoBloco(f, continua, esperados.first());
            const std::string texto = std::string(k.documento) + "\n" + p.toStdString();
            EXPECT_TRUE(p.contains(QLatin1String("IX_LOGS_TALVIK_DOC_ID"), Qt::CaseInsensitive)) << texto;
            for (const char* outro : {"IX_LOGS_TALVIK_LOGS_DATA", "IX_GRADE_LOGS_TALVIK_DATA", "IX_LOGS_TALVIK_PROG", "IX_LOGS_TALVIK_LOGS_PROG",
                                      "IX_LOGS_TALVIK_LOGS_USER"})
                EXPECT_FALSE(p.contains(QLatin1String(outro), Qt::CaseInsensitive)) << outro << "\n" << texto;
            EXPECT_FALSE(p.contains(QLatin1String("Seq Scan"))) << texto;
            EXPECT_FALSE(p.contains(QLatin1String("SCAN LOGS_TALVIK"))) << texto;
        }
    }

    // The statistics of a log of five million rows (what ANALYZE gave the full-size generated operator):
    // with the values as markers, SQLite then took the ids before the last one shown (reading on from a
    // block) as a range of the table's own key and walked the whole log back.
    if (GetParam() != db::Engine::SQLite)
        return;
    db().execRaw(QStringLiteral("DELETE FROM sqlite_stat1 WHERE tbl = 'LOGS_TALVIK'"));
    db().execRaw(QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES "
                                "('LOGS_TALVIK', 'IX_LOGS_TALVIK_PROG_ID', '5000000 277778 1'), "
                                "('LOGS_TALVIK', 'IX_LOGS_TALVIK_PROG_DIA', '5000000 277778 77 1 1 1'), "
                                "('LOGS_TALVIK', 'IX_LOGS_TALVIK_LOGS_USER', '5000000 9125'), "
                                "('LOGS_TALVIK', 'IX_LOGS_TALVIK_LOGS_PROG', '5000000 277778'), "
                                "('LOGS_TALVIK', 'IX_LOGS_TALVIK_LOGS_DOC', '5000000 12'), "
                                "('LOGS_TALVIK', 'IX_LOGS_TALVIK_LOGS_DATA', '5000000 1'), "
                                "('LOGS_TALVIK', 'IX_LOGS_TALVIK_DOC_ID', '5000000 12 1'), "
                                "('LOGS_TALVIK', 'IX_GRADE_LOGS_TALVIK_DATA', '5000000 1 1')"));
    db().execRaw(QStringLiteral("ANALYZE sqlite_schema"));
    for (const Caso& k : casos) {
        const dados::FiltroLog f = filtroDo(k);
        for (const bool continua : {false, true}) {
            const QString p = planoDoBlocoComMarcadores(f, continua, 28800);
            const std::string texto = std::string(k.documento) + (continua ? " (read on)\n" : "\n") + p.toStdString();
            EXPECT_TRUE(p.contains(QLatin1String("IX_LOGS_TALVIK_DOC_ID"), Qt::CaseInsensitive)) << texto;
            EXPECT_FALSE(p.contains(QLatin1String("PRIMARY KEY"), Qt::CaseInsensitive)) << texto;
        }
    }
}

TEST_P(IndicesEscala, ACodeNotFoundIsRetriedThroughAnIndex)
{
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 20000) "
                           "SELECT 'C' || CAST(I AS VARCHAR(10)), 'CLIENTE ' || CAST(I AS VARCHAR(10)) FROM N"));
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES ('abc9', 'GRAVADO POR OUTRO PROGRAMA')"));
    db().execRaw(QStringLiteral("ANALYZE CLIENTES"));

    // Found whatever the case it was stored in.
    QLineEdit caixa;
    QComboBox combo;
    combo.setEditable(true);
    caixa.setText(QStringLiteral("ABC9"));
    EXPECT_TRUE(BuscaCodigoCombo(db(), &caixa, &combo, QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"),
                                 QStringLiteral("CLIENTE_CODE"), {}, QStringLiteral("CLIENTE_ID")));
    EXPECT_EQ(combo.currentText(), QStringLiteral("GRAVADO POR OUTRO PROGRAMA"));

    // The retry's statement is a range of the register's case-blind index, for each larger register.
    const struct {
        const char* tabela;
        const char* codigo;
        const char* id;
        const char* indice;
    } cadastros[] = {{"CLIENTES", "CLIENTE_CODE", "CLIENTE_ID", "IX_CLIENTES_CODE_SEM_CAIXA"},
                     {"TRANSPORT", "TRANSP_CODE", "TRANSP_ID", "IX_TRANSPORT_CODE_SEM_CAIXA"},
                     {"NAVIOS", "NAV_CODE", "NAV_ID", "IX_NAVIOS_CODE_SEM_CAIXA"},
                     {"PORTOS", "PORT_CODE", "PORT_ID", "IX_PORTOS_CODE_SEM_CAIXA"}};
    for (const auto& k : cadastros) {
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE UPPER(%3) = UPPER('X1') ORDER BY %1 LIMIT 1")
                                .arg(QLatin1String(k.id), QLatin1String(k.tabela), db().dialect().comoTexto(QLatin1String(k.codigo)));
        const QString p = plano(sql);
        EXPECT_TRUE(p.contains(QLatin1String(k.indice), Qt::CaseInsensitive)) << k.tabela << "\n" << p.toStdString();
    }
}

TEST_P(IndicesEscala, TheLoginFindsTheUserTheProfileAndTheGroupsThroughIndexes)
{
    // 20 depots, three profiles of the system, 600 users each with the profile of the record, five
    // groups of 120 users each: an operator's register. One login is stored in lower case with trailing
    // blanks, as another program may write it.
    executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 20) "
                           "SELECT 1000 + I, 'D' || CAST(I AS VARCHAR(10)), 'DEPOSITO ' || CAST(I AS VARCHAR(10)), 1 FROM N"));
    executa(QStringLiteral("INSERT INTO ACESSOS (ACES_ID, SIST_ID, ACES_DESCRICAO) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 3) "
                           "SELECT 1000 + I, 2, 'PERFIL ' || CAST(I AS VARCHAR(10)) FROM N"));
    executa(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, USUA_MASTER, ACES_ID, DEPOT_ID) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 600) "
                           "SELECT I, CASE WHEN I = 77 THEN 'portaria  ' ELSE 'USUARIO' || CAST(I AS VARCHAR(10)) END, "
                           "'NOME ' || CAST(I AS VARCHAR(10)), 0, 1001 + I % 3, 1001 + I % 20 FROM N"));
    executa(QStringLiteral("INSERT INTO USUA_ACES (USAC_ID, ACES_ID, USUA_ID) SELECT USUA_ID, ACES_ID, USUA_ID FROM USUARIOS"));
    executa(QStringLiteral("INSERT INTO sisgrupo (GRP_ID, GRP_NOME, SIS_ID) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 5) "
                           "SELECT I, 'GRUPO ' || CAST(I AS VARCHAR(10)), 2 FROM N"));
    executa(QStringLiteral("INSERT INTO sisgrupousuario (USU_ID, GRP_ID) SELECT USUA_ID, 1 + USUA_ID % 5 FROM USUARIOS"));
    for (const char* tabela : {"DEPOSITOS", "ACESSOS", "USUARIOS", "USUA_ACES", "sisgrupo", "sisgrupousuario"})
        db().execRaw(QStringLiteral("ANALYZE ") + QLatin1String(tabela));

    // What the login reads: the user of the login typed (whatever the case and blanks it was stored
    // with), the same user through the profile of the record, the groups.
    const auto u = dados::usuarioAtivoPorLogin(db(), QStringLiteral("PORTARIA"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->id, 77);
    EXPECT_EQ(u->depotCode, QStringLiteral("D18"));
    const auto p = dados::usuarioPeloPerfil(db(), u->id, u->login);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->acesso, 1003);
    EXPECT_EQ(dados::gruposDoUsuario(db(), QStringLiteral(" portaria "), 2), QStringList{QStringLiteral("GRUPO 3")});
    // Another profile than the record's is no way in.
    executa(QStringLiteral("UPDATE USUA_ACES SET ACES_ID = 1001 WHERE USUA_ID = 77"));
    EXPECT_FALSE(dados::usuarioPeloPerfil(db(), u->id, u->login));

    // Each statement seeks the user, and the profile's row, by an index; the register is never read
    // whole (nor, on SQLite, through every depot's users).
    const bool pg = GetParam() == db::Engine::PostgreSQL;
    const struct {
        QString sql;
        QStringList valores;
        QStringList indices;
    } casos[] = {
        {dados::sqlUsuarioAtivoPorLogin(), {QStringLiteral("'PORTARIA'")}, {QStringLiteral("IX_USUARIOS_LOGIN_SEM_CAIXA")}},
        {dados::sqlUsuarioPeloPerfil(), {QStringLiteral("77"), QStringLiteral("'portaria  '")}, {QStringLiteral("IX_USUA_ACES_USUARIO_PERFIL")}},
        {dados::sqlGruposDoUsuario(), {QStringLiteral("2"), QStringLiteral("'PORTARIA'")}, {QStringLiteral("IX_USUARIOS_LOGIN_SEM_CAIXA")}},
    };
    for (const auto& k : casos) {
        const QString p = plano(comLiterais(k.sql, k.valores));
        const std::string texto = k.sql.toStdString() + "\n" + p.toStdString();
        for (const QString& indice : k.indices)
            EXPECT_TRUE(p.contains(indice, Qt::CaseInsensitive)) << indice.toStdString() << "\n" << texto;
        if (pg) {
            for (const char* tabela : {"usuarios", "usua_aces", "sisgrupousuario"})
                EXPECT_FALSE(p.contains(QLatin1String("Seq Scan on ") + QLatin1String(tabela))) << texto;
            EXPECT_FALSE(p.contains(QLatin1String("ix_usua_aces_aces_id"))) << texto;
        } else {
            for (const char* alias : {"SCAN U", "SCAN UA", "SCAN GU", "SCAN D"})
                EXPECT_FALSE(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(alias))).match(p).hasMatch()) << texto;
        }
    }
}

QV_NOS_DOIS_BANCOS(IndicesEscala);

}  // namespace
