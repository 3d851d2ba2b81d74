#!/usr/bin/env bash
# Installs what is missing, then builds and tests Sorvan four ways, each with warnings as errors:
#   build/         the normal build, every test;
#   build-asan/    AddressSanitizer + UndefinedBehaviorSanitizer, every test;
#   build-tsan/    ThreadSanitizer, the threaded tests: link, mailbox, jobs, end-to-end, console app (docs/threads.md);
#   build-fuzz/    clang with libFuzzer, each fuzz target for SORVAN_FUZZ_SECONDS (default 30).
# Set SORVAN_SKIP_ASAN=1, SORVAN_SKIP_TSAN=1 or SORVAN_SKIP_FUZZ=1 to leave a stage out while working.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
ran=0
count() { ran=$((ran + $(ctest --test-dir "$1" -N "${@:2}" | sed -n 's/^Total Tests: //p'))); }
export CTEST_OUTPUT_ON_FAILURE=1
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVAN_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs"
count build

if [[ "${SORVAN_SKIP_ASAN:-0}" != 1 ]]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSORVAN_SANITIZE=ON -DSORVAN_WERROR=ON
    cmake --build build-asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-asan -j "$jobs" -E '^fuzz_'
    count build-asan -E '^fuzz_'
fi

if [[ "${SORVAN_SKIP_TSAN:-0}" != 1 ]]; then
    # The threaded tests only: the link's own, those over pseudo-terminals, the remote's server (a thread of
    # its own) and the whole console app.
    tsan_tests='^test_(link_.*|mailbox|job_thread|remote_server|remote_tls|remote_on_unit|unit_sim_program|'
    tsan_tests+='console_exits|console_closes|console_app|setups_over_pty)$'
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVAN_TSAN=ON -DSORVAN_WERROR=ON
    cmake --build build-tsan -j "$jobs" --target test_link_controller test_link_decisions test_link_connect \
        test_link_faults test_link_clicks test_link_stall test_link_unprivileged test_mailbox test_job_thread \
        test_remote_server test_remote_tls test_remote_on_unit test_unit_sim_program test_console_exits test_console_closes \
        test_console_app test_setups_over_pty
    # Some cases run the console as nobody, and its ThreadSanitizer must read the suppressions too; the
    # checkout may lie in a folder only its owner enters (as `mktemp -d` makes them), so they get a copy
    # anyone can read.
    tsan_supp=$(mktemp /tmp/sorvan-tsan.XXXXXX)
    trap 'rm -f "$tsan_supp"' EXIT
    install -m 644 tests/tsan.supp "$tsan_supp"
    # die_after_fork=0: the tests that start processes (QProcess) would otherwise not run them at all.
    TSAN_OPTIONS="die_after_fork=0:halt_on_error=1:second_deadlock_stack=1:suppressions=$tsan_supp" \
        ctest --test-dir build-tsan -j "$jobs" -R "$tsan_tests"
    count build-tsan -R "$tsan_tests"
fi

if [[ "${SORVAN_SKIP_FUZZ:-0}" != 1 ]]; then
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DSORVAN_FUZZ=ON -DSORVAN_SANITIZE=ON -DSORVAN_WERROR=ON -DSORVAN_FUZZ_SECONDS="${SORVAN_FUZZ_SECONDS:-30}"
    cmake --build build-fuzz -j "$jobs" --target sorvan_fuzzers
    ctest --test-dir build-fuzz -R '^fuzz_' -j "$jobs"
    count build-fuzz -R '^fuzz_'
fi

# Every stage above stops the script on its first failure, so reaching here means all of them passed.
echo "sorvan: $ran passed, 0 failed"
