#!/bin/bash
# The command line's help without a display, in French and German: the editor's own lines, Qt's,
# and the lines of Qt's that Qt's French translation lacks and the editor's supplies.
# Usage: help_language_test.sh path/to/tolvrane-editor
set -uo pipefail

editor=$1
failures=0

# expect LANGUAGE OPTION LINE...: each LINE is a whole line of what the editor prints for OPTION.
expect() {
    local language=$1 option=$2
    shift 2
    local answer
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE="$language" "$editor" "$option")
    for line in "$@"; do
        if ! grep -qxF -- "$line" <<<"$answer"; then
            echo "FAIL: LANGUAGE=$language $option has no line \"$line\" in:"
            echo "$answer"
            failures=$((failures + 1))
        fi
    done
}

expect fr --help \
    "Utilisation : $editor [options] [FICHIER]" \
    "Modifie l’or, les points de vie et l’inventaire d’une sauvegarde d’état de Tolvrane." \
    "Options :" \
    "  -h, --help     Afficher l’aide sur les options de la ligne de commande." \
    "  --help-all     Afficher l’aide, y compris les options propres à Qt." \
    "  -v, --version  Afficher les informations de version." \
    "Arguments :"
expect fr --help-all \
    "  --help-all               Afficher l’aide, y compris les options propres à Qt."
expect de --help \
    "Aufruf: $editor [Optionen] [DATEI]" \
    "Bearbeitet Gold, Trefferpunkte und Inventar eines Tolvrane-Speicherstands." \
    "Optionen:" \
    "  -h, --help     Zeigt Hilfe zu den Kommandozeilenoptionen an." \
    "  --help-all     Zeigt Hilfe einschließlich Qt-spezifischer Optionen an." \
    "  -v, --version  Zeigt Versionsinformation an." \
    "Argumente:"

if ((failures > 0)); then
    exit 1
fi
echo "the help is in French and in German"
