#!/bin/bash
# Fails when a text of the editor has no German or French translation yet: lupdate collects the
# texts of every source of them (the window, the library's words and the web page's own words)
# into copies of the .ts files, and every entry of the copies must be translated.
# Usage: translations_complete.sh path/to/lupdate path/to/source-tree
set -euo pipefail

lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sources=("$root"/app/*.cpp "$root"/app/*.h "$root"/state/words/*.cpp "$root"/state/words/*.h
         "$root"/web/page_words.cpp)
cp "$root"/app/translations/*.ts "$work/"
"$lupdate" -silent -locations none -no-obsolete -I "$root" "${sources[@]}" -ts "$work"/*.ts \
    2>/dev/null

# Prints "FILE: SOURCE" for every entry without a translation.
untranslated=$(awk '
    /<source>/ { source = $0; sub(/^ *<source>/, "", source); sub(/<\/source> *$/, "", source) }
    /type="unfinished"/ { print FILENAME ": " source }
' "$work"/*.ts | sed "s|^$work/||")
if [[ -n $untranslated ]]; then
    echo "Not translated yet (run the update_translations target, then translate):"
    echo "$untranslated"
    exit 1
fi
echo "every text of the editor is translated in $(cd "$work" && echo *.ts)"
