#!/usr/bin/env bash
# Runs the state driver as scripts do: its output and exit status for each command.
set -u
driver=$1
failures=0
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# expect STATUS OUTPUT ARGS...: the driver's exit status and its standard output.
expect() {
    local status=$1 output=$2
    shift 2
    local actual
    actual=$("$driver" "$@" 2>/dev/null)
    local code=$?
    if [[ $code != "$status" || $actual != "$output" ]]; then
        printf 'FAIL: state-driver %q: exit %s, output %q; expected exit %s, output %q\n' \
            "$*" "$code" "$actual" "$status" "$output"
        failures=$((failures + 1))
    fi
}

expect 0 "591751049" hexvalue 123456789
expect 0 "32769" unsignedword -32767
expect 2 "" unsignedword +1
expect 2 "" unsignedword 1.0
expect 2 "" unsignedword 32768
expect 0 "2" strict 2.5
expect 0 "1000" strict 1.000,4 , .
expect 1 "" strict abc
expect 0 "1000" strict "1 000,4" , $'\xe2\x80\xaf'
expect 0 "1000" strict "1'000" . $'\xe2\x80\x99'
expect 1 "" strict "1'000" , $'\xe2\x80\xaf'
expect 2 "" strict 1 ,
expect 2 "" strict 1 , ,
expect 2 "" strict 1 "" .
expect 0 "1.2" lenient 1.2.3
expect 0 "inf" lenient 1e999
expect 0 "0" lenient -
expect 0 "9015718116111215616" lenient "&H7d1e43DBf9dCEaB0"
expect 0 "2C 01" wordbytes 300
expect 0 "FF FE" wordbytes -257
expect 0 "00 00" wordbytes 1e-999
expect 1 "" wordbytes 70000
expect 1 "" wordbytes inf
expect 1 "" wordbytes nan
expect 2 "" wordbytes 12ab
expect 2 "" wordbytes "&HFF"
expect 2 "" wordbytes ""
expect 2 ""
expect 2 "" load
expect 2 "" frobnicate x
empty=$("$driver" load "" | od -An -c | tr -d ' ')
[[ $empty == '\n\n\n' ]] || { echo "FAIL: load \"\" printed $empty, not three empty lines"; failures=$((failures + 1)); }
expect 0 "" save "" abc "" "" 00000000

# A whole round trip on a real file: 6000 zero bytes, gold and hit points saved, Keys ticked.
state="$folder/game with space é.zst"
head -c 6000 /dev/zero >"$state"
expect 2 "" save "$state" 1 2 3 0000002
expect 2 "" save "$state" 1 2 3 000000x0
expect 0 "" save "$state" 9999 80 120 00000010
expect 0 $'9999\n80\n120' load "$state"
keys=$(od -An -tu1 -j5427 -N96 "$state" | tr -s ' \n' ' ')
case $keys in
    " 1 7 2 7 "*" 61 7 ") ;;
    *) echo "FAIL: keys not written: $keys"; failures=$((failures + 1)) ;;
esac
[[ $(stat -c %s "$state") == 6000 ]] || { echo "FAIL: length changed"; failures=$((failures + 1)); }
expect 1 "" save "$state" 1 7e4 0 00000000
expect 1 "" load "$folder/missing.zst"
[[ ! -e "$folder/missing.zst" ]] || { echo "FAIL: load created a file"; failures=$((failures + 1)); }

# Save and undo in one call give back the file byte for byte; the undo names the ranges it put
# back, in the order the save wrote them.
head -c 6000 /dev/urandom >"$folder/original.zst"
round="$folder/round.zst"
cp "$folder/original.zst" "$round"
expect 0 $'saved 3976+4 5349+1 5412+13 5428+96 5334+2 5336+2\nundone 3976+4 5349+1 5412+13 5428+96 5334+2 5336+2' save-undo "$round" 9999 80 120 11111111
cmp -s "$folder/original.zst" "$round" || { echo "FAIL: save-undo of everything changed the file"; failures=$((failures + 1)); }
expect 0 $'saved 3976+4 5334+2 5336+2\nundone 3976+4 5334+2 5336+2' save-undo "$round" "&H7FFFFFFF" -1 "&HFFFF" 00000000
cmp -s "$folder/original.zst" "$round" || { echo "FAIL: save-undo of nothing ticked changed the file"; failures=$((failures + 1)); }
expect 2 "" save-undo "$round" 1 2 3 0000000
expect 1 "" save-undo "$round" 1 7e4 0 00000000
cmp -s "$folder/original.zst" "$round" || { echo "FAIL: a refused save-undo changed the file"; failures=$((failures + 1)); }
expect 0 "" save-undo "" 1 2 3 00000000

# refused LABEL FIGURES GOLD COMMAND...: another program (COMMAND) changes the file between the
# save and the undo of save-undo "$round" 5 6 7 00000000; the undo is refused (exit 1) with each
# of FIGURES (separated by "|": sizes or the system's reason, not the wording around them) on
# stderr, and puts nothing back: the file is byte for byte as COMMAND left it, or still gone, and
# holds GOLD at 3976..3979 (the save's gold).
# A driver that cannot run another program (WebAssembly has no processes) skips these.
cp "$folder/original.zst" "$folder/probe.zst"
runs_commands=1
if ! "$driver" save-undo "$folder/probe.zst" 5 6 7 00000000 true >/dev/null 2>&1; then
    runs_commands=0
    echo "SKIP: this state driver cannot run another program between a save and its undo"
fi
refused() {
    local label=$1 figures=$2 gold=$3
    shift 3
    ((runs_commands)) || return 0
    cp "$folder/original.zst" "$round"
    local left="$folder/left.zst"  # the file as COMMAND left it
    rm -f "$left"
    local message code
    message=$(ROUND="$round" LEFT="$left" "$driver" save-undo "$round" 5 6 7 00000000 \
        sh -c '"$@" || exit; [ ! -e "$ROUND" ] || cp "$ROUND" "$LEFT"' sh "$@" 2>&1 >/dev/null)
    code=$?
    local missing="" figure
    local -a wanted=()
    [[ -z $figures ]] || IFS='|' read -r -a wanted <<<"$figures"
    for figure in "${wanted[@]}"; do
        [[ $message == *"$figure"* ]] || missing+=" $figure"
    done
    if [[ $code != 1 || -n $missing ]]; then
        printf 'FAIL: %s: exit %s, %q (missing:%s)\n' "$label" "$code" "$message" "$missing"
        failures=$((failures + 1))
    fi
    if [[ -e "$left" ]]; then
        cmp -s "$left" "$round" || { echo "FAIL: $label: the refused undo wrote into the file"; failures=$((failures + 1)); }
        local now
        now=$(od -An -tx1 -j3975 -N4 "$round" | tr -d ' ')
        [[ $now == "$gold" ]] || { echo "FAIL: $label: gold holds $now, not $gold"; failures=$((failures + 1)); }
    elif [[ -e "$round" ]]; then
        echo "FAIL: $label: the undo created the file"
        failures=$((failures + 1))
    fi
}
refused "the left word changed" "" 05000000 \
    sh -c 'printf "\001" | dd of="$0" bs=1 seek=5333 conv=notrunc status=none' "$round"
refused "shortened" "6000|5999" 05000000 truncate -s 5999 "$round"
head -c 6000 /dev/zero >"$folder/other.zst"
refused "renamed over" "" 00000000 mv "$folder/other.zst" "$round"
refused "deleted" "no longer exists" "" rm "$round"
# A copy of the saved file renamed over it twice: the second copy may be given the saved file's
# inode number once nothing holds that file, and it holds the save's very bytes; the session holds
# the saved file, so the copy is refused.
refused "a copy renamed over it twice" "" 05000000 \
    sh -c 'for i in 1 2; do cp "$0" "$0.new" && mv "$0.new" "$0" || exit; done' "$round"
refused "deleted and written again" "" 05000000 \
    sh -c 'cp "$0" "$0.copy" && rm "$0" && cat "$0.copy" >"$0" && rm "$0.copy"' "$round"

# Without /proc a looked-at file cannot be opened: the load and the save refuse and say why,
# and the file is not opened by its name instead. Needs a mount namespace of its own (root).
if unshare -m true 2>/dev/null; then
    head -c 6000 /dev/zero >"$folder/noproc.zst"
    for command in "load" "save"; do
        set -- "$folder/noproc.zst"
        [[ $command == save ]] && set -- "$@" 1 2 3 00000000
        message=$(unshare -m sh -c 'umount -l /proc && exec "$0" "$@"' "$driver" "$command" "$@" 2>&1 >/dev/null)
        code=$?
        if [[ $code != 1 || $message != *"/proc is not mounted"* ]]; then
            printf 'FAIL: %s without /proc: exit %s, %q\n' "$command" "$code" "$message"
            failures=$((failures + 1))
        fi
    done
    cmp -s "$folder/noproc.zst" <(head -c 6000 /dev/zero) ||
        { echo "FAIL: the save without /proc wrote into the file"; failures=$((failures + 1)); }
else
    echo "SKIP: no mount namespace of its own to run without /proc"
fi

# The lists entry by entry. Every fixture is the random original with lists of its own.

# poke FILE POSITION BYTE...: the decimal BYTEs over FILE from the 1-based POSITION on.
poke() {
    local file=$1 position=$2
    shift 2
    (($# > 0)) || return 0
    local escapes
    printf -v escapes '\\%03o' "$@"
    # shellcheck disable=SC2059  # the format is the bytes themselves, as octal escapes
    printf "$escapes" | dd of="$file" bs=1 seek=$((position - 1)) conv=notrunc status=none
}

# lists FILE PAIRS COUNT SPELLS: FILE's item list made PAIRS ("ID KIND ...") then free slots, its
# spell count byte COUNT and its spell list SPELLS then zeros.
lists() {
    local -a pairs spells
    read -r -d '' -a pairs <<<"$2"
    read -r -a spells <<<"$4"
    while ((${#pairs[@]} < 96)); do pairs+=(0); done
    while ((${#spells[@]} < 13)); do spells+=(0); done
    poke "$1" 5428 "${pairs[@]}"
    poke "$1" 5349 "$3"
    poke "$1" 5412 "${spells[@]}"
}

# slots PAIR...: the lines items prints for an item list of the PAIRs ("ID KIND"), then free slots.
slots() {
    local slot
    printf '%s\n' "$@"
    for ((slot = $#; slot < 48; slot++)); do
        echo "0 0"
    done
}

packed="$folder/packed.zst"
cp "$folder/original.zst" "$packed"
lists "$packed" "7 1 3 2 35 0 51 7 4 5" 3 "1 5 9"
gaps="$folder/gaps.zst"
cp "$folder/original.zst" "$gaps"
lists "$gaps" "1 1 0 0 2 7" 2 "13 13"
poke "$gaps" 5522 99 12
full="$folder/full.zst"  # every key and every spell, as the fills write them
cp "$folder/original.zst" "$full"
key_pairs=$(for id in {1..22} {32..46} {51..61}; do echo "$id 7"; done)
lists "$full" "$key_pairs" 13 "$(seq -s ' ' 13)"
odd="$folder/odd.zst"  # pairs no fill writes, spells outside 1..13 and one twice
cp "$folder/original.zst" "$odd"
lists "$odd" "99 12 23 7 36 0 1 8" 4 "0 14 3 3"
poke "$odd" 5424 255

expect 0 "$(slots "7 1" "3 2" "35 0" "51 7" "4 5")"$'\n3\n1 5 9 0 0 0 0 0 0 0 0 0 0' items "$packed"
expect 0 "$(slots "1 1" "0 0" "2 7" | head -n 47)"$'\n99 12\n2\n13 13 0 0 0 0 0 0 0 0 0 0 0' \
    items "$gaps"
expect 0 "$key_pairs"$'\n13\n1 2 3 4 5 6 7 8 9 10 11 12 13' items "$full"
expect 0 "$(slots "99 12" "23 7" "36 0" "1 8")"$'\n4\n0 14 3 3 0 0 0 0 0 0 0 0 255' items "$odd"
expect 2 "" items
expect 2 "" items "$packed" "$packed"

# said STATUS MESSAGE ARGS...: the driver's exit status, nothing on standard output and MESSAGE,
# the whole of standard error.
said() {
    local status=$1 message=$2
    shift 2
    local output error code
    output=$("$driver" "$@" 2>"$folder/said")
    code=$?
    error=$(<"$folder/said")
    if [[ $code != "$status" || -n $output || $error != "$message" ]]; then
        printf 'FAIL: state-driver %q: exit %s, output %q, said %q; expected exit %s, said %q\n' \
            "$*" "$code" "$output" "$error" "$status" "$message"
        failures=$((failures + 1))
    fi
}
head -c 5522 "$folder/original.zst" >"$folder/short.zst"
said 1 "\"$folder/short.zst\" is too short to be a save state: it has 5522 bytes, and a save state has at least 5523." \
    items "$folder/short.zst"
said 1 "Could not open \"$folder/missing.zst\": No such file or directory." items "$folder/missing.zst"
said 1 "\"$folder/short.zst\" is too short to be a save state: it has 5522 bytes, and a save state has at least 5523." \
    save-items "$folder/short.zst" 1:1 1
cmp -s "$folder/short.zst" <(head -c 5522 "$folder/original.zst") ||
    { echo "FAIL: save-items wrote into a short file"; failures=$((failures + 1)); }
said 1 "Could not open \"$folder/missing.zst\": No such file or directory." \
    save-items "$folder/missing.zst" - -
[[ ! -e "$folder/missing.zst" ]] || { echo "FAIL: save-items created a file"; failures=$((failures + 1)); }

# passed_back FILE [all]: what items prints for FILE as save-items takes it, ITEMS and SPELLS on
# a line each: the pairs but free slots (with `all`, every slot), and the first COUNT spells.
passed_back() {
    local listing
    listing=$("$driver" items "$1") || return
    local -a lines spells
    mapfile -t lines <<<"$listing"
    local items="" pair
    for pair in "${lines[@]:0:48}"; do
        [[ $pair == "0 0" && ${2:-} != all ]] && continue
        items+=${items:+,}${pair/ /:}
    done
    read -r -a spells <<<"${lines[49]}"
    spells=("${spells[@]:0:${lines[48]}}")
    local joined
    joined=$(IFS=,; echo "${spells[*]}")
    printf '%s\n%s\n' "${items:--}" "${joined:--}"
}

# Lists handed back as items printed them write no byte; where strace runs, no write at all.
traces=0
if [[ $(head -c 4 "$driver") == $'\x7fELF' ]] && strace -o /dev/null true 2>/dev/null; then
    traces=1
else
    echo "SKIP: no strace of the driver to see that a save of the same lists writes nothing"
fi
for fixture in "$packed" "$gaps all" "$full"; do
    read -r file every <<<"$fixture"
    cp "$file" "$folder/before.zst"
    mapfile -t back < <(passed_back "$file" "$every")
    expect 0 "" save-items "$file" "${back[@]}"
    cmp -s "$folder/before.zst" "$file" ||
        { echo "FAIL: save-items of what items printed for $fixture changed it"; failures=$((failures + 1)); }
    if ((traces)); then
        # A leak check cannot run under ptrace; a sanitizer's own writes go to other descriptors,
        # so only a write that names the file counts (-y prints each descriptor's path).
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
            strace -f -qq -y -o "$folder/trace" -e trace=write,writev,pwrite64,pwritev,pwritev2 \
            "$driver" save-items "$file" "${back[@]}"
        if grep -E '(^|[[:space:]])(write|writev|pwrite64|pwritev2?)\(' "$folder/trace" |
            grep -qF "<$(realpath "$file")>"; then
            echo "FAIL: save-items of what items printed for $fixture wrote:"
            cat "$folder/trace"
            failures=$((failures + 1))
        fi
    fi
done

# A changed list: the pairs then free slots, the spell count, the spells then zeros, and not a
# byte more.
cp "$full" "$folder/changed.zst"
expect 0 "" save-items "$folder/changed.zst" "5:1,61:7,1:0" "13,2"
cp "$full" "$folder/expected.zst"
lists "$folder/expected.zst" "5 1 61 7 1 0" 2 "13 2"
cmp "$folder/expected.zst" "$folder/changed.zst" ||
    { echo "FAIL: save-items did not write the changed lists as the fills do"; failures=$((failures + 1)); }
cp "$full" "$folder/emptied.zst"
expect 0 "" save-items "$folder/emptied.zst" - -
cp "$full" "$folder/expected.zst"
lists "$folder/expected.zst" "" 0 ""
cmp "$folder/expected.zst" "$folder/emptied.zst" ||
    { echo "FAIL: save-items - - did not empty both lists"; failures=$((failures + 1)); }

# ITEMS|SPELLS|SENTENCE: refused over the full list of keys and spells (exit 1, SENTENCE on
# standard error, the file unchanged).
pairs49=$(for id in {1..35}; do printf '%s:0,' "$id"; done; for id in {1..13}; do printf '%s:1,' "$id"; done; echo 14:1)
refusals=(
    "$pairs49|-|The item list is full: it holds 48 items. Remove one to add another."
    "-|1,2,3,4,5,6,7,8,9,10,11,12,13,1|The spell list is full: it holds 13 spells. Forget one to learn another."
    "1:1,23:7|-|No such item: the game has no item of that kind and id."
    "36:0|-|No such item: the game has no item of that kind and id."
    "1:8|-|No such item: the game has no item of that kind and id."
    "99:12|-|No such item: the game has no item of that kind and id."
    "1:1,0:0,2:1|-|No such item: the game has no item of that kind and id."
    "-|0|No such spell: spells are 1 to 13."
    "1:1|1,14|No such spell: spells are 1 to 13."
    "-|3,1,3|That spell is in the list already."
)
cp "$full" "$folder/refused.zst"
for row in "${refusals[@]}"; do
    IFS='|' read -r items spells sentence <<<"$row"
    said 1 "$sentence" save-items "$folder/refused.zst" "$items" "$spells"
    if ! cmp -s "$full" "$folder/refused.zst"; then
        echo "FAIL: the refused save-items $items $spells wrote"
        failures=$((failures + 1))
        cp "$full" "$folder/refused.zst"
    fi
done

# ITEMS|SPELLS accepted over the odd file, which holds each of these pairs and spells now (and
# free slots): the lists written, the rest of the file as it was.
accepted=(
    "99:12|-"
    "1:1,23:7|-"
    "36:0,1:8|-"
    "1:1,0:0,2:1|-"
    "-|0"
    "1:1|1,14"
    "-|3,1,3"
    "1:8,36:0,23:7,99:12|3,14,3,0"
    "99:12,23:7,36:0,1:8|0,14,3,3"
)
for row in "${accepted[@]}"; do
    IFS='|' read -r items spells <<<"$row"
    cp "$odd" "$folder/accepted.zst"
    expect 0 "" save-items "$folder/accepted.zst" "$items" "$spells"
    cp "$odd" "$folder/expected.zst"
    ids=${spells//,/ }
    [[ $ids == - ]] && ids=""
    read -r -a counted <<<"$ids"
    item_bytes=${items//[,:]/ }
    lists "$folder/expected.zst" "${item_bytes#-}" "${#counted[@]}" "$ids"
    cmp -s "$folder/expected.zst" "$folder/accepted.zst" ||
        { echo "FAIL: save-items $items $spells over the odd file"; failures=$((failures + 1)); }
done

# ITEMS|SPELLS that are not lists: wrong usage (exit 2, the usage), nothing written.
malformed=("1:1|" "|1" "1|-" "1:|-" ":1|-" "a:1|-" "1:x|-" "256:1|-" "1:256|-" "1:1,|-" ",1:1|-"
    "1:1,,2:1|-" "1:1:1|-" "-1:1|-" "+1:1|-" " 1:1|-" "1:1 |-" "--|-" "-,1:1|-" "-|1,"
    "-|,1" "-|1,,2" "-|256" "-|x" "-|1:1" "-|-1" "-|--" "-|0x1")
cp "$packed" "$folder/malformed.zst"
for row in "${malformed[@]}" "$pairs49,|-"; do
    IFS='|' read -r items spells <<<"$row"
    output=$("$driver" save-items "$folder/malformed.zst" "$items" "$spells" 2>"$folder/said")
    code=$?
    if [[ $code != 2 || -n $output || $(<"$folder/said") != "usage: state-driver load FILE"*$'\n'"       state-driver save-items FILE ITEMS SPELLS"$'\n'* ]]; then
        printf 'FAIL: save-items %q %q: exit %s, output %q, said %q; expected the usage\n' \
            "$items" "$spells" "$code" "$output" "$(<"$folder/said")"
        failures=$((failures + 1))
    fi
    if ! cmp -s "$packed" "$folder/malformed.zst"; then
        echo "FAIL: save-items $items $spells wrote"
        failures=$((failures + 1))
        cp "$packed" "$folder/malformed.zst"
    fi
done
expect 2 "" save-items "$packed" 1:1
expect 2 "" save-items "$packed" 1:1 1 1

if ((failures > 0)); then
    echo "$failures driver checks failed"
    exit 1
fi
echo "driver checks passed"
