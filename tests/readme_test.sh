#!/usr/bin/env bash
# The README as a newcomer meets it: its two quick-start commands on its first screen, and every
# link of it and of docs/ leading to a file of the repository, and to a heading there.
#   readme_test.sh REPOSITORY
set -euo pipefail
cd "$1"

failures=0
fail() {
    echo "$*" >&2
    failures=$((failures + 1))
}

# A heading's anchor as the repository's web view makes it: lower case, punctuation dropped,
# spaces as hyphens.
anchors() {
    sed -n 's/^#\{1,6\} \(.*\)$/\1/p' "$1" | tr '[:upper:]' '[:lower:]' |
        sed -e 's/[^[:alnum:] _-]//g' -e 's/ /-/g'
}

first_screen=$(head -n 25 README.md)
for command in './tolvrane.sh run' './tolvrane.sh test'; do
    grep -qF "$command" <<<"$first_screen" || fail "README.md: '$command' is not in its first 25 lines"
done

links=0
for page in README.md docs/*.md; do
    folder=$(dirname "$page")
    while IFS= read -r target; do
        case $target in
        http://* | https://* | mailto:*) continue ;;
        esac
        links=$((links + 1))
        file=${target%%#*}
        anchor=
        [[ $target == *"#"* ]] && anchor=${target#*#}
        resolved=$page
        if [[ -n $file ]]; then
            resolved=$folder/$file
            [[ -e $resolved ]] || {
                fail "$page: the link to $target leads to no file"
                continue
            }
        fi
        if [[ -n $anchor ]] && ! anchors "$resolved" | grep -qxF "$anchor"; then
            fail "$page: the link to $target leads to no heading of $resolved"
        fi
    done < <(grep -o '\](\([^)]*\))' "$page" | sed 's/^](\(.*\))$/\1/')
done

echo "$links links checked"
((failures == 0)) || exit 1
echo "README checks passed"
