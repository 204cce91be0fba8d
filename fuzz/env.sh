# Sourced by the fuzz scripts: the limits every run keeps, and readable stack traces.
fuzz_limits=(-timeout=1 -rss_limit_mb=2048)
# A target's own options. The diagram file target takes inputs up to twice the file of a real network
# (300 stations, 2000 trains, about 2 MB): libFuzzer's guess from the seeds would stop at 1 MB.
# The day's targets run a whole simulated day per input, some ten seconds each (a minute or two on a
# crowded machine, longer for a day whose dispatcher leaves many trains waiting): five minutes for one
# input. The day's soak needs no more than its few bytes; the targets that edit (the editor's and the day
# edited in its middle) grow their sequences from the start instead of from a few bytes.
fuzz_target_options() {
    case "$1" in
    gvd) echo "-max_len=4194304" ;;
    day) echo "-timeout=300 -max_len=16" ;;
    day_edit) echo "-timeout=300 -max_len=1100 -len_control=0" ;;      # the day's 12 bytes, then the edits
    timetable_editor) echo "-timeout=300 -max_len=2048 -len_control=0" ;; # up to 64 operations with their texts
    esac
}
if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
fuzz_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$fuzz_folder/lsan-suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
