// The page in a headful Chromium on a private Xvfb display, saving into a real file on disk: the
// file is dropped from a temp folder onto the page (a drop brings a FileSystemFileHandle), and the
// browser's own write-permission prompt is answered with keys through the X server, as a user
// answers it. Checks the bytes on disk and the page's state, never its status wording.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { once } from 'node:events';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';
import {
  answer, chromium, differences, menu, nativeSave, openPage, saveState, serve, setText, settled,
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
