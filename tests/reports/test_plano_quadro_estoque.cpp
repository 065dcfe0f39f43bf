// The board by container type reads the open visits of its depot from their partial index alone (no
// visit read from the table, nothing sorted for the grouping), with or without the line and cargo
// filters, on both engines; and its total is the plain count of those visits.
#include "reports/stock/dados/Estoque.h"
#include "support/Planos.h"

#include <QThread>

using namespace qv;
using namespace qv::test;

namespace {

class PlanoQuadroPorTipo : public TesteDePlanos {
protected:
    // 3,000 visits over two depots, two lines, two types and two cargo types; one in ten open.
    void visitas()
    {
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'SANTOS', 1), (2, 'RIO', 'RIO', 1)"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_INTERNET, ARM_TYPE) "
                               "VALUES (3, 'MSC', 'MSC', 'T', 'T', 'A'), (17, 'MAERSKLINE', 'MAERSK', 'T', 'T', 'A')"));
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) "
                               "VALUES (501, '22G1', '20 DRY', '20 PES DRY', 20, 'S'), (502, '45R1', '40 REEFER', '40 PES REEFER HC', 40, 'R')"));
        executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (11, 'GER', 'GERAL'), (12, 'ALI', 'ALIMENTO')"));
        executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID) "
                               "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 300) "
                               "SELECT I, 'TSTU' || CAST(1000000 + I AS VARCHAR(10)), 501 + I % 2 FROM N"));
        executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CARG_ID, CRUN_COMPLETED) "
                               "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 3000) "
                               "SELECT I, 'TSTU' || CAST(1000000 + I % 300 AS VARCHAR(10)), 1 + I % 300, 1 + I % 2, "
                               "CASE WHEN I % 3 = 0 THEN 17 ELSE 3 END, 11 + I % 5 % 2, CASE WHEN I / 300 = 9 THEN 'F' ELSE 'T' END FROM N"));
        // PostgreSQL reads an index alone only over pages its visibility map knows (autovacuum's work on
        // a live server): vacuumed until every page is known.
        if (GetParam() == db::Engine::PostgreSQL) {
            for (int i = 0; i < 20; ++i) {
                db().execRaw(QStringLiteral("VACUUM ANALYZE CNTR_RUN"));
                if (conta(QStringLiteral("SELECT CASE WHEN relallvisible >= relpages THEN 1 ELSE 0 END FROM pg_class WHERE oid = 'cntr_run'::regclass")))
                    break;
                QThread::msleep(250);
            }
        } else {
            db().execRaw(QStringLiteral("ANALYZE"));
        }
    }
};

TEST_P(PlanoQuadroPorTipo, BoardReadsTheOpenVisitsFromTheirIndexAlone)
{
    visitas();
    const bool pg = GetParam() == db::Engine::PostgreSQL;
    struct Caso {
        std::optional<qint64> armador, carga;
        const char* contagem;   // the plain count of the same visits
    };
    const Caso casos[] = {
        {{}, {}, "SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' AND DEPOT_ID = 1"},
        {17, {}, "SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' AND DEPOT_ID = 1 AND ARM_ID = 17"},
        {3, 12, "SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' AND DEPOT_ID = 1 AND ARM_ID = 3 AND CARG_ID = 12"},
        {{}, 11, "SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' AND DEPOT_ID = 1 AND CARG_ID = 11"},
    };
    // PostgreSQL would read a table of a few dozen pages whole: the index's use is what is checked.
    if (pg)
        db().execRaw(QStringLiteral("SET enable_seqscan = off; SET enable_bitmapscan = off"));
    for (const Caso& k : casos) {
        dados::FiltroEstoque f;
        f.deposito = 1;
        f.armador = k.armador;
        f.carga = k.carga;
        QVariantList valores;
        const QString sql = dados::sqlQuadroPorTipo(f, valores);
        QStringList literais;
        for (const QVariant& v : valores)
            literais << v.toString();
        const QString p = plano(comLiterais(sql, literais));
        const std::string texto = sql.toStdString() + "\n" + p.toStdString();
        if (pg) {
            EXPECT_TRUE(p.contains(QLatin1String("Index Only Scan using ix_cntr_run_aberta_quadro"), Qt::CaseInsensitive)) << texto;
            EXPECT_FALSE(p.contains(QLatin1String("Sort"))) << texto;
        } else {
            EXPECT_TRUE(p.contains(QLatin1String("COVERING INDEX IX_CNTR_RUN_ABERTA_QUADRO"))) << texto;
            EXPECT_FALSE(p.contains(QLatin1String("TEMP B-TREE"))) << texto;
        }
        const int esperado = conta(QString::fromLatin1(k.contagem));
        EXPECT_GT(esperado, 0) << k.contagem;
        EXPECT_EQ(dados::quadroPorTipo(db(), f).total, esperado) << k.contagem;
    }
    if (pg)
        db().execRaw(QStringLiteral("SET enable_seqscan = on; SET enable_bitmapscan = on"));
}

}  // namespace

QV_NOS_DOIS_BANCOS(PlanoQuadroPorTipo);
