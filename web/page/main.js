// The page's view of the library's document: the browser's file access, the controls and the
// dialogs. Each command asks the document and answers its steps until it is done; then the page
// shows what the document says: title, status line, texts, ticks, the inventory and the commands
// it allows.
import * as controls from './controls.js';
import { loadDocument } from './core.js';
import * as files from './file-access.js';
import { ask } from './questions.js';
import { loadWords, numberFormat, trIn } from './words.js';

let doc = null;     // the library's document
let entry = null;   // { handle, file } of the open file: handle null where the browser gives none
let copy = null;    // without a handle: the file's bytes as loaded, or as last downloaded
let busy = false;

const pageSaid = (key, arg = '') => doc.pageSaid(key, arg);
const failureText = (source, ...args) => trIn('FailureText', source, ...args);

// The questions' buttons, each an answer and its caption.
const saveButton = () => ['save', pageSaid('saveButton')];
const discardButton = () => ['discard', pageSaid('discardButton')];
const cancelButton = () => ['cancel', pageSaid('cancelButton')];
const tell = (message) => ask(message, [['ok', pageSaid('okButton')]], 'ok');

// The browser's reason for a failure, to end a sentence of the page's: as the browser says it,
// without its own full stop; for a write, a refused permission in the user's words.
const reason = (error) => String(error.message).trim().replace(/\.$/, '');
const writeReason = (error) => (error.name === 'NotAllowedError' ? pageSaid('writeRefused') : reason(error));

// The page's failures to open, read or write the file, in the words the library gives a failed
// system call; a failed write also says that `nothing` was written or put back.
const openFailed = (error) => failureText('Could not open "%1": %2.', '', reason(error));
const readFailed = (name, error) => failureText('Could not read "%1": %2.', name, reason(error));
const writeFailed = (name, error, nothing) =>
  `${failureText('Could not write "%1": %2.', name, writeReason(error))} ${failureText(nothing)}`;

const stampOf = (file) => ({ size: file.size, lastModified: file.lastModified });

function showTitle() {
  document.title = doc.title().replace('[*]', doc.modified() ? '*' : '');
}

function showCommands() {
  controls.saveCommand.disabled = busy || !doc.canSave();
  controls.undoCommand.disabled = busy || !entry?.handle || !doc.canUndo();
}

// What the file's lists hold and what the next save leaves, as the document words them.
function showInventory() {
  controls.showInventory(doc.inventoryLines(), doc.nextSaveLines());
}

// What the document says after a command, and its words in a message where it has any.
async function showDone(step, status = doc.status()) {
  controls.showValues(doc.shown());
  showTitle();
  showInventory();
  controls.say(status, step.message === 'error');
  if (step.message !== 'none') await tell(step.words);
}

// Runs one command at a time, with the page marked busy while it reads or writes the file.
async function command(run) {
  if (busy) return;
  busy = true;
  document.body.setAttribute('aria-busy', 'true');
  showCommands();
  try {
    await run();
  } catch (error) {
    // Whatever the browser throws that no command expects is still said, in its own words.
    await tell(pageSaid('commandFailed', error.message));
  } finally {
    busy = false;
    document.body.removeAttribute('aria-busy');
    showCommands();
  }
}

// Answers the document's steps, writing with `write`, until the command is done; a failure the
// page did not expect ends the command with nothing changed.
async function drive(step, write) {
  try {
    while (step.kind !== 'done') {
      if (step.kind === 'ask') {
        const answer = await ask(step.words, [saveButton(), cancelButton()], 'cancel');
        step = doc.answer(answer === 'save');
      } else if (step.kind === 'look') {
        step = doc.looked(await lookNow());
      } else {
        step = await write();
      }
    }
  } catch (error) {
    step = doc.abandon(pageSaid('commandFailed', error.message));
  }
  return step;
}

// The file at the name now: nothing when it is gone; a file the page cannot look at counts as
// changed, so the user is asked and the write then says why it cannot reach it. Without a handle
// the page cannot look again, and the file is as the page read it.
async function lookNow() {
  if (!entry.handle) return stampOf(entry.file);
  try {
    const file = await files.fileNow(entry.handle);
    return file ? stampOf(file) : null;
  } catch {
    return { size: 0, lastModified: 0 };
  }
}

// The file as a save's or an undo's write left it, read back for the document to check:
// { stamp, bytes }. Both null when nothing is at the handle any more; bytes undefined when the
// page cannot read them, which leaves the write unchecked, and stamp null when it cannot look,
// which the next save asks about.
async function fileAfterWrite(handle) {
  let file;
  try {
    file = await files.fileNow(handle);
  } catch {
    return { stamp: null, bytes: undefined };
  }
  if (!file) return { stamp: null, bytes: null };
  try {
    return { stamp: stampOf(file), bytes: await files.bytesOf(file) };
  } catch {
    return { stamp: stampOf(file), bytes: undefined };
  }
}

// The file's bytes right before a write: { bytes }, or { gone } or { failure } in words.
async function bytesNow(handle) {
  try {
    const file = await files.fileNow(handle);
    return file ? { bytes: await files.bytesOf(file) } : { gone: true };
  } catch (error) {
    return { failure: readFailed(entry.file.name, error) };
  }
}

async function writeSave() {
  const { handle } = entry;
  if (!handle) {
    const planned = doc.saveRanges(copy, true);
    if (planned.step) return planned.step;
    files.download(entry.file.name, planned.file);
    copy = planned.file;
    return { ...doc.written(stampOf(entry.file), undefined), downloaded: true };
  }
  const now = await bytesNow(handle);
  if (now.gone) return doc.looked(null);
  if (now.failure) return doc.abandon(now.failure);
  const planned = doc.saveRanges(now.bytes, false);
  if (planned.step) return planned.step;
  try {
    await files.writeRanges(handle, planned.ranges);
  } catch (error) {
    return doc.abandon(writeFailed(entry.file.name, error, 'Nothing was written.'));
  }
  const after = await fileAfterWrite(handle);
  return doc.written(after.stamp, after.bytes);
}

async function writeUndo() {
  const { handle } = entry;
  const now = await bytesNow(handle);
  if (now.gone) return doc.abandon(doc.noLongerExists());
  if (now.failure) return doc.abandon(now.failure);
  const planned = doc.undoRanges(now.bytes);
  if (planned.step) return planned.step;
  try {
    await files.writeRanges(handle, planned.ranges);
  } catch (error) {
    return doc.abandon(writeFailed(entry.file.name, error, 'Nothing was put back.'));
  }
  const after = await fileAfterWrite(handle);
  return doc.undone(after.stamp, after.bytes);
}

async function save() {
  const format = numberFormat();
  const step = await drive(doc.startSave(controls.values(), format.decimal, format.group), writeSave);
  await showDone(step, step.downloaded ? pageSaid('downloaded', entry.file.name) : doc.status());
}

async function undoSave() {
  if (!entry?.handle) return;
  await showDone(await drive(doc.startUndo(), writeUndo));
}

// A load that read nothing, for a reason of the browser's or none: the open file stays.
async function loadNothing(words = '') {
  doc.loadCancelled();
  await showDone({ kind: 'done', words, message: words ? 'error' : 'none' });
}

async function load(chosen) {
  let bytes;
  try {
    bytes = await files.bytesOf(chosen.file);
  } catch (error) {
    return loadNothing(readFailed(chosen.file.name, error));
  }
  const step = doc.load(chosen.file.name, bytes, stampOf(chosen.file), controls.values());
  if (step.message === 'none') {
    entry = chosen;
    copy = bytes;
  }
  await showDone(step);
  if (step.message === 'none') {
    controls.gold.focus();
    controls.gold.select();
  }
}

// True when the page may go on: nothing unsaved, the edits saved, or the user let them go.
async function maybeSave() {
  if (!doc.modified()) return true;
  const answer = await ask(doc.saveChangesQuestion(), [saveButton(), discardButton(), cancelButton()], 'save');
  if (answer === 'save') {
    await save();
    return !doc.modified();
  }
  return answer === 'discard';
}

async function chooseAndLoad() {
  if (!(await maybeSave())) return;
  let chosen;
  try {
    chosen = await files.chooseFile(controls.fileInput);
  } catch (error) {
    return loadNothing(openFailed(error));
  }
  if (chosen) await load(chosen);
  else if (files.writesInPlace) await loadNothing();
}

async function dropAndLoad(dataTransfer) {
  let chosen;
  try {
    chosen = await files.droppedFile(dataTransfer);
  } catch (error) {
    return loadNothing(openFailed(error));
  }
  if (chosen && (await maybeSave())) await load(chosen);
}

// The window's About, and under it the page's own note on how it saves.
function showAbout() {
  document.getElementById('aboutTitle').textContent = doc.aboutTitle();
  document.getElementById('aboutText').textContent = doc.aboutText();
  document.getElementById('aboutNotes').textContent =
    `${pageSaid(files.writesInPlace ? 'savesInPlace' : 'savesDownload')}\n${pageSaid('staysHere')}`;
  document.getElementById('about').showModal();
}

function showValuesToDocument() {
  doc.show(controls.values());
  showTitle();
  showInventory();
}

function wireCommands() {
  const run = (fn) => () => command(fn);
  controls.loadCommand.addEventListener('click', run(chooseAndLoad));
  controls.saveCommand.addEventListener('click', run(save));
  controls.undoCommand.addEventListener('click', run(undoSave));
  controls.aboutCommand.addEventListener('click', showAbout);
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
    box.addEventListener('input', showValuesToDocument);
  }
  for (const box of [...controls.items, controls.spells]) {
    box.addEventListener('change', showValuesToDocument);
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
    if (doc.modified()) {
      event.preventDefault();
      event.returnValue = '';
    }
  });
}

async function start() {
  await loadWords();
  doc = await loadDocument();
  controls.showCaptions(doc);
  controls.wireMenus();
  if (!files.writesInPlace) controls.undoCommand.title = pageSaid('undoNeedsInPlace');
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
