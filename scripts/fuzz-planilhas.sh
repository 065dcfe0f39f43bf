#!/usr/bin/env bash
# Fuzzes the workbook readers (src/platform/workbook) with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, one fuzzing process per reader, side by side.
#
#   scripts/fuzz-planilhas.sh [minutes per reader, default 20] [readers: xlsx ods xls bruto]
#
# Installs clang and libFuzzer's runtime (Debian packages) when they are missing, builds the fuzz target in
# build-fuzz/ (the normal build and CI never need clang), makes the first inputs from the valid files the
# reader's tests build (and the sample files in tests/platform/dados), then fuzzes. What a reader does
# wrong (a crash, an exception other than ErroPlanilha, more than 2 GB, more than 30 s for one input) is
# kept in build-fuzz/achados/; keep each such input in tests/platform/dados/hostis/ with its fix.
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTOS="${1:-20}"
shift || true
LEITORES=("$@")
[ ${#LEITORES[@]} -gt 0 ] || LEITORES=(xlsx ods xls bruto)
FUZZ_DIR="${FUZZ_DIR:-build-fuzz}"
BUILD_DIR="${BUILD_DIR:-build}"

# clang with libFuzzer (libclang-rt-NN-dev carries libclang_rt.fuzzer).
if ! command -v clang++ >/dev/null || ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq clang libclang-rt-dev 2>/dev/null || $SUDO apt-get install -y -qq clang libclang-rt-14-dev
fi
bash scripts/install-deps.sh

# The fuzz build: only the workbook sources, with the sanitizers.
if [ ! -f "$FUZZ_DIR/build.ninja" ]; then
  cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_BUILD_FUZZ=ON -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF
fi
cmake --build "$FUZZ_DIR" -j 4 --target fuzz_planilha prepara_sementes le_planilha

# First inputs: the valid files the workbook tests build, and the sample files.
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD_DIR" -j 4 --target tests_platform
rm -rf "$FUZZ_DIR/sementes-brutas"
QUORVEL_SEMENTES_FUZZ="$PWD/$FUZZ_DIR/sementes-brutas" QT_QPA_PLATFORM=offscreen \
  "$BUILD_DIR/tests/tests_platform" --gtest_filter='Planilha*' >/dev/null
"$FUZZ_DIR/tools/fuzz/prepara_sementes" "$FUZZ_DIR/corpus" "$FUZZ_DIR/sementes-brutas" \
  tests/platform/dados/lista_conteineres.ods tests/platform/dados/lista_conteineres.xls

mkdir -p "$FUZZ_DIR/achados"
pids=()
for leitor in "${LEITORES[@]}"; do
  dicionario=()
  [ -f "tools/fuzz/$leitor.dict" ] && dicionario=(-dict="tools/fuzz/$leitor.dict")
  mkdir -p "$FUZZ_DIR/corpus/$leitor"
  echo "fuzzing $leitor for $MINUTOS min (log: $FUZZ_DIR/$leitor.log)"
  QUORVEL_FUZZ_MODO="$leitor" "$FUZZ_DIR/tools/fuzz/fuzz_planilha" "$FUZZ_DIR/corpus/$leitor" "${dicionario[@]}" \
    -max_total_time=$((MINUTOS * 60)) -timeout=30 -rss_limit_mb=2048 -malloc_limit_mb=2048 -max_len=131072 \
    -artifact_prefix="$FUZZ_DIR/achados/$leitor-" -print_final_stats=1 >"$FUZZ_DIR/$leitor.log" 2>&1 &
  pids+=($!)
done
falhou=0
for pid in "${pids[@]}"; do
  wait "$pid" || falhou=1
done
for leitor in "${LEITORES[@]}"; do
  echo "== $leitor: $(grep -E '^stat::number_of_executed_units' "$FUZZ_DIR/$leitor.log" || true)"
  grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' "$FUZZ_DIR/$leitor.log" || true
done
# Slow units (over 10 s under the sanitizers) are noted, not failures: a sheet at the limits takes time.
if compgen -G "$FUZZ_DIR/achados/*-slow-unit-*" >/dev/null; then
  echo "slow inputs (read them with $FUZZ_DIR/tools/fuzz/le_planilha to time them without the sanitizers):"
  ls -l "$FUZZ_DIR"/achados/*-slow-unit-*
fi
if compgen -G "$FUZZ_DIR/achados/*" >/dev/null && ls "$FUZZ_DIR/achados" | grep -qv -- '-slow-unit-'; then
  echo "findings in $FUZZ_DIR/achados:"
  ls -l "$FUZZ_DIR/achados" | grep -v -- '-slow-unit-'
  exit 1
fi
[ "$falhou" -eq 0 ] && echo "nothing found"
exit "$falhou"
