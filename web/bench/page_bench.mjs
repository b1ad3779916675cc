// Measures the web edition: the bytes of a first visit (gzip -9, as a server would send them),
// the time until the page is ready in headless Chromium with a fresh profile, against the same
// site whose entry module only marks the page ready (the floor: what the browser, the server and
// the page's HTML and style take before any of the page's work), and a load and a save of a
// 272 KiB save state through the page (origin-private file system). Not a test: it prints figures
// for docs/performance.md.
//
//   node web/bench/page_bench.mjs [RUNS]
//
// PAGE_SITE=FOLDER measures another build of the page's site instead, under the same conditions;
// PAGE_LANGUAGE=de (or fr) starts the browser in that language, so that the page loads its words.
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium, offerFile, openPage, root, saveState, serve, site } from '../test/harness.mjs';

const runs = Number(process.argv[2] ?? 21);
const language = process.env.PAGE_LANGUAGE ?? 'en-US';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const gzipped = (bytes) => gzipSync(bytes, { level: 9 }).length;

// A copy of the site as it is now, since a build may replace the site while the runs go on.
function copied(prefix) {
  const folder = mkdtempSync(join(tmpdir(), prefix));
  for (const name of readdirSync(site)) copyFileSync(join(site, name), join(folder, name));
  return folder;
}
const pageSite = copied('tolvrane-page-');
const singleFile = readFileSync(join(root, 'build/web/tolvrane-editor.html'));

// The floor: the same files, served the same way, but an entry module that does nothing but what
// main.js does last, so that only the page's own work is left in the difference. It fetches
// nothing it would not use: no preload of the library's .wasm.
function floorSite() {
  const folder = copied('tolvrane-floor-');
  writeFileSync(join(folder, 'main.js'),
    "document.body.dataset.ready = 'true';\nperformance.mark('tolvrane-ready');\n");
  const html = readFileSync(join(folder, 'index.html'), 'utf8');
  writeFileSync(join(folder, 'index.html'), html.replace(/<link rel="preload"[^>]*>\n?/g, ''));
  return folder;
}

// One start in a fresh profile: the time to ready, and where the time until then went, all from
// the navigation's start: the HTML's arrival, each file's request and arrival, the first paint,
// and any mark the page sets on its way (an instrumented build may set more).
async function start(origin, { worker }) {
  const browser = await chromium({ language });
  const page = await browser.newPage();
  await page.goto(`${origin}/`);
  await page.waitForSelector('body[data-ready="true"]');
  if (worker) await page.evaluate(() => navigator.serviceWorker.ready);
  const times = await page.evaluate(() => {
    const out = {};
    const [navigation] = performance.getEntriesByType('navigation');
    out['HTML arrived'] = navigation.responseEnd;
    out['DOM interactive'] = navigation.domInteractive;
    for (const entry of performance.getEntriesByType('resource')) {
      const name = new URL(entry.name).pathname.slice(1);
      out[`${name} requested`] = entry.startTime;
      out[`${name} arrived`] = entry.responseEnd;
    }
    for (const entry of performance.getEntriesByType('paint')) out[entry.name] = entry.startTime;
    for (const entry of performance.getEntriesByType('mark')) out[entry.name] = entry.startTime;
    return out;
  });
  await browser.close();
  return times;
}

const served = await serve(pageSite);
const floor = await serve(floorSite());

// What a first visit fetches: the page's own requests and its worker's, which keeps every file.
// Page and floor start in turn, each first in every other round, so that the machine's load falls
// on both alike.
const page = [];
const bare = [];
let firstVisit = [];
for (let run = 0; run < Math.max(5, runs); run++) {
  const pageFirst = run % 2 === 0;
  for (const which of pageFirst ? ['page', 'floor'] : ['floor', 'page']) {
    if (which === 'floor') {
      bare.push(await start(floor.origin, { worker: false }));
    } else {
      const before = served.requests.length;
      page.push(await start(served.origin, { worker: true }));
      firstVisit = [...new Set(served.requests.slice(before).map((url) => (url === '/' ? '/index.html' : url)))];
    }
  }
}
floor.server.close();

const sizes = firstVisit.map((url) => [url, gzipped(readFileSync(join(pageSite, url)))]);
const total = sizes.reduce((sum, [, size]) => sum + size, 0);
console.log(`first visit: ${firstVisit.length} files, ${total} bytes gzipped`);
for (const [url, size] of sizes) console.log(`  ${url}: ${size}`);
console.log(`single file (build/web/tolvrane-editor.html): ${gzipped(singleFile)} bytes gzipped`);

const ready = (starts) => median(starts.map((times) => times['tolvrane-ready']));
console.log(`ready, ${language}, fresh profile (medians of ${page.length}, interleaved): page ` +
  `${ready(page).toFixed(1)} ms, floor ${ready(bare).toFixed(1)} ms, ` +
  `page/floor ${(ready(page) / ready(bare)).toFixed(2)}`);
// Each moment the page reached, in the order of its median, beside the floor's where it has one.
const moments = [...new Set(page.flatMap((times) => Object.keys(times)))]
  .map((name) => [name, median(page.map((times) => times[name]).filter((t) => t !== undefined))])
  .sort((a, b) => a[1] - b[1]);
console.log('moments from the navigation\'s start (medians, ms): page, floor');
for (const [name, time] of moments) {
  const inFloor = bare.map((times) => times[name]).filter((t) => t !== undefined);
  const floorTime = inFloor.length ? median(inFloor).toFixed(1) : '';
  console.log(`  ${name}: ${time.toFixed(1)}${floorTime ? `, ${floorTime}` : ''}`);
}

// A load and a save of a 272 KiB save state, from the command to the status line.
const browser = await chromium({ language });
const tab = await openPage(browser, served.origin);
await offerFile(tab, 'bench.zst', saveState(272 * 1024));
const timed = (commandId, word) =>
  tab.evaluate(async (id, start) => {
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
if (language.startsWith('en')) {
  for (let run = 0; run < runs; run++) {
    loads.push(await timed('mnuFileLoad', 'Loaded'));
    await tab.$eval('#txtGold', (box, value) => {
      box.value = String(value);
      box.dispatchEvent(new Event('input'));
    }, run);
    saves.push(await timed('mnuFileSave', 'Saved'));
  }
  console.log(`272 KiB load in the page (median of ${runs}): ${median(loads).toFixed(2)} ms`);
  console.log(`272 KiB save in the page (median of ${runs}): ${median(saves).toFixed(2)} ms`);
}
await browser.close();
served.server.close();
