#!/usr/bin/env bash
# Installs what is missing, builds Sorvan and starts the console against the simulated control unit.
#   - The simulator runs on a pseudo-terminal; build/run/unit is a link to it.
#   - The settings file beside the program (build/bin/sorvan.ini) is pointed at that link, so the
#     console finds the unit by itself at start.
#   - With a display the console opens there; without one it runs under Xvfb, a screenshot of the
#     connected console is saved to build/run/console.png, and both programs are stopped.
# Extra arguments go to the console (e.g. -d for the debug option). The simulated unit starts with a few
# keys pressed, as in a lesson (SORVAN_UNIT_PRESS, key numbers; set it empty for a unit with all lamps off).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

scripts/install-deps.sh --run-only

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target sorvan sorvan-unit-sim

bin=$top/build/bin
run=$top/build/run
mkdir -p "$run"
unit=$run/unit

"$bin/sorvan-unit-sim" --link "$unit" --press "${SORVAN_UNIT_PRESS-6,7,33,35,41,38,47,39}" \
    >"$run/unit-sim.log" 2>&1 &
sim=$!
trap 'kill $sim 2>/dev/null || true' EXIT
for _ in $(seq 50); do [[ -e $unit ]] && break; sleep 0.1; done
[[ -e $unit ]] || { echo "The simulated control unit did not start; see $run/unit-sim.log" >&2; exit 1; }
echo "Simulated control unit on $(readlink "$unit") (link: $unit)"

# Point Port in [Settings] at the simulator, keeping everything else in the file.
ini=$bin/sorvan.ini
if [[ -f $ini ]]; then
    awk -v port="$unit" '
        { line = tolower($0); sub(/\r$/, "", line) }
        line ~ /^[ \t]*\[/ { if (insec && !done) { printf "Port=%s\r\n", port; done = 1 }
                             insec = (line ~ /^[ \t]*\[[ \t]*settings[ \t]*\]/) }
        insec && !done && line ~ /^[ \t]*port[ \t]*=/ { printf "Port=%s\r\n", port; done = 1; next }
        { print }
        END { if (!done) { if (!insec) printf "[Settings]\r\n"; printf "Port=%s\r\n", port } }
    ' "$ini" >"$ini.new" && mv "$ini.new" "$ini"
else
    printf '[Settings]\r\nPort=%s\r\n' "$unit" >"$ini"
fi

if [[ -n "${DISPLAY:-}" ]]; then
    "$bin/sorvan" "$@"
else
    shot=$run/console.png
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        "$1" "${@:4}" &
        app=$!
        sleep "$3"
        import -window root "$2" && convert "$2" -trim +repage "$2"
        kill $app; wait $app || true
    ' _ "$bin/sorvan" "$shot" "${SORVAN_SHOT_DELAY:-4}" "$@"
    echo "No display here: the console ran under Xvfb. Screenshot: $shot"
fi
