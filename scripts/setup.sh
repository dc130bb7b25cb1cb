#!/usr/bin/env bash
# Installs what TarvoID needs on a Debian 12 machine (run as root). Idempotent:
# packages already present are skipped by apt.
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-ibase libqt6opengl6-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libgl1-mesa-dev libxkbcommon-dev
  firebird3.0-server-core firebird3.0-utils firebird-dev firebird3.0-server
  libcurl4-openssl-dev libzip-dev zlib1g-dev
  python3-pyftpdlib
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core
  # Reports are drawn in Arial's widths: Liberation Sans where Arial is not installed.
  fonts-liberation2
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # The database server is installed for the tests and the opt-in server mode, never started
  # as a system service: service starts are refused while the packages install.
  policy=/usr/sbin/policy-rc.d
  had_policy=0
  [ -e "$policy" ] && had_policy=1
  if [ $had_policy -eq 0 ]; then
    printf '#!/bin/sh\nexit 101\n' >"$policy"
    chmod 755 "$policy"
    trap 'rm -f "$policy"' EXIT
  fi
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
