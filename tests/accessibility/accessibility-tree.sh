#!/usr/bin/env bash
# The console's accessibility tree read from outside, as a screen reader reads it: the console and the
# simulated unit on Xvfb, AT-SPI on a private D-Bus session, read_tree.py reading the tree. First with the
# unit connected and a class on the seats, then with the unit gone and the veil up.
# Usage: accessibility-tree.sh SORVAN SORVAN_UNIT_SIM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# A copy of the console, so that the port it remembers goes into a sorvan.ini beside the copy.
cp "$1" "$work/sorvan"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_DATA_HOME/sorvan/classes" "$XDG_CONFIG_HOME/sorvan"
printf 'Seat;Name\n5;Eva Novak\n6;Farid Haddad\n7;Greta Lindqvist\n' >"$XDG_DATA_HOME/sorvan/classes/3B.csv"
printf '[Preferences]\nClass="3B"\nLanguage=en\n' >"$XDG_CONFIG_HOME/sorvan/preferences.ini"

xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    set -euo pipefail
    work=$1 sim=$2 here=$3
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
    # Group 1, student 6, pair mode and the microphone pressed, as in a lesson.
    "$sim" --link "$work/unit" --press 6,7,33,35 >"$work/unit.log" 2>&1 &
    unit=$!
    for _ in $(seq 100); do [[ -e $work/unit ]] && break; sleep 0.1; done
    "$work/sorvan" --port "$work/unit" >"$work/console.log" 2>&1 &
    console=$!
    /usr/bin/python3 "$here/read_tree.py" connected
    kill $unit
    /usr/bin/python3 "$here/read_tree.py" veiled
    kill $console
    wait $console || true
' _ "$work" "$2" "$here"
