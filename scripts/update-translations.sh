#!/usr/bin/env bash
# Refreshes translations/tarvoid_es.ts from every source folder (keeps finished texts).
set -euo pipefail
cd "$(dirname "$0")/.."
dirs=()
for d in core rules widgets tags accounts rating applications submission tools app; do [ -d "$d" ] && dirs+=("$d"); done
/usr/lib/qt6/bin/lupdate -locations none -no-obsolete -target-language es "${dirs[@]}" -ts translations/tarvoid_es.ts
