#!/usr/bin/env bash
# Runs the state driver's load, saves, and a save with its undo on copies of one save state with
# and without a shim that cuts every pread and pwrite to at most three bytes: the output and the
# bytes must be the same.
# usage: short_transfers_test.sh STATE_DRIVER SHIM
set -u
driver=$1
shim=$2
failures=0
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
log="$folder/cut.log"

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# cut ARGS...: the driver under the shim.
cut() {
    LD_PRELOAD="$shim" TOLVRANE_SHORT_TRANSFERS_LOG="$log" "$driver" "$@"
}

# A save state of 6000 bytes that differ from their neighbours.
head -c 6000 /dev/urandom >"$folder/original.zst"

# same LABEL ARGS...: the command's output and status, plain and cut, on copies of the original.
same() {
    local label=$1
    shift
    cp "$folder/original.zst" "$folder/plain.zst"
    cp "$folder/original.zst" "$folder/cut.zst"
    local plain cut status_plain status_cut
    plain=$("$driver" "${@/FILE/$folder/plain.zst}" 2>&1)
    status_plain=$?
    cut=$(cut "${@/FILE/$folder/cut.zst}" 2>&1)
    status_cut=$?
    cut=${cut//cut.zst/plain.zst}
    [[ $status_plain == 0 ]] || fail "$label: plain run exited $status_plain: $plain"
    [[ $status_plain == "$status_cut" && $plain == "$cut" ]] ||
        fail "$label: cut to 3 bytes gave exit $status_cut, output '$cut'; plain: exit $status_plain, '$plain'"
    cmp -s "$folder/plain.zst" "$folder/cut.zst" || fail "$label: the files differ"
}

same "load" load FILE
same "save of everything" save FILE 9999 80 120 11111111
cmp -s "$folder/original.zst" "$folder/plain.zst" && fail "save of everything wrote nothing"
same "save of nothing" save FILE -1 65535 300 00000000
cmp -s "$folder/original.zst" "$folder/plain.zst" && fail "save of nothing wrote nothing"
same "save and undo of everything" save-undo FILE 9999 80 120 11111111
cmp -s "$folder/original.zst" "$folder/cut.zst" || fail "save and undo under the cut changed the file"

# The shim cut the gold read (4 bytes) and the save's item list (96 bytes).
grep -Eq '^pread(64)? 4 at 3975$' "$log" || fail "the gold read was not cut: $(cat "$log")"
grep -Eq '^pwrite(64)? 96 at 5427$' "$log" || fail "the item list write was not cut: $(cat "$log")"
grep -Eq '^pread(64)? 96 at 5427$' "$log" || fail "the item list read was not cut: $(cat "$log")"

if ((failures > 0)); then
    echo "$failures short-transfer checks failed"
    exit 1
fi
echo "short-transfer checks passed ($(wc -l <"$log") calls cut)"
