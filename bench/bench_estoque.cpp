// The stock boards over a large stock, against a bare count of the open visits in the same run: the
// board by container type (frmStatus's "&Atualizar": the grouped counts and the depot's total, put on
// its grid) should take at most about twice the bare count, since it reads grouped counts only and
// never the visits themselves; the board with status counts of one line (frmStatusTipo: its units
// listed and counted) is measured beside it. The run ends with each board's time over the count's.
//
// The stock is seeded here (QUORVEL_BENCH_ABERTAS open visits, 50,000 unless set, 80% of them in the
// measured depot, over 20 lines, 12 types and 6 cargo types, and three times as many visits that have
// left). Set QUORVEL_BENCH_PG to measure on a PostgreSQL server (libpq form, "host=... port=...
// dbname=... user=... password=..."), in a schema of its own dropped at the end; the embedded engine
// otherwise.

#include "common/Banco.h"
#include "common/ParCodigoNome.h"
#include "platform/db/Migrations.h"
#include "common/GradeQuadro.h"
#include "reports/stock/frmStatus.h"
#include "reports/stock/frmStatusTipo.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "comum/BancoTemporario.h"
#include "comum/Principal.h"
#include "comum/Tempos.h"

#include <cstdio>
#include <map>

namespace {

int abertas()
{
    const int n = qEnvironmentVariableIntValue("QUORVEL_BENCH_ABERTAS");
    return n > 0 ? n : 50000;
}

qv::bench::BancoDoBench bancoDoBench;

// The stock, written before anything is measured.
void semeia(qv::db::Connection& c)
{
    const bool pg = c.engine() != qv::db::Engine::SQLite;

    const int total = abertas() * 4;
    c.transaction([&] {
        for (int d = 1; d <= 3; ++d)
            c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (?, ?, ?, 1)"),
                   {d, QStringLiteral("D%1").arg(d), QStringLiteral("DEPOSITO %1").arg(d)});
        for (int a = 1; a <= 20; ++a)
            c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE) VALUES (?, ?, ?, 'T', 'A')"),
                   {a, QStringLiteral("L%1").arg(a, 2, 10, QLatin1Char('0')), QStringLiteral("LINHA DE NAVEGACAO %1").arg(a)});
        for (int t = 1; t <= 12; ++t)
            c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES (?, ?, ?, ?, ?, ?)"),
                   {1000 + t, QStringLiteral("B%1").arg(t, 2, 10, QLatin1Char('0')), QStringLiteral("TIPO %1").arg(t),
                    QStringLiteral("DESCRICAO DO TIPO %1").arg(t), t % 2 ? 20 : 40, t % 3 ? QStringLiteral("S") : QStringLiteral("R")});
        for (int g = 1; g <= 6; ++g)
            c.exec(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (?, ?, ?)"),
                   {100 + g, QStringLiteral("CG%1").arg(g), QStringLiteral("CARGA %1").arg(g)});

        // One container per visit; the first `abertas` visits are in stock, 80% of them in depot 1;
        // one visit in 97 has no cargo type.
        const QString numeros = pg ? QStringLiteral("generate_series(1, %1) AS I").arg(total) : QStringLiteral("N");
        const QString com = pg ? QString() : QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) ").arg(total);
        const QString numero = pg ? QStringLiteral("'BNCU' || lpad(I::text, 7, '0')") : QStringLiteral("'BNCU' || substr('0000000' || I, -7, 7)");
        const QString entrada = pg ? QStringLiteral("TIMESTAMP '2024-01-01 00:00:00' + (I % 50000) * INTERVAL '10 minutes'")
                                   : QStringLiteral("datetime('2024-01-01 00:00:00', '+' || ((I % 50000) * 10) || ' minutes')");
        c.execRaw(com + QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID) SELECT I, %1, 1001 + I % 12 FROM %2").arg(numero, numeros));
        c.execRaw(com + QStringLiteral(
                            "INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CARG_ID, CRUN_COMPLETED, CRUN_STATUS, "
                            "CRUN_STATUS_MAQ, ACTVY_ID_IN, DATA_IN) "
                            "SELECT I, %1, I, CASE WHEN I % 5 = 0 THEN 2 ELSE 1 END, 1 + I % 20, "
                            "CASE WHEN I % 97 = 0 THEN NULL ELSE 101 + I % 6 END, CASE WHEN I <= %2 THEN 'F' ELSE 'T' END, "
                            "CASE I % 4 WHEN 0 THEN 'OK' WHEN 1 THEN 'WS' WHEN 2 THEN 'AR' ELSE 'RE' END, "
                            "CASE WHEN I % 3 = 0 THEN 'PO' END, 1, %3 FROM %4")
                            .arg(numero)
                            .arg(abertas())
                            .arg(entrada, numeros));
    });
    qv::db::sincronizaIdentidades(c);
    // As the server's autovacuum leaves a settled table: statistics, and the visibility map that lets
    // counts read the indexes alone.
    if (pg) {
        c.execRaw(QStringLiteral("VACUUM ANALYZE CNTR_RUN"));
        c.execRaw(QStringLiteral("VACUUM ANALYZE CONTAINER"));
    }
    c.execRaw(QStringLiteral("ANALYZE"));
}

qv::db::Connection& banco() { return bancoDoBench.abre(QStringLiteral("estoque"), semeia); }

void ContagemDasVisitasAbertas(benchmark::State& st)
{
    qv::db::Connection& c = banco();
    for (auto _ : st)
        benchmark::DoNotOptimize(c.scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F'")).toLongLong());
}
BENCHMARK(ContagemDasVisitasAbertas)->Unit(benchmark::kMillisecond);

void QuadroPorTipo(benchmark::State& st)
{
    banco();
    qv::sessao().DepotId = 1;
    qv::frmStatus f;
    f.show();
    QApplication::processEvents();
    for (auto _ : st) {
        f.atualiza();
        QApplication::processEvents();   // the grid painted with the rows shown
        benchmark::DoNotOptimize(f.modelo()->rowCount());
    }
    st.counters["linhas"] = f.modelo()->rowCount();
}
BENCHMARK(QuadroPorTipo)->Unit(benchmark::kMillisecond);

void QuadroDeStatusDeUmArmador(benchmark::State& st)
{
    qv::db::Connection& c = banco();
    qv::sessao().DepotId = 1;
    qv::frmStatusTipo f;
    f.show();
    QApplication::processEvents();
    auto* codigo = f.findChild<QLineEdit*>(QStringLiteral("txtCodArm"));
    auto* nome = f.findChild<QComboBox*>(QStringLiteral("cboArm"));
    codigo->setText(QStringLiteral("L02"));
    qv::BuscaCodigoCombo(c, codigo, nome, QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"),
                         QStringLiteral("ARM_CODE"), {}, QStringLiteral("ARM_ID"));
    for (auto _ : st) {
        f.atualiza();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f.modelo()->rowCount());
    }
    st.counters["linhas"] = f.modelo()->rowCount();
}
BENCHMARK(QuadroDeStatusDeUmArmador)->Unit(benchmark::kMillisecond);

// The console report, keeping each run's time to print every board's time over the bare count's.
class ComRazoes : public qv::bench::RelatorioComTempos {
public:
    void imprimeRazoes() const override
    {
        const auto base = tempos_.find("ContagemDasVisitasAbertas");
        if (base == tempos_.end() || base->second <= 0)
            return;
        std::printf("\n%s, %d visitas abertas: tempo / contagem simples das visitas abertas (meta do quadro: até 2)\n",
                    qv::bench::nomeDoMotorDoBench(), abertas());
        for (const auto& [nome, tempo] : tempos_)
            if (nome != base->first)
                std::printf("  %-30s %6.2f\n", nome.c_str(), tempo / base->second);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    ComRazoes relatorio;
    return qv::bench::executa(argc, argv, relatorio, bancoDoBench);
}
