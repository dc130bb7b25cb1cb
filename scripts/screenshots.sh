#!/usr/bin/env bash
# Pictures of the main screens in English and Spanish, each as it comes up on a 1280x720 work
# area, for docs/screens/ and the README. The screen-fit test takes them offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
TARVO_SCREENSHOTS="$shots" QT_QPA_PLATFORM=offscreen build/tests/tst_screenfit fitsTheWorkArea >/dev/null
mkdir -p docs/screens
for screen in main-window herd-owner-profile service-sires tag-types tag-series animal-groups \
    manual-applications manual-applications-sire-and-dam-page submission; do
    for language in english spanish; do
        cp "$shots/$screen-$language.png" docs/screens/
    done
done
