#!/bin/bash
# Drives the built editor in a real X server, started in a folder of its own on relative names:
#  - saves/link.zs1, a symlink to a file elsewhere: the title names the link;
#  - saves/missing.zs1, which is not there: the window shows, untitled, with the message over it;
#  - saves/slot1.zs1, with another slot1.zs1 in the folder it starts in: a gold edit and Ctrl+S
#    change saves/slot1.zs1; after another program writes to it, an edit, Ctrl+O, Discard and
#    Enter in the Open dialog, which starts on the file, load it again, and the next edit and
#    Ctrl+S save into it without asking about a change on disk. The file beside it keeps every
#    byte.
#  - a relative name whose absolute name would be longer than the system takes in one name
#    (PATH_MAX), from a folder just short of it: a gold edit and Ctrl+S change the file.
# Usage: e2e_relative_test.sh path/to/tolvrane-editor. Exits 77 (skipped) when Xvfb, xdotool or
# xprop is missing.
set -euo pipefail

editor=$1

source "$(dirname "$0")/../../scripts/xvfb-session.sh"
source "$(dirname "$0")/x_drive.sh"
need_tools Xvfb xdotool xprop cmp dd

start_xvfb || fail "no X server"

title="Tolvrane Save State Editor"
folder="$work/elsewhere"
mkdir -p "$folder/saves" "$work/real"

# Starts the editor in $folder with the arguments given; sets editor_pid.
start_in_folder() {
    (cd "$folder" && exec "$editor" "$@") &
    editor_pid=$!
    stop_on_exit "$editor_pid"
}

# Prints the id of the window that window $1 is transient for, as xprop shows it, in decimal.
transient_for() {
    local line
    line=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null) || return 1
    [[ $line =~ (0x[0-9a-f]+)$ ]] && echo $((BASH_REMATCH[1]))
}

# Prints "BOX MAIN": a visible window of program $1 and the visible window of it that the first
# is transient for.
box_over_window() {
    local id main
    for id in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
        main=$(transient_for "$id") || continue
        xdotool search --all --onlyvisible --pid "$1" 2>/dev/null | grep -qx "$main" &&
            echo "$id $main" && return 0
    done
    return 1
}

# --- A symlink keeps its own name.
head -c 278528 /dev/urandom >"$work/real/slot9.zs1"
ln -s ../../real/slot9.zs1 "$folder/saves/link.zs1"
start_in_folder saves/link.zs1
window=$(wait_for_window "link\\.zs1 — $title") ||
    fail "no window titled \"link.zs1 — $title\" after starting with saves/link.zs1"
xdotool windowfocus --sync "$window"
exit_editor "$editor_pid" "on the link"
echo "PASS: started on saves/link.zs1 from another folder, and named the link"

# --- A file that is not there: the window, untitled, and the message over it.
start_in_folder saves/missing.zs1
read -r box window < <(within_20s box_over_window "$editor_pid") ||
    fail "starting on saves/missing.zs1 showed no message over a window"
[[ $(xdotool getwindowname "$window") == "$title" ]] ||
    fail "the window under the message is titled $(xdotool getwindowname "$window")"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_until_gone "$box" "$title" || fail "Enter did not close the message"
xdotool windowfocus --sync "$window"
exit_editor "$editor_pid" "after the message"
echo "PASS: started on saves/missing.zs1, showed the window and the message over it"

# --- Save into the file the relative name gives, and load it again through the Open dialog.
state="$folder/saves/slot1.zs1"
head -c 278528 /dev/urandom >"$state"
head -c 278528 /dev/urandom >"$folder/slot1.zs1"
cp "$folder/slot1.zs1" "$work/beside-before"
cp "$state" "$work/before"
named="slot1\\.zs1 — $title"
edited="slot1\\.zs1\\* — $title"

start_in_folder saves/slot1.zs1
window=$(wait_for_window "$named") ||
    fail "no window titled \"slot1.zs1 — $title\" after starting with saves/slot1.zs1"
xdotool windowfocus --sync "$window"
type_over 4321 "$edited" "typing into the gold box"
xdotool key ctrl+s
wait_for_window "$named" >/dev/null || fail "Ctrl+S left the marker in the title"
cp "$work/before" "$work/expected"
printf '\xe1\x10\x00\x00' | put_at "$work/expected" 3976
check_bytes "$work/expected" "$state" "saved with Ctrl+S"

# Another program writes gold 1111; an edit makes Ctrl+O ask first, and the marker that goes with
# the load shows that the load is done.
printf '\x57\x04\x00\x00' | put_at "$state" 3976
type_over 1234 "$edited" "the second edit"
xdotool key ctrl+o
question=$(wait_for_box "$editor_pid" "$window" "$named") || fail "Ctrl+O asked nothing"
xdotool windowfocus --sync "$question"
xdotool key Tab space
dialog=$(wait_for_window "Open") || fail "Discard showed no Open dialog"
xdotool windowfocus --sync "$dialog"
xdotool key Return
wait_until_gone "$dialog" "Open" || fail "Enter in the Open dialog did not load the file it started on"
wait_for_window "$named" >/dev/null || fail "the load through the Open dialog left the marker"

xdotool windowfocus --sync "$window"
type_over 2222 "$edited" "the third edit"
xdotool key ctrl+s
wait_for_window "$named" >/dev/null ||
    fail "Ctrl+S after the load left the marker (did it ask about a change on disk?)"
exit_editor "$editor_pid" "after the last save"

printf '\xae\x08\x00\x00' | put_at "$work/expected" 3976
check_bytes "$work/expected" "$state" "loaded again with Ctrl+O and Enter, and saved"
cmp "$work/beside-before" "$folder/slot1.zs1" || fail "the slot1.zs1 beside the folder changed"
echo "PASS: started on saves/slot1.zs1 from another folder, saved into it, and loaded it again"

# --- A relative name from a folder whose absolute name is near PATH_MAX to a file three folders
# further down: the absolute name would be refused as too long.
printf -v level '%0100d' 0
levels=$(((3900 - ${#work}) / 101))
below="$level/$level/$level/saves"
mkdir "$work/deep"
# Enters the start folder, $levels folders of 100 bytes below $work/deep, one at a time.
cd_deep() {
    local i
    cd "$work/deep" || return 1
    for ((i = 0; i < levels; i++)); do cd "$level" || return 1; done
}
(
    cd "$work/deep"
    for ((i = 0; i < levels; i++)); do
        mkdir "$level"
        cd "$level"
    done
    mkdir -p "$below"
    head -c 278528 /dev/urandom >"$below/slot1.zs1"
    cp "$below/slot1.zs1" "$work/deep-before"
    (($(pwd | wc -c) + ${#below} + 10 > 4096)) || fail "the name below the start folder is too short"
)
(cd_deep && exec "$editor" "$below/slot1.zs1") &
editor_pid=$!
stop_on_exit "$editor_pid"
window=$(wait_for_window "$named") ||
    fail "no window titled \"slot1.zs1 — $title\" after starting on a name longer than PATH_MAX once absolute"
xdotool windowfocus --sync "$window"
type_over 4321 "$edited" "typing into the gold box of a file below a deep folder"
xdotool key ctrl+s
wait_for_window "$named" >/dev/null || fail "Ctrl+S below a deep folder left the marker in the title"
exit_editor "$editor_pid" "below a deep folder"
cp "$work/deep-before" "$work/deep-expected"
printf '\xe1\x10\x00\x00' | put_at "$work/deep-expected" 3976
(cd_deep && check_bytes "$work/deep-expected" "$below/slot1.zs1" "saved below a deep folder")
echo "PASS: started on a relative name longer than PATH_MAX once absolute, and saved into it"
