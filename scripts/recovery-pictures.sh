#!/usr/bin/env bash
# Pictures of the console losing its unit and finding it again by itself, under Xvfb:
#   console-connected.png   connected to the simulated unit, a lesson in progress;
#   console-link-down.png   the unit's line is gone (the simulator stopped, as an adapter pulled out);
#   console-recovered.png   the simulator is back on the same path: the console reconnected, no click.
# Usage: scripts/recovery-pictures.sh [folder]   (default docs/)
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
out=$(realpath "${1:-docs}")
mkdir -p "$out"

scripts/install-deps.sh --run-only
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target sorvan sorvan-unit-sim >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top/build/bin/sorvan" "$work/sorvan" # its own settings file beside it
unit=$work/unit
printf '[Settings]\r\nPort=%s\r\n' "$unit" >"$work/sorvan.ini"
press=6,7,33,35,41,38,47,39

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -eu
    sim=$1 work=$2 out=$3 unit=$4 press=$5
    shot() { sleep "$1"; import -window root "$out/$2" && convert "$out/$2" -trim +repage "$out/$2"; }
    "$sim" --link "$unit" --press "$press" >/dev/null 2>&1 & unitPid=$!
    for _ in $(seq 50); do [ -e "$unit" ] && break; sleep 0.1; done
    "$work/sorvan" & app=$!
    shot 3 console-connected.png
    kill $unitPid; wait $unitPid || true
    shot 2 console-link-down.png
    "$sim" --link "$unit" --press "$press" >/dev/null 2>&1 & unitPid=$!
    shot 3 console-recovered.png
    kill $app; wait $app || true
    kill $unitPid; wait $unitPid || true
' _ "$top/build/bin/sorvan-unit-sim" "$work" "$out" "$unit" "$press"
echo "Pictures in $out: console-connected.png, console-link-down.png, console-recovered.png"
