#!/bin/bash
# Fails when a text of the editor has no German or French translation yet: lupdate collects the
# texts of app/ and of the further sources given (the library's failure words) into copies of the
# .ts files, and every entry of the copies must be translated.
# Usage: translations_complete.sh path/to/lupdate path/to/app [SOURCE...]
set -euo pipefail

lupdate=$1
app=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$app"/translations/*.ts "$work/"
"$lupdate" -silent -locations none -no-obsolete -I "$app/.." "$app"/*.cpp "$app"/*.h "$@" -ts "$work"/*.ts \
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
