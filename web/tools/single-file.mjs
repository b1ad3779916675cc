// Puts the page into one HTML file that opens from file://: the style and every module inline,
// the library with its .wasm inside, the translations inline, and a policy that allows exactly
// that script and that style by their hashes.
//
//   node single-file.mjs SITE_FOLDER STATE_CORE_SINGLE_JS > tolvrane-editor.html
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const [site, singleCore] = process.argv.slice(2);
const read = (name) => readFileSync(join(site, name), 'utf8');

// Modules in an order where each comes after those it imports.
const modules = [
  ['words.js', read('words.js')],
  ['access-keys.js', read('access-keys.js')],
  ['state-core.js', readFileSync(singleCore, 'utf8')],
  ['core.js', read('core.js')],
  ['controls.js', read('controls.js')],
  ['entry-dialogs.js', read('entry-dialogs.js')],
  ['list-box.js', read('list-box.js')],
  ['file-access.js', read('file-access.js')],
  ['questions.js', read('questions.js')],
  ['main.js', read('main.js')],
];

const variable = (name) => `module_${name.replace(/\W/g, '_')}`;

// Each module becomes a function scope that returns its exports; imports read them.
function wrap(name, source) {
  const exported = [];
  let body = source
    .replace(/^import \* as (\w+) from '\.\/([\w-]+\.js)';$/gm, (_, local, from) => `const ${local} = ${variable(from)};`)
    .replace(/^import (\w+) from '\.\/([\w-]+\.js)';$/gm, (_, local, from) => `const ${local} = ${variable(from)}.default;`)
    .replace(/^import \{([^}]*)\} from '\.\/([\w-]+\.js)';$/gm, (_, names, from) =>
      `const {${names.replace(/ as /g, ': ')}} = ${variable(from)};`)
    .replace(/^export default (\w+);$/gm, (_, local) => {
      exported.push(`default: ${local}`);
      return '';
    })
    .replace(/^export (async function|function|const|let|class) (\w+)/gm, (_, kind, local) => {
      exported.push(local);
      return `${kind} ${local}`;
    });
  if (/^\s*(import|export)\s/m.test(body)) throw new Error(`${name}: an import or export left`);
  return `const ${variable(name)} = (() => {\n${body}\nreturn { ${exported.join(', ')} };\n})();\n`;
}

const words = { de: JSON.parse(read('words-de.json')), fr: JSON.parse(read('words-fr.json')) };
const script = `globalThis.tolvraneWords = ${JSON.stringify(words)};\n` +
  modules.map(([name, source]) => wrap(name, source)).join('\n');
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
