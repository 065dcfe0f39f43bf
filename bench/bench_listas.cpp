// Pick-list pair and id allocation over a large register (100 000 clients) on the embedded engine:
// the code lookup must stay an index probe, and a narrowed list must not cost a whole-table load.
#include "platform/db/Migrations.h"
#include "common/ParCodigoNome.h"
#include "common/ProximoCodigo.h"
#include "platform/relogio/FusoHorario.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Opens and seeds the database on the first call; later calls return the same connection, so the
// benchmarks share one register. Each calls it before its timing loop, which keeps the seeding out
// of the figures.
qv::db::Connection& banco()
{
    static QTemporaryDir pasta;
    // Declared after the directory, so at exit the connection is destroyed first and the database
    // file is closed before its folder is removed.
    static std::unique_ptr<qv::db::Connection> c = [] {
        qv::db::ConnectionSettings s;
        s.engine = qv::db::Engine::SQLite;
        s.arquivo = pasta.filePath(QStringLiteral("bench.db"));
        auto con = qv::db::Connection::open(s);
        qv::db::aplicaMigracoes(*con, qv::db::migracoesEmbutidas());
        // One transaction gives the 100,000 inserts a single commit. Multiplying by 7919 modulo
        // 100003 scatters the names without repeating any: client 1 gets 7919, client 13 gets
        // 2944, so name order differs from id and code order.
        con->transaction([&] {
            for (int i = 1; i <= 100000; ++i)
                con->exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES (?, ?)"),
                          {QStringLiteral("C%1").arg(i, 7, 10, QLatin1Char('0')),
                           QStringLiteral("CLIENTE %1 LTDA").arg(i * 7919 % 100003)});
        });
        return con;
    }();
    return *c;
}

void BuscaCodigo(benchmark::State& st)
{
    auto& c = banco();
    QLineEdit caixa;
    QComboBox combo;
    combo.setEditable(true);
    int i = 0;
    for (auto _ : st) {
        // The code changes on every pass and exists in the register: the first pass asks for
        // C0000002, pass 100000 wraps round to C0000001.
        caixa.setText(QStringLiteral("C%1").arg(++i % 100000 + 1, 7, 10, QLatin1Char('0')));
        qv::BuscaCodigoCombo(c, &caixa, &combo, QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_CODE"),
                             QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE_CODE"), {}, QStringLiteral("CLIENTE_ID"));
    }
}
BENCHMARK(BuscaCodigo);

void ListaFiltrada(benchmark::State& st)
{
    auto& c = banco();
    QComboBox combo;
    combo.setEditable(true);
    for (auto _ : st) {
        // Set again on every pass so that each load starts from the same typed text.
        combo.setEditText(QStringLiteral("CLIENTE 4242"));
        qv::CarregaCombo(&combo, c, QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE_NOME"),
                         QStringLiteral("CLIENTE_ID"), QStringLiteral("CLIENTE_CODE"));
    }
}
BENCHMARK(ListaFiltrada)->Unit(benchmark::kMillisecond);

// Makes the same call as ListaFiltrada with no text typed, as the figure to compare the narrowed
// list with.
void ListaInteira(benchmark::State& st)
{
    auto& c = banco();
    QComboBox combo;
    combo.setEditable(true);
    for (auto _ : st) {
        combo.setEditText(QString());
        qv::CarregaCombo(&combo, c, QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE_NOME"),
                         QStringLiteral("CLIENTE_ID"), QStringLiteral("CLIENTE_CODE"));
    }
}
BENCHMARK(ListaInteira)->Unit(benchmark::kMillisecond);

void Proximo(benchmark::State& st)
{
    auto& c = banco();
    for (auto _ : st)
        benchmark::DoNotOptimize(qv::ProximoCodigo(c, QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_ID")));
}
BENCHMARK(Proximo);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed; offscreen
    // lets the widgets exist without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qv::relogio::acompanhaFusoDoSistema();   // as the program does
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
