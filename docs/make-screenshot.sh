#!/bin/bash
# Takes docs/screenshot.png: the built editor under Xvfb, with a few values typed and two boxes
# ticked. Usage: docs/make-screenshot.sh [path/to/tolvrane-editor]
# Needs xvfb, xdotool and imagemagick.
set -euo pipefail

docs=$(cd "$(dirname "$0")" && pwd)
editor=${1:-$docs/../build/default/app/tolvrane-editor}
work=$(mktemp -d)
server_pid=
editor_pid=
cleanup() {
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server_pid=$!
for ((i = 0; i < 400; i++)); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"

unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME DESKTOP_SESSION
export QT_QPA_PLATFORM=xcb HOME="$work" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"

"$editor" &
editor_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tolvrane Save State Editor$' |
    head -n 1)
xdotool windowfocus --sync "$window"
# Gold, both hit points, then "Have all Weapons" and "Have all Spells".
xdotool type --delay 5 1500
xdotool key Tab && xdotool type --delay 5 80
xdotool key Tab && xdotool type --delay 5 120
xdotool key Tab Tab space Tab Tab Tab space Tab Tab Tab Tab End
# The keys are sent at once but painted later: take pictures until two in a row agree.
shoot() { import -window "$window" -depth 8 "rgb:$work/$1"; }
shoot shot.rgb
for ((i = 0; i < 50; i++)); do
    mv "$work/shot.rgb" "$work/previous.rgb"
    shoot shot.rgb
    cmp -s "$work/shot.rgb" "$work/previous.rgb" && break
done
size=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
convert -size "$size" -depth 8 "rgb:$work/shot.rgb" -strip "png:$docs/screenshot.png"
echo "wrote $docs/screenshot.png"
