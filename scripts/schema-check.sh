#!/usr/bin/env bash
# Applies every schema/*.sql migration, in order, to a throw-away SQLite file and, when QUORVEL_TEST_PG
# names a server ("host=... port=... dbname=... user=... password=..."), to a throw-away PostgreSQL
# database, through the program's own migration runner (`quorvel-setup criar`, rebuilt first so that it
# carries the migrations as they are now). A quick check while writing migrations; the schema tests
# live in the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build app/quorvel-setup >/dev/null
setup=build/app/quorvel-setup
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

printf 'BANCO=SQLITE\nARQUIVO=%s\n' "$tmp/check.db" > "$tmp/lite.ini"
"$setup" criar --ini "$tmp/lite.ini" >/dev/null
echo "sqlite: ok"

if [ -n "${QUORVEL_TEST_PG:-}" ]; then
  valor() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$QUORVEL_TEST_PG"; }
  banco="chk_$$"
  psql -q "$QUORVEL_TEST_PG" -c "CREATE DATABASE $banco" >/dev/null
  printf 'USER ROZ=%s\nPASS ROZ=%s\nSERV ROZ=%s:%s\nBASE=%s\n' "$(valor user)" "$(valor password)" \
    "$(valor host)" "$(valor port)" "$banco" > "$tmp/pg.ini"
  rc=0
  "$setup" criar --ini "$tmp/pg.ini" >/dev/null || rc=$?
  psql -q "$QUORVEL_TEST_PG" -c "DROP DATABASE IF EXISTS $banco" >/dev/null
  [ "$rc" -eq 0 ] || exit "$rc"
  echo "postgresql: ok"
fi
