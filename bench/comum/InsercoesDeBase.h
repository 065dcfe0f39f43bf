#pragma once

// The two baselines the gate saves are measured against, on the same engine in the same run, and the
// ratio report over them:
//   - InsercaoSimples: one row into a small table, in a transaction of its own;
//   - InsercaoDeVisita: one bare visit row (the table every gate movement writes, with its many indexes,
//     foreign keys and triggers), in a transaction of its own.

#include "comum/BancoTemporario.h"
#include "comum/Tempos.h"

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qv::bench {

// Registers both baselines, on the database `banco` gives, in microseconds. They run where they are
// registered among the program's BENCHMARKs: call it at namespace scope, as
//   [[maybe_unused]] const bool bases = qv::bench::registraInsercoesDeBase(banco);
inline bool registraInsercoesDeBase(db::Connection& (*banco)())
{
    benchmark::RegisterBenchmark("InsercaoSimples", [banco](benchmark::State& st) {
        auto& c = banco();
        static int i = 0;
        for (auto _ : st)
            c.transaction([&] {
                c.exec(QStringLiteral("INSERT INTO INTEGRACAO (CHAVE_ID, STATUS, DATA_INCLUSAO) VALUES (?, 'DES', ?)"),
                       {++i, QDateTime(QDate(2025, 3, 10), QTime(8, 30))});
            });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("InsercaoDeVisita", [banco](benchmark::State& st) {
        auto& c = banco();
        static int i = 0;
        for (auto _ : st)
            c.transaction([&] {
                c.exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_IN, DATA_IN) VALUES (?, 'T', 1, ?)"),
                       {QStringLiteral("VIS%1").arg(++i, 8, 10, QLatin1Char('0')), QDateTime(QDate(2025, 3, 10), QTime(8, 30))});
            });
    })->Unit(benchmark::kMicrosecond);
    return true;
}

// The console report that ends with each save's time over the bare visit row's (the goal: at most 3)
// and over the bare single-row insert's. A save is given as its benchmark's name and the words of the
// line ("gravação da <nome> / ...").
class RazoesSobreAsBases : public RelatorioComTempos {
public:
    RazoesSobreAsBases(std::initializer_list<std::pair<const char*, const char*>> gravacoes) : gravacoes_(gravacoes) {}

    void imprimeRazoes() const override
    {
        const char* motor = nomeDoMotorDoBench();
        const auto visita = tempos_.find("InsercaoDeVisita");
        const auto simples = tempos_.find("InsercaoSimples");
        std::printf("\n");
        for (const auto& [figura, nome] : gravacoes_) {
            const auto gravacao = tempos_.find(figura);
            if (gravacao == tempos_.end())
                continue;
            if (visita != tempos_.end() && visita->second > 0)
                std::printf("%s: gravação da %s / inserção de uma visita com commit = %.2f (meta: até 3)\n", motor, nome,
                            gravacao->second / visita->second);
            if (simples != tempos_.end() && simples->second > 0)
                std::printf("%s: gravação da %s / inserção simples com commit = %.2f\n", motor, nome, gravacao->second / simples->second);
        }
    }

private:
    std::vector<std::pair<const char*, const char*>> gravacoes_;
};

}  // namespace qv::bench
