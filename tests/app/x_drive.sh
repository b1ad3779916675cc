# Sourced, after scripts/xvfb-session.sh, by the scripts that run the built editor in its X
# server and drive it with xdotool: the waits, each a poll of up to 20 s, the keys of the drive's
# usual steps, and the bytes of its usual edit.
#
#   need_tools TOOL...                  ends the script as skipped (77) unless every tool is there
#   fail MESSAGE                        prints it and ends the script with status 1
#   within_20s COMMAND...               runs the command until it succeeds; fails after 20 s
#   wait_for_window REGEX               prints the id of a visible window with that whole title
#   wait_for_box PID MAIN REGEX         ... of a message box of program PID, not its window MAIN
#   wait_until_gone ID REGEX            until window ID no longer has such a title
#   wait_for_windows_of PID COUNT       until program PID shows at least COUNT windows
#   wait_for_end PID WHAT [STATUS]      until program PID ends, which must be with STATUS (0)
#   pick_from_menu PID MENU ITEM        opens menu Alt+MENU of program PID and picks ITEM by its key
#   exit_editor PID WHAT                File > Exit, which must end program PID with status 0
#   type_over TEXT EDITED WHAT          types TEXT over the focused box's text; waits for the
#                                       title EDITED, the unsaved marker
#   expect_usual_edit ORIGINAL EXPECTED writes the bytes ORIGINAL has after the usual edit
#   check_bytes EXPECTED FILE WHAT      fails unless FILE holds the bytes of EXPECTED

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
}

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

# Prints the id of a visible window whose whole title matches the extended regular expression $1;
# fails when there is none. A search that meets a window being destroyed fails with BadWindow, so
# the waits search again rather than leave it to xdotool's own --sync.
window_titled() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [[ -n $id ]] && echo "$id"
}

# Prints the id of a message box of program $1: a visible window other than its main window $2
# whose title matches $3.
box_of() {
    local id
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "^$3\$" 2>/dev/null |
        grep -vx "$2" | head -n 1) || true
    [[ -n $id ]] && echo "$id"
}

# Whether window $1 no longer has a title matching $2.
gone() { ! xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | grep -qx "$1"; }

# Whether program $1 shows at least $2 windows.
shows_windows() { (($(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l) >= $2)); }

ended() { ! kill -0 "$1" 2>/dev/null; }

wait_for_window() { within_20s window_titled "$1"; }
wait_for_box() { within_20s box_of "$@"; }
wait_until_gone() { within_20s gone "$@"; }
wait_for_windows_of() { within_20s shows_windows "$@"; }

wait_for_end() {
    local status=0
    within_20s ended "$1" || fail "$2 did not end the editor"
    wait "$1" || status=$?
    ((status == ${3:-0})) || fail "the editor ended with status $status after $2, not ${3:-0}"
}

# A menu opens as a window of its own.
pick_from_menu() {
    xdotool key "alt+$2"
    wait_for_windows_of "$1" 2 || fail "Alt+${2^^} opened no menu"
    xdotool key "$3"
}

exit_editor() {
    pick_from_menu "$1" f e
    wait_for_end "$1" "File > Exit $2"
}

# Ctrl+A first, so that the typing replaces the whole text.
type_over() {
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    wait_for_window "$2" >/dev/null || fail "$3 set no marker in the title"
}

# The usual edit: gold 4321 at 3976..3979 and the weapons (1,1)..(18,1) heading an emptied item
# list at 5428..5523; the hit points are loaded and written back unchanged.
expect_usual_edit() {
    local id
    cp "$1" "$2"
    printf '\xe1\x10\x00\x00' | put_at "$2" 3976
    {
        for ((id = 1; id <= 18; id++)); do printf "\\x$(printf %02x "$id")\\x01"; done
        head -c 60 /dev/zero
    } | put_at "$2" 5428
}

# Writes standard input over file $1 from position $2 on, counted from 1.
put_at() { dd of="$1" bs=1 seek=$(($2 - 1)) conv=notrunc status=none; }

check_bytes() {
    if ! cmp "$1" "$2"; then
        echo "gold:  $(od -An -tx1 -j3975 -N4 "$2")" >&2
        echo "items: $(od -An -v -tx1 -j5427 -N96 "$2" | tr -d '\n')" >&2
        fail "$3: the file differs from the expected bytes"
    fi
}
