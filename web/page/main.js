// The page's view of the library's document: the browser's file access, the controls and the
// dialogs. Each command asks the document and answers its steps until it is done; then the page
// shows what the document says: title, status line, texts, ticks, the inventory, the lists and
// the commands it allows. An edit of a list is the document's too: the page passes the rows and
// shows the lists as the document then has them. While the file has a handle the page watches it
// and forwards every look to the document, which says whether to show its values anew or a notice.
import { keepOwnKeys } from './access-keys.js';
import * as controls from './controls.js';
import { loadDocument } from './core.js';
import { DiskWatch } from './disk-watch.js';
import { chooseItem, chooseSpell, showDialogCaptions } from './entry-dialogs.js';
import * as files from './file-access.js';
import { ListBox } from './list-box.js';
import { ask } from './questions.js';
import { loadWords, numberFormat, tr } from './words.js';

let doc = null;     // the library's document
let entry = null;   // { handle, file } of the open file: handle null where the browser gives none
let copy = null;    // without a handle: the file's bytes as loaded, or as last downloaded
let busy = false;
let lookError = null;  // why the last look could not read the file, when it could not
let itemBox = null;    // the item list and the spell list, with their selections
let spellBox = null;
let watch = null;      // the open file's watch, where it has a handle
let lookAfterCommand = false;  // the watch wanted a look while a command ran

const $ = (id) => document.getElementById(id);
const reloadCommand = $('mnuFileReload');
const noticeBar = $('notice');
const noticeText = $('noticeText');
const noticeReload = $('noticeReload');
const noticeKeep = $('noticeKeep');

const pageSaid = (key, arg = '') => doc.pageSaid(key, arg);

// The questions' buttons, each an answer and its caption.
const saveButton = () => ['save', pageSaid('saveButton')];
const discardButton = () => ['discard', pageSaid('discardButton')];
const cancelButton = () => ['cancel', pageSaid('cancelButton')];
const reloadButton = () => ['reload', tr('Reload')];
const tell = (message) => ask(message, [['ok', pageSaid('okButton')]], 'ok');
// The document's question with the buttons and default it gives.
function askStep(step) {
  if (step.reload) return ask(step.words, [reloadButton(), cancelButton()], 'cancel');
  if (step.discard) return ask(step.words, [saveButton(), discardButton(), cancelButton()], 'save');
  return ask(step.words, [saveButton(), cancelButton()], 'cancel');
}

// The browser's reason for a failure, to end a sentence of the page's: as the browser says it,
// without its own full stop; for a write, a refused permission in the user's words.
const reason = (error) => String(error.message).trim().replace(/\.$/, '');
const writeReason = (error) => (error.name === 'NotAllowedError' ? pageSaid('writeRefused') : reason(error));

// The page's failures to open, read or write the file, in the words the library gives a failed
// system call, with the browser's reason.
const openFailed = (error) => doc.openFailed(reason(error));
const readFailed = (name, error) => doc.readFailed(name, reason(error));

function showTitle() {
  document.title = doc.title().replace('[*]', doc.modified() ? '*' : '');
}

function showCommands() {
  controls.saveCommand.disabled = busy || !doc.canSave();
  controls.undoCommand.disabled = busy || !doc.canUndo();
  reloadCommand.disabled = busy || !doc.canReload();
}

// The bar above the values while the file is not the one the page shows: the document's words,
// Reload where it offers it, and Keep my values.
function showNotice() {
  const notice = doc.notice();
  const hadFocus = noticeBar.contains(document.activeElement);
  noticeBar.hidden = notice === null;
  noticeText.textContent = notice?.words ?? '';
  noticeReload.hidden = !notice?.canReload;
  if (hadFocus && noticeBar.hidden) controls.gold.focus();
}

// What the file's lists hold and what the next save leaves, as the document words them.
function showInventory() {
  controls.showInventory(doc.inventoryLines(), doc.nextSaveLines());
}

// The lists as the document has them; `select` the row to select after an edit of one.
function showLists(select) {
  controls.showLists(doc, itemBox, spellBox, select);
}

// What the document says after a command, and its words in a message where it has any.
async function showDone(step) {
  controls.showValues(doc.shown());
  controls.showEditable(doc.hasFile());
  showTitle();
  showInventory();
  showLists();
  showNotice();
  controls.say(doc.status(), step.message === 'error');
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
    if (lookAfterCommand) {
      lookAfterCommand = false;
      watch?.changed();
    }
  }
}

// Answers the document's steps, writing with `write`, until the command is done; a failure the
// page did not expect ends the command with nothing changed.
async function drive(step, write) {
  try {
    while (step.kind !== 'done') {
      if (step.kind === 'ask') {
        step = doc.answer(['save', 'reload'].includes(await askStep(step)));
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

// The file at the name now, its whole bytes: null when it is gone; undefined when the page
// cannot read it, which counts as changed, so the user is asked and the write then says why it
// cannot reach it. Without a handle the page cannot look again, and the file is as the page read
// it or last offered it.
async function lookNow() {
  if (!entry.handle) {
    lookError = null;
    return copy;
  }
  const { bytes, error = null } = await readHandle();
  lookError = error;
  return bytes;
}

// The file at the handle now, as lookNow says, with the error that kept it from being read; the
// watch's looks use it too, and leave what a command's look found alone.
async function readHandle() {
  try {
    const file = await files.fileNow(entry.handle);
    return { bytes: file ? await files.bytesOf(file) : null };
  } catch (error) {
    return { bytes: undefined, error };
  }
}

// The watch found the file quiet: the document hears what is there now and says what to show.
// A command under way has the file to itself; the look waits for its end. Returns true to look
// once more after another quiet wait.
async function lookAtFile() {
  if (busy) {
    lookAfterCommand = true;
    return false;
  }
  if (!entry?.handle) return false;
  const { bytes } = await readHandle();
  if (busy) {
    lookAfterCommand = true;
    return false;
  }
  const seen = doc.seen(bytes);
  if (seen === 'reloaded') {
    controls.showValues(doc.shown());
    showTitle();
    showInventory();
    itemBox.clear();
    spellBox.clear();
    showLists();
  }
  if (seen === 'reloaded' || seen === 'notice') {
    showNotice();
    showCommands();
    controls.say(doc.status());
  }
  return seen === 'lookAgain';
}

// The save's or undo's ranges written into the file the last look read, or the look's bytes
// again when another program changed them meanwhile, for the document to look at afresh.
async function writeInPlace(planned) {
  let changed;
  try {
    changed = await files.writeRanges(entry.handle, planned.ranges, planned.plannedFrom);
  } catch (error) {
    return { step: doc.writeFailed(writeReason(error)) };
  }
  return changed ? { step: doc.notWritten(changed.now) } : { bytes: await lookNow() };
}

async function writeSave() {
  if (!entry.handle) {
    const planned = doc.saveRanges(true);
    if (planned.step) return planned.step;
    files.download(entry.file.name, planned.file);
    copy = planned.file;
    return doc.written(planned.file);
  }
  if (lookError) return doc.abandon(readFailed(entry.file.name, lookError));
  const planned = doc.saveRanges(false);
  if (planned.step) return planned.step;
  const written = await writeInPlace(planned);
  return written.step ?? doc.written(written.bytes);
}

async function writeUndo() {
  if (lookError) return doc.abandon(readFailed(entry.file.name, lookError));
  const planned = doc.undoRanges();
  if (planned.step) return planned.step;
  const written = await writeInPlace(planned);
  return written.step ?? doc.undone(written.bytes);
}

// Permission to write is asked for in the command's own event, before any other await (the
// browser asks the user only within a recent user action), and before the look that plans the
// write, so that a change made while the browser asks is found by that look. A refusal ends the
// command with nothing written.
async function withPermission(step) {
  if (step.kind === 'done' || !entry?.handle) return step;
  let answer;
  try {
    answer = await files.askToWrite(entry.handle);
  } catch (error) {
    answer = error;
  }
  if (answer === 'granted') return step;
  return doc.writeFailed(answer instanceof Error ? writeReason(answer) : pageSaid('writeRefused'));
}

async function save() {
  const format = numberFormat();
  const first = doc.startSave(controls.values(), format.decimal, format.group);
  const step = await drive(await withPermission(first), writeSave);
  await showDone(step);
}

async function undoSave() {
  const first = doc.startUndo();
  await showDone(await drive(await withPermission(first), writeUndo));
}

// Reload: a question when edits would be lost, then the file as it is now; nothing is written.
async function reload() {
  const step = await drive(doc.startReload(), () => {
    throw new Error('a reload writes nothing');
  });
  if (step.done) {
    itemBox.clear();
    spellBox.clear();
  }
  await showDone(step);
}

// Keep my values: the notice goes until the file changes again.
function keepMyValues() {
  doc.keepMyValues();
  showNotice();
  controls.say(doc.status());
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
  const step = doc.load(chosen.file.name, bytes, controls.values(), Boolean(chosen.handle));
  if (step.done) {
    entry = chosen;
    copy = bytes;
    itemBox.clear();
    spellBox.clear();
    watch.watch(chosen.handle);
  }
  await showDone(step);
  if (step.done) {
    controls.gold.focus();
    controls.gold.select();
  }
}

// True when the page may go on: nothing unsaved, the edits saved, or the user let them go.
async function maybeSave() {
  const question = doc.beforeEditsAreLost();
  if (question.kind === 'done') return true;
  const answer = await askStep(question);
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
  showLists();
}

// After an edit of a list: the row the document selects, or its refusal in the status line.
function edited(list, row) {
  showLists(row === null ? {} : { [list]: row });
  showTitle();
  showInventory();
  controls.say(doc.status(), row === null);
}

// An edit runs between commands only; Add and Learn ask for the entry first, unless the document
// refuses the list, whose reason is then said at once.
function edit(run) {
  return () => {
    if (!busy) run();
  };
}

async function addItem() {
  const refused = doc.itemEditRefused();
  if (refused !== null) return controls.say(refused, true);
  const chosen = await chooseItem(doc.kindNames(), (kind) => doc.itemChoices(kind), doc.everyMissingChoice());
  if (chosen) edited('items', chosen.missing ? doc.addMissing(chosen.kind) : doc.addItem(chosen.id, chosen.kind));
}

const removeItems = () => edited('items', doc.removeItems(itemBox.selection()));

const moveItem = (by) => () => {
  if (itemBox.current >= 0) edited('items', doc.moveItem(itemBox.current, by));
};

async function learnSpell() {
  const refused = doc.spellEditRefused();
  if (refused !== null) return controls.say(refused, true);
  const id = await chooseSpell(doc.spellsToLearn());
  if (id !== null) edited('spells', doc.learnSpell(id));
}

const forgetSpells = () => edited('spells', doc.forgetSpells(spellBox.selection()));

function wireLists() {
  itemBox = new ListBox(controls.itemList, {
    Delete: edit(removeItems), Insert: edit(addItem), 'Alt+ArrowUp': edit(moveItem(-1)), 'Alt+ArrowDown': edit(moveItem(1)),
  });
  spellBox = new ListBox(controls.spellList, { Delete: edit(forgetSpells), Insert: edit(learnSpell) });
  const selected = () => controls.showListButtons(doc, itemBox, spellBox);
  itemBox.onSelect = selected;
  spellBox.onSelect = selected;
  controls.addItem.addEventListener('click', edit(addItem));
  controls.removeItem.addEventListener('click', edit(removeItems));
  controls.itemUp.addEventListener('click', edit(moveItem(-1)));
  controls.itemDown.addEventListener('click', edit(moveItem(1)));
  controls.learnSpell.addEventListener('click', edit(learnSpell));
  controls.forgetSpell.addEventListener('click', edit(forgetSpells));
}

function wireCommands() {
  const run = (fn) => () => command(fn);
  controls.loadCommand.addEventListener('click', run(chooseAndLoad));
  controls.saveCommand.addEventListener('click', run(save));
  controls.undoCommand.addEventListener('click', run(undoSave));
  reloadCommand.addEventListener('click', run(reload));
  noticeReload.addEventListener('click', run(reload));
  noticeKeep.addEventListener('click', () => {
    if (!busy) keepMyValues();
  });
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
  // Without file handles the page cannot read the file again: no Reload to offer.
  if (!files.writesInPlace) reloadCommand.remove();
  controls.showCaptions(doc);
  showDialogCaptions(pageSaid('okButton'), pageSaid('cancelButton'));
  controls.wireMenus();
  keepOwnKeys();
  if (!files.writesInPlace) controls.undoCommand.title = pageSaid('undoNeedsInPlace');
  wireCommands();
  wireLists();
  watch = new DiskWatch(doc.quietMilliseconds(), lookAtFile);
  showTitle();
  showCommands();
  showLists();
  controls.showEditable(doc.hasFile());
  controls.say(doc.status());
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  document.body.dataset.ready = 'true';
  performance.mark('tolvrane-ready');
}

start().catch((error) => controls.say(`${error.message}`, true));
