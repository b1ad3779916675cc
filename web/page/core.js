// The save-state library, built to WebAssembly: the page's document, in the page's language.
import loadStateCore from './state-core.js';
import { translate } from './words.js';

// The library loads as soon as the page's modules run, while the page's words load; the document
// is made once both are in, since it says everything in the page's language from the start.
const core = loadStateCore();

export async function loadDocument() {
  const module = await core;
  return new module.Document(translate);
}
