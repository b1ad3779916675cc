#!/usr/bin/env bash
# The WebAssembly build's tests, as ctest runs them (tests/CMakeLists.txt, the wasm_ tests). Each
# exits 77 (skipped) when emscripten is not installed.
#
#   web/wasm_test.sh build                  build build/wasm, or wait for the build running and
#                                           finish it (./tolvrane.sh test starts one beside the
#                                           native build)
#   web/wasm_test.sh gtest TESTS_JS         a GoogleTest program of build/wasm under node
#   web/wasm_test.sh driver                 tests/state_driver_test.sh on the WebAssembly driver
#   web/wasm_test.sh cross-check NATIVE     the WebAssembly state driver against the native one
#                                           on random files (web/cross_check.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

command -v emcmake >/dev/null || { echo "SKIP: emscripten is not installed"; exit 77; }
wasm=$PWD/build/wasm

# A test that finds nothing built fails: the build is wasm_build's, which ctest runs first.
built() {
    [[ -f $1 ]] || { echo "FAIL: $1 is not built (web/build-wasm.sh builds it)" >&2; exit 1; }
}

case "${1:-}" in
build)
    exec web/build-wasm.sh
    ;;
gtest)
    built "$wasm/$2"
    exec node --no-experimental-fetch "$wasm/$2"
    ;;
driver)
    built "$wasm/tests/state-driver.js"
    exec tests/state_driver_test.sh "$wasm/tests/state-driver"
    ;;
cross-check)
    built "$wasm/tests/state-driver.js"
    exec web/cross_check.sh "$(realpath "$2")" "$wasm/tests/state-driver.js"
    ;;
*)
    echo "usage: $0 build|gtest TESTS_JS|driver|cross-check NATIVE_STATE_DRIVER" >&2
    exit 2
    ;;
esac
