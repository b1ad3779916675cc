#!/bin/bash
# Drives the built editor in a real X server on a save state whose name has a byte that is not
# UTF-8, x\xff.zs1, next to x\xef\xbf\xbd.zs1, the name the first one reads as when taken for text
# (U+FFFD in place of the byte): started with the first on the command line, the title shows
# x\xFF.zs1; a gold edit and Ctrl+S change that file only, and the file beside it keeps every byte.
# Usage: e2e_name_test.sh path/to/tolvrane-editor. Exits 77 (skipped) when Xvfb or xdotool is
# missing.
set -euo pipefail

editor=$1

source "$(dirname "$0")/../../scripts/xvfb-session.sh"
source "$(dirname "$0")/x_drive.sh"
need_tools Xvfb xdotool cmp dd

start_xvfb || fail "no X server"

state="$work/x"$'\xff'".zs1"
look_alike="$work/x"$'\xef\xbf\xbd'".zs1"
head -c 278528 /dev/urandom >"$state"
head -c 278528 /dev/urandom >"$look_alike"
cp "$look_alike" "$work/look-alike-before"
# Expected: gold 4321 at 3976..3979, every other byte as it was.
cp "$state" "$work/expected"
printf '\xe1\x10\x00\x00' | put_at "$work/expected" 3976

title="Tolvrane Save State Editor"
named='x\\xFF\.zs1 — '"$title"
edited='x\\xFF\.zs1\* — '"$title"

"$editor" "$state" &
editor_pid=$!
stop_on_exit "$editor_pid"
window=$(wait_for_window "$named") ||
    fail "no window titled \"x\\xFF.zs1 — $title\" after starting with the file"
xdotool windowfocus --sync "$window"
type_over 4321 "$edited" "typing into the gold box"
xdotool key ctrl+s
wait_for_window "$named" >/dev/null || fail "Ctrl+S left the marker in the title"

exit_editor "$editor_pid" "after the save"

cmp "$work/look-alike-before" "$look_alike" || fail "the save changed the file beside it"
cmp "$work/expected" "$state" || fail "the file named on the command line differs from the expected bytes"
echo "PASS: started on x\\xff.zs1, showed it as x\\xFF.zs1, and saved into it alone"
