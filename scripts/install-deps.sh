#!/usr/bin/env bash
# Installs every build, test and run dependency from Debian packages.
# Idempotent: packages already present are left alone; apt-get runs only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config mold universal-ctags
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql
  qt6-pdf-dev libqt6pdfwidgets6 libgl-dev
  libsodium-dev libxlsxwriter-dev libqrencode-dev libzip-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libpq-dev libsqlite3-dev
  postgresql postgresql-client
  xvfb xauth libxtst-dev xdg-utils poppler-utils zbar-tools sqlite3
  fonts-dejavu-core qt6-translations-l10n
  python3-openpyxl libreoffice-calc-nogui
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
