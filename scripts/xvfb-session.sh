# Sourced by the scripts that run a program in an X server of their own: a fresh Xvfb on a free
# display that never resets (one whose last client leaves resets itself and drops any client that
# connects meanwhile, such as the next program started), no window manager, and the environment
# that makes Qt use xcb and its own widgets (its own file chooser among them) with no settings
# written outside a temporary folder, in English unless the caller sets LANGUAGE after start_xvfb.
#
#   source scripts/xvfb-session.sh
#   start_xvfb [SCREEN]      SCREEN as Xvfb takes it, 1024x768x24 unless given
#   stop_on_exit PID         the program is stopped when the script exits
#   run_on_exit COMMAND...   the command runs when the script exits, after the programs stop
#
# $work is a temporary folder, removed on exit together with everything started.

work=$(mktemp -d)
xvfb_session_pids=()
xvfb_session_commands=()

stop_on_exit() { xvfb_session_pids+=("$1"); }
run_on_exit() { xvfb_session_commands+=("$(printf '%q ' "$@")"); }

xvfb_session_end() {
    local i
    for ((i = ${#xvfb_session_pids[@]} - 1; i >= 0; i--)); do
        kill "${xvfb_session_pids[i]}" 2>/dev/null || true
    done
    # Wait for them: an X server still ending removes its socket, which may by then be the socket
    # of the next session's server on the same display.
    for ((i = ${#xvfb_session_pids[@]} - 1; i >= 0; i--)); do
        wait "${xvfb_session_pids[i]}" 2>/dev/null || true
    done
    for ((i = ${#xvfb_session_commands[@]} - 1; i >= 0; i--)); do
        eval "${xvfb_session_commands[i]}" || true
    done
    rm -rf "$work"
}
trap xvfb_session_end EXIT

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    local server=$! i
    stop_on_exit "$server"
    for ((i = 0; i < 400; i++)); do
        [[ -s $work/display ]] && break
        kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start: $(<"$work/xvfb.log")" >&2; return 1; }
        sleep 0.05
    done
    [[ -s $work/display ]] || { echo "Xvfb reported no display" >&2; return 1; }
    export DISPLAY=":$(<"$work/display")"

    unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME DESKTOP_SESSION LANGUAGE WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
    export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$work/runtime"
}
