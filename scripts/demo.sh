#!/usr/bin/env bash
# Builds the program and its set-up tool (not the tests), prepares an embedded (SQLite) database with
# demonstration data next to it and starts the client. The client needs a graphical session; on a
# machine without one, run it under Xvfb: xvfb-run bash scripts/demo.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh quorvel quorvel-setup
BUILD_DIR="${BUILD_DIR:-build}"
APP_DIR="$BUILD_DIR/app"
if [ ! -f "$APP_DIR/Quorvel.ini" ]; then
  cat > "$APP_DIR/Quorvel.ini" <<'INI'
USER ROZ=demo
PASS ROZ=
SERV ROZ=
PRN=M
ESTIMATIVA=N
BANCO=SQLITE
ARQUIVO=demo/ZORIDAVIZ.db
INI
fi
"$APP_DIR/quorvel-setup" demo --ini "$APP_DIR/Quorvel.ini"
exec "$APP_DIR/Quorvel" "$@"
