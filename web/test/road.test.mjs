// The page walks the editor's road (tests/road/road.json) in headless Chromium and Firefox: after
// each step the same title, status line and file bytes as the table gives, which the window's
// test checks too. Both browsers save in place here, into files of the page's own storage.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  answer, chromium, fileBytes, firefox, menu, openPage, question, root, serve, settled, status,
  writeAsAnotherProgram,
} from './harness.mjs';

const road = JSON.parse(readFileSync(join(root, 'tests/road/road.json'), 'utf8'));

// The road's names of the boxes, as the page calls them.
const boxes = {
  gold: 'txtGold', left: 'txtHPL', right: 'txtHPR', items: 'chkItem_0', weapons: 'chkItem_1',
  helms: 'chkItem_2', armors: 'chkItem_3', spells: 'chkSpell', shields: 'chkItem_4',
  misc: 'chkItem_5', keys: 'chkItem_6',
};

// A road file: 6000 bytes of zeros with its gold and hit points set.
function roadFile({ gold, left, right }) {
  const bytes = new Uint8Array(6000);
  const view = new DataView(bytes.buffer);
  view.setInt32(3975, gold, true);
  view.setUint16(5333, left, true);
  view.setUint16(5335, right, true);
  return bytes;
}

const hex = (bytes) => [...bytes].map((byte) => byte.toString(16).padStart(2, '0')).join('');
const bytesOfHex = (text) => text.match(/../g).map((pair) => Number.parseInt(pair, 16));

// The files in the page's own storage, and a picker that a step points at one of them or
// cancels. The picker is there before the page starts, so the page saves in place in Firefox too.
async function storeFiles(page) {
  await page.evaluate(async (files) => {
    const folder = await navigator.storage.getDirectory();
    for (const [name, bytes] of files) {
      const writable = await (await folder.getFileHandle(name, { create: true })).createWritable();
      await writable.write(new Uint8Array(bytes));
      await writable.close();
    }
  }, Object.keys(road.files).map((name) => [name, [...roadFile(road.files[name])]]));
}

async function pickNext(page, name) {
  await page.evaluate((fileName) => {
    window.showOpenFilePicker = async () => {
      if (!fileName) throw new DOMException('The user aborted a request.', 'AbortError');
      return [await (await navigator.storage.getDirectory()).getFileHandle(fileName)];
    };
  }, name ?? null);
}

// Types as a user does: Backspace back to where the new text parts from the box's, then the rest.
async function typeInto(page, id, text) {
  const now = await page.$eval(`#${id}`, (box) => box.value);
  let common = 0;
  while (common < Math.min(now.length, text.length) && now[common] === text[common]) common++;
  await page.focus(`#${id}`);
  await page.$eval(`#${id}`, (box) => box.setSelectionRange(box.value.length, box.value.length));
  for (let i = common; i < now.length; i++) await page.keyboard.press('Backspace');
  await page.keyboard.type(text.slice(common));
}

async function tick(page, id, ticked) {
  if ((await page.$eval(`#${id}`, (box) => box.checked)) !== ticked) await page.click(`#${id}`);
}

// A load, or a cancelled one: "Save changes?" answered with Discard where the step says so.
async function loadStep(page, step) {
  await pickNext(page, step.file);
  await menu(page, 'menuFile', 'mnuFileLoad');
  if (step.discard) {
    assert.ok(await settled(page), 'no "Save changes?" question');
    await answer(page, 'discard');
  }
  assert.equal(await settled(page), false, 'a question is still open');
}

async function saveStep(page, step) {
  await page.keyboard.down('Control');
  await page.keyboard.press('s');
  await page.keyboard.up('Control');
  for (const asked of step.questions ?? []) {
    assert.equal(await question(page), asked.question);
    if (asked.meanwhile) {
      const { file, position, bytes } = asked.meanwhile;
      await writeAsAnotherProgram(page, file, position - 1, bytesOfHex(bytes));
    }
    await answer(page, asked.answer);
  }
  assert.equal(await settled(page), false, 'a question the road does not ask is open');
}

// The list edits as a user makes them with the keys, which reach the document also while it
// refuses the list: a row chosen and Delete; Insert, and the entry chosen in the dialog of Add or
// Learn where it opens.
async function removeItem(page, step) {
  await page.click(`#lstItems [role="option"]:nth-child(${step.row + 1})`);
  await page.keyboard.press('Delete');
}

async function insertInto(page, list, dialog, values) {
  await page.focus(`#${list}`);
  await page.keyboard.press('Insert');
  if (!(await page.$eval(`#${dialog}`, (element) => element.open))) return;
  for (const [select, value] of Object.entries(values)) await page.select(`#${select}`, String(value));
  await page.click(`#${dialog} .ok`);
  await page.waitForFunction((id) => !document.getElementById(id).open, {}, dialog);
}

const addItem = (page, step) => insertInto(page, 'lstItems', 'addItem', { selKind: step.kind, selItem: step.id });
const learnSpell = (page, step) => insertInto(page, 'lstSpells', 'learnSpell', { selSpell: step.id });

const walk = {
  load: loadStep,
  'cancel-load': loadStep,
  type: (page, step) => typeInto(page, boxes[step.box], step.text),
  tick: (page, step) => tick(page, boxes[step.box], true),
  untick: (page, step) => tick(page, boxes[step.box], false),
  save: saveStep,
  removeItem,
  addItem,
  learnSpell,
  undo: async (page) => {
    await menu(page, 'menuEdit', 'mnuEditUndoSave');
    assert.equal(await settled(page), false, 'the undo asked');
  },
};

async function check(page, step, where) {
  if (step.title) assert.equal(await page.title(), step.title, `title ${where}`);
  if (step.status) assert.equal(await status(page), step.status, `status line ${where}`);
  if (step.bytes) {
    const { file, ...positions } = step.bytes;
    const bytes = await fileBytes(page, file);
    for (const [position, expected] of Object.entries(positions)) {
      const at = Number(position) - 1;
      assert.equal(hex(bytes.slice(at, at + expected.length / 2)), expected, `${file} at ${position} ${where}`);
    }
  }
}

for (const [name, launch] of [['Chromium', () => chromium()], ['Firefox', () => firefox()]]) {
  describe(`the road in ${name}`, () => {
    let served;
    let browser;
    before(async () => {
      served = await serve();
      browser = await launch();
    });
    after(async () => {
      await browser?.close();
      served?.server.close();
    });

    test(road.about.split(':')[0], async () => {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => {
        window.showOpenFilePicker = async () => {
          throw new DOMException('The user aborted a request.', 'AbortError');
        };
      });
      await page.goto(`${served.origin}/`);
      await page.waitForSelector('body[data-ready="true"]');
      await storeFiles(page);
      for (const [index, step] of road.steps.entries()) {
        await walk[step.do](page, step);
        await check(page, step, `after step ${index + 1} (${step.do})`);
      }
    });
  });
}
