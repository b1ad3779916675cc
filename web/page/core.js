// The save-state library, built to WebAssembly, with the page's translator for failure words.
import loadStateCore from './state-core.js';
import { translate } from './words.js';

export async function loadCore() {
  const core = await loadStateCore();
  core.setTranslator(translate);
  return core;
}
