// The save-state library, built to WebAssembly, in the page's language.
import loadStateCore from './state-core.js';
import { translate } from './words.js';

export async function loadCore() {
  const module = await loadStateCore();
  return new module.PageLibrary(translate);
}
