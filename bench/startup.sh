#!/usr/bin/env bash
# Start-up time to the first painted window and peak resident set of the console, beside an empty Qt
# Widgets window built the same way; both run alternately under one Xvfb, medians over N runs. The time
# ratio is also taken pair by pair (each console run against the empty window run just before it): the
# median of those stays meaningful when the machine's speed drifts during the call.
# Usage: bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
cmake --build "$build" --target bench_startup_console bench_empty_window >/dev/null
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    build=$1 runs=$2
    median() { sort -n | awk "{ a[NR] = \$1 } END { print a[int((NR + 1) / 2)] }"; }
    for prog in bench_empty_window bench_startup_console; do : >"/tmp/startup-$prog.txt"; done
    for i in $(seq "$runs"); do
        for prog in bench_empty_window bench_startup_console; do
            BENCH_T0=$(date +%s%N) "$build/bench/$prog" >>"/tmp/startup-$prog.txt" 2>/dev/null
        done
    done
    for prog in bench_empty_window bench_startup_console; do
        ms=$(awk "{ print \$2 }" "/tmp/startup-$prog.txt" | median)
        kib=$(awk "{ print \$4 }" "/tmp/startup-$prog.txt" | median)
        echo "$prog: first paint ${ms} ms, peak RSS ${kib} KiB (medians of $runs)"
        eval "${prog}_ms=$ms ${prog}_kib=$kib"
    done
    paired=$(paste /tmp/startup-bench_startup_console.txt /tmp/startup-bench_empty_window.txt |
             awk "{ print \$2 / \$6 }" | median)
    awk -v a="$bench_startup_console_ms" -v b="$bench_empty_window_ms" -v c="$bench_startup_console_kib" \
        -v d="$bench_empty_window_kib" -v p="$paired" \
        "BEGIN { printf \"ratios console/empty: time %.2f (pair by pair %.2f), memory %.2f\n\", a / b, p, c / d }"
' _ "$build" "$runs"
