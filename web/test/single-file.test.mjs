// The self-contained page opens from file:// under its own policy and loads a save state.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { chromium, menu, root, saveState } from './harness.mjs';

test('the single file works from file:// and breaks none of its policy', async () => {
  const browser = await chromium();
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(message.text());
    });
    page.on('pageerror', (error) => problems.push(error.message));
    const outside = [];
    page.on('request', (request) => {
      if (!/^(file|data|blob):/.test(request.url())) outside.push(request.url());
    });
    await page.evaluateOnNewDocument(() => {
      delete window.showOpenFilePicker;
    });
    await page.goto(`file://${join(root, 'build/web/tolvrane-editor.html')}`);
    await page.waitForSelector('body[data-ready="true"]');
    const folder = mkdtempSync(join(tmpdir(), 'tolvrane-single-'));
    writeFileSync(join(folder, 'slot3.zst'), saveState());
    const [chooser] = await Promise.all([page.waitForFileChooser(), menu(page, 'menuFile', 'mnuFileLoad')]);
    await chooser.accept([join(folder, 'slot3.zst')]);
    await page.waitForFunction(() => document.title.startsWith('slot3.zst —'));
    assert.equal(await page.$eval('#txtHPR', (e) => e.value), '120');
    assert.deepEqual(problems, []);
    assert.deepEqual(outside, []);
  } finally {
    await browser.close();
  }
});
