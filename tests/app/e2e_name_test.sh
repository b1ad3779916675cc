#!/bin/bash
# Drives the built editor in a real X server on a save state whose name has a byte that is not
# UTF-8, x\xff.zs1, next to x\xef\xbf\xbd.zs1, the name the first one reads as when taken for text
# (U+FFFD in place of the byte): started with the first on the command line, the title shows
# x\xFF.zs1; a gold edit and Ctrl+S change that file only, and the file beside it keeps every byte.
# Usage: e2e_name_test.sh path/to/tolvrane-editor. Exits 77 (skipped) when Xvfb or xdotool is
# missing.
set -euo pipefail

editor=$1
for tool in Xvfb xdotool cmp dd; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/../../scripts/xvfb-session.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs "$@" every 50 ms until it succeeds, for up to 20 s; fails when it never does.
within_20s() {
    local i
    for ((i = 0; i < 400; i++)); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# Prints the id of a visible window whose whole title matches the extended regular expression $1.
window_titled() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [[ -n $id ]] && echo "$id"
}

shows_windows() { (($(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l) >= $2)); }
ended() { ! kill -0 "$1" 2>/dev/null; }

start_xvfb || fail "no X server"

state="$work/x"$'\xff'".zs1"
look_alike="$work/x"$'\xef\xbf\xbd'".zs1"
head -c 278528 /dev/urandom >"$state"
head -c 278528 /dev/urandom >"$look_alike"
cp "$look_alike" "$work/look-alike-before"
# Expected: gold 4321 at 3976..3979, every other byte as it was.
cp "$state" "$work/expected"
printf '\xe1\x10\x00\x00' | dd of="$work/expected" bs=1 seek=3975 conv=notrunc status=none

title="Tolvrane Save State Editor"
named='x\\xFF\.zs1 — '"$title"
edited='x\\xFF\.zs1\* — '"$title"

"$editor" "$state" &
editor_pid=$!
stop_on_exit "$editor_pid"
window=$(within_20s window_titled "$named") ||
    fail "no window titled \"x\\xFF.zs1 — $title\" after starting with the file"
xdotool windowfocus --sync "$window"
xdotool key ctrl+a
xdotool type --delay 5 "4321"
within_20s window_titled "$edited" >/dev/null || fail "typing into the gold box set no marker"
xdotool key ctrl+s
within_20s window_titled "$named" >/dev/null || fail "Ctrl+S left the marker in the title"

xdotool key alt+f
within_20s shows_windows "$editor_pid" 2 || fail "Alt+F opened no menu"
xdotool key e
within_20s ended "$editor_pid" || fail "File > Exit after the save did not end the editor"
wait "$editor_pid" || fail "the editor ended with status $? after File > Exit"

cmp "$work/look-alike-before" "$look_alike" || fail "the save changed the file beside it"
cmp "$work/expected" "$state" || fail "the file named on the command line differs from the expected bytes"
echo "PASS: started on x\\xff.zs1, showed it as x\\xFF.zs1, and saved into it alone"
