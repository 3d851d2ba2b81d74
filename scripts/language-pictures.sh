#!/usr/bin/env bash
# Pictures of the console, the veil, "Set Ports", "Error COM" and "About.." in every language on an X
# server (Xvfb): <folder>/<lang>/*.png (default build/language-pictures), and the German console as
# docs/console-de.png. Builds the picture program first. Look at each: no text cut, none left in English.
set -euo pipefail
cd "$(dirname "$0")/.."

out="${1:-build/language-pictures}"
build="${SORVAN_BUILD_DIR:-build}"

scripts/install-deps.sh --run-only
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j 2 --target language_pictures

unset QT_QPA_PLATFORM
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" \
    "$build/src/app/language_pictures" "$out"
cp "$out/de/console.png" docs/console-de.png
echo "docs/console-de.png"
