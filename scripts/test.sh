#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors under AddressSanitizer,
# UndefinedBehaviorSanitizer and the standard library's index checks, runs every test, then builds the
# fuzz targets with clang and runs each over its corpus and a fixed budget of new inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSIM_WERROR=ON -DSIM_SANITIZE=ON
cmake --build build/check
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/check --output-on-failure -j "$(nproc)"
# A release build, installed, starts and finds its files; the launchers and the package.
bash scripts/install-check.sh
bash fuzz/check.sh
