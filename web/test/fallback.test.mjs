// Where the browser cannot write into a file it opened (Firefox; Chromium without the File
// System Access API): a load through the file input, a save as a download under the same name
// with the native library's bytes, and Undo Save disabled with the reason.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  chromium, differences, firefox, menu, nativeSave, openPage, saveState, serve, setText, status,
} from './harness.mjs';

let served;
before(async () => {
  served = await serve();
});
after(() => served?.server.close());

// Keeps every Blob the page makes a download of.
const keepDownloads = () => {
  window.downloads = [];
  const create = URL.createObjectURL;
  URL.createObjectURL = (blob) => {
    window.downloads.push(blob);
    return create(blob);
  };
};

async function saveThroughDownload(browser, folder) {
  const page = await browser.newPage();
  const outside = [];
  page.on('request', (request) => {
    if (!request.url().startsWith(served.origin) && !request.url().startsWith('blob:')) outside.push(request.url());
  });
  await page.evaluateOnNewDocument(keepDownloads);
  await page.evaluateOnNewDocument(() => {
    delete window.showOpenFilePicker;
  });
  await page.goto(`${served.origin}/`);
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('#mnuEditUndoSave', (e) => e.disabled), true);
  assert.match(await page.$eval('#mnuEditUndoSave', (e) => e.title), /Undo Save needs a browser/);

  const original = saveState();
  const path = join(folder, 'slot2.zst');
  writeFileSync(path, original);
  const [chooser] = await Promise.all([page.waitForFileChooser(), menu(page, 'menuFile', 'mnuFileLoad')]);
  await chooser.accept([path]);
  await page.waitForFunction(() => document.title.startsWith('slot2.zst —'));
  assert.equal(await page.$eval('#txtGold', (e) => e.value), '1500');

  await setText(page, 'txtGold', '-5');
  await page.click('#chkItem_6');
  await menu(page, 'menuFile', 'mnuFileSave');
  await page.waitForFunction(() => window.downloads.length === 1);
  assert.equal(await status(page), 'Your values are in the downloaded copy of slot2.zst. Replace the original with it to keep them.');
  assert.equal(await page.$eval('#txtGold', (e) => e.value), '-5');
  const downloaded = new Uint8Array(await page.evaluate(async () => [...new Uint8Array(await window.downloads[0].arrayBuffer())]));
  assert.equal(differences(downloaded, nativeSave(original, '-5', '80', '120', '00000010')), null);
  assert.equal(differences(new Uint8Array(readFileSync(path)), original), null, 'the original was changed');
  assert.deepEqual(outside, []);
  return page;
}

test('Chromium without the File System Access API saves by a download', async () => {
  const browser = await chromium();
  const downloads = mkdtempSync(join(tmpdir(), 'tolvrane-download-'));
  try {
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await saveThroughDownload(browser, mkdtempSync(join(tmpdir(), 'tolvrane-original-')));
    const file = join(downloads, 'slot2.zst');
    for (let i = 0; i < 100 && !existsSync(file); i++) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.equal(differences(new Uint8Array(readFileSync(file)), nativeSave(saveState(), '-5', '80', '120', '00000010')), null);
  } finally {
    await browser.close();
  }
});

test('Firefox loads through the file input and saves by a download', async () => {
  const browser = await firefox();
  try {
    await saveThroughDownload(browser, mkdtempSync(join(tmpdir(), 'tolvrane-firefox-file-')));
  } finally {
    await browser.close();
  }
});
