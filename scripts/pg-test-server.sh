#!/usr/bin/env bash
# Starts a PostgreSQL server of the tests' own and prints the connection text that the tests read from
# QUORVEL_TEST_PG ("host=127.0.0.1 port=... dbname=quorvel_test user=quorvel_test password=...").
#
# The server is a cluster of its own: its own data directory (created with initdb), its own port,
# listening on loopback only, with the test settings (no fsync and the like) passed on its command
# line. The machine's own clusters are never read, changed, started or stopped: a PostgreSQL that
# holds real data is safe from this script.
#   run as root:  data in /var/lib/quorvel-test-pg, server run by the postgres user;
#   other users:  data in ${TMPDIR:-/var/tmp}/quorvel-test-pg-<uid>, server run by that user.
# Safe to run again: a server of ours that is running is reused; a stopped one is started; an existing
# role or database is kept (the role's password is set to the one printed).
# QUORVEL_PG_DURAVEL=1 starts a second cluster of the same kind with the server's default, durable
# commits (fsync on), for benchmarks whose figures depend on what a commit costs.
set -euo pipefail
# Only the connection text goes to standard output; everything else to standard error.
exec 3>&1 1>&2

DURAVEL="${QUORVEL_PG_DURAVEL:-0}"
if [ "$DURAVEL" = 1 ]; then
  PORTA_PREFERIDA="${QUORVEL_TEST_PG_PORT:-55532}"
  sufixo="-duravel"
else
  PORTA_PREFERIDA="${QUORVEL_TEST_PG_PORT:-55432}"
  sufixo=""
fi
PW="${QUORVEL_TEST_PG_PASSWORD:-quorvel_test}"

ver=$(ls /usr/lib/postgresql 2>/dev/null | sort -V | tail -1)
if [ -z "$ver" ] || [ ! -x "/usr/lib/postgresql/$ver/bin/initdb" ]; then
  echo "pg-test-server: PostgreSQL não está instalado (falta /usr/lib/postgresql/<versão>/bin/initdb)." >&2
  exit 1
fi
bin="/usr/lib/postgresql/$ver/bin"

if [ "$(id -u)" -eq 0 ]; then
  base=/var/lib/quorvel-test-pg$sufixo
  dono=postgres
  como() { (cd / && runuser -u postgres -- "$@"); }
else
  base="${TMPDIR:-/var/tmp}/quorvel-test-pg$sufixo-$(id -u)"
  dono="$(id -un)"
  como() { "$@"; }
fi
dados="$base/$ver/dados"
soquete="$base/$ver/soquete"
log="$base/$ver/servidor.log"

mkdir -p "$base/$ver"
chmod 700 "$base" "$base/$ver"
if [ "$(id -u)" -eq 0 ]; then chown "$dono": "$base" "$base/$ver"; fi

# One run at a time (two test runs may start together). The lock's descriptor is closed for every
# program that could outlive the script, or the server would hold the lock for ever.
exec 9>"$base/.trava"
flock 9

# The server must not inherit descriptor 3 (the caller reads our output through a pipe and would wait
# for the server to close it, that is, for ever), nor the lock's descriptor 9.
rodando() { como "$bin/pg_ctl" -D "$dados" status >/dev/null 2>&1 3>&- 9>&-; }

if [ ! -f "$dados/PG_VERSION" ]; then
  rm -rf "$dados"
  como "$bin/initdb" -D "$dados" -U "$dono" --auth-local=peer --auth-host=scram-sha-256 \
    --encoding=UTF8 --locale=C.UTF-8 >/dev/null 3>&- 9>&-
fi

if rodando; then
  porta=$(sed -n 4p "$dados/postmaster.pid")
else
  # A fixed, unusual port, or the next free one when something else holds it.
  porta=""
  for p in $(seq "$PORTA_PREFERIDA" $((PORTA_PREFERIDA + 20))); do
    if ! (exec 8<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
      porta=$p
      break
    fi
  done
  if [ -z "$porta" ]; then
    echo "pg-test-server: nenhuma porta livre entre $PORTA_PREFERIDA e $((PORTA_PREFERIDA + 20))." >&2
    exit 1
  fi
  mkdir -p "$soquete"
  chmod 700 "$soquete"
  if [ "$(id -u)" -eq 0 ]; then chown "$dono": "$soquete"; fi
  # Test settings on the command line only: nothing is written into any configuration file.
  opcoes="-c listen_addresses=127.0.0.1 -c port=$porta -c unix_socket_directories=$soquete"
  opcoes+=" -c max_connections=300"
  if [ "$DURAVEL" != 1 ]; then
    opcoes+=" -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  fi
  if ! como "$bin/pg_ctl" -D "$dados" -l "$log" -o "$opcoes" -w -t 60 start >/dev/null 3>&- 9>&-; then
    echo "pg-test-server: o servidor de teste não iniciou; últimas linhas de $log:" >&2
    tail -n 20 "$log" >&2 || true
    exit 1
  fi
fi

como "$bin/psql" -q -h "$soquete" -p "$porta" -U "$dono" -d postgres -v ON_ERROR_STOP=1 -v pw="$PW" \
  >/dev/null 3>&- 9>&- <<'SQL'
SELECT 'CREATE ROLE quorvel_test LOGIN CREATEDB'
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quorvel_test') \gexec
ALTER ROLE quorvel_test PASSWORD :'pw';
SELECT 'CREATE DATABASE quorvel_test OWNER quorvel_test'
 WHERE NOT EXISTS (SELECT 1 FROM pg_database WHERE datname = 'quorvel_test') \gexec
SQL
echo >&3 "host=127.0.0.1 port=$porta dbname=quorvel_test user=quorvel_test password=$PW"
