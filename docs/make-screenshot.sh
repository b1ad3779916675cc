#!/bin/bash
# Takes docs/screenshot.png: the built editor under Xvfb at its default size, started on a save
# state with gold 1500 and hit points 80 and 120, a few items and spells, the second item chosen
# in the item list, and the status line saying what the load read.
# Usage: docs/make-screenshot.sh [path/to/tolvrane-editor [LANGUAGE [OUTPUT]]], LANGUAGE as the
# LANGUAGE variable takes it (en, de, fr), OUTPUT docs/screenshot.png unless given.
# Needs xvfb, xdotool and imagemagick.
set -euo pipefail

docs=$(cd "$(dirname "$0")" && pwd)
editor=${1:-$docs/../build/default/app/tolvrane-editor}
language=${2:-en}
output=${3:-$docs/screenshot.png}
source "$docs/../scripts/xvfb-session.sh"
start_xvfb 800x600x24
export LANGUAGE=$language

# Positions are 1-based: gold is 4 bytes at 3976, the hit points 2 bytes each at 5334 and 5336.
state="$work/slot1.zs1"
head -c 278528 /dev/zero >"$state"
put() { printf "$2" | dd of="$state" bs=1 seek=$(($1 - 1)) conv=notrunc status=none; }
put 3976 '\xdc\x05\x00\x00'
put 5334 '\x50\x00'
put 5336 '\x78\x00'
# Five spells; three N. Items, two weapons, a helm and key 51 in the item list.
put 5349 '\x05'
put 5412 '\x01\x02\x03\x04\x05'
put 5428 '\x01\x00\x02\x00\x03\x00\x01\x01\x02\x01\x04\x02\x33\x07'

"$editor" "$state" &
stop_on_exit $!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^slot1\.zs1 — ' | head -n 1)
xdotool windowfocus --sync "$window"
# From the gold box past the value and "Have all" boxes into the item list, then to its second
# row.
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Down
# The keys are sent at once but painted later: take pictures until two in a row agree.
shoot() { import -window "$window" -depth 8 "rgb:$work/$1"; }
shoot shot.rgb
for ((i = 0; i < 50; i++)); do
    mv "$work/shot.rgb" "$work/previous.rgb"
    shoot shot.rgb
    cmp -s "$work/shot.rgb" "$work/previous.rgb" && break
done
size=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
convert -size "$size" -depth 8 "rgb:$work/shot.rgb" -strip "png:$output"
echo "wrote $output ($(xdotool getwindowname "$window"))"
