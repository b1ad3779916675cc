#!/usr/bin/env bash
# Runs tolvrane.sh from other folders, as a user does, on a copy of it in a checkout of its own:
# `run` builds in the checkout and starts the editor in the caller's folder with the arguments as
# given, and without a display says so before it installs or builds anything; `test` installs the
# web edition's packages, builds natively and for WebAssembly side by side and tests in the
# checkout, and fails when the WebAssembly build fails. The packages, the builds and the editor are
# stand-ins that note where they ran and with what: dpkg-query also says every package is
# installed, web/build-wasm.sh ends with $WASM_BUILD_STATUS, npm, cmake and ctest only note, and
# the editor is a script at the place the build would put it.
#
# Usage: run_script_test.sh path/to/tolvrane.sh
set -euo pipefail

script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

bash -n "$script" || fail "bash -n found an error in $script"

checkout="$work/check out"
mkdir -p "$checkout/build/default/app" "$checkout/web" "$work/bin" "$work/else where/saves"
cp "$script" "$checkout/tolvrane.sh"
chmod +x "$checkout/tolvrane.sh"

# Each stand-in appends its folder and its arguments, one per line, then a blank line.
note() {
    cat >"$1" <<EOF
#!/usr/bin/env bash
{ pwd; printf '%s\n' "\$@"; echo; } >>"$2"
EOF
    chmod +x "$1"
}
note "$work/bin/cmake" "$work/cmake.log"
note "$work/bin/ctest" "$work/ctest.log"
note "$work/bin/npm" "$work/npm.log"
note "$checkout/build/default/app/tolvrane-editor" "$work/editor.log"
note "$checkout/web/build-wasm.sh" "$work/wasm.log"
echo 'exit "${WASM_BUILD_STATUS:-0}"' >>"$checkout/web/build-wasm.sh"
note "$work/bin/dpkg-query" "$work/dpkg.log"
echo "echo 'install ok installed'" >>"$work/bin/dpkg-query"
export PATH="$work/bin:$PATH"
# A display that the stand-in editor never reaches; the cases without one unset it.
export DISPLAY=:99
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Whether a stand-in's log holds these lines, trailing blank lines aside; the log is removed.
expect_log() {
    local log=$1 expected=$2 what=$3
    [[ $(<"$log") == "$(printf '%s' "$expected")" ]] ||
        fail "$what: $(basename "$log") noted:"$'\n'"$(<"$log")"$'\n'"expected:"$'\n'"$expected"
    rm "$log"
}

# What the cmake stand-in notes for a configure and a build in the checkout, the build with ARGS.
configured_and_built() {
    printf '%s\n' "$checkout" --preset default '' "$checkout" --build --preset default -j "$(nproc)" "$@"
}

# --- run, by a relative path from a folder beside the checkout.
(cd "$work/else where" && "../check out/tolvrane.sh" run saves/slot1.zst) ||
    fail "run from another folder ended with status $?"
expect_log "$work/cmake.log" "$(configured_and_built --target tolvrane-editor)" "run"
expect_log "$work/editor.log" "$work/else where
saves/slot1.zst
" "run"
echo "PASS: run built in the checkout and started the editor in the caller's folder"

# --- run, by its absolute path, with arguments that hold spaces, from inside the checkout's build.
(cd "$checkout/build" && "$checkout/tolvrane.sh" run "a b.zst" -style Fusion) ||
    fail "run from the build folder ended with status $?"
expect_log "$work/editor.log" "$checkout/build
a b.zst
-style
Fusion
" "run with arguments"
rm "$work/cmake.log"
echo "PASS: run passed its arguments as given"

# --- test stays in the checkout.
(cd "$work/else where" && "../check out/tolvrane.sh" test) ||
    fail "test from another folder ended with status $?"
expect_log "$work/cmake.log" "$(configured_and_built)" "test"
expect_log "$work/ctest.log" "$checkout
--preset
default
-j
$(nproc)
" "test"
expect_log "$work/npm.log" "$checkout/web
ci
--no-audit
--no-fund
" "test"
jobs=$(($(nproc) / 2))
expect_log "$work/wasm.log" "$checkout
-j
$((jobs > 0 ? jobs : 1))
" "test"
[[ ! -e $work/editor.log ]] || fail "test started the editor"
echo "PASS: test built natively and for WebAssembly and tested in the checkout"

# --- test fails when the WebAssembly build fails, though every test ctest ran passed.
status=0
(cd "$work/else where" && WASM_BUILD_STATUS=1 "../check out/tolvrane.sh" test) 2>"$work/stderr" ||
    status=$?
((status != 0)) || fail "test passed with a failed WebAssembly build"
grep -q "^The WebAssembly build failed" "$work/stderr" ||
    fail "test did not say that the WebAssembly build failed: $(<"$work/stderr")"
rm "$work/cmake.log" "$work/ctest.log" "$work/npm.log" "$work/wasm.log"
echo "PASS: test failed with the WebAssembly build"

# --- run without a display says so and installs and builds nothing.
rm -f "$work/dpkg.log"
status=0
(cd "$work/else where" && env -u DISPLAY "../check out/tolvrane.sh" run saves/slot1.zst) \
    2>"$work/stderr" || status=$?
((status == 1)) || fail "run without a display ended with status $status"
expected="No display: neither DISPLAY nor WAYLAND_DISPLAY is set, so the editor cannot show its \
window. Nothing was built. Start it on a desktop, or under Xvfb: xvfb-run ./tolvrane.sh run [FILE]"
[[ $(<"$work/stderr") == "$expected" ]] || fail "run without a display said: $(<"$work/stderr")"
for log in dpkg cmake editor; do
    [[ ! -e $work/$log.log ]] || fail "run without a display ran the $log stand-in"
done
echo "PASS: run without a display said so before it installed or built"

# --- without DISPLAY, what the editor does without an X server still builds and starts it:
# Wayland, another platform plugin, --help and --version. Each case: the environment beside no
# DISPLAY, then the editor's arguments.
cases=(
    "WAYLAND_DISPLAY=wayland-0|slot1.zst"
    "QT_QPA_PLATFORM=offscreen|slot1.zst"
    "|--version"
    "|-h"
    "|--help-all"
    "|-platform|offscreen"
)
for case in "${cases[@]}"; do
    IFS='|' read -r -a fields <<<"$case"
    environment=()
    [[ -n ${fields[0]} ]] && environment=("${fields[0]}")
    arguments=("${fields[@]:1}")
    (cd "$work/else where" &&
        env -u DISPLAY "${environment[@]}" "../check out/tolvrane.sh" run "${arguments[@]}") ||
        fail "run without DISPLAY, with '$case', ended with status $?"
    expect_log "$work/cmake.log" "$(configured_and_built --target tolvrane-editor)" "run '$case'"
    expect_log "$work/editor.log" "$work/else where
$(printf '%s\n' "${arguments[@]}")
" "run '$case'"
done
echo "PASS: run without DISPLAY started the editor on Wayland, another platform, for its help"
