// The browse form of a register over a large table (100 000 importers/exporters) against a small one
// (1 000), on the embedded engine: opening the form, searching by name and by code, and ordering by a
// heading then jumping to the end. The large table should cost about what the small one does, since
// the grid reads blocks by key (never a count, never OFFSET) and every search and order is an index
// range; the run ends with the ratio of each pair (large / small). Set QUORVEL_BENCH_PG to measure on a
// PostgreSQL server instead.
#include "platform/db/Migrations.h"
#include "registers/FrmCliente.h"
#include "registers/ModeloNavegacao.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "comum/BancoTemporario.h"

#include "comum/Tempos.h"
#include "platform/relogio/FusoHorario.h"

#include <cstdio>
#include <map>

namespace {

qv::bench::BancosTemporarios* temporarios = nullptr;
std::map<int, std::unique_ptr<qv::db::Connection>> bancos;

// Closes the connections and drops the databases made, while the database drivers are still loaded.
void encerra()
{
    qv::usaBanco(nullptr);
    bancos.clear();
    if (temporarios)
        temporarios->encerra();
    delete temporarios;
}

qv::db::Connection& banco(int linhas)
{
    if (!temporarios)
        temporarios = new qv::bench::BancosTemporarios;
    auto& c = bancos[linhas];
    if (!c) {
        c = temporarios->abre(QStringLiteral("registros_%1").arg(linhas));
        c->transaction([&] {
            for (int i = 1; i <= linhas; ++i)
                c->exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME, CLIENTE_CNPJ, CLIENTE_ATIVO) VALUES (?, ?, ?, ?)"),
                        {QStringLiteral("C%1").arg(i, 7, 10, QLatin1Char('0')),
                         QStringLiteral("CLIENTE %1 LTDA").arg(i * 7919 % 100003),
                         QStringLiteral("%1").arg(i * 104729 % 99999989, 14, 10, QLatin1Char('0')),
                         i % 10 == 0 ? QVariant(QStringLiteral("F")) : QVariant(QMetaType::fromType<QString>())});
        });
        c->execRaw(QStringLiteral("ANALYZE"));
    }
    qv::usaBanco(c.get());
    return *c;
}

void AbreNavegacao(benchmark::State& st)
{
    banco(int(st.range(0)));
    for (auto _ : st) {
        qv::reg::FrmCliente f;
        f.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f.modelo()->rowCount());
    }
}
BENCHMARK(AbreNavegacao)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void ProcuraPeloNome(benchmark::State& st)
{
    banco(int(st.range(0)));
    qv::reg::FrmCliente f;
    auto* m = f.modelo();
    const int coluna = m->coluna(QStringLiteral("CLIENTE_NOME"));
    int i = 0;
    for (auto _ : st) {
        // Alternately a name that is there and one that is not.
        const QString prefixo = ++i % 2 ? QStringLiteral("CLIENTE %1").arg(i * 31 % 1000) : QStringLiteral("NINGUEM");
        f.vaiPara(m->procura(coluna, prefixo));
    }
}
BENCHMARK(ProcuraPeloNome)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void ProcuraPeloCodigoNaOrdemDoNome(benchmark::State& st)
{
    banco(int(st.range(0)));
    qv::reg::FrmCliente f;
    auto* m = f.modelo();
    m->ordenaPor(m->coluna(QStringLiteral("CLIENTE_NOME")));
    const int coluna = m->coluna(QStringLiteral("CLIENTE_CODE"));
    int i = 0;
    // A whole code that both tables hold: one match in each, so that the pair compares the statements
    // and not how many rows a prefix happens to match in each table.
    for (auto _ : st)
        f.vaiPara(m->procura(coluna, QStringLiteral("C%1").arg(++i * 37 % 1000 + 1, 7, 10, QLatin1Char('0'))));
}
BENCHMARK(ProcuraPeloCodigoNaOrdemDoNome)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void OrdenaEVaiAoFim(benchmark::State& st)
{
    banco(int(st.range(0)));
    qv::reg::FrmCliente f;
    auto* m = f.modelo();
    const int colunas[] = {2, 4, 3, 1};
    int i = 0;
    for (auto _ : st) {
        m->ordenaPor(colunas[i++ % 4]);
        const int ultima = m->vaiAoFim();
        f.vaiPara(ultima);
        benchmark::DoNotOptimize(m->valor(ultima, 2));
    }
}
BENCHMARK(OrdenaEVaiAoFim)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The console report, keeping each run's time to print the large / small ratio of each benchmark.
class ComRazoes : public qv::bench::RelatorioComTempos {
public:
    void imprimeRazoes() const
    {
        const char* motor = qv::bench::nomeDoMotorDoBench();
        std::printf("\n%s: 100000 linhas / 1000 linhas (tempo real)\n", motor);
        for (const auto& [nome, tempo] : tempos_) {
            const std::string familia = nome.substr(0, nome.rfind('/'));
            if (nome != familia + "/100000")
                continue;
            const auto pequeno = tempos_.find(familia + "/1000");
            if (pequeno != tempos_.end() && pequeno->second > 0)
                std::printf("  %-34s %6.2f\n", familia.c_str(), tempo / pequeno->second);
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    qv::relogio::acompanhaFusoDoSistema();   // as the program does
    benchmark::Initialize(&argc, argv);
    ComRazoes relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    relatorio.imprimeRazoes();
    benchmark::Shutdown();
    encerra();
    return 0;
}
