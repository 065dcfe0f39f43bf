#!/usr/bin/env bash
# Installs the dependencies (Debian packages) and builds: every target (the program, the set-up tool,
# the tests and the benchmarks), or only the targets named as arguments:
#   bash scripts/build.sh                        # everything
#   bash scripts/build.sh quorvel quorvel-setup  # the program and the set-up tool only
# BUILD_DIR (default build), BUILD_TYPE (default RelWithDebInfo) and BUILD_JOBS (default: every
# processor) change where and how; QUORVEL_DEBUG_INFO=OFF leaves the debug information out (the
# default under CI, whose build only runs the tests: a third less compile time).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR="${BUILD_DIR:-build}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  if [ "${CI:-}" = true ]; then depuracao="${QUORVEL_DEBUG_INFO:-OFF}"; else depuracao="${QUORVEL_DEBUG_INFO:-ON}"; fi
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DQUORVEL_DEBUG_INFO="$depuracao"
fi
alvos=()
if [ $# -gt 0 ]; then
  alvos=(--target "$@")
fi
cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-$(nproc)}" "${alvos[@]}"
