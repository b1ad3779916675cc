// The item and spell lists entry by entry, in headless Chromium and Firefox: before a file is
// loaded; the rows and their names for a screen reader; each edit by its button and by its key,
// with the row the document selects, the title's marker and the bytes a save then writes, and
// Undo Save putting them back; a ticked fill that refuses editing with its reason. Every text is
// the document's, read literally.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { chromium, fileBytes, firefox, menu, serve, settled, status, statusStarts } from './harness.mjs';

// 6000 bytes: gold 1500, hit points 80 and 120; the spells 2, 5 and 7; in the item list
// N. Item 1, N. Item 2, Weapon 7 and Helm 2 from the first slot on.
function listsFile() {
  const bytes = new Uint8Array(6000);
  const view = new DataView(bytes.buffer);
  view.setInt32(3975, 1500, true);
  view.setUint16(5333, 80, true);
  view.setUint16(5335, 120, true);
  bytes[5348] = 3;
  bytes.set([2, 5, 7], 5411);
  bytes.set([1, 0, 2, 0, 7, 1, 2, 2], 5427);
  return bytes;
}

const hex = (bytes) => [...bytes].map((byte) => byte.toString(16).padStart(2, '0')).join('');
const title = (marked) => `lists.zst${marked ? '*' : ''} — Tolvrane Save State Editor`;
const fillNote = 'A ticked "Have all" item box replaces this list with the one shown when you save. ' +
  'Untick it to edit the list entry by entry.';
const spellFillNote = '"Have all Spells" is ticked: a save writes all 13 spells. Untick it to change the list.';

const rows = (page, list) => page.$$eval(`#${list} [role="option"]`, (all) => all.map((row) => row.textContent));
const entries = async (page, list) => (await rows(page, list)).filter((row) => row !== 'Free slot');
const selected = (page, list) => page.$$eval(`#${list} [role="option"]`,
  (all) => all.flatMap((row, index) => (row.getAttribute('aria-selected') === 'true' ? [index] : [])));
const focused = (page) => page.evaluate(() => document.activeElement.id);
const disabled = (page, ids) => page.evaluate((all) => all.map((id) => document.getElementById(id).disabled), ids);

async function press(page, key, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

async function clickRow(page, list, row, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.click(`#${list} [role="option"]:nth-child(${row + 1})`);
  if (modifier) await page.keyboard.up(modifier);
}

// Chooses in the open dialog `id` each select's option by value, then OK.
async function choose(page, id, values) {
  await page.waitForSelector(`#${id}[open]`);
  for (const [select, value] of Object.entries(values)) await page.select(`#${select}`, value);
  await page.click(`#${id} .ok`);
  await page.waitForFunction((dialog) => !document.getElementById(dialog).open, {}, id);
}

const buttons = ['cmdAddItem', 'cmdRemoveItem', 'cmdItemUp', 'cmdItemDown', 'cmdLearnSpell', 'cmdForgetSpell'];

for (const [name, launch] of [['Chromium', chromium], ['Firefox', firefox]]) {
  describe(`the lists in ${name}`, () => {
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

    // The fixture in the page's own storage, and a picker there before the page starts, so that
    // Firefox saves in place too.
    async function fresh() {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => {
        window.showOpenFilePicker = async () => [await (await navigator.storage.getDirectory()).getFileHandle('lists.zst')];
      });
      await page.goto(`${served.origin}/`);
      await page.waitForSelector('body[data-ready="true"]');
      await page.evaluate(async (bytes) => {
        const handle = await (await navigator.storage.getDirectory()).getFileHandle('lists.zst', { create: true });
        const writable = await handle.createWritable();
        await writable.write(new Uint8Array(bytes));
        await writable.close();
      }, [...listsFile()]);
      return page;
    }

    async function loaded() {
      const page = await fresh();
      await menu(page, 'menuFile', 'mnuFileLoad');
      await statusStarts(page, 'Loaded');
      return page;
    }

    test('before a file is loaded the status line says how to start, and nothing can be edited', async () => {
      const page = await fresh();
      assert.equal(await status(page), 'Load a save state: Ctrl+O');
      assert.deepEqual(await page.$$eval('#txtGold, #txtHPL, #txtHPR', (all) => all.map((box) => box.readOnly)), [true, true, true]);
      await page.focus('#txtGold');
      await page.keyboard.type('12');
      assert.equal(await page.$eval('#txtGold', (box) => box.value), '');
      assert.deepEqual(await disabled(page, buttons), buttons.map(() => true));
      assert.deepEqual(await page.evaluate((all) => all.map((id) => document.getElementById(id).title), buttons),
        buttons.map(() => 'Load a save state: Ctrl+O'));
      assert.deepEqual(await rows(page, 'lstSpells'), []);
      // The keys call the document, which says why.
      await page.evaluate(() => {
        document.getElementById('status').textContent = '';
      });
      await page.focus('#lstSpells');
      await press(page, 'Delete');
      assert.equal(await status(page), 'Load a save state: Ctrl+O');

      await menu(page, 'menuFile', 'mnuFileLoad');
      await statusStarts(page, 'Loaded');
      assert.deepEqual(await page.$$eval('#txtGold, #txtHPL, #txtHPR', (all) => all.map((box) => box.readOnly)), [false, false, false]);
      assert.deepEqual(await disabled(page, buttons), [false, true, true, true, false, true]);
    });

    test('the rows are the file\'s entries, each named with its slot for a screen reader', async () => {
      const page = await loaded();
      const items = await rows(page, 'lstItems');
      assert.equal(items.length, 48);
      assert.deepEqual(items.slice(0, 5), ['N. Item 1', 'N. Item 2', 'Weapon 7', 'Helm 2', 'Free slot']);
      assert.deepEqual(await rows(page, 'lstSpells'), ['Spell 2', 'Spell 5', 'Spell 7']);

      const list = await page.$('::-p-aria(Item list[role="listbox"])');
      assert.ok(list, 'no listbox named "Item list"');
      assert.equal(await list.evaluate((element) => element.id), 'lstItems');
      const option = await list.$('::-p-aria(Slot 3: Weapon 7[role="option"])');
      assert.ok(option, 'no option named "Slot 3: Weapon 7"');
      assert.equal(await option.evaluate((element) => element.textContent), 'Weapon 7');
      assert.ok(await page.$('::-p-aria(Spell list[role="listbox"])'), 'no listbox named "Spell list"');
      assert.equal(await page.$eval('#lstItems', (e) => e.getAttribute('aria-multiselectable')), 'true');

      // Tab reaches each list and then its buttons that can act.
      await page.focus('#chkItem_4');
      const order = [];
      for (let i = 0; i < 5; i++) {
        await press(page, 'Tab');
        order.push(await focused(page));
      }
      assert.deepEqual(order, ['inventory', 'lstItems', 'cmdAddItem', 'lstSpells', 'cmdLearnSpell']);
    });

    test('the arrows move the selection, Shift extends it, Ctrl+click adds a row', async () => {
      const page = await loaded();
      await page.focus('#lstItems');
      await press(page, 'ArrowDown');
      assert.deepEqual(await selected(page, 'lstItems'), [1]);
      await press(page, 'ArrowDown', 'Shift');
      assert.deepEqual(await selected(page, 'lstItems'), [1, 2]);
      await press(page, 'ArrowUp');
      assert.deepEqual(await selected(page, 'lstItems'), [1]);
      await press(page, 'End');
      assert.deepEqual(await selected(page, 'lstItems'), [47]);
      await clickRow(page, 'lstItems', 0);
      await clickRow(page, 'lstItems', 3, 'Control');
      assert.deepEqual(await selected(page, 'lstItems'), [0, 3]);
      assert.deepEqual(await disabled(page, buttons.slice(0, 4)), [false, false, false, false]);
      await press(page, 'Delete');
      assert.deepEqual(await entries(page, 'lstItems'), ['N. Item 2', 'Weapon 7']);
      assert.equal(await page.title(), title(true));
    });

    test('each edit shows the row it leaves selected, and a save writes the lists as shown', async () => {
      const page = await loaded();
      // [what, how, the list's entries, the rows selected]
      const steps = [
        ['remove N. Item 2 with Delete', async () => {
          await clickRow(page, 'lstItems', 1);
          await press(page, 'Delete');
        }, 'lstItems', ['N. Item 1', 'Weapon 7', 'Helm 2'], [1]],
        ['move Weapon 7 up with Alt+Up', () => press(page, 'ArrowUp', 'Alt'),
          'lstItems', ['Weapon 7', 'N. Item 1', 'Helm 2'], [0]],
        ['move it down with Move Down', () => page.click('#cmdItemDown'),
          'lstItems', ['N. Item 1', 'Weapon 7', 'Helm 2'], [1]],
        ['move it up with Move Up', () => page.click('#cmdItemUp'),
          'lstItems', ['Weapon 7', 'N. Item 1', 'Helm 2'], [0]],
        ['add Key 51 with Insert', async () => {
          await page.focus('#lstItems');
          await press(page, 'Insert');
          await choose(page, 'addItem', { selKind: '7', selItem: '51' });
        }, 'lstItems', ['Weapon 7', 'N. Item 1', 'Helm 2', 'Key 51'], [3]],
        ['add every missing Helm with Add…', async () => {
          await page.click('#cmdAddItem');
          await choose(page, 'addItem', { selKind: '2', selItem: 'missing' });
        }, 'lstItems', ['Weapon 7', 'N. Item 1', 'Helm 2', 'Key 51', 'Helm 1', 'Helm 3', 'Helm 4', 'Helm 5',
          'Helm 6', 'Helm 7', 'Helm 8', 'Helm 9'], [11]],
        ['remove the Helms 1 and 3 with Remove', async () => {
          await clickRow(page, 'lstItems', 4);
          await clickRow(page, 'lstItems', 5, 'Shift');
          await page.click('#cmdRemoveItem');
        }, 'lstItems', ['Weapon 7', 'N. Item 1', 'Helm 2', 'Key 51', 'Helm 4', 'Helm 5', 'Helm 6', 'Helm 7',
          'Helm 8', 'Helm 9'], [4]],
        ['learn Spell 3 with Learn…', async () => {
          await page.click('#cmdLearnSpell');
          await choose(page, 'learnSpell', { selSpell: '3' });
        }, 'lstSpells', ['Spell 2', 'Spell 5', 'Spell 7', 'Spell 3'], [3]],
        ['learn Spell 13 with Insert', async () => {
          await page.focus('#lstSpells');
          await press(page, 'Insert');
          await choose(page, 'learnSpell', { selSpell: '13' });
        }, 'lstSpells', ['Spell 2', 'Spell 5', 'Spell 7', 'Spell 3', 'Spell 13'], [4]],
        ['forget Spell 2 with Forget', async () => {
          await clickRow(page, 'lstSpells', 0);
          await page.click('#cmdForgetSpell');
        }, 'lstSpells', ['Spell 5', 'Spell 7', 'Spell 3', 'Spell 13'], [0]],
        ['forget Spells 5 and 3 with Delete', async () => {
          await clickRow(page, 'lstSpells', 2, 'Control');
          await press(page, 'Delete');
        }, 'lstSpells', ['Spell 7', 'Spell 13'], [0]],
      ];
      for (const [what, how, list, expected, selection] of steps) {
        await how();
        assert.deepEqual(await entries(page, list), expected, what);
        assert.deepEqual(await selected(page, list), selection, what);
        assert.equal(await page.title(), title(true), what);
        assert.equal(await status(page), 'Loaded lists.zst: gold 1500, hit points 80 and 120', what);
      }
      assert.deepEqual(await rows(page, 'lstItems').then((all) => all.length), 48);

      await press(page, 's', 'Control');
      await statusStarts(page, 'Saved');
      assert.equal(await settled(page), false);
      assert.equal(await page.title(), title(false));
      const saved = await fileBytes(page, 'lists.zst');
      assert.equal(saved[5348], 2, 'the spell count');
      assert.equal(hex(saved.slice(5411, 5424)), `070d${'00'.repeat(11)}`);
      assert.equal(hex(saved.slice(5427, 5523)),
        `0701010002023307040205020602070208020902${'0000'.repeat(38)}`);
      assert.deepEqual(await entries(page, 'lstSpells'), ['Spell 7', 'Spell 13']);

      await menu(page, 'menuEdit', 'mnuEditUndoSave');
      await statusStarts(page, 'Undid');
      assert.equal(hex((await fileBytes(page, 'lists.zst')).slice(5348, 5523)), hex(listsFile().slice(5348, 5523)));
      // The lists, like the texts, still show the values saved, now edits to save again.
      assert.deepEqual(await entries(page, 'lstSpells'), ['Spell 7', 'Spell 13']);
      assert.equal((await entries(page, 'lstItems')).length, 10);
      assert.equal(await page.title(), title(true));
    });

    test('an edit the document refuses says why in the status line and changes nothing', async () => {
      const page = await loaded();
      const add = async (kind, item) => {
        await page.click('#cmdAddItem');
        await choose(page, 'addItem', { selKind: kind, selItem: item });
      };
      const learn = async (spell) => {
        await page.click('#cmdLearnSpell');
        await choose(page, 'learnSpell', { selSpell: spell });
      };
      // [what, the edits before, the refused edit, the list, its reason]
      for (const [what, first, refused, list, reason] of [
        ['every missing Helm again', () => add('2', 'missing'), () => add('2', 'missing'), 'lstItems',
          'Every item of that kind is in the list already.'],
        ['an item past the 48th slot', () => add('7', 'missing'), () => add('0', '5'), 'lstItems',
          'The item list is full: it holds 48 items. Remove one to add another.'],
      ]) {
        await first();
        const before = await rows(page, list);
        await refused();
        assert.equal(await status(page), reason, what);
        assert.equal(await page.$eval('#status', (e) => e.classList.contains('failure')), true, what);
        assert.deepEqual(await rows(page, list), before, what);
      }
      assert.equal((await entries(page, 'lstItems')).length, 48);

      // With every spell learned, Learn has none to offer.
      for (const spell of ['1', '3', '4', '6', '8', '9', '10', '11', '12', '13']) await learn(spell);
      assert.equal((await entries(page, 'lstSpells')).length, 13);
      await page.click('#cmdLearnSpell');
      await page.waitForSelector('#learnSpell[open]');
      assert.deepEqual(await page.$$eval('#selSpell option', (all) => all.length), 0);
      assert.equal(await page.$eval('#learnSpell .ok', (e) => e.disabled), true);
      await page.click('#learnSpell .cancel');
      await page.waitForFunction(() => !document.getElementById('learnSpell').open);
      assert.equal((await entries(page, 'lstSpells')).length, 13);

      // A cancelled dialog changes nothing.
      const before = await rows(page, 'lstItems');
      await page.click('#cmdAddItem');
      await page.waitForSelector('#addItem[open]');
      await press(page, 'Escape');
      await page.waitForFunction(() => !document.getElementById('addItem').open);
      assert.deepEqual(await rows(page, 'lstItems'), before);
    });

    test('a ticked fill shows its list and refuses editing with its reason', async () => {
      const page = await loaded();
      await page.click('#chkItem_1');
      const weapons = Array.from({ length: 18 }, (_, i) => `Weapon ${i + 1}`);
      assert.deepEqual(await entries(page, 'lstItems'), weapons);
      assert.equal(await page.$eval('#lblItemsNote', (e) => e.textContent), fillNote);
      assert.deepEqual(await disabled(page, buttons.slice(0, 4)), [true, true, true, true]);
      assert.equal(await page.$eval('#cmdAddItem', (e) => e.title), fillNote);
      assert.deepEqual(await disabled(page, buttons.slice(4)), [false, true]);

      // The keys still reach the document, which refuses with the reason.
      await clickRow(page, 'lstItems', 2);
      for (const [key, modifier] of [['Delete'], ['ArrowUp', 'Alt'], ['Insert']]) {
        await page.evaluate(() => {
          document.getElementById('status').textContent = '';
        });
        await press(page, key, modifier);
        assert.equal(await status(page), fillNote, key);
        assert.equal(await page.$eval('#addItem', (e) => e.open), false, key);
      }
      assert.deepEqual(await entries(page, 'lstItems'), weapons);

      await page.click('#chkSpell');
      assert.equal(await page.$eval('#lblSpellsNote', (e) => e.textContent), spellFillNote);
      assert.deepEqual(await disabled(page, buttons.slice(4)), [true, true]);
      assert.deepEqual(await entries(page, 'lstSpells'), Array.from({ length: 13 }, (_, i) => `Spell ${i + 1}`));

      await page.click('#chkItem_1');
      await page.click('#chkSpell');
      assert.deepEqual(await entries(page, 'lstItems'), ['N. Item 1', 'N. Item 2', 'Weapon 7', 'Helm 2']);
      assert.equal(await page.$eval('#lblItemsNote', (e) => e.hidden), true);
      assert.equal(await page.$eval('#cmdAddItem', (e) => e.disabled || e.hasAttribute('title')), false);
      assert.equal(await page.title(), title(false));
    });
  });
}
