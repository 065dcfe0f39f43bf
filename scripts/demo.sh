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
PRN=L
ESTIMATIVA=N
BANCO=SQLITE
ARQUIVO=demo/ZORIDAVIZ.db
INI
elif grep -qx 'USER ROZ=demo' "$APP_DIR/Quorvel.ini"; then
  # A demo set-up of an earlier build printed nothing: each receipt now opens on the screen.
  sed -i 's/^PRN=M$/PRN=L/' "$APP_DIR/Quorvel.ini"
fi
"$APP_DIR/quorvel-setup" demo --ini "$APP_DIR/Quorvel.ini"
exec "$APP_DIR/Quorvel" "$@"
