#!/bin/sh
# Writes the seed inputs of fuzz-save into corpus/fuzz-save. An input is the three texts, each
# ended by a backslash and a space, then five bytes read from the end: the number format (index
# into number_formats.h), the ticks (bits 0..6 the item boxes, bit 7 the spells), two bytes of
# file length, a byte that makes the file too short when below 32, and four bytes of file seed.
set -eu
cd "$(dirname "$0")/corpus/fuzz-save"

seed() { # name gold left right format ticks complete
    printf '%s\\ %s\\ %s\\ ' "$2" "$3" "$4" >"$1"
    printf "\\$(printf '%03o' "$5")\\$(printf '%03o' "$6")\\021\\143\\$(printf '%03o' "$7")" >>"$1"
    printf '\125\252\071\305' >>"$1"
}

seed nothing-ticked 9999 80 120 0 0 255
seed everything-ticked -1,000 65535 -32768 0 255 255
seed spells-and-keys '&H7FFFFFFF' '&HFFFF' 1e3 0 192 255
seed german-separators 1.000,5 2.5 3.5 1 4 255
seed refused-gold 12ab 80 120 0 1 255
seed refused-hit-points 5 7e4 0 0 0 255
seed short-file 9999 80 120 0 255 0
