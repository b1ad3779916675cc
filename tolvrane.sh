#!/usr/bin/env bash
# Sets up a Debian machine for the editor, builds it, and then runs the tests or the editor.
#
#   ./tolvrane.sh test                 install what is missing, build (native and WebAssembly side
#                                      by side), run every test
#   ./tolvrane.sh run [FILE]           install what is missing, build, start the editor (on FILE);
#                                      without a display it says so and builds nothing
#   ./tolvrane.sh setup [PACKAGE...]   only install what is missing, and these packages too
#   ./tolvrane.sh web [PORT]           build the web edition and serve it on 127.0.0.1 (port 8080)
#
# It works in its own folder; the editor starts in the caller's, where a relative FILE is.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"

packages=(
    cmake g++ make pkg-config
    libgtest-dev libgmock-dev googletest libbenchmark-dev libfast-float-dev
    qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation2 fonts-dejavu-core
    xvfb xauth xdotool x11-utils desktop-file-utils appstream
)

install_missing() {
    install_only "${packages[@]}" "$@"
}

install_only() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]} == 0)) && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    cmake --preset default
    cmake --build --preset default -j "$(nproc)" "$@"
}

# The WebAssembly build (the library, its tests and the page's library, into build/wasm) runs in
# the background beside the native build, on half the cores, its output in build/wasm.log. ctest's
# wasm_build test waits for it (web/build-wasm.sh holds a lock on build/wasm) and then finds
# nothing left to build; wait_for_wasm_build reports how it ended.
start_wasm_build() {
    mkdir -p build
    local jobs=$(($(nproc) / 2))
    # A session of its own, so that the whole build can be stopped when this script ends early.
    setsid web/build-wasm.sh -j "$((jobs > 0 ? jobs : 1))" >build/wasm.log 2>&1 </dev/null &
    wasm_build=$!
    trap 'kill -- "-$wasm_build" 2>/dev/null || true' EXIT
    echo "Building the WebAssembly edition in the background (build/wasm.log)"
}

wait_for_wasm_build() {
    trap - EXIT
    wait "$wasm_build" && return
    echo "The WebAssembly build failed; the end of build/wasm.log:" >&2
    tail -n 40 build/wasm.log >&2
    return 1
}

# Whether the editor, started with these arguments, needs a display: it answers --help and
# --version without one, and takes another platform plugin (-platform, QT_QPA_PLATFORM) on trust.
needs_display() {
    [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]] || return 1
    local argument
    for argument in "$@"; do
        case $argument in
        -h | --help | --help-all | -v | --version | -platform | --platform) return 1 ;;
        esac
    done
}

case "${1:-}" in
setup)
    shift
    install_missing "$@"
    ;;
test)
    # The web edition's tests need emscripten, both browsers and the packages pinned in
    # web/package-lock.json.
    install_missing emscripten chromium firefox-esr
    (cd web && npm ci --no-audit --no-fund)
    cmake --preset default
    start_wasm_build
    cmake --build --preset default -j "$(nproc)"
    status=0
    ctest --preset default -j "$(nproc)" || status=$?
    wait_for_wasm_build || status=1
    exit "$status"
    ;;
run)
    shift
    if needs_display "$@"; then
        echo "No display: neither DISPLAY nor WAYLAND_DISPLAY is set, so the editor cannot show its" \
            "window. Nothing was built. Start it on a desktop, or under Xvfb:" \
            "xvfb-run ./tolvrane.sh run [FILE]" >&2
        exit 1
    fi
    install_missing
    build --target tolvrane-editor
    # With a display that does not answer, the editor says so itself, and how to run it under
    # xvfb-run.
    editor=$PWD/build/default/app/tolvrane-editor
    cd "$caller"
    exec "$editor" "$@"
    ;;
web)
    install_only cmake make emscripten python3 libfast-float-dev
    web/build.sh
    port=${2:-8080}
    echo "The web edition: http://127.0.0.1:$port/ (one file for file://: build/web/tolvrane-editor.html)"
    cd build/web/site
    exec python3 -m http.server --bind 127.0.0.1 "$port"
    ;;
*)
    echo "usage: $0 test|run [FILE]|web [PORT]|setup [PACKAGE...]" >&2
    exit 2
    ;;
esac
