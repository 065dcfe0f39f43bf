// Writing large workbooks: 1,000,000 rows x 8 columns in constant-memory mode against 100,000 rows in
// the normal mode (which keeps every cell in memory until the file is written).
//
// Each workbook is written in a child process, so that the peak memory reported (pico_memoria_MB, the
// child's maximum resident set from getrusage) belongs to that workbook alone and not to whatever ran
// before it in this process.

#include "platform/workbook/NovaPlanilha.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace qv::planilha;

void escreveRelatorio(const QString& caminho, int linhas, bool memoriaConstante)
{
    Pasta pasta(caminho, {.memoriaConstante = memoriaConstante});
    const Estilo cabecalho = pasta.estilo(Formato{.negrito = true, .corFundo = QColor(0xC0, 0xC0, 0xC0)}.bordas(Formato::Borda::Fina));
    const Estilo dinheiro = pasta.estilo({.formatoNumero = QStringLiteral("#,##0.00")});
    Folha& f = pasta.novaFolha(QStringLiteral("Movimentação"));
    f.largura(1, 8, 14);
    const QStringList titulos{QStringLiteral("Contêiner"), QStringLiteral("Tipo"),  QStringLiteral("Tara"),
                              QStringLiteral("Carga"),     QStringLiteral("Entrada"), QStringLiteral("Saída"),
                              QStringLiteral("Situação"),  QStringLiteral("Valor")};
    for (int c = 0; c < titulos.size(); ++c)
        f.escreve(1, c + 1, titulos[c], cabecalho);
    // Dates come ready-made, as they come from the database: building a local QDateTime costs a
    // time-zone lookup that is no part of writing the workbook.
    QList<QVariant> dias, horarios;
    for (int i = 0; i < 1000; ++i) {
        dias << QDate(2025, 1, 1).addDays(i);
        horarios << QDateTime(QDate(2025, 1, 1).addDays(i / 3), QTime(8, 30).addSecs(i * 47));
    }
    for (int l = 0; l < linhas; ++l) {
        const int linha = l + 2;
        f.escreve(linha, 1, QStringLiteral("ABCU%1").arg(l % 10000000, 7, 10, QLatin1Char('0')));
        f.escreve(linha, 2, l % 3 ? QStringLiteral("22G1") : QStringLiteral("45G1"));
        f.escreve(linha, 3, 2200 + l % 500);
        f.escreve(linha, 4, 28000.5 + l % 1000);
        f.escreve(linha, 5, dias[l % 1000]);
        f.escreve(linha, 6, horarios[l % 1000]);
        f.escreve(linha, 7, l % 7 ? QStringLiteral("OK") : QStringLiteral("AVARIADO"));
        f.escreve(linha, 8, (l % 100000) * 1.25, dinheiro);
    }
    pasta.fecha();
}

void BM_Planilha(benchmark::State& state, int linhas, bool memoriaConstante)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("relatorio.xlsx"));
    long picoKb = 0;
    for (auto _ : state) {
        const pid_t filho = fork();
        if (filho == 0) {
            int codigo = 0;
            try {
                escreveRelatorio(caminho, linhas, memoriaConstante);
            } catch (...) {
                codigo = 1;
            }
            _exit(codigo);
        }
        int status = 0;
        rusage uso{};
        if (filho < 0 || wait4(filho, &status, 0, &uso) != filho || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the workbook could not be written");
            break;
        }
        picoKb = uso.ru_maxrss;
    }
    state.SetItemsProcessed(state.iterations() * linhas);
    state.counters["pico_memoria_MB"] = double(picoKb) / 1024.0;
    state.counters["arquivo_MB"] = double(QFileInfo(caminho).size()) / (1024.0 * 1024.0);
}

// The work happens in the child process: rates are per wall-clock second.
BENCHMARK_CAPTURE(BM_Planilha, normal_100mil_linhas, 100000, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Planilha, memoria_constante_1milhao_linhas, 1000000, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
