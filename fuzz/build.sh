#!/usr/bin/env bash
# Builds the fuzz targets with clang, instrumented and under AddressSanitizer and
# UndefinedBehaviorSanitizer, in their own build directory (build/fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSIM_FUZZ=ON -DSIM_TESTS=OFF -DSIM_BENCH=OFF >/dev/null
cmake --build build/fuzz --target fuzz_targets
