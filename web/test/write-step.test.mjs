// The page's write step in headless Chromium: another program that writes while the page's
// writable is open, or while the browser asks for permission to write, keeps its bytes unless
// the user chooses to save over a change to a place the editor shows; and permission to write is
// asked for once, within the user's action, before any question of the save.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  answer, chromiumPages, differences, fileBytes, loadedIn, menu, nativeSave, question, saveState,
  setText, status, statusStarts,
} from './harness.mjs';

const { fresh } = chromiumPages(after, before);

const changedQuestion = (name) => `${name} has changed on disk since it was loaded. Save your values over it anyway?`;
const notSaved = (name) => `Nothing was saved; ${name} is unchanged.`;
const undid = (name) => `Undid the last save of ${name}`;

// Gold 12345, as another program writes it.
const otherGold = [0x39, 0x30, 0, 0];
const goldAt = 3975;

// A page with NAME loaded, that notes in window.events each question as it opens.
async function loaded(bytes, name) {
  const page = await loadedIn(await fresh(), bytes, name);
  await page.evaluate(() => {
    window.events = [];
    const dialog = document.getElementById('question');
    const show = dialog.showModal.bind(dialog);
    dialog.showModal = () => {
      window.events.push(`question: ${document.getElementById('questionText').textContent}`);
      show();
    };
  });
  return page;
}

const events = (page) => page.evaluate(() => window.events);
const undoDisabled = (page) => page.$eval('#mnuEditUndoSave', (e) => e.disabled);

const withBytes = (bytes, at, data) => {
  const copy = new Uint8Array(bytes);
  copy.set(data, at);
  return copy;
};

async function undo(page, name) {
  await menu(page, 'menuEdit', 'mnuEditUndoSave');
  await statusStarts(page, 'Undid');
  assert.equal(await status(page), undid(name));
}

describe('another program writes while the page\'s writable is open', () => {
  // The next writable the page makes lets another program write DATA at AT through a writable of
  // its own once the page's copy of the file is taken, before the page writes into that copy.
  const writeOnceAfterCreate = (name, at, data) => {
    const create = FileSystemFileHandle.prototype.createWritable;
    FileSystemFileHandle.prototype.createWritable = async function createThenAnotherProgram(options) {
      FileSystemFileHandle.prototype.createWritable = create;
      const writable = await create.call(this, options);
      const folder = await navigator.storage.getDirectory();
      const other = await create.call(await folder.getFileHandle(name), { keepExistingData: true });
      await other.write({ type: 'write', position: at, data: new Uint8Array(data) });
      await other.close();
      window.events.push('another program wrote');
      return writable;
    };
  };
  const name = 'race.zst';
  const original = saveState(6000, 83);
  const cases = [
    {
      name: 'a change to gold, saved over',
      at: goldAt,
      data: otherGold,
      asked: [changedQuestion(name)],
      answer: 'save',
      status: `Saved gold 4242, hit points 80 and 120 into ${name}`,
    },
    {
      name: 'a change to gold, cancelled',
      at: goldAt,
      data: otherGold,
      asked: [changedQuestion(name)],
      answer: 'cancel',
      status: notSaved(name),
    },
    {
      name: 'a change outside every place, kept without a question',
      at: 100,
      data: [0xa1, 0xb2, 0xc3, 0xd4],
      asked: [],
      status: `Saved gold 4242, hit points 80 and 120 into ${name}`,
    },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const page = await loaded(original, name);
      const theirs = withBytes(original, c.at, c.data);
      assert.notEqual(differences(theirs, original), null, 'the other program changes the file');
      await setText(page, 'txtGold', '4242');
      await page.evaluate(writeOnceAfterCreate, name, c.at, c.data);
      await menu(page, 'menuFile', 'mnuFileSave');
      for (const asked of c.asked) {
        assert.equal(await question(page), asked);
        await answer(page, c.answer);
      }
      const saved = c.answer !== 'cancel';
      await statusStarts(page, saved ? 'Saved' : 'Nothing');
      assert.equal(await status(page), c.status);
      assert.deepEqual(await events(page), ['another program wrote', ...c.asked.map((q) => `question: ${q}`)]);
      if (!saved) {
        assert.equal(differences(await fileBytes(page, name), theirs), null);
        assert.equal(await undoDisabled(page), true);
        assert.equal(await page.title(), `${name}* — Tolvrane Save State Editor`);
        return;
      }
      // The save went into the other program's file, not into the file as the page first read it.
      assert.equal(differences(await fileBytes(page, name), nativeSave(theirs, '4242', '80', '120', '00000000')), null);
      assert.equal(await page.title(), `${name} — Tolvrane Save State Editor`);
      await undo(page, name);
      assert.equal(differences(await fileBytes(page, name), theirs), null);
    });
  }
});

describe('permission to write', () => {
  // Permission is at 'prompt'; each request notes whether it came within the user's action, and
  // the first lets another program write DATA at AT (when given) before it is granted.
  const askEveryTime = (name, at, data) => {
    FileSystemFileHandle.prototype.queryPermission = async () => 'prompt';
    let first = true;
    FileSystemFileHandle.prototype.requestPermission = async function granted(descriptor) {
      window.events.push(`permission ${descriptor?.mode} ${navigator.userActivation.isActive}`);
      if (first && data) {
        const folder = await navigator.storage.getDirectory();
        const other = await (await folder.getFileHandle(name)).createWritable({ keepExistingData: true });
        await other.write({ type: 'write', position: at, data: new Uint8Array(data) });
        await other.close();
      }
      first = false;
      return 'granted';
    };
  };
  const permission = 'permission readwrite true';

  test('a change made while the browser asks is found before the write', async () => {
    const name = 'asking.zst';
    const original = saveState(6000, 89);
    const theirs = withBytes(original, goldAt, otherGold);
    const page = await loaded(original, name);
    await setText(page, 'txtGold', '777');
    await page.evaluate(askEveryTime, name, goldAt, otherGold);
    await menu(page, 'menuFile', 'mnuFileSave');
    assert.equal(await question(page), changedQuestion(name));
    assert.equal(differences(await fileBytes(page, name), theirs), null, 'nothing is written before the answer');
    await answer(page, 'save');
    await statusStarts(page, 'Saved');
    assert.equal(await status(page), `Saved gold 777, hit points 80 and 120 into ${name}`);
    assert.equal(differences(await fileBytes(page, name), nativeSave(theirs, '777', '80', '120', '00000000')), null);
    assert.deepEqual(await events(page), [permission, `question: ${changedQuestion(name)}`]);
    // Undo gives back what the file held right before the save: the other program's gold.
    await undo(page, name);
    assert.equal(differences(await fileBytes(page, name), theirs), null);
    assert.deepEqual(await events(page), [permission, `question: ${changedQuestion(name)}`, permission]);
  });

  test('a save with a read-as-other question asks for permission once, before the question', async () => {
    const name = 'once.zst';
    const original = saveState(6000, 97);
    const page = await loaded(original, name);
    await setText(page, 'txtGold', '2.5');
    await page.evaluate(askEveryTime, name);
    await menu(page, 'menuFile', 'mnuFileSave');
    const readAsOther = 'The gold "2.5" will be saved as 2.\nSave anyway?';
    assert.equal(await question(page), readAsOther);
    assert.deepEqual(await events(page), [permission, `question: ${readAsOther}`]);
    await answer(page, 'save');
    await statusStarts(page, 'Saved');
    assert.equal(await status(page), `Saved gold 2, hit points 80 and 120 into ${name}`);
    assert.equal(differences(await fileBytes(page, name), nativeSave(original, '2', '80', '120', '00000000')), null);
    assert.deepEqual(await events(page), [permission, `question: ${readAsOther}`]);
    await undo(page, name);
    assert.equal(differences(await fileBytes(page, name), original), null);
    assert.deepEqual(await events(page), [permission, `question: ${readAsOther}`, permission]);
  });
});

describe('a file the page cannot read', () => {
  // As in the window, a file that cannot be looked at counts as changed: the user is asked, and
  // a save agreed to then says why it cannot reach the file, writing nothing.
  test('is asked about, then refused with the browser\'s reason', async () => {
    const original = saveState(6000, 61);
    const page = await loaded(original, 'unread.zst');
    await setText(page, 'txtGold', '4242');
    await page.evaluate(() => {
      window.realGetFile = FileSystemFileHandle.prototype.getFile;
      FileSystemFileHandle.prototype.getFile = async () => {
        throw new DOMException('The file could not be read.', 'NotReadableError');
      };
    });
    await menu(page, 'menuFile', 'mnuFileSave');
    assert.equal(await question(page), changedQuestion('unread.zst'));
    await answer(page, 'save');
    assert.equal(await question(page), 'Could not read "unread.zst": The file could not be read.');
    await answer(page, 'ok');
    assert.equal(await status(page), notSaved('unread.zst'));
    assert.equal(await page.title(), 'unread.zst* — Tolvrane Save State Editor');
    await page.evaluate(() => { FileSystemFileHandle.prototype.getFile = window.realGetFile; });
    assert.equal(differences(await fileBytes(page, 'unread.zst'), original), null);
  });
});
