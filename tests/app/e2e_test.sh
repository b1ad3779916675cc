#!/bin/bash
# Drives the built editor in a real X server, as a user would, and checks every byte of the file
# afterwards:
#  - without a display: --help and --version print and succeed; a start prints one line and fails;
#    so does a start with two files;
#  - Ctrl+O, type the path of a save state into Qt's own file dialog, type a gold value over the
#    loaded one, tick "Have all Weapons" from the keyboard, Ctrl+S, File > Exit;
#  - start with the file on the command line and see its name in the title; edit and see the
#    unsaved marker; Ctrl+S and see it go; edit again, File > Exit, answer Discard;
#  - edit and Ctrl+S, then Edit > Undo Save from the keyboard: the file is the original again and
#    the title shows the marker;
#  - type abc into the left hit-point box and Ctrl+S: a question names the text and the 0 it would
#    be saved as; Escape answers Cancel, and the file is the original, byte for byte.
# Usage: e2e_test.sh path/to/tolvrane-editor. Exits 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

editor=$1

source "$(dirname "$0")/../../scripts/xvfb-session.sh"
source "$(dirname "$0")/x_drive.sh"
need_tools Xvfb xdotool od cmp dd

# --- The command line, with no display at all.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "$@"; }
headless "$editor" --help >"$work/help" || fail "--help ended with status $?"
grep -q '^Usage: .*tolvrane-editor \[options\] \[FILE\]$' "$work/help" ||
    fail "--help printed: $(<"$work/help")"
version=$(headless "$editor" --version) || fail "--version ended with status $?"
[[ $version =~ ^tolvrane-editor\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $version"
status=0
headless "$editor" "$work/any.zs1" >"$work/out" 2>"$work/err" || status=$?
((status == 1)) || fail "without a display the editor ended with status $status, not 1"
[[ ! -s $work/out && $(wc -l <"$work/err") == 1 ]] && grep -q 'xvfb-run' "$work/err" ||
    fail "without a display the editor printed: $(cat "$work/out" "$work/err")"
echo "PASS: --help, --version and the missing display answered without one"

start_xvfb || fail "no X server"

status=0
"$editor" "$work/a.zs1" "$work/b.zs1" >"$work/out" 2>"$work/err" || status=$?
((status == 1)) && [[ ! -s $work/out && $(wc -l <"$work/err") == 1 ]] ||
    fail "with two files the editor ended with status $status and printed: $(cat "$work/err")"

title="Tolvrane Save State Editor"
state="$work/tolvrane.zs1"
head -c 278528 /dev/urandom >"$state"
cp "$state" "$work/before"

expect_usual_edit "$work/before" "$work/expected"
check_saved() { check_bytes "$work/expected" "$state" "$1"; }

# --- Load through the Open dialog, edit, save, exit.
"$editor" &
editor_pid=$!
stop_on_exit "$editor_pid"
window=$(wait_for_window "$title") || fail "the editor window did not appear"
xdotool windowfocus --sync "$window"

xdotool key ctrl+o
dialog=$(wait_for_window "Open") || fail "Ctrl+O showed no open dialog"
xdotool windowfocus --sync "$dialog"
xdotool type --delay 5 "$state"
xdotool key Return
wait_until_gone "$dialog" "Open" || fail "the open dialog did not accept $state"
# The window takes keys again only once the load is done, which the title shows: keys sent while
# the dialog's own event loop is still ending would go to a window it blocks, and be lost.
loaded=$(wait_for_window "tolvrane\\.zs1 — $title") || fail "the title never named $state"
[[ $loaded == "$window" ]] || fail "the loaded file's name is on another window"

# The gold box has the focus again, its loaded text selected, so the typing replaces it; Weapons is
# the fourth stop after it.
xdotool windowfocus --sync "$window"
xdotool type --delay 5 "4321"
xdotool key Tab Tab Tab Tab space
xdotool key ctrl+s

exit_editor "$editor_pid" "after a save"
check_saved "loaded with Ctrl+O and saved with Ctrl+S"
echo "PASS: loaded, edited and saved $state through the Open dialog"

named="tolvrane\\.zs1 — $title"
edited="tolvrane\\.zs1\\* — $title"

# Starts the editor on a fresh copy of the original file, types 4321 into the gold box, ticks
# Weapons and saves with Ctrl+S, checking the marker come and go; sets editor_pid and window.
start_edit_and_save() {
    cp "$work/before" "$state"
    "$editor" "$state" &
    editor_pid=$!
    stop_on_exit "$editor_pid"
    window=$(wait_for_window "$named") ||
        fail "no window titled \"tolvrane.zs1 — $title\" after starting with the file"
    xdotool windowfocus --sync "$window"
    # The load selected the gold box's text.
    xdotool type --delay 5 "4321"
    wait_for_window "$edited" >/dev/null || fail "typing into the gold box set no marker in the title"
    xdotool key Tab Tab Tab Tab space
    xdotool key ctrl+s
    wait_for_window "$named" >/dev/null || fail "Ctrl+S left the marker in the title"
    check_saved "$1"
}

# File > Exit with values the file does not hold, then Discard in the question it asks:
# "Save changes to tolvrane.zs1?", titled like the window without the marker, offers Save (with
# the focus), Discard, Cancel.
exit_discarding() {
    pick_from_menu "$editor_pid" f e
    question=$(wait_for_box "$editor_pid" "$window" "$named") || fail "File > Exit $1 asked nothing"
    xdotool windowfocus --sync "$question"
    xdotool key Tab space
    wait_for_end "$editor_pid" "Discard in the question of File > Exit $1"
}

# --- The file on the command line, the title and the unsaved marker, the question on Exit.
start_edit_and_save "loaded from the command line and saved with Ctrl+S"
# Back from the Weapons box to the gold box, four stops before it.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a
xdotool type --delay 5 "1234"
wait_for_window "$edited" >/dev/null || fail "the second edit set no marker"
exit_discarding "with an edit"
check_saved "edited after the save and discarded"
echo "PASS: started on $state, showed its name and the marker, saved, discarded the next edit"

# --- Save, then Edit > Undo Save: every byte the save replaced is back.
start_edit_and_save "saved before Undo Save"
pick_from_menu "$editor_pid" e s
# The marker is set once every part is back in the file.
wait_for_window "$edited" >/dev/null || fail "Edit > Undo Save set no marker in the title"
cmp "$work/before" "$state" || fail "after Edit > Undo Save the file differs from the original"
exit_discarding "after Undo Save"
cmp "$work/before" "$state" || fail "Discard after Undo Save changed the file"
echo "PASS: saved $state, took the save back with Edit > Undo Save, and got the original bytes"

# --- A text the save would read as another number: the question comes before anything is written.
cp "$work/before" "$state"
"$editor" "$state" &
editor_pid=$!
stop_on_exit "$editor_pid"
window=$(wait_for_window "$named") || fail "no window titled \"tolvrane.zs1 — $title\""
xdotool windowfocus --sync "$window"
# Tab selects the left hit points, so that the typing replaces them.
xdotool key Tab
xdotool type --delay 5 "abc"
wait_for_window "$edited" >/dev/null || fail "typing abc into the left hit points set no marker"
xdotool key ctrl+s
question=$(wait_for_box "$editor_pid" "$window" "$named") || fail "Ctrl+S with abc asked nothing"
xdotool windowfocus --sync "$question"
xdotool key Escape
wait_until_gone "$question" "$named" || fail "Escape did not close the question"
cmp "$work/before" "$state" || fail "Cancel in the question changed the file"
wait_for_window "$edited" >/dev/null || fail "Cancel in the question cleared the marker"
# Without a window manager nothing gives the window the keyboard back once the question is gone.
xdotool windowfocus --sync "$window"
exit_discarding "after cancelling the save of abc"
cmp "$work/before" "$state" || fail "Discard after cancelling the save changed the file"
echo "PASS: abc in the left hit points asked before saving, and Escape left $state as it was"
