#!/bin/bash
# Runs the built editor on command lines it must answer without opening a window, with no display
# at all and then with an X server:
#  - an option it does not know gets Qt's own message, one line, and status 1, in the user's
#    language, with Qt's own options taken out first;
#  - Qt's own options, with their values, count as no unknown option: without a display the
#    answer is the missing display ("-reverse" is not read as -r -e -v ..., which asks for the
#    version).
# Usage: command_line_e2e_test.sh path/to/tolvrane-editor. Exits 77 (skipped) when Xvfb is missing.
set -euo pipefail

editor=$1

source "$(dirname "$0")/../../scripts/xvfb-session.sh"
source "$(dirname "$0")/x_drive.sh"
need_tools Xvfb

headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8 "$@"; }

# expect STATUS LINE COMMAND...: the command prints nothing on stdout and LINE alone on stderr,
# and ends with STATUS.
expect() {
    local status=$1 line=$2 code=0
    shift 2
    "$@" >"$work/out" 2>"$work/err" || code=$?
    [[ $code == "$status" && ! -s $work/out && $(<"$work/err") == "$line" ]] ||
        fail "$* ended with status $code, printed: $(cat "$work/out" "$work/err")"
}

unknown="tolvrane-editor: Unknown option 'bogus'."
no_display="tolvrane-editor: no display to show the window on (DISPLAY or WAYLAND_DISPLAY); to run it headless, use: xvfb-run tolvrane-editor"

# --- No display.
expect 1 "$unknown" headless "$editor" --bogus
expect 1 "$unknown" headless "$editor" "$work/slot1.zs1" --bogus
expect 1 "$unknown" headless "$editor" -platform xcb -style Fusion --bogus
expect 1 "tolvrane-editor: Unknown options: b, o, g, u, s." headless "$editor" -bogus
expect 1 "tolvrane-editor: Unbekannte Option 'bogus'." headless env LANGUAGE=de "$editor" --bogus
expect 1 "$no_display" headless "$editor" -style Fusion "$work/slot1.zs1"
expect 1 "$no_display" headless "$editor" -reverse --stylesheet=a.qss -qwindowtitle --bogus
expect 1 "$no_display" headless "$editor" -- --bogus
echo "PASS: without a display, unknown options were reported and Qt's own were not"

# --- With an X server: the same message, before any window.
start_xvfb || fail "no X server"
expect 1 "$unknown" "$editor" --bogus
expect 1 "$unknown" "$editor" -style Fusion "$work/slot1.zs1" --bogus
echo "PASS: with a display, unknown options were reported the same way"
