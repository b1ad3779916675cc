// The save-state library, built to WebAssembly: the page's document, in the page's language.
import loadStateCore from './state-core.js';
import { translate } from './words.js';

export async function loadDocument() {
  const module = await loadStateCore();
  return new module.Document(translate);
}
