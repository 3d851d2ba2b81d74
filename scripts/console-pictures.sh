#!/usr/bin/env bash
# Pictures of the real main window on an X server (Xvfb), in several lamp states, saved as PNG files into
# docs/ (or the folder given). Builds the picture program first.
set -euo pipefail
cd "$(dirname "$0")/.."

out="${1:-docs}"
build="${SORVAN_BUILD_DIR:-build}"

scripts/install-deps.sh --run-only
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j 2 --target console_pictures

# A fresh server of its own, 24-bit colour, at 96 dpi as the console was laid out.
unset QT_QPA_PLATFORM
xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24 -dpi 96" \
    "$build/src/console/console_pictures" "$out"
