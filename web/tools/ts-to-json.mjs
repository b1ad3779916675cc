// Turns the window's Qt translation files (.ts) into the page's words: for each context the page
// uses, each English source with its translated forms (one, or one per plural form).
//
//   node ts-to-json.mjs FILE.ts > words-LANG.json
import { readFileSync } from 'node:fs';

const contexts = new Set(['frmEditor', 'CommandWords', 'DiskWords', 'EntryWords', 'FailureText', 'FillWords', 'InventoryWords', 'WebPage']);

const decode = (text) =>
  text
    .replace(/&#x([0-9a-fA-F]+);/g, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/&#([0-9]+);/g, (_, dec) => String.fromCodePoint(Number(dec)))
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&lt;/g, '<')
    .replace(/&gt;/g, '>')
    .replace(/&amp;/g, '&');

const ts = readFileSync(process.argv[2], 'utf8');
const words = {};
for (const [, context] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
  const name = decode(/<name>([\s\S]*?)<\/name>/.exec(context)[1]);
  if (!contexts.has(name)) continue;
  const own = (words[name] = {});
  for (const [, message] of context.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
    const source = /<source>([\s\S]*?)<\/source>/.exec(message);
    const translation = /<translation([^>]*)>([\s\S]*?)<\/translation>/.exec(message);
    if (!source || !translation || /type="(unfinished|vanished|obsolete)"/.test(translation[1])) {
      continue;
    }
    const forms = [...translation[2].matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)].map(
      (form) => decode(form[1]),
    );
    own[decode(source[1])] = forms.length > 0 ? forms : [decode(translation[2])];
  }
}
process.stdout.write(JSON.stringify(words));
