#!/usr/bin/env bash
# Runs one fuzz target for longer, by hand: fuzz/run.sh TARGET MINUTES [JOBS [LIBFUZZER OPTIONS...]]
# TARGET is timetable, abbreviations, settings, ... (fuzz_<TARGET> in fuzz/CMakeLists.txt); JOBS
# parallel processes, 1 unless given (mind the other users of the machine). New inputs collect in
# build/fuzz/corpus/TARGET, each job's log in build/fuzz/logs/TARGET; a crash is saved under
# build/fuzz/artifacts/TARGET/ - once mended, add it to fuzz/corpus/TARGET as a regression case.
# Options given after JOBS come last and so override the limits of fuzz/env.sh; each log ends with the
# slowest input of its job. Unlike fuzz/check.sh, the jobs read each other's new inputs as they come, so
# two runs differ.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
    echo "usage: fuzz/run.sh TARGET MINUTES [JOBS [LIBFUZZER OPTIONS...]]" >&2
    exit 2
fi
target=$1
minutes=$2
jobs=${3:-1}
shift $(($# < 3 ? $# : 3))
source fuzz/env.sh
bash fuzz/build.sh
program=$PWD/build/fuzz/fuzz/fuzz_$target
seeds=$PWD/fuzz/corpus/$target
corpus=$PWD/build/fuzz/corpus/$target
artifacts=$PWD/build/fuzz/artifacts/$target
logs=build/fuzz/logs/$target
mkdir -p "$corpus" "$artifacts" "$logs"
cd "$logs"
"$program" "${fuzz_limits[@]}" $(fuzz_target_options "$target") -max_total_time=$((minutes * 60)) -print_final_stats=1 \
    -jobs="$jobs" -workers="$jobs" -artifact_prefix="$artifacts/" "$@" "$corpus" $([ -d "$seeds" ] && echo "$seeds")
