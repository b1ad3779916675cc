#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target that fuzz/CMakeLists.txt lists for SECONDS each
# (default 60), JOBS at a time (default 2, one a core of a 2-core machine). Each target starts from
# a copy of its seed corpus in a temporary folder, so the checked-in corpus never grows. Inputs that
# break a check are kept in build/fuzz/findings/. Each target's libFuzzer output is shown when it
# ends: its final statistics, or all of it when it found something. Exits non-zero when any target
# finds something.
#
#   fuzz/run.sh [SECONDS [JOBS]]
set -euo pipefail

seconds=${1:-60}
at_once=${2:-2}
root=$(cd "$(dirname "$0")/.." && pwd)

cd "$root"
cmake --preset fuzz
cmake --build --preset fuzz --parallel 2
mapfile -t targets <"$root/build/fuzz/fuzz/targets.txt"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings="$root/build/fuzz/findings"
mkdir -p "$findings"

# Runs one target; leaves $work/TARGET.failed behind when it found something.
fuzz_one() {
    local target=$1 log="$work/$1.log" report="$work/$1.report"
    mkdir "$work/$target"
    cp "$root/fuzz/corpus/$target/"* "$work/$target/"
    if "$root/build/fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -timeout=25 -artifact_prefix="$findings/$target-" "$work/$target" >"$log" 2>&1; then
        { echo "== $target for $seconds s: no findings"; grep -E '^(Done |stat::)' "$log"; } >"$report"
    else
        touch "$work/$target.failed"
        { echo "== $target for $seconds s: FOUND SOMETHING"; cat "$log"; } >"$report"
    fi
    cat "$report"  # one write, so that two targets' reports do not interleave
}

running=0
for target in "${targets[@]}"; do
    if ((running == at_once)); then
        wait -n
        running=$((running - 1))
    fi
    fuzz_one "$target" &
    running=$((running + 1))
done
wait

failed=$(cd "$work" && ls -- *.failed 2>/dev/null | sed 's/\.failed$//' | paste -sd' ' || true)
if [[ -n $failed ]]; then
    echo "Findings from: $failed (inputs in $findings)" >&2
    exit 1
fi
echo "No findings."
