#!/usr/bin/env bash
# Starts a local PostgreSQL on loopback for the database tests and prints the connection text that
# the tests read from QUORVEL_TEST_PG. Safe to run again: an existing cluster, role or database is kept.
set -euo pipefail
# Only the connection text goes to standard output; everything else to standard error.
exec 3>&1 1>&2
ver=$(ls /usr/lib/postgresql | sort -V | tail -1)
if ! pg_lsclusters -h 2>/dev/null | awk '{print $1" "$2}' | grep -q "^$ver main$"; then
  pg_createcluster "$ver" main >/dev/null
fi
# Loopback only: the test server never listens on another address.
conf="/etc/postgresql/$ver/main/postgresql.conf"
grep -q "^listen_addresses = '127.0.0.1'" "$conf" || echo "listen_addresses = '127.0.0.1'" >> "$conf"
grep -q "^max_connections = 300" "$conf" || echo "max_connections = 300" >> "$conf"
grep -q "^fsync = off" "$conf" || echo "fsync = off" >> "$conf"
# The server must not inherit descriptor 3: the caller reads our output through a pipe and would
# wait for the server to close it, that is, forever.
pg_ctlcluster "$ver" main start 3>&- 2>/dev/null || pg_ctlcluster "$ver" main status >/dev/null 3>&-
for i in $(seq 1 30); do
  pg_isready -h 127.0.0.1 -q && break
  sleep 1
done
port=$(pg_lsclusters -h | awk -v v="$ver" '$1==v && $2=="main" {print $3}')
PW="${QUORVEL_TEST_PG_PASSWORD:-quorvel_test}"
runuser -u postgres -- psql -q -p "$port" -v ON_ERROR_STOP=1 -v pw="$PW" <<'SQL' >/dev/null
SELECT 'CREATE ROLE quorvel_test LOGIN CREATEDB PASSWORD ' || quote_literal(:'pw')
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quorvel_test') \gexec
SELECT 'CREATE DATABASE quorvel_test OWNER quorvel_test'
 WHERE NOT EXISTS (SELECT 1 FROM pg_database WHERE datname = 'quorvel_test') \gexec
SQL
echo >&3 "host=127.0.0.1 port=$port dbname=quorvel_test user=quorvel_test password=$PW"
