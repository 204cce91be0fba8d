#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the simulator in its run directory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSIM_TESTS=OFF -DSIM_BENCH=OFF
cmake --build build/release
cd build/release/run
exec ./Simulator
