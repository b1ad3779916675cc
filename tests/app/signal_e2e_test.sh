#!/bin/bash
# Ends the built editor from outside, in a real X server with all of Qt's threads running, and
# checks every byte of the file afterwards:
#  - each signal that asks the editor from outside to end (SIGHUP, SIGINT, SIGQUIT, SIGTERM,
#    SIGUSR1, ...), sent while a save is between two of its writes (a preloaded shim holds the
#    write of the item list until the signal has been sent) to an editor started with every signal
#    at its default: the editor ends with status 128 + the signal's number, and every part is in
#    the file;
#  - SIGHUP and SIGINT, to an editor started with them ignored (`nohup`, a script's background
#    job), during a save and after it: the editor goes on, and ends with File > Exit;
#  - SIGTERM while Edit > Undo Save is between two of its writes: every byte is back;
#  - a signal with unsaved edits, with the "Save changes?" question of File > Exit open, and with
#    a load's failure message open before the window ever waited for input: the editor ends
#    without asking anything, and the file is as it was;
#  - a save past the file-size limit (ulimit -f) fails with a message, and the editor goes on.
# Usage: signal_e2e_test.sh path/to/tolvrane-editor path/to/slow-write-shim. Exits 77 (skipped)
# when Xvfb or xdotool is missing.
set -euo pipefail

editor=$1
shim=$2

source "$(dirname "$0")/../../scripts/xvfb-session.sh"
source "$(dirname "$0")/x_drive.sh"
need_tools Xvfb xdotool od cmp dd

start_xvfb || fail "no X server"

title="Tolvrane Save State Editor"
named="tolvrane\\.zs1 — $title"
edited="tolvrane\\.zs1\\* — $title"
state="$work/tolvrane.zs1"
held="$work/held"
release="$work/release"
head -c 278528 /dev/urandom >"$work/before"
expect_usual_edit "$work/before" "$work/expected"

# The signals the editor is started with ignored, as env's --ignore-signal takes them; none
# unless a test sets them.
ignored=

# Runs the editor in the background with "$@" as its arguments, with every signal at its default
# (a script's background commands would ignore SIGINT) but those in $ignored, and every write of
# the item list to $state held until $release exists; sets editor_pid.
start_editor() {
    rm -f "$held" "$release"
    env --default-signal ${ignored:+"--ignore-signal=$ignored"} LD_PRELOAD="$shim" \
        TOLVRANE_SLOW_WRITE_FILE="$state" \
        TOLVRANE_SLOW_WRITE_OFFSET=5427 TOLVRANE_SLOW_WRITE_MARKER="$held" \
        TOLVRANE_SLOW_WRITE_RELEASE="$release" "$editor" "$@" &
    editor_pid=$!
    stop_on_exit "$editor_pid"
}

# Starts the editor on a fresh copy of the original file and makes the usual edit: 4321 in the
# gold box, Weapons ticked; sets editor_pid and window.
start_and_edit() {
    cp "$work/before" "$state"
    start_editor "$state"
    window=$(wait_for_window "$named") || fail "no window titled \"tolvrane.zs1 — $title\""
    xdotool windowfocus --sync "$window"
    type_over 4321 "$edited" "typing into the gold box"
    # Weapons is the fourth stop after the gold box.
    xdotool key Tab Tab Tab Tab space
}

# Waits until the shim holds a write, which $1 started.
wait_until_held() {
    within_20s test -e "$held" || fail "$1 never reached the write of the item list"
}

# Sends signal $1 (TERM, INT, HUP, ...) to the editor, then lets a held write go on, so that it comes
# after the signal; waits for the editor to end with 128 + the signal's number.
end_with() {
    kill -s "$1" "$editor_pid"
    touch "$release"
    wait_for_end "$editor_pid" "SIG$1 $2" $((128 + $(kill -l "$1")))
}

# --- A signal while a save is under way: each one that asks the editor from outside to end.
for signal in HUP INT QUIT TERM USR1 USR2 ALRM PIPE VTALRM PROF XCPU STKFLT IO PWR; do
    start_and_edit
    xdotool key ctrl+s
    wait_until_held "Ctrl+S"
    end_with "$signal" "during a save"
    check_bytes "$work/expected" "$state" "SIG$signal during a save"
    echo "PASS: SIG$signal during a save ended the editor once the save was whole"
done

# --- SIGHUP and SIGINT ignored at start stay ignored, during a save and after it.
ignored=HUP,INT
start_and_edit
xdotool key ctrl+s
wait_until_held "Ctrl+S"
kill -s HUP "$editor_pid"
kill -s INT "$editor_pid"
touch "$release"
if ! wait_for_window "$named" >/dev/null; then
    ended "$editor_pid" && fail "SIGHUP or SIGINT ended the editor started with them ignored"
    fail "Ctrl+S with SIGHUP and SIGINT ignored left the marker"
fi
check_bytes "$work/expected" "$state" "SIGHUP and SIGINT ignored during a save"
kill -s HUP "$editor_pid"
kill -s INT "$editor_pid"
exit_editor "$editor_pid" "after SIGHUP and SIGINT, started with them ignored"
ignored=
echo "PASS: SIGHUP and SIGINT, ignored at start, stayed ignored during a save and after it"

# --- A signal while an undo is under way.
start_and_edit
xdotool key ctrl+s
wait_until_held "Ctrl+S"
touch "$release"
wait_for_window "$named" >/dev/null || fail "Ctrl+S left the marker in the title"
check_bytes "$work/expected" "$state" "saved before Undo Save"
rm "$held" "$release"
pick_from_menu "$editor_pid" e s
wait_until_held "Edit > Undo Save"
end_with TERM "during Edit > Undo Save"
check_bytes "$work/before" "$state" "SIGTERM during Edit > Undo Save"
echo "PASS: SIGTERM during Edit > Undo Save ended the editor once every byte was back"

# --- A signal with no save under way: unsaved edits are dropped, and nothing is asked.
start_and_edit
end_with TERM "with unsaved edits"
check_bytes "$work/before" "$state" "SIGTERM with unsaved edits"

start_and_edit
pick_from_menu "$editor_pid" f e
wait_for_box "$editor_pid" "$window" "$named" >/dev/null || fail "File > Exit with edits asked nothing"
end_with HUP "with the question of File > Exit open"
check_bytes "$work/before" "$state" "SIGHUP with the question of File > Exit open"

# A file that cannot be loaded: its message shows before the window's own event loop runs.
start_editor "$work/missing.zs1"
wait_for_windows_of "$editor_pid" 2 || fail "loading a missing file showed no message"
end_with INT "with the message of a failed load open"
echo "PASS: a signal with unsaved edits, an open question or an open message ended the editor"

# --- A save past the file-size limit: bash counts `ulimit -f` in blocks of 1024 bytes, so the
# limit of 5120 lets the gold be written and refuses the item list at 5428.
cp "$work/before" "$state"
(
    ulimit -f 5
    exec "$editor" "$state"
) &
editor_pid=$!
stop_on_exit "$editor_pid"
window=$(wait_for_window "$named") || fail "no window titled \"tolvrane.zs1 — $title\""
xdotool windowfocus --sync "$window"
xdotool key ctrl+a
xdotool type --delay 5 "4321"
xdotool key Tab Tab Tab Tab space ctrl+s
if ! wait_for_box "$editor_pid" "$window" "$named" >/dev/null; then
    ended "$editor_pid" || fail "a save past the file-size limit showed no message"
    status=0
    wait "$editor_pid" || status=$?
    fail "a save past the file-size limit ended the editor with status $status"
fi
cmp <(tail -c +5121 "$work/before") <(tail -c +5121 "$state") ||
    fail "a save past the file-size limit changed bytes beyond it"
end_with TERM "with the message of a save past the file-size limit open"
echo "PASS: a save past the file-size limit showed a message and the editor went on"
