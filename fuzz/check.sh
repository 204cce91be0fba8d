#!/usr/bin/env bash
# What CI runs: every fuzz target over its seed corpus plus a fixed budget of new inputs, and the diagram
# file target once over the file of a real network. The same commit runs the same inputs to the same
# outcome on every run:
# - libFuzzer's draws start from one seed, and it does not read the corpus again as the clock goes;
# - the targets hash alike in every process and start every input from the same state;
# - memory is laid out alike: without address randomisation where the machine allows it, and with an
#   environment of the check's own (its strings lie on the stack), since the paths a few loops take depend
#   on where their buffers lie;
# - an input is new when it reaches code no input reached before, not when it runs a loop more often, and
#   a leak is found when the target ends, not by running again an input that kept more memory than it gave
#   back: how often a few loops run, and when a cache takes memory, follow the machine's timing;
# - the mutations take no values from the comparisons libFuzzer sees made: these include the system
#   libraries' own (the names of font tables, for one), and two runs side by side on a loaded machine
#   parted at the first such value, the one run's inputs from there on unlike the other's.
# fuzz/run.sh, which looks for new inputs at length, keeps the loop counts and the compared values and runs
# a leaking input again to save it. Any crash, leak, input over the time limit or over the memory limit
# (fuzz/env.sh) fails; the input is saved under build/fuzz/artifacts/<target>/ (a leak is told with where
# its memory was taken).
# Each target's line tells its time and its slowest input. The targets run side by side, one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
source fuzz/env.sh
bash fuzz/build.sh

# Runs per target, its corpus included; a target not listed gets the default.
budget() {
    case "$1" in
    timetable) echo 15000 ;;
    timetable_editor) echo 11 ;; # every input runs its saved day: the corpus
    abbreviations) echo 100000 ;;
    settings) echo 1000 ;;
    day) echo 6 ;;      # whole days: the corpus (fuzz/run.sh day tries new ones)
    day_edit) echo 6 ;; # whole days edited in their middle: the corpus
    diagram_editor) echo 1500 ;;
    gvd) echo 3000 ;;
    *) echo 10000 ;;
    esac
}

same_memory=(env -i QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 ASAN_OPTIONS=detect_leaks=1
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    LSAN_OPTIONS=suppressions=fuzz/lsan-suppressions.txt:print_suppressions=0)
if [ -n "${ASAN_SYMBOLIZER_PATH:-}" ]; then
    same_memory+=("ASAN_SYMBOLIZER_PATH=$ASAN_SYMBOLIZER_PATH")
fi
if setarch "$(uname -m)" -R true 2>/dev/null; then
    same_memory=(setarch "$(uname -m)" -R "${same_memory[@]}")
else
    echo "note: address randomisation cannot be turned off here; the new inputs may differ between runs"
fi

# The slowest input a target's log tells, with the seed or kept input it is where there is one.
slowest() {
    local log=$1 seeds=$2 work=$3 line sha name
    line=$(grep -E '^slowest input: ' "$log" | tail -n 1) || {
        echo "slowest input: none"
        return
    }
    sha=${line##* }
    name=""
    for file in "$seeds"/* "$work"/*; do
        [ -f "$file" ] || continue
        if [ "$(sha1sum <"$file" | cut -d' ' -f1)" = "$sha" ]; then
            name=$file
            break
        fi
    done
    echo "${line%, sha1 *} (${name:-a new input, not kept: sha1 $sha})"
}

# Runs one target over its corpus and budget; its output goes to its own files, told when all are done.
run_target() {
    local program=$1 target=$2
    local seeds=fuzz/corpus/$target work=build/fuzz/work/$target artifacts=build/fuzz/artifacts/$target
    local began=$SECONDS corpora
    rm -rf "$work"
    mkdir -p "$work" "$artifacts"
    corpora=("$work")
    [ -d "$seeds" ] && corpora+=("$seeds")
    {
        echo "fuzzing $target: $(budget "$target") inputs, seeds from $seeds"
        "${same_memory[@]}" "$program" "${fuzz_limits[@]}" $(fuzz_target_options "$target") -seed=1 \
            -reload=0 -use_counters=0 -use_cmp=0 -use_memmem=0 -detect_leaks=0 -runs="$(budget "$target")" \
            -print_final_stats=1 -artifact_prefix="$artifacts/" "${corpora[@]}" 2>"$work.log" || {
            tail -n 60 "$work.log"
            echo "fuzz target $target failed; the input is in $artifacts/"
            return 1
        }
        grep -E '^stat::number_of_executed_units|^stat::new_units_added|^stat::peak_rss_mb' "$work.log" |
            tr '\n' ' '
        echo
        echo "$target: $((SECONDS - began)) s, $(slowest "$work.log" "$seeds" "$work")" >"$work.summary"
        cat "$work.summary"
    } >"$work.out"
}

# The targets run side by side, as many at a time as there are cores: each keeps its own seed, corpus and
# process, so the outcome is the one they have one after another.
summary=()
started=$SECONDS
targets=()
pids=()
for program in build/fuzz/fuzz/fuzz_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        sleep 0.2
    done
    target=${program##*/fuzz_}
    run_target "$program" "$target" &
    targets+=("$target")
    pids+=($!)
done
failed=0
for k in "${!targets[@]}"; do
    wait "${pids[$k]}" || failed=1
    cat "build/fuzz/work/${targets[$k]}.out"
    [ -f "build/fuzz/work/${targets[$k]}.summary" ] && summary+=("$(cat "build/fuzz/work/${targets[$k]}.summary")")
done
[ "$failed" -eq 0 ] || exit 1

# A network of 300 stations and 2000 trains is read and its labels made within the same limits.
network=build/fuzz/work/gvd_network.gvd
build/fuzz/fuzz/gvd_network_seed "$network"
echo "reading the diagram file of a real network ($(stat -c %s "$network") bytes)"
began=$SECONDS
"${same_memory[@]}" build/fuzz/fuzz/fuzz_gvd "${fuzz_limits[@]}" $(fuzz_target_options gvd) "$network" \
    2>"$network.log" || {
    tail -n 60 "$network.log"
    echo "the diagram file target failed on $network"
    exit 1
}
summary+=("gvd on the file of a real network: $((SECONDS - began)) s, $(slowest "$network.log" "$(dirname "$network")" /dev/null)")

echo "fuzz check passed in $((SECONDS - started)) s; per target, its time and slowest input:"
printf '  %s\n' "${summary[@]}"
