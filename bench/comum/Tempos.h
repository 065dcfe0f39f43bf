#pragma once

// The console report of a benchmark run that also keeps each figure's real time in seconds (the run's,
// or the mean of its repetitions with --benchmark_repetitions), for the ratios a benchmark prints at its
// end against a baseline measured in the same run (imprimeRazoes, once the benchmarks have run).

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace qv::bench {

class RelatorioComTempos : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred) {
                falhas_ = true;
                continue;
            }
            if ((r.run_type == Run::RT_Iteration && r.repetitions <= 1) || (r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean"))
                tempos_[r.run_name.str()] = r.GetAdjustedRealTime() * emSegundos(r.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The program's ratios, from the times kept.
    virtual void imprimeRazoes() const = 0;

    // A figure ended in an error (a save refused, nothing to measure): the run measured nothing there.
    bool houveFalha() const { return falhas_; }

protected:
    std::map<std::string, double> tempos_;   // seconds, by the figure's name
    bool falhas_ = false;

private:
    static double emSegundos(benchmark::TimeUnit u)
    {
        switch (u) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        default: return 1.0;
        }
    }
};

}  // namespace qv::bench
