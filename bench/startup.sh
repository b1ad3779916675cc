#!/bin/bash
# Start-up time and resident memory of the editor beside a bare Qt program that builds the same
# widgets (bench/bare_window.cpp), measured in one run that alternates the two.
#
#   bench/startup.sh path/to/tolvrane-editor path/to/bare_window [runs]
#
# Each program starts on a fresh Xvfb without a window manager. Its start-up time runs from the
# launch to the MapNotify of its window, as an xev watching the root window reports it; its
# resident memory is VmRSS 300 ms after that, once the first paint is done. Prints the medians
# and the editor/bare ratios. Needs xvfb, x11-utils (xev) and bash 5.
set -euo pipefail

editor=$1
bare=$2
runs=${3:-21}
source "$(dirname "$0")/../scripts/xvfb-session.sh"
start_xvfb

mkfifo "$work/events"
stdbuf -oL xev -root -event substructure >"$work/events" 2>/dev/null &
stop_on_exit $!
exec 4<"$work/events"

# Prints "<microseconds to map> <resident KiB>" for one start of program $1.
measure() {
    local line start mapped pid rss
    start=${EPOCHREALTIME/./}
    "$1" &
    pid=$!
    while read -r -t 20 line <&4; do
        [[ $line == MapNotify* ]] && break
    done
    mapped=${EPOCHREALTIME/./}
    [[ $line == MapNotify* ]] || { echo "no window from $1" >&2; exit 1; }
    sleep 0.3
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$((mapped - start)) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure "$editor" >/dev/null  # warm the file cache
measure "$bare" >/dev/null
for ((run = 0; run < runs; run++)); do
    if ((run % 2 == 0)); then
        measure "$editor" >>"$work/editor"
        measure "$bare" >>"$work/bare"
    else
        measure "$bare" >>"$work/bare"
        measure "$editor" >>"$work/editor"
    fi
done

editor_us=$(cut -d' ' -f1 "$work/editor" | median)
bare_us=$(cut -d' ' -f1 "$work/bare" | median)
editor_kib=$(cut -d' ' -f2 "$work/editor" | median)
bare_kib=$(cut -d' ' -f2 "$work/bare" | median)
awk -v runs="$runs" -v et="$editor_us" -v bt="$bare_us" -v em="$editor_kib" -v bm="$bare_kib" '
BEGIN {
    printf "%d runs each, medians\n", runs
    printf "%-22s %10s %12s\n", "", "start-up", "resident"
    printf "%-22s %7.1f ms %8d KiB\n", "editor", et / 1000, em
    printf "%-22s %7.1f ms %8d KiB\n", "bare Qt window", bt / 1000, bm
    printf "%-22s %9.3fx %11.3fx   (target: at most 1.15x)\n", "editor / bare", et / bt, em / bm
}'
