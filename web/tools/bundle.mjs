// Puts the page's modules into one: each module becomes a function scope that returns its
// exports, in the order the browser would run them (every module after those it imports), with
// the entry last. One file means one request and one parse where the modules would take one round
// trip for each level of imports, and without comments and indentation. The served page and the
// single file both use it.
//
//   NODE_PATH=/usr/share/nodejs node bundle.mjs FOLDER ENTRY [NAME=FILE ...] > bundle.js
//
// reads the modules from FOLDER, except each NAME given, which it reads from FILE (the library,
// built elsewhere).
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

// emscripten's own JavaScript parser (Debian's node-acorn, found through NODE_PATH as
// build-wasm.sh sets it).
const acorn = createRequire(import.meta.url)('acorn');

const importFrom = /^import\s+(?:[^'";]*?\s+from\s+)?'\.\/([\w-]+\.js)';$/gm;
const variable = (name) => `module_${name.replace(/\W/g, '_')}`;

// Each module becomes a function scope that returns its exports; imports read them.
function wrap(name, source) {
  const exported = [];
  const body = source
    .replace(/^import '\.\/([\w-]+\.js)';$/gm, '')
    .replace(/^import \* as (\w+) from '\.\/([\w-]+\.js)';$/gm, (_, local, from) => `const ${local} = ${variable(from)};`)
    .replace(/^import (\w+) from '\.\/([\w-]+\.js)';$/gm, (_, local, from) => `const ${local} = ${variable(from)}.default;`)
    .replace(/^import \{([^}]*)\} from '\.\/([\w-]+\.js)';$/gm, (_, names, from) =>
      `const {${names.replace(/ as /g, ': ')}} = ${variable(from)};`)
    .replace(/^export default (\w+);$/gm, (_, local) => {
      exported.push(`default: ${local}`);
      return '';
    })
    .replace(/^export (async function|function|class|const|let) (\w+)/gm, (_, kind, local) => {
      exported.push(local);
      return `${kind} ${local}`;
    });
  if (/^\s*(import|export)\s/m.test(body)) throw new Error(`${name}: an import or export left`);
  return `const ${variable(name)} = (() => {\n${body}\nreturn { ${exported.join(', ')} };\n})();\n`;
}

const tokens = (text) =>
  [...acorn.tokenizer(text, { ecmaVersion: 'latest', sourceType: 'module' })].map((token) => text.slice(token.start, token.end));

// TEXT without its comments and indentation: its tokens as written, a line break wherever one
// stood between two of them (so that no statement ends where it did not), else a space only
// where two tokens would otherwise run together. It reads its result again and insists on the
// same tokens.
export function stripped(text) {
  const word = /[\p{ID_Continue}$\u200c\u200d\\#]/u;
  let out = '';
  let last = 0;
  let lastType = null;
  for (const token of acorn.tokenizer(text, { ecmaVersion: 'latest', sourceType: 'module' })) {
    const between = text.slice(last, token.start);
    const previous = out.at(-1);
    const next = text[token.start];
    if (/[\n\r\u2028\u2029]/.test(between)) {
      out += '\n';
    } else if (between && previous !== undefined &&
               ((word.test(previous) && word.test(next)) || (previous === next && '+-'.includes(next)) ||
                previous === '/' || next === '/' || (lastType === acorn.tokTypes.num && next === '.'))) {
      out += ' ';
    }
    out += text.slice(token.start, token.end);
    last = token.end;
    lastType = token.type;
  }
  const before = tokens(text);
  const after = tokens(out);
  if (after.length !== before.length || after.some((token, i) => token !== before[i])) {
    throw new Error('stripping the comments changed the tokens');
  }
  return `${out}\n`;
}

// The modules that ENTRY reaches, each after those it imports, read from FOLDER; `sources` gives
// some modules' text instead.
export function bundle(folder, entry, sources = {}) {
  const read = (name) => sources[name] ?? readFileSync(join(folder, name), 'utf8');
  const ordered = [];
  const visiting = new Set();
  const visit = (name) => {
    if (ordered.some(([done]) => done === name)) return;
    if (visiting.has(name)) throw new Error(`${name} imports itself through another module`);
    visiting.add(name);
    const source = read(name);
    for (const [, from] of source.matchAll(importFrom)) visit(from);
    ordered.push([name, source]);
  };
  visit(entry);
  return ordered.map(([name, source]) => wrap(name, source)).join('\n');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, entry, ...given] = process.argv.slice(2);
  const sources = Object.fromEntries(given.map((pair) => {
    const [name, file] = pair.split('=');
    return [name, readFileSync(file, 'utf8')];
  }));
  process.stdout.write(stripped(bundle(folder, entry, sources)));
}
