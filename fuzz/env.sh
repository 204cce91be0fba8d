# Sourced by the fuzz scripts: the limits every run keeps, and readable stack traces.
# One time limit per input for every target, at least five times what the slowest input (a whole
# simulated day) takes under the sanitizers on a machine at load 20 and more (a day restarted in its
# middle took 95 s at load 22 on 8 cores), so that it catches an input that hangs, not a busy machine; a soaked day that runs away is told by its ticks (SoakedDay::MostTicks);
# and a memory limit. What an input costs is measured by the benchmarks (bench/), and fuzz/check.sh tells
# the slowest input of each target.
fuzz_limits=(-timeout=600 -rss_limit_mb=2048)
# A target's own options. The diagram file target takes inputs up to twice the file of a real network
# (300 stations, 2000 trains, about 2 MB): libFuzzer's guess from the seeds would stop at 1 MB. The day's
# soak needs no more than its few bytes; the targets that edit (the editor's and the day edited in its
# middle) grow their sequences from the start instead of from a few bytes.
fuzz_target_options() {
    case "$1" in
    gvd) echo "-max_len=4194304" ;;
    day) echo "-max_len=16" ;;
    day_edit) echo "-max_len=1100 -len_control=0" ;;      # the day's 12 bytes, then the edits
    timetable_editor) echo "-max_len=2048 -len_control=0" ;; # up to 64 operations with their texts
    esac
}
if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
fuzz_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$fuzz_folder/lsan-suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Qt's hashing the same in every process, from its start (the targets make it so too, but Qt hashes
# before they begin).
export QT_HASH_SEED=0
