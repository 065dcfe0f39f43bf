#!/usr/bin/env bash
# Builds everything and runs every test: on SQLite always, and the database tests on PostgreSQL too
# when a server is at hand (QUORVEL_TEST_PG, or a local one this script starts when run as root).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
if [ -z "${QUORVEL_TEST_PG:-}" ] && [ "$(id -u)" -eq 0 ]; then
  QUORVEL_TEST_PG="$(bash scripts/pg-test-server.sh)"
fi
if [ -n "${QUORVEL_TEST_PG:-}" ]; then
  export QUORVEL_TEST_PG
  echo "Testes de banco também no PostgreSQL."
else
  echo "Sem servidor PostgreSQL: os testes de banco rodam só no SQLite."
fi
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest -j "$(nproc)" --output-on-failure --timeout 600 "$@"
