#!/usr/bin/env bash
# Sets up a Debian machine for the editor, builds it, and then runs the tests or the editor.
#
#   ./tolvrane.sh test                 install what is missing, build, run every test
#   ./tolvrane.sh run [FILE]           install what is missing, build, start the editor (on FILE)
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
    build
    ctest --preset default -j "$(nproc)"
    ;;
run)
    install_missing
    build --target tolvrane-editor
    # Without a display the editor says so itself, and how to run it under xvfb-run.
    shift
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
