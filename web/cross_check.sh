#!/usr/bin/env bash
# Runs random save states, texts and ticks through the native state driver and the WebAssembly
# one, and compares what each prints, its exit status and the file's bytes afterwards. A driver
# that has not ended after $limit seconds (one waiting on a FIFO, say) fails the case.
#
#   web/cross_check.sh NATIVE_DRIVER WASM_DRIVER_JS [ROUNDS] [SEED]
set -u
native=$1
wasm=$2
rounds=${3:-60}
RANDOM=${4:-1212}
limit=30
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
passed=0
failed=0

texts=(0 1 80 -1 65535 65536 -32768 -32769 2147483647 2147483648 -2147483648 1500 "1,500"
    "1.5" "2.5" "1o0" "12ab" "" " 7 " "&H50" "&HFF x" "1e3" "abc" "-" "9999999" "1 234" "0x10")

random_text() {
    if ((RANDOM % 3 == 0)); then
        echo $((RANDOM * RANDOM - 500000000))
    else
        echo "${texts[RANDOM % ${#texts[@]}]}"
    fi
}

random_ticks() {
    local ticks="" i
    for ((i = 0; i < 8; i++)); do
        ticks+=$((RANDOM % 4 == 0 ? 1 : 0))
    done
    echo "$ticks"
}

# Makes the same random file twice: a save state of a real one's size, the smallest, or a short one.
make_files() {
    local sizes=(278528 5523 5522 4000 0 6000)
    local size=${sizes[RANDOM % ${#sizes[@]}]}
    head -c "$size" /dev/urandom >"$folder/native.zst"
    cp "$folder/native.zst" "$folder/wasm.zst"
}

# compare ARGS...: ARGS with FILE in place of the file's name.
compare() {
    local native_args=() wasm_args=() arg
    for arg in "$@"; do
        native_args+=("${arg/FILE/$folder/native.zst}")
        wasm_args+=("${arg/FILE/$folder/wasm.zst}")
    done
    timeout "$limit" "$native" "${native_args[@]}" >"$folder/native.out" 2>"$folder/native.err"
    local native_status=$?
    timeout "$limit" node --no-experimental-fetch "$wasm" "${wasm_args[@]}" \
        >"$folder/wasm.out" 2>"$folder/wasm.err"
    local wasm_status=$?
    if ((native_status == 124 || wasm_status == 124)); then
        printf 'TIMEOUT: state-driver %q: native exit %s, wasm exit %s\n' "$*" "$native_status" \
            "$wasm_status"
        failed=$((failed + 1))
        return
    fi
    sed -i "s|$folder/native.zst|FILE|g" "$folder/native.out" "$folder/native.err"
    sed -i "s|$folder/wasm.zst|FILE|g" "$folder/wasm.out" "$folder/wasm.err"
    if [[ $native_status != "$wasm_status" ]] ||
        ! cmp -s "$folder/native.out" "$folder/wasm.out" ||
        ! cmp -s "$folder/native.err" "$folder/wasm.err" ||
        ! cmp -s "$folder/native.zst" "$folder/wasm.zst"; then
        printf 'FAIL: state-driver %q: native exit %s, wasm exit %s\n' "$*" "$native_status" \
            "$wasm_status"
        diff "$folder/native.out" "$folder/wasm.out"
        diff "$folder/native.err" "$folder/wasm.err"
        cmp "$folder/native.zst" "$folder/wasm.zst"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
}

for ((round = 0; round < rounds; round++)); do
    make_files
    compare load FILE
    compare save FILE "$(random_text)" "$(random_text)" "$(random_text)" "$(random_ticks)"
    compare load FILE
    compare save-undo FILE "$(random_text)" "$(random_text)" "$(random_text)" "$(random_ticks)"
    compare lenient "$(random_text)"
    compare strict "$(random_text)" , .
done
compare load "$folder"
compare load "$folder/missing.zst"
# What is not a regular file is refused without being opened: a FIFO no one writes, a device.
mkfifo "$folder/fifo.zst"
compare load "$folder/fifo.zst"
compare save "$folder/fifo.zst" 1 2 3 00000000
compare save-undo "$folder/fifo.zst" 1 2 3 11111111
ln -s "$folder/fifo.zst" "$folder/to-fifo.zst"
compare load "$folder/to-fifo.zst"
compare load /dev/zero
compare save /dev/null 1 2 3 00000000

echo "cross-check: $passed passed, $failed failed"
((failed == 0))
