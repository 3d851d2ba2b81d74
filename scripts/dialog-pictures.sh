#!/usr/bin/env bash
# Pictures of the three dialogs on an X server (Xvfb), saved as PNG files into docs/ (or the folder
# given): dialog-error.png, dialog-ports.png, dialog-about.png. Builds the picture program first.
set -euo pipefail
cd "$(dirname "$0")/.."

out="${1:-docs}"
build="${SORVAN_BUILD_DIR:-build}"

scripts/install-deps.sh --run-only
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j 2 --target dialog_pictures

unset QT_QPA_PLATFORM
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" \
    "$build/src/app/dialog_pictures" "$out"
