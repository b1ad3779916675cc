// The page in a headful Chromium on a private Xvfb display, saving into a real file on disk: the
// file is dropped from a temp folder onto the page (a drop brings a FileSystemFileHandle), and the
// browser's own write-permission prompt is answered with keys through the X server, as a user
// answers it. Checks the bytes on disk and the page's state, never its status wording. Then each
// access key, pressed through the X server in headful Chromium and Firefox in each language, so
// that a key the browser keeps for itself shows.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { once } from 'node:events';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';
import {
  answer, chromium, differences, fileBytes, firefox, menu, nativeSave, openPage, saveState, serve,
  setText, settled,
} from './harness.mjs';

const run = promisify(execFile);

function installed(tool) {
  return (process.env.PATH ?? '').split(delimiter).some((folder) => {
    try {
      accessSync(join(folder, tool), constants.X_OK);
      return true;
    } catch {
      return false;
    }
  });
}

const missing = ['Xvfb', 'xdotool'].filter((tool) => !installed(tool));

// An X server of our own; -displayfd lets it take the first free display number and tell us which.
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  process.once('exit', () => xvfb.kill());
  let errors = '';
  xvfb.stderr.on('data', (chunk) => { errors += chunk; });
  const display = await new Promise((resolve, reject) => {
    let written = '';
    xvfb.stdio[3].on('data', (chunk) => {
      written += chunk;
      if (written.endsWith('\n')) resolve(`:${written.trim()}`);
    });
    xvfb.once('error', reject);
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it took a display: ${errors}`)));
  });
  return { xvfb, display };
}

async function stopXvfb(xvfb) {
  if (xvfb.exitCode !== null || xvfb.signalCode !== null) return;
  const ended = once(xvfb, 'exit');
  xvfb.kill();
  await ended;
}

const xdotool = (...args) => run('xdotool', args, { env: process.env });

// Nothing but the browser runs on this display, and with no window manager to give the browser's
// window the keyboard, it is given here, once, before any prompt opens.
async function focusBrowserWindow() {
  const { stdout } = await xdotool('search', '--sync', '--onlyvisible', '--class', 'Chromium');
  const window = stdout.trim().split('\n')[0];
  await xdotool('windowfocus', '--sync', window);
}

let served;
let browser;
let xserver;
const folders = [];

async function fileOnDisk(name, bytes) {
  const folder = mkdtempSync(join(tmpdir(), 'tolvrane-disk-'));
  folders.push(folder);
  const path = join(folder, name);
  writeFileSync(path, bytes);
  return path;
}

const onDisk = (path) => new Uint8Array(readFileSync(path));

// Drops the file at `path` on the page the way a file manager does, through the browser's input.
async function dropFromDisk(page, path) {
  const box = await (await page.$('#editor')).boundingBox();
  const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  const data = { items: [], files: [path], dragOperationsMask: 1 };
  await page.mouse.dragEnter(point, data);
  await page.mouse.dragOver(point, data);
  await page.mouse.drop(point, data);
}

async function droppedAndEdited(name, original) {
  const path = await fileOnDisk(name, original);
  const page = await openPage(browser, served.origin);
  await dropFromDisk(page, path);
  await page.waitForFunction((title) => document.title.startsWith(title), {}, `${name} —`);
  assert.equal(await page.$eval('#txtGold', (e) => e.value), '1500');
  await setText(page, 'txtGold', '9999');
  assert.ok((await page.title()).startsWith(`${name}* —`), await page.title());
  return { page, path };
}

// The browser ignores presses on a prompt's buttons for a double-click interval after the prompt
// shows (about 400 ms here), so that a click meant for the page cannot answer it; nothing the test
// can watch tells when that guard ends, hence a wait well past it.
const promptGuard = 1000;

// Ctrl+S, then waits for the browser's prompt: as it opens it takes the keyboard focus from the
// page, whose window sees a blur. The prompt's own buttons are out of reach of page scripts and of
// the DevTools protocol, so it is answered with real key presses into the X server.
async function saveAndAnswerPrompt(page, keys) {
  await page.evaluate(() => {
    window.promptOpened = false;
    window.addEventListener('blur', () => { window.promptOpened = true; }, { once: true });
  });
  await page.keyboard.down('Control');
  await page.keyboard.press('s');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => window.promptOpened, { timeout: 15_000 })
    .catch(() => assert.fail('the browser did not ask for permission to write'));
  await new Promise((resolve) => setTimeout(resolve, promptGuard));
  await xdotool('key', ...keys);
}

describe('saving into a file on disk, headful Chromium under Xvfb', {
  skip: missing.length > 0 && `${missing.join(' and ')} not installed`,
}, () => {
  before(async () => {
    xserver = await startXvfb();
    process.env.DISPLAY = xserver.display;
    delete process.env.WAYLAND_DISPLAY;
    served = await serve();
    browser = await chromium({ headless: false });
    await focusBrowserWindow();
  }, { timeout: 60_000 });

  after(async () => {
    try {
      await browser?.close();
    } finally {
      served?.server.close();
      if (xserver) await stopXvfb(xserver.xvfb);
      for (const folder of folders) rmSync(folder, { recursive: true, force: true });
    }
  });

  test('"Save changes" in the prompt writes the native library\'s bytes; Undo Save puts the original back', async () => {
    const original = saveState();
    const { page, path } = await droppedAndEdited('slot1.zst', original);

    // The prompt focuses its Cancel first; Tab moves to "Save changes", Return presses it.
    await saveAndAnswerPrompt(page, ['Tab', 'Return']);
    assert.equal(await settled(page), false, 'the save stopped at a question');
    assert.ok((await page.title()).startsWith('slot1.zst —'), await page.title());
    assert.equal(differences(onDisk(path), nativeSave(original, '9999', '80', '120', '00000000')), null);
    assert.notEqual(differences(onDisk(path), original), null);
    assert.equal(await page.$eval('#mnuEditUndoSave', (e) => e.disabled), false);

    await menu(page, 'menuEdit', 'mnuEditUndoSave');
    assert.equal(await settled(page), false, 'the undo stopped at a question');
    assert.equal(await page.$eval('#mnuEditUndoSave', (e) => e.disabled), true);
    assert.equal(differences(onDisk(path), original), null);
    assert.ok((await page.title()).startsWith('slot1.zst* —'), await page.title());
    await page.close();
  });

  test('refusing the prompt leaves the file as it was and the edits unsaved', async () => {
    const original = saveState(6000, 43);
    const { page, path } = await droppedAndEdited('refused.zst', original);

    await saveAndAnswerPrompt(page, ['Escape']);
    assert.equal(await settled(page), true, 'the page did not report the refused write');
    assert.equal(differences(onDisk(path), original), null);
    assert.ok((await page.title()).startsWith('refused.zst* —'), await page.title());
    await answer(page, 'ok');
    assert.equal(await settled(page), false);
    assert.equal(differences(onDisk(path), original), null);
    assert.equal(await page.$eval('#mnuEditUndoSave', (e) => e.disabled), true);
    assert.ok((await page.title()).startsWith('refused.zst* —'), await page.title());
    await page.close();
  });
});

// Each language's access keys, from the captions' "&" letters: the menu bar's and About's, an
// entry's of its menu while it is open, and the lists' captions' and buttons'.
const accessKeys = {
  en: {
    menuFile: 'f', mnuFileLoad: 'l', mnuFileReload: 'r', mnuFileSave: 's', menuEdit: 'e', mnuEditUndoSave: 's', mnuFileAbout: 'a',
    lstItems: 'i', cmdAddItem: 'd', cmdRemoveItem: 'r', cmdItemUp: 'u', cmdItemDown: 'w',
    lstSpells: 'p', cmdLearnSpell: 'n', cmdForgetSpell: 'o',
  },
  de: {
    menuFile: 'd', mnuFileLoad: 'l', mnuFileReload: 'n', mnuFileSave: 's', menuEdit: 'b', mnuEditUndoSave: 's', mnuFileAbout: 'r',
    lstItems: 'g', cmdAddItem: 'h', cmdRemoveItem: 'e', cmdItemUp: 'o', cmdItemDown: 'u',
    lstSpells: 'z', cmdLearnSpell: 'l', cmdForgetSpell: 'v',
  },
  fr: {
    menuFile: 'f', mnuFileLoad: 'c', mnuFileReload: 'r', mnuFileSave: 'e', menuEdit: 'd', mnuEditUndoSave: 'e', mnuFileAbout: 'p',
    lstItems: 'o', cmdAddItem: 'j', cmdRemoveItem: 'r', cmdItemUp: 't', cmdItemDown: 'e',
    lstSpells: 's', cmdLearnSpell: 'n', cmdForgetSpell: 'u',
  },
};
const browserTags = { en: 'en-US', de: 'de-DE', fr: 'fr-FR' };

// 6000 bytes: gold 1500, hit points 80 and 120, the spells 2 and 5, and N. Item 1, Weapon 7 and
// Helm 2 in the item list.
function keysFile() {
  const bytes = saveState(6000, 79);
  bytes.fill(0, 5340);
  bytes[5348] = 2;
  bytes.set([2, 5], 5411);
  bytes.set([1, 0, 7, 1, 2, 2], 5427);
  return bytes;
}

describe('access keys through the X server, headful Chromium and Firefox', {
  skip: missing.length > 0 && `${missing.join(' and ')} not installed`,
}, () => {
  let keysServer;
  let keysServed;
  before(async () => {
    keysServer = await startXvfb();
    process.env.DISPLAY = keysServer.display;
    delete process.env.WAYLAND_DISPLAY;
    keysServed = await serve();
  }, { timeout: 60_000 });
  after(async () => {
    keysServed?.server.close();
    if (keysServer) await stopXvfb(keysServer.xvfb);
  });

  const launchers = {
    // Chromium: Alt+key; Firefox: Alt+Shift+key.
    Chromium: { launch: (language) => chromium({ language, headless: false }), windowClass: 'Chromium', modifiers: 'alt' },
    Firefox: { launch: (language) => firefox({ language, headless: false }), windowClass: 'firefox', modifiers: 'alt+shift' },
  };

  for (const [browserName, { launch, windowClass, modifiers }] of Object.entries(launchers)) {
    for (const [language, keys] of Object.entries(accessKeys)) {
      test(`${browserName}, ${language}: each key runs its command or moves the focus`, async () => {
        const keyBrowser = await launch(browserTags[language]);
        try {
          const page = (await keyBrowser.pages())[0] ?? (await keyBrowser.newPage());
          await page.evaluateOnNewDocument(() => {
            window.picked = 0;
            window.showOpenFilePicker = async () => {
              window.picked += 1;
              return [await (await navigator.storage.getDirectory()).getFileHandle('keys.zst')];
            };
          });
          await page.goto(`${keysServed.origin}/`);
          await page.waitForSelector('body[data-ready="true"]');
          await page.evaluate(async (bytes) => {
            const handle = await (await navigator.storage.getDirectory()).getFileHandle('keys.zst', { create: true });
            const writable = await handle.createWritable();
            await writable.write(new Uint8Array(bytes));
            await writable.close();
          }, [...keysFile()]);
          const { stdout } = await xdotool('search', '--sync', '--onlyvisible', '--class', windowClass);
          await xdotool('windowfocus', '--sync', stdout.trim().split('\n').at(-1));
          // A new tab's keys go to its address bar until the page is clicked.
          await page.click('#status');

          const state = () => page.evaluate(() => ({
            focus: document.activeElement.id,
            hasFocus: document.hasFocus(),
            title: document.title,
            open: [...document.querySelectorAll('dialog[open], [role="menu"]:not([hidden])')].map((e) => e.id),
            items: [...document.querySelectorAll('#lstItems [role="option"]')].map((row) => row.textContent),
            spells: [...document.querySelectorAll('#lstSpells [role="option"]')].map((row) => row.textContent),
            picked: window.picked,
          }));
          const carried = () => page.evaluate(() => Object.fromEntries(
            [...document.querySelectorAll('[accesskey]')].map((e) => [e.id, e.getAttribute('accesskey')])));
          const settle = () => page.waitForFunction(() => !document.body.hasAttribute('aria-busy'));
          const pressKey = async (id) => {
            const key = (await carried())[id];
            assert.equal(key, keys[id], `${id}'s access key now`);
            await xdotool('key', '--clearmodifiers', `${modifiers}+${key}`);
            // The key's work is done within the press's events; a new frame follows them.
            await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
            await settle();
            const now = await state();
            assert.ok(now.hasFocus, `${modifiers}+${key} for ${id} took the focus from the page`);
            return now;
          };
          const escape = async () => {
            await xdotool('key', 'Escape');
            await page.waitForFunction(() => !document.querySelector('dialog[open], [role="menu"]:not([hidden])'));
          };
          const selectRow = (list, row) => page.click(`#${list} [role="option"]:nth-child(${row + 1})`);

          // With the menus closed their entries carry no key, and no two other controls share one.
          const outside = await carried();
          const entries = ['mnuFileLoad', 'mnuFileReload', 'mnuFileSave', 'mnuEditUndoSave'];
          assert.deepEqual(outside, Object.fromEntries(Object.entries(keys).filter(([id]) => !entries.includes(id))));
          assert.equal(new Set(Object.values(outside)).size, Object.keys(outside).length, JSON.stringify(outside));

          // The menus: each opens on its key, and its entries' keys run them.
          let now = await pressKey('menuFile');
          assert.deepEqual(now.open, ['menuFileItems']);
          assert.equal(now.focus, 'mnuFileLoad');
          now = await pressKey('mnuFileLoad');
          await page.waitForFunction(() => document.title.startsWith('keys.zst'));
          assert.equal((await state()).picked, 1);
          assert.deepEqual((await state()).open, []);

          await setText(page, 'txtGold', '4321');
          assert.ok((await state()).title.startsWith('keys.zst*'));
          await pressKey('menuFile');
          now = await pressKey('mnuFileSave');
          assert.ok(now.title.startsWith('keys.zst —'), now.title);
          assert.deepEqual([...(await fileBytes(page, 'keys.zst')).slice(3975, 3979)], [0xe1, 0x10, 0, 0]);

          now = await pressKey('menuEdit');
          assert.deepEqual(now.open, ['menuEditItems']);
          now = await pressKey('mnuEditUndoSave');
          assert.ok(now.title.startsWith('keys.zst*'), now.title);
          assert.deepEqual([...(await fileBytes(page, 'keys.zst')).slice(3975, 3979)], [0xdc, 0x05, 0, 0]);

          // Reload over the values the undo left asks first; Escape cancels it. The command waits
          // for the answer, so the press is not followed by pressKey's wait for the command's end.
          await pressKey('menuFile');
          assert.equal((await carried()).mnuFileReload, keys.mnuFileReload);
          await xdotool('key', '--clearmodifiers', `${modifiers}+${keys.mnuFileReload}`);
          await page.waitForSelector('#question[open]');
          await escape();
          await settle();
          assert.ok((await state()).title.startsWith('keys.zst*'));

          now = await pressKey('mnuFileAbout');
          assert.deepEqual(now.open, ['about']);
          await escape();

          // The lists: their captions' keys focus them, their buttons' keys run them.
          assert.equal((await pressKey('lstItems')).focus, 'lstItems');
          assert.equal((await pressKey('lstSpells')).focus, 'lstSpells');
          assert.deepEqual((await pressKey('cmdAddItem')).open, ['addItem']);
          await escape();
          assert.deepEqual((await pressKey('cmdLearnSpell')).open, ['learnSpell']);
          await escape();
          const items = (await state()).items;
          await selectRow('lstItems', 1);
          assert.deepEqual((await pressKey('cmdItemUp')).items.slice(0, 3), [items[1], items[0], items[2]]);
          assert.deepEqual((await pressKey('cmdItemDown')).items.slice(0, 3), items.slice(0, 3));
          await selectRow('lstItems', 0);
          now = await pressKey('cmdRemoveItem');
          assert.deepEqual(now.items.slice(0, 3), [items[1], items[2], items[3]]);
          const spells = (await state()).spells;
          await selectRow('lstSpells', 0);
          assert.deepEqual((await pressKey('cmdForgetSpell')).spells, spells.slice(1));
        } finally {
          await keyBrowser.close();
        }
      });
    }
  }
});
