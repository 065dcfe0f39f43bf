// What the scale benchmarks found growing with the tables, answered by an index on both engines: the log
// query by routine over a period (its block's ids read from IX_LOGS_TALVIK_PROG_DATA alone, then only
// those rows) and the case-blind retry of a code box whose code is not found.
#include "admin/dados/ConsultaLog.h"
#include "common/ParCodigoNome.h"
#include "support/Planos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QThread>

using namespace qv;
using namespace qv::test;

namespace {

class IndicesEscala : public TesteDePlanos {};

TEST_P(IndicesEscala, TheLogByRoutineOverAPeriodReadsOnlyTheBlocksRows)
{
    // Ten routines over 300 days, one row every 15 minutes, ids in time order.
    executa(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_ID, LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 28800) "
                           "SELECT I, 'MSCU' || CAST(I AS VARCHAR(10)), 'R', 'Inclusao', ?, 'ANA', 'Tela ' || CAST(I % 10 AS VARCHAR(10)) FROM N"),
             {QStringLiteral("2026-01-01 00:00:00")});
    // LOGS_DATA from the id: a portable update through the dialect's date arithmetic.
    db().exec(QStringLiteral("UPDATE LOGS_TALVIK SET LOGS_DATA = %1").arg(db().dialect().somaMinutos(QStringLiteral("LOGS_DATA"),
                                                                                                      QStringLiteral("LOGS_ID * 15"))));
    // PostgreSQL reads an index alone only over pages its visibility map knows (autovacuum's work on a
    // live server): vacuumed until every page is known (an autovacuum worker that has just started on the
    // updated table may hold the first pass back).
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

    dados::FiltroLog f;
    f.programa = QStringLiteral("tela 3");
    f.de = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    f.ate = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
    // The rows the plain filter gives, newest first.
    QList<qint64> esperados;
    {
        db::Leitor l = db().le(QStringLiteral("SELECT LOGS_ID FROM LOGS_TALVIK WHERE LOGS_PROG = 'Tela 3' AND LOGS_DATA >= ? AND LOGS_DATA < ? "
                                              "ORDER BY LOGS_ID DESC"),
                               {*f.de, *f.ate});
        while (l.proxima())
            esperados << l.inteiro(QStringLiteral("LOGS_ID"));
    }
    ASSERT_GT(esperados.size(), 200);
    QList<qint64> lidos;
    std::optional<qint64> antes;
    for (;;) {
        const auto bloco = dados::blocoDoLog(db(), f, antes, 128);
        for (const auto& l : bloco)
            lidos << l.id;
        if (bloco.size() < 128)
            break;
        antes = bloco.last().id;
    }
    EXPECT_EQ(lidos, esperados);

    for (const bool continua : {false, true}) {
        QVariantList vs;
        const QString sql = dados::sqlBlocoDoLog(db().dialect(), f, continua, &vs, esperados[127], 128);
        QStringList literais;
        for (const QVariant& v : vs)
            literais << (v.typeId() == QMetaType::QString ? QStringLiteral("'%1'").arg(v.toString()) : v.toString());
        const QString p = plano(comLiterais(sql, literais));
        EXPECT_TRUE(p.contains(QLatin1String("IX_LOGS_TALVIK_PROG_DATA"), Qt::CaseInsensitive)) << p.toStdString();
        EXPECT_FALSE(p.contains(QLatin1String("Seq Scan"))) << p.toStdString();
        EXPECT_FALSE(p.contains(QLatin1String("SCAN LOGS_TALVIK"))) << p.toStdString();
        if (GetParam() == db::Engine::PostgreSQL)
            EXPECT_TRUE(p.contains(QLatin1String("Index Only Scan using ix_logs_talvik_prog_data"))) << p.toStdString();
        else
            EXPECT_TRUE(p.contains(QLatin1String("COVERING INDEX IX_LOGS_TALVIK_PROG_DATA"))) << p.toStdString();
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

QV_NOS_DOIS_BANCOS(IndicesEscala);

}  // namespace
