#!/usr/bin/env bash
# Renders the icon's PNG sizes from desktop/icons/tarvoid.svg (run after changing the drawing;
# the PNG files are kept beside it because the program's window icon is built from them and the
# ordinary build has no SVG renderer).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends librsvg2-bin
fi
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" desktop/icons/tarvoid.svg -o "desktop/icons/tarvoid-$size.png"
done
