#!/usr/bin/env bash
# Builds the library, its tests and the state driver for WebAssembly, runs the tests under node,
# and compares the WebAssembly state driver with the native one on random files. Exits 77 (skipped)
# when emscripten is not installed.
#
#   web/wasm_test.sh NATIVE_STATE_DRIVER
set -euo pipefail
native=$(realpath "$1")
cd "$(dirname "$0")/.."

command -v emcmake >/dev/null || { echo "SKIP: emscripten is not installed"; exit 77; }
web/build-wasm.sh
ctest --test-dir build/wasm -j "$(nproc)" --output-on-failure
web/cross_check.sh "$native" build/wasm/tests/state-driver.js
