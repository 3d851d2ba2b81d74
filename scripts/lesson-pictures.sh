#!/usr/bin/env bash
# Pictures of the lesson features on an X server (Xvfb): the Set-ups menu, a set-up at work on a slow
# simulated unit, a student key's tooltip with the class's name, the Class menu with a class the school
# shares, and the class's names under the seats at the designed size, at 1.5 times it and at 1920x1080.
# Saved as PNG files into docs/ (or the folder given). Uses a private data and configuration folder, so
# the user's classes are not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
out="${1:-docs}"
mkdir -p "$out"
out=$(cd "$out" && pwd)

scripts/install-deps.sh --run-only

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j 2 --target sorvan sorvan-unit-sim

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_DATA_HOME/sorvan/classes" "$XDG_DATA_HOME/sorvan/setups" "$XDG_CONFIG_HOME/sorvan"
cat >"$XDG_DATA_HOME/sorvan/classes/Class 3B.csv" <<'EOF'
Seat;Name
1;Anna Kowalska
2;Ben Okafor
3;Chloé Martin
4;Dario Rossi
5;Eva Novak
6;Farid Haddad
7;Greta Lindqvist
8;Hugo Lefèvre
9;Anna Kwiatkowska
10;Jonas Weber
11;Kaito Tanaka
12;Lena Schmidt
13;Mateo García
14;Nora Haugen
15;Oskar Nowicki
16;Paula Ionescu
17;Quentin Dubois
18;Rosa Bianchi
19;Sven Andersson
20;Tereza Horáková
21;Umar Siddiqui
22;Vera Petrova
23;Wiktoria Zielińska-Kowalczyk
24;Yusuf Demir
EOF
printf '[Preferences]\nClass="Class 3B"\n' >"$XDG_CONFIG_HOME/sorvan/preferences.ini"
# A class the school shares with every teacher, as an administrator puts it under XDG_DATA_DIRS.
export XDG_DATA_DIRS=$work/share
mkdir -p "$work/share/sorvan/classes"
printf 'Seat;Name\n1;Ada Lovelace\n2;Alan Turing\n' >"$work/share/sorvan/classes/7b.csv"
printf 'Name=Dialogue in pairs\nOn=S1,S2,S3,S4,S5,S6,S7,S8,Pair,Mic\nOff=G1,G2,All\n' \
    >"$XDG_DATA_HOME/sorvan/setups/Dialogue in pairs.setup"
printf 'Name=Everyone hears tape 1\nOn=All,Play\nPlayer=Tape1\n' \
    >"$XDG_DATA_HOME/sorvan/setups/Everyone hears tape 1.setup"

# A slow unit, so that a set-up can be seen at work.
build/bin/sorvan-unit-sim --link "$work/unit" --delay 350 >"$work/unit.log" 2>&1 &
for _ in $(seq 50); do [[ -e $work/unit ]] && break; sleep 0.1; done

xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" bash -c '
    set -e
    "$1" --port "$2/unit" &
    app=$!
    sleep 3
    shot() { import -window root "$3/$1" && convert "$3/$1" -crop 760x600+200+150 +repage "$3/$1"; }
    # No window manager: the menu is opened and its first set-up chosen with the mouse, at the places
    # the designed window gives them.
    win=$(xdotool search --sync --onlyvisible --class sorvan | head -1)
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool mousemove $((X + 62)) $((Y + 8)) click 1; sleep 1
    shot lesson-class-menu.png "$2" "$3"
    xdotool key Escape; sleep 0.5
    xdotool mousemove $((X + 113)) $((Y + 8)) click 1; sleep 1
    shot lesson-setup-menu.png "$2" "$3"
    xdotool mousemove $((X + 130)) $((Y + 30)) click 1; sleep 1.5
    shot lesson-setup-at-work.png "$2" "$3"
    sleep 6
    xdotool mousemove $((X + 50)) $((Y + 70)); sleep 2.5
    shot lesson-seat-name.png "$2" "$3"
    # The names under the seats: the whole window at the designed size, then at 1.5 times it (the console
    # grows by the central area it gets: 675x450 designed).
    xdotool mousemove 5 5; sleep 1
    window() { import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$3/$1"; }
    eval "$(xdotool getwindowgeometry --shell "$win")"
    window lesson-names.png "$2" "$3"
    xdotool windowsize "$win" 1013 $((HEIGHT + 225)); sleep 2
    eval "$(xdotool getwindowgeometry --shell "$win")"
    window lesson-names-1.5x.png "$2" "$3"
    xdotool windowmove "$win" 0 0 windowsize "$win" 1920 1080; sleep 2
    eval "$(xdotool getwindowgeometry --shell "$win")"
    window lesson-names-1920x1080.png "$2" "$3"
    kill $app; wait $app || true
' _ "$top/build/bin/sorvan" "$work" "$out"
echo "Pictures in $out: lesson-class-menu.png, lesson-setup-menu.png, lesson-setup-at-work.png," \
    "lesson-seat-name.png, lesson-names.png, lesson-names-1.5x.png, lesson-names-1920x1080.png"
