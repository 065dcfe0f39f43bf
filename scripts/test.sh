#!/usr/bin/env bash
# Builds everything and runs every test: on SQLite always, and the database tests on PostgreSQL too:
# on the server named by QUORVEL_TEST_PG, or else on a test server of their own that
# scripts/pg-test-server.sh starts (its own data directory and port; the machine's clusters are left
# alone). Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
if [ -z "${QUORVEL_TEST_PG:-}" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    QUORVEL_TEST_PG="$(bash scripts/pg-test-server.sh)"
  elif ! QUORVEL_TEST_PG="$(bash scripts/pg-test-server.sh)"; then
    echo "Não foi possível iniciar o servidor PostgreSQL de teste." >&2
    QUORVEL_TEST_PG=""
  fi
fi
if [ -n "${QUORVEL_TEST_PG:-}" ]; then
  export QUORVEL_TEST_PG
  echo "Testes de banco também no PostgreSQL."
else
  echo "Sem servidor PostgreSQL: os testes de banco rodam só no SQLite."
fi
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
# Twice as many tests as processors: a test spends much of its time waiting for its database.
ctest -j "$(( $(nproc) * 2 ))" --output-on-failure --timeout 600 "$@"
