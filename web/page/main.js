// The page's document: the file loaded, its last save and the unsaved marker, and the commands
// that move values between the controls and the library.
import * as controls from './controls.js';
import { loadCore } from './core.js';
import * as files from './file-access.js';
import { ask } from './questions.js';
import { loadWords, numberFormat, tr, trIn } from './words.js';

const team = 'The Tolvrane Editor team';
let core = null;
let busy = false;
const doc = {
  entry: null,   // { handle, file }: handle null where the browser gives none
  name: '',
  bytes: null,   // the file's bytes as the last load or save left them
  stamp: null,   // { size, lastModified } as the last load, save or undo left the file
  record: null,  // the last save's plan, for Undo Save
  since: 'load', // the last command that left the file as the page knows it: load, save or undo
  modified: false,
};

const failureText = (source, ...args) => trIn('FailureText', source, ...args);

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

// The window's words for a command, and the page's own.
const said = (kind, name, detail) => core.commandSaid(kind, name, detail ?? null);
const pageSaid = (key, arg = '') => core.pageSaid(key, arg);

// The questions' buttons, each an answer and its caption.
const saveButton = () => ['save', pageSaid('saveButton')];
const discardButton = () => ['discard', pageSaid('discardButton')];
const cancelButton = () => ['cancel', pageSaid('cancelButton')];
const tell = (message) => ask(message, [['ok', pageSaid('okButton')]], 'ok');

// A failure is told in a message, and the status line says what it left: `outcome`, or the
// failure itself where there is nothing more to say.
async function fail(words, outcome = words) {
  controls.say(outcome, true);
  await tell(words);
  return false;
}

// The browser's reason for a failure, to end a sentence of the page's: as the browser says it,
// without its own full stop; for a write, a refused permission in the user's words.
const reason = (error) => String(error.message).replace(/\.$/, '');
const writeReason = (error) => (error.name === 'NotAllowedError' ? pageSaid('writeRefused') : reason(error));

// The page's failures to open, read or write the file, in the words the library gives a failed
// system call; a failed write also says what it left, `nothing` written or put back.
const openFailed = (error) => failureText('Could not open "%1": %2.', '', reason(error));
const readFailed = (name, error) => failureText('Could not read "%1": %2.', name, reason(error));
const writeFailed = (name, error, nothing) =>
  `${failureText('Could not write "%1": %2.', name, writeReason(error))} ${failureText(nothing)}`;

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
    return fail(core ? pageSaid('commandFailed', error.message) : error.message);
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

const nothingLoaded = () => said('nothingLoaded', doc.entry ? doc.name : '');

async function load(entry) {
  let bytes;
  try {
    bytes = await files.bytesOf(entry.file);
  } catch (error) {
    return fail(readFailed(entry.file.name, error), nothingLoaded());
  }
  const texts = core.valuesOf(bytes, entry.file.name);
  if (texts.failure) return fail(texts.failure, nothingLoaded());
  Object.assign(doc, { entry, name: entry.file.name, bytes, stamp: stampOf(entry.file), record: null, since: 'load' });
  controls.showTexts(texts);
  setModified(false);
  controls.say(said('loaded', doc.name, texts));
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

async function confirmReadAsOther(others) {
  if (others.length === 0) return true;
  return (await ask(said('readAsOther', '', others), [saveButton(), cancelButton()], 'cancel')) === 'save';
}

const sameBytes = (a, b) => a.length === b.length && a.every((byte, i) => byte === b[i]);

function applied(bytes, ranges, which) {
  const copy = bytes.slice();
  for (const range of ranges) copy.set(range[which], range.position - 1);
  return copy;
}

// Nothing is written before every text can be stored as the user agreed, and so with another
// program's change; a file that is gone is not made again. Once saved, the boxes show what the
// file now holds.
async function save() {
  if (!doc.entry) return false;
  const { handle } = doc.entry;
  const nothingSaved = () => said('nothingSaved', doc.name);
  let bytes = doc.bytes;
  let changedOnDisk = false;
  if (handle) {
    let file;
    try {
      file = await files.fileNow(handle);
      if (!file) return fail(tr('%1 no longer exists.', doc.name), said('nothingSavedGone', doc.name));
      changedOnDisk = file.size !== doc.stamp.size || file.lastModified !== doc.stamp.lastModified;
      bytes = await files.bytesOf(file);
    } catch (error) {
      return fail(readFailed(doc.name, error), nothingSaved());
    }
  }
  const values = controls.values();
  const format = numberFormat();
  const plan = core.planSave(bytes, values, format.decimal, format.group, doc.name);
  if (plan.failure) return fail(plan.failure, nothingSaved());
  const agreed = (await confirmReadAsOther(plan.readAsOther)) &&
    (!changedOnDisk ||
     (await ask(said('changedOnDisk', doc.name, doc.since), [saveButton(), cancelButton()], 'cancel')) === 'save');
  if (!agreed) {
    controls.say(nothingSaved());
    return false;
  }
  const saved = applied(bytes, plan.ranges, 'after');
  if (!handle) {
    files.download(doc.name, saved);
    doc.bytes = saved;
    controls.showTexts(plan.stored);
    setModified(false);
    controls.say(pageSaid('downloaded', doc.name));
    return true;
  }
  try {
    await files.writeRanges(handle, plan.ranges, 'after');
  } catch (error) {
    return fail(writeFailed(doc.name, error, 'Nothing was written.'), nothingSaved());
  }
  const changedBytes = plan.ranges.some((range) => !sameBytes(range.before, range.after));
  if (changedBytes || !doc.record) doc.record = plan;
  doc.bytes = saved;
  doc.since = 'save';
  doc.stamp = await stampNow(handle, saved.length);
  controls.showTexts(plan.stored);
  setModified(false);
  controls.say(said('saved', doc.name, { ...plan.stored, items: values.items, spells: values.spells }));
  return true;
}

// The boxes keep their texts, which no longer match the file once the undo put its bytes back.
async function undoSave() {
  if (!doc.entry?.handle || !doc.record) return false;
  const { handle } = doc.entry;
  const nothingUndone = () => said('nothingUndone', doc.name);
  let bytes;
  try {
    const file = await files.fileNow(handle);
    if (!file) return fail(tr('%1 no longer exists.', doc.name), nothingUndone());
    bytes = await files.bytesOf(file);
  } catch (error) {
    return fail(readFailed(doc.name, error), nothingUndone());
  }
  const refusal = core.checkUndo(doc.record, bytes, doc.name);
  if (refusal) return fail(refusal.failure, nothingUndone());
  try {
    await files.writeRanges(handle, doc.record.ranges, 'before');
  } catch (error) {
    return fail(writeFailed(doc.name, error, 'Nothing was put back.'), nothingUndone());
  }
  doc.bytes = applied(bytes, doc.record.ranges, 'before');
  doc.record = null;
  doc.since = 'undo';
  doc.stamp = await stampNow(handle, bytes.length);
  setModified(true);
  controls.say(said('undone', doc.name));
  return true;
}

async function chooseAndLoad() {
  if (!(await maybeSave())) return;
  let entry;
  try {
    entry = await files.chooseFile(controls.fileInput);
  } catch (error) {
    return fail(openFailed(error), nothingLoaded());
  }
  if (entry) await load(entry);
}

async function dropAndLoad(dataTransfer) {
  let entry;
  try {
    entry = await files.droppedFile(dataTransfer);
  } catch (error) {
    return fail(openFailed(error), nothingLoaded());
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
      ? pageSaid('savesInPlace')
      : pageSaid('savesDownload'),
    pageSaid('staysHere'),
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
  core = await loadCore();
  controls.showCaptions(core);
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
