#!/bin/bash
# Start-up time and resident memory of the editor, started bare and with a save state named on
# its command line, beside a bare Qt program that builds the same widgets (bench/bare_window.cpp),
# measured in one run that takes the three in turn.
#
#   bench/startup.sh path/to/tolvrane-editor path/to/bare_window [runs [language]]
#
# The programs start on a fresh Xvfb without a window manager, with LANGUAGE set to `language`:
# German unless given, so that the editor loads its own translation and Qt's; in English ("en")
# it loads Qt's only. A start-up time runs from the launch until the window is mapped (the
# MapNotify that an xev watching the root window reports) and its title is the one wanted (the
# file's name, once the values are loaded; one xprop call, made for every program alike); the
# resident memory is VmRSS 300 ms after that, once the first paint is done. Prints the medians,
# the ratios to the bare window, and those of the start with a save state to the bare editor's.
# Needs xvfb, x11-utils (xev, xprop) and bash 5.
set -euo pipefail

editor=$1
bare=$2
runs=${3:-21}
language=${4:-de}
source "$(dirname "$0")/../scripts/xvfb-session.sh"
start_xvfb
export LANGUAGE=$language

state="$work/slot.zs1"
head -c 278528 /dev/urandom >"$state"

mkfifo "$work/events"
stdbuf -oL xev -root -event substructure >"$work/events" 2>/dev/null &
stop_on_exit $!
exec 4<"$work/events"

# Prints "<microseconds to a mapped window titled with $1> <resident KiB>" for one start of the
# program and arguments that follow.
measure() {
    local title=$1 line start shown pid rss window
    shift
    start=${EPOCHREALTIME/./}
    "$@" &
    pid=$!
    while read -r -t 20 line <&4; do
        [[ $line == MapNotify* ]] && break
    done
    [[ $line == MapNotify* ]] || { echo "no window from $*" >&2; exit 1; }
    read -r -t 20 line <&4  # "    event 0x..., window 0x..., override NO"
    window=${line#*window }
    window=${window%%,*}
    until [[ $(xprop -id "$window" -notype WM_NAME 2>/dev/null) == *"$title"* ]]; do
        kill -0 "$pid" 2>/dev/null || { echo "$* ended early" >&2; exit 1; }
    done
    shown=${EPOCHREALTIME/./}
    sleep 0.3
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$((shown - start)) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

programs=(editor file bare)
run() {
    case $1 in
    editor) measure "" "$editor" ;;
    file) measure "slot.zs1 — " "$editor" "$state" ;;
    bare) measure "" "$bare" ;;
    esac
}

for program in "${programs[@]}"; do run "$program" >/dev/null; done  # warm the file cache
for ((i = 0; i < runs; i++)); do
    for ((j = 0; j < ${#programs[@]}; j++)); do
        program=${programs[(i + j) % ${#programs[@]}]}
        run "$program" >>"$work/$program"
    done
done

for program in "${programs[@]}"; do
    printf '%s %s %s\n' "$program" "$(cut -d' ' -f1 "$work/$program" | median)" \
        "$(cut -d' ' -f2 "$work/$program" | median)"
done | awk -v runs="$runs" -v language="$language" '
{ us[$1] = $2; kib[$1] = $3 }
END {
    printf "%d runs each, medians, with LANGUAGE=%s\n", runs, language
    printf "%-26s %10s %12s\n", "", "start-up", "resident"
    printf "%-26s %7.1f ms %8d KiB\n", "editor", us["editor"] / 1000, kib["editor"]
    printf "%-26s %7.1f ms %8d KiB\n", "editor with a save state", us["file"] / 1000, kib["file"]
    printf "%-26s %7.1f ms %8d KiB\n", "bare Qt window", us["bare"] / 1000, kib["bare"]
    printf "%-26s %9.3fx %11.3fx   (target: at most 1.15x)\n", "editor / bare",
        us["editor"] / us["bare"], kib["editor"] / kib["bare"]
    printf "%-26s %9.3fx %11.3fx   (aim: at most 1.05x)\n", "with a save state / bare",
        us["file"] / us["bare"], kib["file"] / kib["bare"]
    printf "%-26s %9.3fx %11.3fx   (aim: at most 1.02x)\n", "with a save state / editor",
        us["file"] / us["editor"], kib["file"] / kib["editor"]
}'
