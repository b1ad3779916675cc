// The page's document: the file loaded, its last save and the unsaved marker, and the commands
// that move values between the controls and the library.
import * as controls from './controls.js';
import { loadCore } from './core.js';
import * as files from './file-access.js';
import { ask, cancelButton, discardButton, saveButton, tell } from './questions.js';
import { loadWords, numberFormat, say, tr, translate } from './words.js';

const team = 'The Tolvrane Editor team';
let core = null;
let busy = false;
const doc = {
  entry: null,   // { handle, file }: handle null where the browser gives none
  name: '',
  bytes: null,   // the file's bytes as the last load or save left them
  stamp: null,   // { size, lastModified } as the last load, save or undo left the file
  record: null,  // the last save's plan, for Undo Save
  modified: false,
};

const failureText = (source, ...args) =>
  translate('FailureText', source).replace(/%(\d)/g, (whole, digit) => args[digit - 1] ?? whole);

function showTitle() {
  const appName = tr('Tolvrane Save State Editor');
  document.title = doc.entry
    ? tr('%1[*] — %2', doc.name, appName).replace('[*]', doc.modified ? '*' : '')
    : appName;
}

function setModified(modified) {
  doc.modified = modified && doc.entry !== null;
  showTitle();
}

function showCommands() {
  controls.saveCommand.disabled = doc.entry === null;
  controls.undoCommand.disabled = !files.writesInPlace || doc.record === null;
}

function fail(words) {
  controls.say(words, true);
  return tell(words).then(() => false);
}

const stampOf = (file) => ({ size: file.size, lastModified: file.lastModified });

// Runs one command at a time, with the page marked busy while the file is read or written.
async function command(run) {
  if (busy) return false;
  busy = true;
  document.body.setAttribute('aria-busy', 'true');
  try {
    return await run();
  } catch (error) {
    // Whatever the browser throws that no command expects is still said, in its own words.
    return fail(say('The command failed: %1', error.message));
  } finally {
    busy = false;
    document.body.removeAttribute('aria-busy');
    showCommands();
  }
}

// The file as a finished save or undo left it; a file the page cannot look at now counts as
// changed at the next save, which then asks.
async function stampNow(handle, size) {
  try {
    const file = await files.fileNow(handle);
    if (file) return stampOf(file);
  } catch {
    // the next save finds out
  }
  return { size, lastModified: -1 };
}

async function load(entry) {
  let bytes;
  try {
    bytes = await files.bytesOf(entry.file);
  } catch (error) {
    return fail(failureText('Could not read "%1": %2.', entry.file.name, error.message));
  }
  const texts = core.valuesOf(bytes, entry.file.name);
  if (texts.failure) return fail(texts.failure);
  Object.assign(doc, { entry, name: entry.file.name, bytes, stamp: stampOf(entry.file), record: null });
  controls.showTexts(texts);
  setModified(false);
  controls.say(say('Loaded %1.', doc.name));
  return true;
}

// True when the page may go on: nothing unsaved, the edits saved, or the user let them go.
async function maybeSave() {
  if (!doc.modified || !doc.entry) return true;
  const answer = await ask(tr('Save changes to %1?', doc.name),
                           [saveButton(), discardButton(), cancelButton()], 'save');
  if (answer === 'save') return save();
  return answer === 'discard';
}

const readAsOtherSentence = {
  gold: 'Gold "%1" will be saved as %2.',
  left: 'The left hit points "%1" will be saved as %2.',
  right: 'The right hit points "%1" will be saved as %2.',
};

async function confirmReadAsOther(others) {
  if (others.length === 0) return true;
  const lines = others.map((other) => say(readAsOtherSentence[other.box], other.text, other.stored));
  lines.push(say('Save anyway?'));
  return (await ask(lines.join('\n'), [saveButton(), cancelButton()], 'cancel')) === 'save';
}

const sameBytes = (a, b) => a.length === b.length && a.every((byte, i) => byte === b[i]);

function applied(bytes, ranges, which) {
  const copy = bytes.slice();
  for (const range of ranges) copy.set(range[which], range.position - 1);
  return copy;
}

async function save() {
  if (!doc.entry) return false;
  const { handle } = doc.entry;
  let bytes = doc.bytes;
  let changedOnDisk = false;
  if (handle) {
    let file;
    try {
      file = await files.fileNow(handle);
      if (!file) return fail(tr('%1 no longer exists.', doc.name));
      changedOnDisk = file.size !== doc.stamp.size || file.lastModified !== doc.stamp.lastModified;
      bytes = await files.bytesOf(file);
    } catch (error) {
      return fail(failureText('Could not read "%1": %2.', doc.name, error.message));
    }
  }
  const format = numberFormat();
  const plan = core.planSave(bytes, controls.values(), format.decimal, format.group, doc.name);
  if (plan.failure) return fail(plan.failure);
  if (!(await confirmReadAsOther(plan.readAsOther))) return false;
  if (changedOnDisk &&
      (await ask(tr('%1 has changed on disk since it was loaded. Save your values over it anyway?', doc.name),
                 [saveButton(), cancelButton()], 'cancel')) !== 'save') {
    return false;
  }
  const saved = applied(bytes, plan.ranges, 'after');
  if (!handle) {
    files.download(doc.name, saved);
    doc.bytes = saved;
    setModified(false);
    controls.say(say('Your values are in the downloaded copy of %1. Replace the original with it to keep them.', doc.name));
    return true;
  }
  try {
    await files.writeRanges(handle, plan.ranges, 'after');
  } catch (error) {
    return fail(`${failureText('Could not write "%1": %2.', doc.name, error.message)} ${failureText('Nothing was written.')}`);
  }
  const changedBytes = plan.ranges.some((range) => !sameBytes(range.before, range.after));
  if (changedBytes || !doc.record) doc.record = plan;
  doc.bytes = saved;
  doc.stamp = await stampNow(handle, saved.length);
  setModified(false);
  controls.say(say('Saved %1.', doc.name));
  return true;
}

async function undoSave() {
  if (!doc.entry?.handle || !doc.record) return false;
  const { handle } = doc.entry;
  let bytes;
  try {
    const file = await files.fileNow(handle);
    if (!file) return fail(tr('%1 no longer exists.', doc.name));
    bytes = await files.bytesOf(file);
  } catch (error) {
    return fail(failureText('Could not read "%1": %2.', doc.name, error.message));
  }
  const refusal = core.checkUndo(doc.record, bytes, doc.name);
  if (refusal) return fail(refusal.failure);
  try {
    await files.writeRanges(handle, doc.record.ranges, 'before');
  } catch (error) {
    return fail(`${failureText('Could not write "%1": %2.', doc.name, error.message)} ${failureText('Nothing was put back.')}`);
  }
  doc.bytes = applied(bytes, doc.record.ranges, 'before');
  doc.record = null;
  doc.stamp = await stampNow(handle, bytes.length);
  setModified(true);
  controls.say(say('The last save of %1 is undone.', doc.name));
  return true;
}

async function chooseAndLoad() {
  if (!(await maybeSave())) return;
  let entry;
  try {
    entry = await files.chooseFile(controls.fileInput);
  } catch (error) {
    return fail(failureText('Could not open "%1": %2.', '', error.message));
  }
  if (entry) await load(entry);
}

async function dropAndLoad(dataTransfer) {
  let entry;
  try {
    entry = await files.droppedFile(dataTransfer);
  } catch (error) {
    return fail(failureText('Could not open "%1": %2.', '', error.message));
  }
  if (entry && (await maybeSave())) await load(entry);
}

function aboutText() {
  const lines = [
    tr('Programmed by: ') + team,
    tr('Offsets by: ') + team,
    tr('Bugtestor: ') + team,
    '',
    files.writesInPlace
      ? say('Save writes your values into the file you opened. The browser writes a copy of the file and puts it in place of the original, so each save is all or nothing; another name for the same file (a hard link) keeps the old content.')
      : say('This browser cannot write into a file it opened: Save downloads the edited file under the same name, to put in place of the original. Undo Save needs a browser that writes into the file (Chromium, Chrome or Edge).'),
    say('The file never leaves this page: it is read and written here, on this computer.'),
  ];
  return lines.join('\n');
}

function wireCommands() {
  const run = (fn) => () => command(fn);
  controls.loadCommand.addEventListener('click', run(chooseAndLoad));
  controls.saveCommand.addEventListener('click', run(save));
  controls.undoCommand.addEventListener('click', run(undoSave));
  controls.aboutCommand.addEventListener('click', () => {
    const about = document.getElementById('about');
    document.getElementById('aboutText').textContent = aboutText();
    about.showModal();
  });
  document.getElementById('aboutClose').addEventListener('click', () => document.getElementById('about').close());
  document.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey) return;
    const key = event.key.toLowerCase();
    if (key === 'o') {
      event.preventDefault();
      command(chooseAndLoad);
    } else if (key === 's') {
      event.preventDefault();
      if (!controls.saveCommand.disabled) command(save);
    }
  });
  for (const box of [controls.gold, controls.left, controls.right]) {
    box.addEventListener('input', () => setModified(true));
  }
  for (const box of [...controls.items, controls.spells]) {
    box.addEventListener('change', () => setModified(true));
  }
  controls.fileInput.addEventListener('change', () => {
    const file = controls.fileInput.files[0];
    if (file) command(() => load({ handle: null, file }));
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    command(() => dropAndLoad(event.dataTransfer));
  });
  window.addEventListener('beforeunload', (event) => {
    if (doc.modified) {
      event.preventDefault();
      event.returnValue = '';
    }
  });
}

async function start() {
  await loadWords();
  controls.showCaptions();
  controls.wireMenus();
  if (!files.writesInPlace) {
    controls.undoCommand.title = say('Undo Save needs a browser that writes into the file it opened (Chromium, Chrome or Edge). Here Save downloads a copy instead.');
  }
  core = await loadCore();
  wireCommands();
  showTitle();
  showCommands();
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  document.body.dataset.ready = 'true';
  performance.mark('tolvrane-ready');
}

start().catch((error) => controls.say(`${error.message}`, true));
