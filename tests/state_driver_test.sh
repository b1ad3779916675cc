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

if ((failures > 0)); then
    echo "$failures driver checks failed"
    exit 1
fi
echo "driver checks passed"
