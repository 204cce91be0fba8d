#!/usr/bin/env bash
# What CI runs: every fuzz target over its seed corpus plus a fixed budget of new inputs (the same
# inputs on every run), some five minutes in all (most of them the whole simulated days of the day's
# targets), and the diagram file target once over the file of a real network. Any crash, leak, timeout
# (1 s per input, the day's targets excepted) or out-of-memory (2 GB) fails; the input is saved under
# build/fuzz/artifacts/<target>/.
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

for program in build/fuzz/fuzz/fuzz_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    target=${program##*/fuzz_}
    seeds=fuzz/corpus/$target
    work=build/fuzz/work/$target
    artifacts=build/fuzz/artifacts/$target
    rm -rf "$work"
    mkdir -p "$work" "$artifacts"
    corpora=("$work")
    [ -d "$seeds" ] && corpora+=("$seeds")
    echo "fuzzing $target: $(budget "$target") inputs, seeds from $seeds"
    "$program" "${fuzz_limits[@]}" $(fuzz_target_options "$target") -seed=1 -runs="$(budget "$target")" \
        -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "${corpora[@]}" 2>"$work.log" || {
        tail -n 60 "$work.log"
        echo "fuzz target $target failed; the input is in $artifacts/"
        exit 1
    }
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|Done [0-9]+ runs' "$work.log" | tr '\n' ' '
    echo
done

# A network of 300 stations and 2000 trains is read and its labels made within the same limits.
network=build/fuzz/work/gvd_network.gvd
build/fuzz/fuzz/gvd_network_seed "$network"
echo "reading the diagram file of a real network ($(stat -c %s "$network") bytes)"
build/fuzz/fuzz/fuzz_gvd "${fuzz_limits[@]}" $(fuzz_target_options gvd) "$network" 2>"$network.log" || {
    tail -n 60 "$network.log"
    echo "the diagram file target failed on $network"
    exit 1
}
grep -E '^Executed' "$network.log"
