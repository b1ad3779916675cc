#!/bin/bash
# Drives the built editor in a real X server, as a user would: Ctrl+O, type the path of a save
# state into Qt's own file dialog, type a gold value, tick "Have all Weapons" from the keyboard,
# Ctrl+S, then File > Exit, and checks every byte of the file afterwards.
# Usage: e2e_test.sh path/to/tolvrane-editor. Exits 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

editor=$1
for tool in Xvfb xdotool od cmp dd; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/../../scripts/xvfb-session.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to 20 s for a visible window whose title is exactly $1 and prints its id.
wait_for_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Waits up to 20 s until window $1 is no longer mapped.
wait_until_gone() {
    local i
    for ((i = 0; i < 400; i++)); do
        xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.05
    done
    return 1
}

start_xvfb || fail "no X server"

state="$work/tolvrane.zs1"
head -c 278528 /dev/urandom >"$state"
cp "$state" "$work/before"

"$editor" &
editor_pid=$!
stop_on_exit "$editor_pid"
window=$(wait_for_window "Tolvrane Save State Editor") || fail "the editor window did not appear"
xdotool windowfocus --sync "$window"

xdotool key ctrl+o
dialog=$(wait_for_window "Open") || fail "Ctrl+O showed no open dialog"
xdotool windowfocus --sync "$dialog"
xdotool type --delay 5 "$state"
xdotool key Return
wait_until_gone "$dialog" "Open" || fail "the open dialog did not accept $state"

# The gold box has the focus again; Weapons is the fourth stop after it.
xdotool windowfocus --sync "$window"
xdotool key ctrl+a
xdotool type --delay 5 "4321"
xdotool key Tab Tab Tab Tab space
xdotool key ctrl+s

xdotool key alt+f
for ((i = 0; i < 400; i++)); do
    [ "$(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.05
done
xdotool key e
for ((i = 0; i < 400; i++)); do
    kill -0 "$editor_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$editor_pid" 2>/dev/null && fail "File > Exit did not end the editor"
wait "$editor_pid" || fail "the editor ended with status $?"

# Expected: gold 4321 at 3976..3979 and the weapons (1,1)..(18,1) heading an emptied item list
# at 5428..5523; the hit points were loaded and written back unchanged.
cp "$work/before" "$work/expected"
patch() { dd of="$work/expected" bs=1 seek=$(($1 - 1)) conv=notrunc status=none; }
printf '\xe1\x10\x00\x00' | patch 3976
{
    for ((id = 1; id <= 18; id++)); do printf "\\x$(printf %02x "$id")\\x01"; done
    head -c 60 /dev/zero
} | patch 5428

if ! cmp "$work/expected" "$state"; then
    echo "gold:  $(od -An -tx1 -j3975 -N4 "$state")" >&2
    echo "items: $(od -An -v -tx1 -j5427 -N96 "$state" | tr -d '\n')" >&2
    fail "the saved file differs from the expected bytes"
fi
echo "PASS: loaded, edited and saved $state through the window"
