#!/usr/bin/env bash
# Builds the page and runs its tests in headless Chromium and Firefox. Exits 77 (skipped) when a
# browser, emscripten or the test packages (`npm ci` in web/) are missing.
#
#   web/test/run.sh NATIVE_STATE_DRIVER
set -euo pipefail
native=$(realpath "$1")
cd "$(dirname "$0")/../.."

for tool in chromium firefox-esr emcmake node; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[[ -d web/node_modules/puppeteer-core && -d web/node_modules/axe-core ]] ||
    { echo "SKIP: the test packages are missing: npm ci in web/"; exit 77; }
web/build.sh
cd web
STATE_DRIVER="$native" node --test --test-concurrency=1 test/*.test.mjs
