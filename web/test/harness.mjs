// What the browser tests share: a static server for the built page on 127.0.0.1 that records
// every request, the installed browsers, and the native state driver's save for comparison.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

export const root = new URL('../..', import.meta.url).pathname;
// Another build of the page can be served instead, to measure it against this one.
export const site = process.env.PAGE_SITE ?? join(root, 'build/web/site');
export const nativeDriver = process.env.STATE_DRIVER ?? join(root, 'build/default/tests/state-driver');

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.json': 'application/json', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

export async function serve(folder = site) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(request.url);
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, requests, origin: `http://127.0.0.1:${server.address().port}` };
}

const chromiumArgs = ['--no-sandbox', '--headless', '--disable-gpu', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export function chromium({ language = 'en-US', headless = true } = {}) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless,
    args: [...chromiumArgs.filter((arg) => headless || arg !== '--headless'), `--lang=${language}`,
      `--accept-lang=${language},${language.slice(0, 2)}`],
    userDataDir: mkdtempSync(join(tmpdir(), 'tolvrane-chromium-')),
    env: { ...process.env, LANGUAGE: language },
  });
}

export function firefox({ language = 'en-US', headless = true } = {}) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless,
    userDataDir: mkdtempSync(join(tmpdir(), 'tolvrane-firefox-')),
    extraPrefsFirefox: { 'intl.accept_languages': `${language},${language.slice(0, 2)}` },
  });
}

// A save state of `size` random bytes with gold 1500 and hit points 80 and 120.
export function saveState(size = 278528, seed = 7) {
  const bytes = new Uint8Array(size);
  let x = seed;
  for (let i = 0; i < size; i++) {
    x = (x * 1103515245 + 12345) >>> 0;
    bytes[i] = x >>> 24;
  }
  if (size >= 5340) {
    bytes.set([0xdc, 0x05, 0, 0], 3975);
    bytes.set([80, 0, 120, 0], 5333);
  }
  return bytes;
}

// The file the native library's save of these values makes of `bytes`.
export function nativeSave(bytes, gold, left, right, ticks) {
  const folder = mkdtempSync(join(tmpdir(), 'tolvrane-native-'));
  const file = join(folder, 'slot1.zst');
  writeFileSync(file, bytes);
  execFileSync(nativeDriver, ['save', file, gold, left, right, ticks]);
  return new Uint8Array(readFileSync(file));
}

export async function openPage(browser, origin, { fallback = false } = {}) {
  const page = await browser.newPage();
  const outside = [];
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(origin) && !url.startsWith('blob:') && !url.startsWith('data:')) outside.push(url);
  });
  if (fallback) {
    await page.evaluateOnNewDocument(() => {
      delete window.showOpenFilePicker;
    });
  }
  await page.goto(`${origin}/`);
  await page.waitForSelector('body[data-ready="true"]');
  page.outside = outside;
  return page;
}

// Puts `bytes` into the origin-private file system as NAME and lets the picker choose it.
export async function offerFile(page, name, bytes) {
  await page.evaluate(async (fileName, data) => {
    const folder = await navigator.storage.getDirectory();
    const handle = await folder.getFileHandle(fileName, { create: true });
    const writable = await handle.createWritable();
    await writable.write(new Uint8Array(data));
    await writable.close();
    window.showOpenFilePicker = async () => [handle];
  }, name, [...bytes]);
}

export async function fileBytes(page, name) {
  return new Uint8Array(await page.evaluate(async (fileName) => {
    const folder = await navigator.storage.getDirectory();
    const file = await (await folder.getFileHandle(fileName)).getFile();
    return [...new Uint8Array(await file.arrayBuffer())];
  }, name));
}

// Writes `data` at `position` into the origin-private file NAME, as another program would.
export async function writeAsAnotherProgram(page, name, position, data) {
  await page.evaluate(async (fileName, at, bytes) => {
    const folder = await navigator.storage.getDirectory();
    const writable = await (await folder.getFileHandle(fileName)).createWritable({ keepExistingData: true });
    await writable.write({ type: 'write', position: at, data: new Uint8Array(bytes) });
    await writable.close();
  }, name, position, data);
}

// Runs a menu command the way a user does: opens the menu, then chooses the entry.
export async function menu(page, menuId, itemId) {
  if (menuId) await page.click(`#${menuId}`);
  await page.click(`#${itemId}`);
}

export async function question(page) {
  await page.waitForSelector('#question[open]');
  // As rendered, so that a question of several lines shows them as lines.
  return page.$eval('#questionText', (element) => element.innerText);
}

// Waits until the command under way has finished or stops at a question; says whether a
// question is open.
export async function settled(page) {
  await page.waitForFunction(() => !document.body.hasAttribute('aria-busy') || document.getElementById('question').open);
  return page.$eval('#question', (e) => e.open);
}

// Answers the open question, then waits for what the answer leads to: the dialog closes before
// the command hears the answer, so the status line is only then the command's. The answer may
// lead to the next question at once, in the same dialog.
export async function answer(page, value) {
  await page.evaluate(() => {
    window.questionClosed = new Promise((resolve) => {
      document.getElementById('question').addEventListener('close', resolve, { once: true });
    });
  });
  await page.click(`#questionButtons button[value="${value}"]`);
  await page.evaluate(() => window.questionClosed);
  await settled(page);
}

export async function status(page) {
  return page.$eval('#status', (element) => element.textContent);
}

export async function setText(page, id, text) {
  await page.click(`#${id}`, { count: 3 });
  await page.keyboard.press('Backspace');
  await page.type(`#${id}`, text);
}

export function differences(a, b) {
  if (a.length !== b.length) return `lengths ${a.length} and ${b.length}`;
  const at = a.findIndex((byte, i) => byte !== b[i]);
  return at < 0 ? null : `first difference at offset ${at}`;
}

// One Chromium and one server for a test file's tests, started before them and stopped after,
// once every page is checked to have sent no request outside the page's origin. `fresh` opens a
// page of its own.
export function chromiumPages(after, before) {
  const session = { served: null, browser: null, pages: [] };
  before(async () => {
    session.served = await serve();
    session.browser = await chromium();
  });
  after(async () => {
    for (const page of session.pages) assert.deepEqual(page.outside, [], 'a request left the origin');
    await session.browser?.close();
    session.served?.server.close();
  });
  session.fresh = async (options) => {
    const page = await openPage(session.browser, session.served.origin, options);
    session.pages.push(page);
    return page;
  };
  return session;
}

// Waits until the status line tells the end of a command: 'Loaded', 'Saved' or 'Undid'.
export async function statusStarts(page, start) {
  await page.waitForFunction((text) => document.getElementById('status').textContent.startsWith(text), {}, start);
}

// A page with NAME offered to the file picker and loaded.
export async function loadedIn(page, bytes, name) {
  await offerFile(page, name, bytes);
  await menu(page, 'menuFile', 'mnuFileLoad');
  await statusStarts(page, 'Loaded');
  return page;
}
