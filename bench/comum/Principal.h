#pragma once

// The main() of a benchmark program that measures on one database (BancoDoBench) and ends with ratios
// (RelatorioComTempos): the Qt application (offscreen unless QT_QPA_PLATFORM says otherwise), failures
// on the console, the benchmarks the command line selects reported through `relatorio`, its ratios
// printed, then the database dropped.

#include "comum/BancoTemporario.h"
#include "comum/Tempos.h"

#include "common/Prompt.h"
#include "platform/relogio/FusoHorario.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace qv::bench {

inline int executa(int argc, char** argv, RelatorioComTempos& relatorio, BancoDoBench& banco)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    qv::relogio::acompanhaFusoDoSistema();   // as the program does
    PromptDoConsole console;
    definePrompt(&console);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    relatorio.imprimeRazoes();
    benchmark::Shutdown();
    banco.encerra();
    definePrompt(nullptr);
    // A figure that measured nothing fails the run, as a test that asserts nothing would be worthless.
    return relatorio.houveFalha() ? 1 : 0;
}

}  // namespace qv::bench
