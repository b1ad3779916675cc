#!/bin/bash
# Takes docs/screenshot.png: the built editor under Xvfb, with a few values typed and two boxes
# ticked. Usage: docs/make-screenshot.sh [path/to/tolvrane-editor]
# Needs xvfb, xdotool and imagemagick.
set -euo pipefail

docs=$(cd "$(dirname "$0")" && pwd)
editor=${1:-$docs/../build/default/app/tolvrane-editor}
source "$docs/../scripts/xvfb-session.sh"
start_xvfb 800x600x24

"$editor" &
stop_on_exit $!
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
