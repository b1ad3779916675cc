#!/usr/bin/env bash
# Builds the page into build/web/site (served) and build/web/tolvrane-editor.html (one file that
# opens from file://). Installs nothing: `./tolvrane.sh setup emscripten` does.
set -euo pipefail
cd "$(dirname "$0")/.."

web/build-wasm.sh --target state-core state-core-single
# The tools below read JavaScript with emscripten's parser, Debian's node-acorn.
export NODE_PATH=/usr/share/nodejs
page=web/page
site=build/web/site
rm -rf "$site"
mkdir -p "$site"
cp "$page"/*.css "$page"/*.svg "$page"/*.webmanifest "$site/"
cp build/wasm/web/state-core.wasm "$site/"
for language in de fr; do
    node web/tools/ts-to-json.mjs "app/translations/tolvrane_$language.ts" >"$site/words-$language.json"
done
# The modules and the library's loader as one module without comments: the browser fetches it in
# one round trip instead of one for each level of imports. The .wasm is asked for beside it from
# the start, so that it has arrived when the loader wants to compile it.
node web/tools/bundle.mjs "$page" main.js state-core.js=build/wasm/web/state-core.js >"$site/main.js"
script='<script type="module" src="main.js"></script>'
grep -qF "$script" "$page/index.html" || { echo "$page/index.html: no $script" >&2; exit 1; }
sed "s|$script|&\n<link rel=\"preload\" href=\"state-core.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>|" \
    "$page/index.html" >"$site/index.html"
# A new cache for every new build of the page's files, and every file but the worker in it.
cp "$page/sw.js" "$site/"
version=$(cat "$site"/* | sha256sum | cut -c1-16)
files=$(cd "$site" && ls | grep -vx sw.js | sed "s/.*/'&'/" | paste -sd, | sed 's/,/, /g')
sed -i -e "s/const version = 'VERSION'/const version = '$version'/" \
    -e "s|/\* FILES \*/|$files|" "$site/sw.js"
node web/tools/single-file.mjs "$page" "$site" build/wasm/web/state-core-single.js >build/web/tolvrane-editor.html
echo "Built $site and build/web/tolvrane-editor.html"
