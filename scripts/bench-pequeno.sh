#!/usr/bin/env bash
# The scale benchmarks at a small size, as CI runs them (docs/performance.md tells how to run them at
# the full size): the generator makes a thousandth of an operator on SQLite and checks every foreign
# key, bench_escala runs once over it, and once more over a small operator on the PostgreSQL server
# that QUORVEL_TEST_PG names (in a schema of its own, dropped at the end), when there is one.
#   bash scripts/bench-pequeno.sh [folder of the benchmark programs, build/bench by default]
set -euo pipefail
pasta="${1:-build/bench}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
rodadas=(--benchmark_min_time=0.01 --benchmark_color=false)

"$pasta/quorvel-escala" --sqlite "$tmp/escala.db" --escala 0.001 --confere
QUORVEL_ESCALA_SQLITE="$tmp/escala.db" "$pasta/bench_escala" "${rodadas[@]}"
if [ -n "${QUORVEL_TEST_PG:-}" ]; then
  QUORVEL_BENCH_PG="$QUORVEL_TEST_PG" QUORVEL_ESCALA_FATOR=0.001 "$pasta/bench_escala" "${rodadas[@]}"
fi
