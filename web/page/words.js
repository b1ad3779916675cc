// The page's language, chosen from the browser's, its translations (made from the window's .ts
// files when the page is built) and its number separators.

const languages = ['de', 'fr'];

export const language =
  navigator.languages.map((tag) => tag.slice(0, 2).toLowerCase()).find((tag) => tag === 'en' || languages.includes(tag)) ?? 'en';

let book = {};
const plural = new Intl.PluralRules(language);
// The translations are asked for as soon as the page's modules run, while the library loads; the
// single-file page carries them inline.
const inline = globalThis.tolvraneWords;
const asked = language === 'en' || inline ? null : fetch(`words-${language}.json`);

export async function loadWords() {
  if (language === 'en') return;
  if (inline) {
    book = inline[language] ?? {};
    return;
  }
  const response = await asked;
  if (response.ok) book = await response.json();
}

// The translation of `source` in `context`, or `source`; `n` chooses among plural forms.
export function translate(context, source, n = -1) {
  const forms = book[context]?.[source];
  if (!forms) return source;
  if (n < 0 || forms.length === 1) return forms[0];
  return forms[plural.select(n) === 'one' ? 0 : Math.min(1, forms.length - 1)];
}

// A text of `context` with %1, %2 … filled in.
export function trIn(context, source, ...args) {
  return fill(translate(context, source), args);
}

// A window text with %1, %2 … filled in.
export function tr(source, ...args) {
  return trIn('frmEditor', source, ...args);
}

function fill(text, args) {
  return text.replace(/%(\d)/g, (whole, digit) => (args[digit - 1] ?? whole));
}

// A caption as it reads: "&&" shows one "&", a single "&" only marks the access key.
export function withoutAccessKeys(caption) {
  return caption.replace(/&(&?)/g, '$1');
}

// The separators of the browser's locale, as the gold reading takes them.
export function numberFormat() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5);
  return {
    decimal: parts.find((part) => part.type === 'decimal')?.value ?? '.',
    group: parts.find((part) => part.type === 'group')?.value ?? ',',
  };
}
