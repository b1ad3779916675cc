#!/bin/sh
# Builds the fuzz preset and runs every fuzz target that fuzz/CMakeLists.txt lists, one after
# another, for SECONDS each (default 60). Each target starts from a copy of its seed corpus in a temporary folder, so the
# checked-in corpus never grows. Inputs that break a check are kept in build/fuzz/findings/.
# Exits non-zero when any target finds something.
set -eu

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"

cd "$root"
cmake --preset fuzz
cmake --build --preset fuzz --parallel 2
targets="$(cat "$root/build/fuzz/fuzz/targets.txt")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM
findings="$root/build/fuzz/findings"
mkdir -p "$findings"

failed=""
for target in $targets; do
    mkdir "$work/$target"
    cp "$root/fuzz/corpus/$target/"* "$work/$target/"
    echo "== $target for ${seconds} s"
    if ! "$root/build/fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -timeout=25 -artifact_prefix="$findings/$target-" "$work/$target"; then
        failed="$failed $target"
    fi
done

if [ -n "$failed" ]; then
    echo "Findings from:$failed (inputs in $findings)" >&2
    exit 1
fi
echo "No findings."
