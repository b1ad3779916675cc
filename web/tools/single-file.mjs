// Puts the page into one HTML file that opens from file://: the style and every module inline,
// the library with its .wasm inside, the translations inline, and a policy that allows exactly
// that script and that style by their hashes.
//
//   node single-file.mjs PAGE_FOLDER SITE_FOLDER STATE_CORE_SINGLE_JS > tolvrane-editor.html
//
// PAGE_FOLDER holds the page's sources (web/page), SITE_FOLDER the built site's word lists.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { bundle, stripped } from './bundle.mjs';

const [page, site, singleCore] = process.argv.slice(2);
const read = (name) => readFileSync(join(page, name), 'utf8');
const words = {
  de: JSON.parse(readFileSync(join(site, 'words-de.json'), 'utf8')),
  fr: JSON.parse(readFileSync(join(site, 'words-fr.json'), 'utf8')),
};
const script = `globalThis.tolvraneWords = ${JSON.stringify(words)};\n` +
  stripped(bundle(page, 'main.js', { 'state-core.js': readFileSync(singleCore, 'utf8') }));
const style = read('style.css');
const hash = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
const policy = `default-src 'none'; script-src ${hash(script)} 'wasm-unsafe-eval'; ` +
  `style-src ${hash(style)}; img-src data:; connect-src data:; base-uri 'none'; form-action 'none'`;

let html = read('index.html')
  .replace(/<meta http-equiv="Content-Security-Policy" content="[^"]*">/, () =>
    `<meta http-equiv="Content-Security-Policy" content="${policy}">`)
  .replace(/<link rel="manifest"[^>]*>\n/, '')
  .replace(/<link rel="icon"[^>]*>\n/, '')
  .replace(/<link rel="stylesheet" href="style.css">/, () => `<style>${style}</style>`)
  .replace(/<script type="module" src="main.js"><\/script>/, () => `<script type="module">${script}</script>`);
process.stdout.write(html);
