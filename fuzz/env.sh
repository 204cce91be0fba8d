# Sourced by the fuzz scripts: the limits every run keeps, and readable stack traces.
fuzz_limits=(-timeout=1 -rss_limit_mb=2048)
# A target's own options. The diagram file target takes inputs up to twice the file of a real network
# (300 stations, 2000 trains, about 2 MB): libFuzzer's guess from the seeds would stop at 1 MB.
# The day's soak runs a stretch of the simulated day per input, at most some seconds each (a minute
# on a crowded machine): five minutes for one input, and its few bytes need no more room. The timetable
# editor's target grows its sequences from the start instead of from a few bytes.
fuzz_target_options() {
    case "$1" in
    gvd) echo "-max_len=4194304" ;;
    day) echo "-timeout=300 -max_len=16" ;;
    timetable_editor) echo "-max_len=2048" ;; # a sequence of up to 64 operations with their texts
    esac
}
if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
fuzz_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$fuzz_folder/lsan-suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
