// Measures the web edition: the bytes of a first visit (gzip -9, as a server would send them),
// the time until the page is ready in headless Chromium with a fresh profile, and a load and a
// save of a 272 KiB save state through the page (origin-private file system). Not a test: it
// prints figures for the README.
//
//   node web/bench/page_bench.mjs [RUNS]
//
// PAGE_SITE=FOLDER measures another build of the page's site instead, under the same conditions.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium, offerFile, openPage, root, saveState, serve, site } from '../test/harness.mjs';

const runs = Number(process.argv[2] ?? 21);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const gzipped = (path) => gzipSync(readFileSync(path), { level: 9 }).length;

const served = await serve();

// What a first visit fetches, and the time until the page is ready, each with a fresh profile.
const ready = [];
let firstVisit = [];
for (let run = 0; run < Math.max(5, Math.floor(runs / 2)); run++) {
  const browser = await chromium();
  const before = served.requests.length;
  const page = await browser.newPage();
  await page.goto(`${served.origin}/`);
  await page.waitForSelector('body[data-ready="true"]');
  await page.evaluate(() => navigator.serviceWorker.ready);
  ready.push(await page.evaluate(() => performance.getEntriesByName('tolvrane-ready')[0].startTime));
  firstVisit = [...new Set(served.requests.slice(before).map((url) => (url === '/' ? '/index.html' : url)))];
  await browser.close();
}
const sizes = firstVisit.map((url) => [url, gzipped(join(site, url))]);
const total = sizes.reduce((sum, [, size]) => sum + size, 0);
console.log(`first visit: ${firstVisit.length} files, ${total} bytes gzipped`);
for (const [url, size] of sizes) console.log(`  ${url}: ${size}`);
console.log(`single file (build/web/tolvrane-editor.html): ${gzipped(join(root, 'build/web/tolvrane-editor.html'))} bytes gzipped`);
console.log(`ready (fresh profile, median of ${ready.length}): ${median(ready).toFixed(1)} ms`);

// A load and a save of a 272 KiB save state, from the command to the status line.
const browser = await chromium();
const page = await openPage(browser, served.origin);
await offerFile(page, 'bench.zst', saveState(272 * 1024));
const timed = (commandId, word) =>
  page.evaluate(async (id, start) => {
    const status = document.getElementById('status');
    status.textContent = '';
    const done = new Promise((resolve) => {
      const observer = new MutationObserver(() => {
        if (status.textContent.startsWith(start)) {
          observer.disconnect();
          resolve();
        }
      });
      observer.observe(status, { childList: true, characterData: true, subtree: true });
    });
    const begin = performance.now();
    document.getElementById(id).click();
    await done;
    return performance.now() - begin;
  }, commandId, word);
const loads = [];
const saves = [];
for (let run = 0; run < runs; run++) {
  loads.push(await timed('mnuFileLoad', 'Loaded'));
  await page.$eval('#txtGold', (box, value) => {
    box.value = String(value);
    box.dispatchEvent(new Event('input'));
  }, run);
  saves.push(await timed('mnuFileSave', 'Saved'));
}
console.log(`272 KiB load in the page (median of ${runs}): ${median(loads).toFixed(2)} ms`);
console.log(`272 KiB save in the page (median of ${runs}): ${median(saves).toFixed(2)} ms`);
await browser.close();
served.server.close();
