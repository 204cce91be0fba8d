#!/usr/bin/env bash
# Builds the release tree, installs it into a scratch prefix (build/install-check) and starts each
# installed program through its desktop launcher's Exec line, from another folder and with a PATH that
# does not hold the installation, on a virtual X display: the simulator's main window must name the
# default timetable it read, the diagram editor's main window must appear, both must show the icon they
# read from the installation and carry the window class their launcher names. Nothing may be written into
# the installation meanwhile. Then checks the launchers and the copyright file, builds the Debian package
# and checks what it holds and what it depends on.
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

# Xvfb picks a free display and writes its number once it accepts clients. It must not reset when the
# first program quits: a program connecting during a reset is turned away.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 600); do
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

fail() {
    echo "install check: $*" >&2
    exit 1
}

# The copyright file $1 in Debian's machine-readable format: its first line names the format, every line
# is a field or the continuation of one, and a "Files: *" paragraph names the copyright holders and the
# licence, whose text follows it or stands in a "License:" paragraph of its own.
check_copyright() {
    local file=$1
    [ -f "$file" ] || fail "no copyright file $file"
    head -n 1 "$file" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "$file does not begin with the format's Format line"
    awk '
        /^$/ { paragraph++; field = ""; next }
        /^[A-Za-z][A-Za-z-]*:/ {
            field = substr($0, 1, index($0, ":") - 1)
            value = substr($0, index($0, ":") + 1)
            sub(/^[ \t]+/, "", value)
            fields[paragraph, field] = value
            next
        }
        /^[ \t]/ && field != "" { text[paragraph, field] = 1; next }
        { print FILENAME ": line " NR " is neither a field nor its continuation"; bad = 1 }
        END {
            for (p = 0; p <= paragraph; p++) {
                if (fields[p, "Files"] != "*")
                    continue
                files = 1
                if (fields[p, "Copyright"] == "")
                    { print FILENAME ": the Files paragraph names no copyright holder"; bad = 1 }
                licence = fields[p, "License"]
                if (licence == "")
                    { print FILENAME ": the Files paragraph names no licence"; bad = 1 }
                else if (!text[p, "License"]) {
                    found = 0
                    for (q = 0; q <= paragraph; q++)
                        if (fields[q, "License"] == licence && text[q, "License"] && fields[q, "Files"] == "")
                            found = 1
                    if (!found) { print FILENAME ": the licence " licence " has no text"; bad = 1 }
                }
            }
            if (!files) { print FILENAME ": no Files: * paragraph"; bad = 1 }
            exit bad
        }' "$file" >&2 || fail "$file is not a valid copyright file"
}

# The X window id of the first window whose name contains $1; empty when there is none. The list is
# read to its end: a reader that stops early kills the lister, which pipefail would take for a failure.
window_named() {
    xwininfo -root -tree | awk -v name="$1" '!found && index($0, name) { print $1; found = 1 }'
}

# The window $1's property $2 as xprop prints it, read whole for the same reason.
window_property() {
    xprop -id "$1" "$2"
}

# Starts the installed program $1 through its launcher $2 (the Exec line, as a desktop runs it) from a
# folder holding none of its files and with the installation off the PATH, and waits for a window whose
# name contains $3, which shows an icon and has the window class the launcher names. Each wait ends as soon
# as what it waits for is there; its limit is for a program that never gets there, not for a busy machine.
check_program() {
    local name=$1 launcher=$prefix/share/applications/$2.desktop title=$3 window=""
    local exec_line wm_class
    exec_line=$(sed -n 's/^Exec=//p' "$launcher")
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$launcher")
    # The launcher quotes the path as a shell does for the paths it is written with.
    eval "local command=($exec_line)"
    [ "${command[*]}" = "$prefix/bin/$name" ] || fail "$launcher starts \"$exec_line\", not the installed $name"
    [ -n "$wm_class" ] || fail "$launcher names no window class"
    (cd "$scratch/elsewhere" && PATH=/usr/bin:/bin exec "${command[@]}") >"$scratch/$name.log" 2>&1 &
    program=$!
    for _ in $(seq 1200); do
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
    # The window may be mapped a moment before its icon is set.
    local icon="" class
    for _ in $(seq 300); do
        icon=$(window_property "$window" _NET_WM_ICON)
        [[ $icon == *"Icon ("* ]] && break
        sleep 0.1
    done
    if [[ $icon != *"Icon ("* ]]; then
        echo "install check: $name's window $window shows no icon; the windows:" >&2
        xwininfo -root -tree | grep '"' >&2 || true
        cat "$scratch/$name.log" >&2
        exit 1
    fi
    class=$(window_property "$window" WM_CLASS)
    [[ $class == *"\"$wm_class\""* ]] || fail "$name's window class is $class, its launcher names $wm_class"
    stop "$program"
    program=""
    echo "install check: $name started from the installation"
}

# The caption names the timetable only after the default timetable was read.
check_program Simulator tarnovec-simulator "GVD 2000/2001"
check_program Dediroze tarnovec-dediroze "Program pro tvo"

find "$prefix" | sort >"$scratch/installed-after"
if ! diff -u "$scratch/installed-before" "$scratch/installed-after"; then
    echo "install check: the programs wrote into the installation" >&2
    exit 1
fi

desktop-file-validate "$prefix"/share/applications/*.desktop
echo "install check: the launchers are valid"
check_copyright "$prefix/share/doc/tarnovec/copyright"
echo "install check: the copyright file is valid"

# The package: the copyright file, the launchers naming the programs under /usr, and no dependency on
# a package the programs do not need.
rm -f "$build"/tarnovec_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/tarnovec_*.deb)
dpkg-deb -x "$deb" "$scratch/package"
check_copyright "$scratch/package/usr/share/doc/tarnovec/copyright"
for launcher in tarnovec-simulator:Simulator tarnovec-dediroze:Dediroze; do
    file=$scratch/package/usr/share/applications/${launcher%%:*}.desktop
    grep -qx "Exec=\"/usr/bin/${launcher#*:}\"" "$file" || fail "$file does not start /usr/bin/${launcher#*:}"
done
desktop-file-validate "$scratch"/package/usr/share/applications/*.desktop
depends=$(dpkg-deb -f "$deb" Depends)
if grep -q "qt6-qpa-plugins" <<<"$depends"; then
    fail "the package depends on qt6-qpa-plugins, which the programs do not need: $depends"
fi
echo "install check: built $deb"
