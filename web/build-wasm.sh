#!/usr/bin/env bash
# Builds the save-state library, its GoogleTest suite and the state driver for WebAssembly with
# Debian's emscripten, into build/wasm. Installs nothing: `./tolvrane.sh setup emscripten` does.
# ctest runs what it built (tests/CMakeLists.txt, the wasm_ tests).
#
#   web/build-wasm.sh [CMAKE BUILD ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v emcmake >/dev/null; then
    echo "emscripten is not installed: ./tolvrane.sh setup emscripten" >&2
    exit 77
fi
# Debian's emscripten runs its tools with the system's node, which finds their modules here.
export NODE_PATH=/usr/share/nodejs

# One build of build/wasm at a time: ./tolvrane.sh test starts one in the background, and ctest's
# wasm_build test and the page's build wait here for it to end.
mkdir -p build
exec 9>build/wasm.lock
flock 9

# Optimized for size: the page fetches and compiles this code on its first visit, where every
# kilobyte counts and the few calls a command makes are fast at any level.
emcmake cmake -S . -B build/wasm \
    -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -DNDEBUG" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DTOLVRANE_BUILD_APP=OFF \
    -DTOLVRANE_GTEST_FROM_SOURCE=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" >/dev/null
cmake --build build/wasm -j "$(nproc)" "$@"
