#!/usr/bin/env bash
# Runs tolvrane.sh from other folders, as a user does, on a copy of it in a checkout of its own:
# `run` builds in the checkout and starts the editor in the caller's folder with the arguments as
# given; `test` installs the web edition's packages, builds and tests in the checkout. The
# packages, the build and the editor are stand-ins that note where they ran and with what:
# dpkg-query says every package is installed, npm, cmake and ctest only note, and the editor is a
# script at the place the build would put it.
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
cat >"$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
echo 'install ok installed'
EOF
chmod +x "$work/bin/dpkg-query"
export PATH="$work/bin:$PATH"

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
[[ ! -e $work/editor.log ]] || fail "test started the editor"
echo "PASS: test built and tested in the checkout"
