#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors under AddressSanitizer,
# UndefinedBehaviorSanitizer and the standard library's index checks, runs every test, builds the tests
# of the one library that starts threads (the diagram's drawing) under ThreadSanitizer and runs them, then
# builds the fuzz targets with clang and runs each over its corpus and a fixed budget of new inputs. Ends
# by telling what each step took, the slowest tests and each fuzz target's slowest input.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
steps=()
# Runs a step and notes its time.
step() {
    local name=$1 began=$SECONDS
    shift
    "$@"
    steps+=("$(printf '%-28s %5d s' "$name" $((SECONDS - began)))")
}

build_check() {
    cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSIM_WERROR=ON -DSIM_SANITIZE=ON
    cmake --build build/check
}
# Each test gets ten minutes, far above the slowest on a loaded machine, so that a test that hangs fails
# with its name rather than holding the command.
run_tests() {
    ctest --test-dir build/check --output-on-failure -j "$(nproc)" --timeout 600 | tee build/check/ctest.log
}
# Only the targets that start threads, optimised as ThreadSanitizer advises.
build_threads() {
    cmake -S . -B build/threads -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIM_WERROR=ON \
        -DSIM_SANITIZE_THREADS=ON -DSIM_BENCH=OFF
    cmake --build build/threads --target test_grafikon_drawing
}
run_threads_tests() {
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
        ctest --test-dir build/threads --output-on-failure -j "$(nproc)" --timeout 600 -L threads
}
fuzz_check() {
    mkdir -p build/fuzz
    bash fuzz/check.sh | tee build/fuzz/check.log
}

step "set-up" bash scripts/setup.sh
step "build (sanitizers)" build_check
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
step "tests" run_tests
step "build (ThreadSanitizer)" build_threads
step "tests (ThreadSanitizer)" run_threads_tests
# A release build, installed, starts and finds its files; the launchers and the package.
step "install check (release)" bash scripts/install-check.sh
step "fuzz check" fuzz_check

echo
echo "The test command passed in $((SECONDS - started)) s on $(nproc) cores (load $(cut -d' ' -f1-3 /proc/loadavg)):"
printf '  %s\n' "${steps[@]}"
echo "The slowest tests:"
grep -E 'Test +#[0-9]+: .* Passed +[0-9.]+ sec' build/check/ctest.log |
    sed -E 's/^.*Test +#[0-9]+: ([^ ]+) .* Passed +([0-9.]+) sec.*$/\2 \1/' | sort -rn |
    awk 'NR <= 3 { printf "  %8.1f s  %s\n", $1, $2 }'
echo "The fuzz targets, each with its time and slowest input:"
sed -n '/^fuzz check passed/,$p' build/fuzz/check.log | tail -n +2
