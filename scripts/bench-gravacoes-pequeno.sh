#!/usr/bin/env bash
# One gate or pre-gate save benchmark, once and briefly, as CI runs them: on SQLite in a temporary file,
# and on the PostgreSQL server that QUORVEL_TEST_PG names (in a schema of its own) when there is one. A
# figure whose save was refused measured nothing and fails its program.
#   bash scripts/bench-gravacoes-pequeno.sh FOLDER_OF_THE_BENCHMARKS PROGRAM
set -euo pipefail
pasta="$1"
programa="$2"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# The figures over a grown table (Crescimento and what follows it) are left to the measuring runs.
rodadas=(--benchmark_min_time=0.001 --benchmark_color=false "--benchmark_filter=-(Crescimento|/Crescido)")
"$pasta/$programa" "${rodadas[@]}"
if [ -n "${QUORVEL_TEST_PG:-}" ]; then
  QUORVEL_BENCH_PG="$QUORVEL_TEST_PG" "$pasta/$programa" "${rodadas[@]}"
fi
