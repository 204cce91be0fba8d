#!/usr/bin/env bash
# Builds the release tree, installs it into a scratch prefix (build/install-check) and starts each
# installed program from another folder on a virtual X display: the simulator's main window must name
# the default timetable it read, the diagram editor's main window must appear, and both must show the
# icon they read from the installation. Nothing may be written into the installation meanwhile. Then
# checks the desktop launchers and builds the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=build/release
prefix=$root/build/install-check

bash scripts/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSIM_TESTS=OFF -DSIM_BENCH=OFF
cmake --build "$build"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix"

scratch=$(mktemp -d)
xvfb=""
program=""
# Ends what this script started and still runs: the program under test, then the X server.
stop() {
    if [ -n "$1" ]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
cleanup() {
    stop "$program"
    stop "$xvfb"
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
    echo "install check: Xvfb did not start" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$scratch/display")"
export QT_QPA_PLATFORM=xcb
# The programs' settings and run-time files go into the scratch folder, not the user's.
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$scratch/elsewhere" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
find "$prefix" | sort >"$scratch/installed-before"

# The X window id of the first window whose name contains $1; empty when there is none.
window_named() {
    xwininfo -root -tree | awk -v name="$1" 'index($0, name) { print $1; exit }'
}

# Starts the installed program $1 from a folder holding none of its files and waits for a window whose
# name contains $2 and which shows an icon.
check_program() {
    local name=$1 title=$2 window=""
    (cd "$scratch/elsewhere" && exec "$prefix/bin/$name") >"$scratch/$name.log" 2>&1 &
    program=$!
    for _ in $(seq 300); do
        window=$(window_named "$title")
        [ -n "$window" ] && break
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "install check: $name showed no window named \"$title\"; the windows:" >&2
        xwininfo -root -tree | grep '"' >&2 || true
        cat "$scratch/$name.log" >&2
        exit 1
    fi
    if ! xprop -id "$window" _NET_WM_ICON | grep -q "Icon ("; then
        echo "install check: $name found no icon" >&2
        exit 1
    fi
    stop "$program"
    program=""
    echo "install check: $name started from the installation"
}

# The caption names the timetable only after the default timetable was read.
check_program Simulator "GVD 2000/2001"
check_program Dediroze "Program pro tvo"

find "$prefix" | sort >"$scratch/installed-after"
if ! diff -u "$scratch/installed-before" "$scratch/installed-after"; then
    echo "install check: the programs wrote into the installation" >&2
    exit 1
fi

desktop-file-validate "$prefix"/share/applications/*.desktop
echo "install check: the launchers are valid"

(cd "$build" && cpack -G DEB)
echo "install check: built $(ls "$build"/tarnovec_*.deb)"
