#!/usr/bin/env bash
# Builds the page into build/web/site (served) and build/web/tolvrane-editor.html (one file that
# opens from file://). Installs nothing: `./tolvrane.sh setup emscripten` does.
set -euo pipefail
cd "$(dirname "$0")/.."

web/build-wasm.sh --target state-core state-core-single
site=build/web/site
rm -rf "$site"
mkdir -p "$site"
cp web/page/*.html web/page/*.css web/page/*.js web/page/*.svg web/page/*.webmanifest "$site/"
cp build/wasm/web/state-core.js build/wasm/web/state-core.wasm "$site/"
for language in de fr; do
    node web/tools/ts-to-json.mjs "app/translations/tolvrane_$language.ts" >"$site/words-$language.json"
done
# A new cache for every new build of the page's files, and every file but the worker in it.
version=$(cat "$site"/* | sha256sum | cut -c1-16)
files=$(cd "$site" && ls | grep -vx sw.js | sed "s/.*/'&'/" | paste -sd, | sed 's/,/, /g')
sed -i -e "s/const version = 'VERSION'/const version = '$version'/" \
    -e "s|/\* FILES \*/|$files|" "$site/sw.js"
node web/tools/single-file.mjs "$site" build/wasm/web/state-core-single.js >build/web/tolvrane-editor.html
echo "Built $site and build/web/tolvrane-editor.html"
