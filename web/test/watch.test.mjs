// The page watches the file it loaded with a handle: another program's change is looked at when
// the tab is shown again, the window gets the focus, or the browser's FileSystemObserver reports
// it. With nothing edited the page shows the file's new values by itself; with edits pending a
// bar above the values says what changed and offers Reload and Keep my values. Without file
// handles (Firefox) nothing is watched and File has no Reload.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  answer, chromium, chromiumPages, differences, fileBytes, firefox, loadedIn, menu, openPage,
  question, saveState, serve, setText, settled, status, statusStarts, writeAsAnotherProgram,
} from './harness.mjs';

const { fresh } = chromiumPages(after, before);

// Where gold and the left hit points are, counted from 0 as a writable counts.
const goldAt = 3975;
const leftAt = 5333;
const gold12345 = [0x39, 0x30, 0, 0];
const title = (name, marker = '') => `${name}${marker} — Tolvrane Save State Editor`;
const changedGold = (name) => `${name} changed on disk: gold 1500 → 12345`;

// A page with NAME loaded that notes in window.events each new status line and each bar it shows,
// and counts the page's reads of the file in window.reads. Without `observer` the browser has no
// FileSystemObserver, so only the focus and the tab shown make the page look.
async function watched(name, bytes, { observer = false } = {}) {
  const page = await fresh();
  await page.evaluate((keep) => {
    if (!keep) delete window.FileSystemObserver;
    window.reads = 0;
    const getFile = FileSystemFileHandle.prototype.getFile;
    FileSystemFileHandle.prototype.getFile = function counted() {
      window.reads += 1;
      return getFile.call(this);
    };
  }, observer);
  await loadedIn(page, bytes, name);
  await page.evaluate(() => {
    window.events = [];
    const bar = document.getElementById('notice');
    const line = document.getElementById('status');
    let said = line.textContent;
    new MutationObserver(() => {
      if (line.textContent !== said) window.events.push(`status: ${line.textContent}`);
      said = line.textContent;
    }).observe(line, { childList: true, characterData: true, subtree: true });
    new MutationObserver(() => {
      if (!bar.hidden) window.events.push(`bar: ${document.getElementById('noticeText').textContent}`);
    }).observe(bar, { attributes: true, childList: true, subtree: true, characterData: true });
  });
  return page;
}

const events = (page) => page.evaluate(() => window.events);

// Presses KEY in the open question, then waits for the command to end.
async function pressInQuestion(page, key) {
  await page.evaluate(() => {
    window.questionClosed = new Promise((resolve) => {
      document.getElementById('question').addEventListener('close', resolve, { once: true });
    });
  });
  await page.keyboard.press(key);
  await page.evaluate(() => window.questionClosed);
  await settled(page);
}

// Waits until the page has read the file `count` more times than now.
async function readsMore(page, count, run) {
  const reads = await page.evaluate(() => window.reads);
  await run();
  await page.waitForFunction((until) => window.reads >= until, {}, reads + count);
}

// What makes the page look, as a user switching back to it does.
const pokes = {
  focus: (page) => page.evaluate(() => window.dispatchEvent(new Event('focus'))),
  visibility: (page) => page.evaluate(() => document.dispatchEvent(new Event('visibilitychange'))),
  // Nothing from the test: the browser's FileSystemObserver reports the write.
  observer: async () => {},
};

// The bar as shown: hidden, or its words and which of its buttons show.
const bar = (page) => page.evaluate(() => {
  const notice = document.getElementById('notice');
  if (notice.hidden) return null;
  const shown = [...notice.querySelectorAll('button')].filter((b) => !b.hidden).map((b) => b.textContent);
  return { words: document.getElementById('noticeText').textContent, buttons: shown };
});
const barShown = (page) => page.waitForFunction(() => !document.getElementById('notice').hidden);
const barHidden = (page) => page.waitForFunction(() => document.getElementById('notice').hidden);
const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);

// Another program's changes to the origin-private file NAME.
const changes = {
  gold: (page, name) => writeAsAnotherProgram(page, name, goldAt, gold12345),
  deleted: (page, name) => page.evaluate(async (fileName) => {
    await (await navigator.storage.getDirectory()).removeEntry(fileName);
  }, name),
  // Cut short, as an emulator leaves it between its truncate and its write.
  truncated: (page, name) => page.evaluate(async (fileName) => {
    const writable = await (await (await navigator.storage.getDirectory()).getFileHandle(fileName)).createWritable();
    await writable.write(new Uint8Array(100));
    await writable.close();
  }, name),
};

describe('another program changes the file while nothing is edited', () => {
  for (const how of Object.keys(pokes)) {
    test(`the page shows the file's values by itself (${how})`, async () => {
      const name = `quiet-${how}.zst`;
      const original = saveState(6000, 41);
      const page = await watched(name, original, { observer: how === 'observer' });
      await changes.gold(page, name);
      await pokes[how](page);
      await page.waitForFunction(() => document.getElementById('txtGold').value === '12345');
      assert.equal(await status(page), changedGold(name));
      assert.equal(await page.title(), title(name));
      assert.equal(await bar(page), null);
      assert.deepEqual(await events(page), [`status: ${changedGold(name)}`]);
      assert.equal(await page.$eval('#mnuFileReload', (e) => e.disabled), false);
    });
  }
});

describe('another program changes the file while values are edited', () => {
  const cases = [
    { change: 'gold', words: changedGold, buttons: ['Reload', 'Keep my values'] },
    { change: 'deleted', words: (name) => `${name} was deleted or renamed on disk.`, buttons: ['Keep my values'] },
    {
      change: 'truncated',
      words: (name) => `${name} cannot be read as a save state now; another program may be writing it.`,
      buttons: ['Keep my values'],
    },
  ];
  for (const c of cases) {
    test(`a bar says so and the values stay (${c.change})`, async () => {
      const name = `edited-${c.change}.zst`;
      const page = await watched(name, saveState(6000, 43));
      await setText(page, 'txtGold', '4242');
      await changes[c.change](page, name);
      await pokes.focus(page);
      await barShown(page);
      assert.deepEqual(await bar(page), { words: c.words(name), buttons: c.buttons });
      assert.equal(await page.$eval('#noticeText', (e) => e.getAttribute('role')), 'alert');
      assert.equal(await value(page, 'txtGold'), '4242');
      assert.equal(await page.title(), title(name, '*'));
      assert.deepEqual(await events(page), [`bar: ${c.words(name)}`]);
    });
  }
});

describe('Reload', () => {
  test('asks before edits are dropped, Cancel the default, then shows the file\'s values', async () => {
    const name = 'reload.zst';
    const page = await watched(name, saveState(6000, 47));
    await setText(page, 'txtGold', '4242');
    await changes.gold(page, name);
    const theirs = await fileBytes(page, name);
    await pokes.visibility(page);
    await barShown(page);
    const asked = `Drop your changes and load ${name} as it is on disk?`;
    const nothingLoaded = `Nothing was loaded; ${name} is still open.`;
    // Enter and Escape both cancel; the bar and the values stay.
    for (const key of ['Enter', 'Escape']) {
      await page.click('#noticeReload');
      assert.equal(await question(page), asked);
      assert.deepEqual(await page.$$eval('#questionButtons button', (all) => all.map((b) => [b.value, b.textContent])),
        [['reload', 'Reload'], ['cancel', 'Cancel']]);
      assert.equal(await page.evaluate(() => document.activeElement.value), 'cancel');
      await pressInQuestion(page, key);
      assert.equal(await status(page), nothingLoaded);
      assert.equal(await value(page, 'txtGold'), '4242');
      assert.deepEqual(await bar(page), { words: changedGold(name), buttons: ['Reload', 'Keep my values'] });
    }
    await menu(page, 'menuFile', 'mnuFileReload');
    assert.equal(await question(page), asked);
    await answer(page, 'reload');
    await barHidden(page);
    assert.equal(await value(page, 'txtGold'), '12345');
    assert.equal(await status(page), changedGold(name));
    assert.equal(await page.title(), title(name));
    assert.equal(differences(await fileBytes(page, name), theirs), null, 'a reload wrote into the file');
  });

  test('with nothing edited reads the file again without a question', async () => {
    const name = 'again.zst';
    const page = await watched(name, saveState(6000, 53));
    await page.click('#menuFile');
    assert.equal(await page.$eval('#mnuFileReload', (e) => e.getAttribute('accesskey')), 'r');
    await page.click('#mnuFileReload');
    await statusStarts(page, 'Reloaded');
    assert.equal(await status(page), `Reloaded ${name}; it had not changed on disk.`);
    assert.equal(await page.$eval('#question', (e) => e.open), false);
  });

  test('is disabled until a file is loaded', async () => {
    const page = await fresh();
    assert.equal(await page.$eval('#mnuFileReload', (e) => e.disabled), true);
  });
});

test('Keep my values hides the bar, reached by Tab, until the file changes again', async () => {
  const name = 'keep.zst';
  const page = await watched(name, saveState(6000, 59));
  await setText(page, 'txtGold', '4242');
  await changes.gold(page, name);
  await pokes.focus(page);
  await barShown(page);
  await page.focus('#mnuFileAbout');
  const focused = [];
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press('Tab');
    focused.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(focused, ['noticeReload', 'noticeKeep', 'txtGold']);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  await page.keyboard.press('Enter');
  await barHidden(page);
  assert.equal(await value(page, 'txtGold'), '4242');
  assert.equal(await page.title(), title(name, '*'));
  // The same change seen again stays kept; a new one brings the bar back.
  await readsMore(page, 1, () => pokes.focus(page));
  await writeAsAnotherProgram(page, name, leftAt, [99, 0]);
  await pokes.focus(page);
  await barShown(page);
  assert.deepEqual(await bar(page), {
    words: `${name} changed on disk: gold 1500 → 12345; left hit points 80 → 99`,
    buttons: ['Reload', 'Keep my values'],
  });
  assert.equal(await value(page, 'txtGold'), '4242');
  assert.deepEqual(await events(page), [`bar: ${changedGold(name)}`,
    `bar: ${name} changed on disk: gold 1500 → 12345; left hit points 80 → 99`]);
});

test('the page\'s own save is no change on disk', async () => {
  const name = 'own.zst';
  const page = await watched(name, saveState(6000, 67), { observer: true });
  await setText(page, 'txtGold', '4242');
  await menu(page, 'menuFile', 'mnuFileSave');
  await statusStarts(page, 'Saved');
  const saved = `Saved gold 4242, hit points 80 and 120 into ${name}`;
  assert.equal(await status(page), saved);
  await readsMore(page, 1, () => pokes.focus(page));
  // Another program's change after it is the only one named.
  await writeAsAnotherProgram(page, name, leftAt, [99, 0]);
  await pokes.focus(page);
  await page.waitForFunction(() => document.getElementById('txtHPL').value === '99');
  const changed = `${name} changed on disk: left hit points 80 → 99`;
  assert.equal(await status(page), changed);
  assert.equal(await value(page, 'txtGold'), '4242');
  assert.equal(await bar(page), null);
  assert.deepEqual(await events(page), [`status: ${saved}`, `status: ${changed}`]);
});

describe('without file handles', () => {
  let served;
  before(async () => {
    served = await serve();
  });
  after(() => served?.server.close());

  // The File menu's entries as shown, before and after a load through the file input.
  async function fileMenu(browser) {
    const page = await openPage(browser, served.origin, { fallback: true });
    const entries = () => page.$$eval('#menuFileItems [role="menuitem"]',
      (all) => all.filter((e) => e.checkVisibility()).map((e) => e.textContent));
    await page.click('#menuFile');
    const first = await entries();
    await page.keyboard.press('Escape');
    const path = join(mkdtempSync(join(tmpdir(), 'tolvrane-watch-')), 'slot3.zst');
    writeFileSync(path, saveState(6000, 71));
    const [chooser] = await Promise.all([page.waitForFileChooser(), menu(page, 'menuFile', 'mnuFileLoad')]);
    await chooser.accept([path]);
    await page.waitForFunction(() => document.title.startsWith('slot3.zst —'));
    await page.click('#menuFile');
    return [first, await entries(), await bar(page)];
  }

  for (const [browserName, launch] of [['Chromium', chromium], ['Firefox', firefox]]) {
    test(`${browserName}: File has no Reload`, async () => {
      const browser = await launch();
      try {
        assert.deepEqual(await fileMenu(browser), [['Load', 'Save'], ['Load', 'Save'], null]);
      } finally {
        await browser.close();
      }
    });
  }
});
