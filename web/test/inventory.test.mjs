// What the page shows below the item boxes, in headless Chromium and Firefox and in each of the
// page's languages: the counts of a file's item list and spells under the window's accessible
// name, what the next save leaves and replaces for each fill, and the status line of a save that
// replaced items, until Undo Save puts them back. Every text is the document's, read literally.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { chromium, firefox, menu, serve, settled, status } from './harness.mjs';

// 6000 bytes: gold 1500, hit points 80 and 120, a spell count of 5, and in the item list the
// N. Items 1 to 3 and the Weapons 1 and 2 from the first slot on, then after five free slots the
// pair (5, 9), which no fill writes.
function inventoryFile() {
  const bytes = new Uint8Array(6000);
  const view = new DataView(bytes.buffer);
  view.setInt32(3975, 1500, true);
  view.setUint16(5333, 80, true);
  view.setUint16(5335, 120, true);
  bytes[5348] = 5;
  bytes.set([1, 0, 2, 0, 3, 0, 1, 1, 2, 1], 5427);
  bytes.set([5, 9], 5427 + 2 * 10);
  return bytes;
}

const nbsp = '\u00a0';

// Each language's words, as the window's translations have them. `fills` gives for each box
// ticked alone what the next save leaves and what it replaces; `saved` is the status line after
// a save with Weapons ticked, `savedCounts` the counts it leaves.
const languages = {
  en: {
    name: 'Inventory in the file',
    counts: ['N. Items: 3', 'Weapons: 2', 'Helms: 0', 'Armors: 0', 'Shields: 0', 'Misc. & Jades: 0',
      'Keys: 0', 'Unknown pairs: 1', 'Free slots: 42', 'Spells: 5 of 13'],
    fills: {
      chkItem_0: ['After the save: 35 N. Items, 13 free slots; spells: 5 of 13',
        'The save replaces 2 Weapons and 1 unknown pair'],
      chkItem_1: ['After the save: 18 Weapons, 30 free slots; spells: 5 of 13',
        'The save replaces 3 N. Items and 1 unknown pair'],
      chkItem_2: ['After the save: 9 Helms, 39 free slots; spells: 5 of 13',
        'The save replaces 3 N. Items, 2 Weapons and 1 unknown pair'],
      chkItem_3: ['After the save: 9 Armors, 39 free slots; spells: 5 of 13',
        'The save replaces 3 N. Items, 2 Weapons and 1 unknown pair'],
      chkItem_4: ['After the save: 7 Shields, 41 free slots; spells: 5 of 13',
        'The save replaces 3 N. Items, 2 Weapons and 1 unknown pair'],
      chkItem_5: ['After the save: 13 Misc. & Jades, 35 free slots; spells: 5 of 13',
        'The save replaces 3 N. Items, 2 Weapons and 1 unknown pair'],
      chkItem_6: ['After the save: 48 Keys, 0 free slots; spells: 5 of 13',
        'The save replaces 3 N. Items, 2 Weapons and 1 unknown pair'],
      chkSpell: ['After the save: 3 N. Items, 2 Weapons, 1 unknown pair, 42 free slots; spells: 13 of 13'],
    },
    saved: 'Saved gold 1500, hit points 80 and 120 into inventory.zst; filled: weapons; ' +
      'replaced 3 N. Items and 1 unknown pair; Undo Save takes them back',
    savedCounts: ['N. Items: 0', 'Weapons: 18', 'Helms: 0', 'Armors: 0', 'Shields: 0',
      'Misc. & Jades: 0', 'Keys: 0', 'Unknown pairs: 0', 'Free slots: 30', 'Spells: 5 of 13'],
    undone: 'Undid the last save of inventory.zst',
  },
  de: {
    name: 'Inventar in der Datei',
    counts: ['N.-Gegenstände: 3', 'Waffen: 2', 'Helme: 0', 'Rüstungen: 0', 'Schilde: 0',
      'Jaden & Sonstiges: 0', 'Schlüssel: 0', 'Unbekannte Paare: 1', 'Freie Plätze: 42', 'Zauber: 5 von 13'],
    fills: {
      chkItem_0: ['Nach dem Speichern: 35 N.-Gegenstände, 13 freie Plätze; Zauber: 5 von 13',
        'Das Speichern ersetzt 2 Waffen und 1 unbekanntes Paar'],
      chkItem_1: ['Nach dem Speichern: 18 Waffen, 30 freie Plätze; Zauber: 5 von 13',
        'Das Speichern ersetzt 3 N.-Gegenstände und 1 unbekanntes Paar'],
      chkItem_2: ['Nach dem Speichern: 9 Helme, 39 freie Plätze; Zauber: 5 von 13',
        'Das Speichern ersetzt 3 N.-Gegenstände, 2 Waffen und 1 unbekanntes Paar'],
      chkItem_3: ['Nach dem Speichern: 9 Rüstungen, 39 freie Plätze; Zauber: 5 von 13',
        'Das Speichern ersetzt 3 N.-Gegenstände, 2 Waffen und 1 unbekanntes Paar'],
      chkItem_4: ['Nach dem Speichern: 7 Schilde, 41 freie Plätze; Zauber: 5 von 13',
        'Das Speichern ersetzt 3 N.-Gegenstände, 2 Waffen und 1 unbekanntes Paar'],
      chkItem_5: ['Nach dem Speichern: 13 Jaden & Sonstiges, 35 freie Plätze; Zauber: 5 von 13',
        'Das Speichern ersetzt 3 N.-Gegenstände, 2 Waffen und 1 unbekanntes Paar'],
      chkItem_6: ['Nach dem Speichern: 48 Schlüssel, 0 freie Plätze; Zauber: 5 von 13',
        'Das Speichern ersetzt 3 N.-Gegenstände, 2 Waffen und 1 unbekanntes Paar'],
      chkSpell: ['Nach dem Speichern: 3 N.-Gegenstände, 2 Waffen, 1 unbekanntes Paar, 42 freie Plätze; Zauber: 13 von 13'],
    },
    saved: 'Gold 1500, Trefferpunkte 80 und 120 in inventory.zst gespeichert; aufgefüllt: Waffen; ' +
      '3 N.-Gegenstände und 1 unbekanntes Paar ersetzt; „Speichern rückgängig machen“ holt sie zurück',
    savedCounts: ['N.-Gegenstände: 0', 'Waffen: 18', 'Helme: 0', 'Rüstungen: 0', 'Schilde: 0',
      'Jaden & Sonstiges: 0', 'Schlüssel: 0', 'Unbekannte Paare: 0', 'Freie Plätze: 30', 'Zauber: 5 von 13'],
    undone: 'Letztes Speichern von inventory.zst rückgängig gemacht',
  },
  fr: {
    name: 'Inventaire dans le fichier',
    counts: [`Objets de type N${nbsp}: 3`, `Armes${nbsp}: 2`, `Casques${nbsp}: 0`, `Armures${nbsp}: 0`,
      `Boucliers${nbsp}: 0`, `Objets divers & jades${nbsp}: 0`, `Clés${nbsp}: 0`, `Paires inconnues${nbsp}: 1`,
      `Emplacements libres${nbsp}: 42`, `Sorts${nbsp}: 5 sur 13`],
    fills: {
      chkItem_0: [`Après l’enregistrement${nbsp}: 35 objets de type N, 13 emplacements libres${nbsp}; sorts${nbsp}: 5 sur 13`,
        'L’enregistrement remplace 2 armes et 1 paire inconnue'],
      chkItem_1: [`Après l’enregistrement${nbsp}: 18 armes, 30 emplacements libres${nbsp}; sorts${nbsp}: 5 sur 13`,
        'L’enregistrement remplace 3 objets de type N et 1 paire inconnue'],
      chkItem_2: [`Après l’enregistrement${nbsp}: 9 casques, 39 emplacements libres${nbsp}; sorts${nbsp}: 5 sur 13`,
        'L’enregistrement remplace 3 objets de type N, 2 armes et 1 paire inconnue'],
      chkItem_3: [`Après l’enregistrement${nbsp}: 9 armures, 39 emplacements libres${nbsp}; sorts${nbsp}: 5 sur 13`,
        'L’enregistrement remplace 3 objets de type N, 2 armes et 1 paire inconnue'],
      chkItem_4: [`Après l’enregistrement${nbsp}: 7 boucliers, 41 emplacements libres${nbsp}; sorts${nbsp}: 5 sur 13`,
        'L’enregistrement remplace 3 objets de type N, 2 armes et 1 paire inconnue'],
      chkItem_5: [`Après l’enregistrement${nbsp}: 13 objets divers & jades, 35 emplacements libres${nbsp}; sorts${nbsp}: 5 sur 13`,
        'L’enregistrement remplace 3 objets de type N, 2 armes et 1 paire inconnue'],
      chkItem_6: [`Après l’enregistrement${nbsp}: 48 clés, 0 emplacement libre${nbsp}; sorts${nbsp}: 5 sur 13`,
        'L’enregistrement remplace 3 objets de type N, 2 armes et 1 paire inconnue'],
      chkSpell: [`Après l’enregistrement${nbsp}: 3 objets de type N, 2 armes, 1 paire inconnue, 42 emplacements libres${nbsp}; sorts${nbsp}: 13 sur 13`],
    },
    saved: `Or 1500, points de vie 80 et 120 enregistrés dans inventory.zst${nbsp}; remplissage${nbsp}: armes${nbsp}; ` +
      `remplacement de 3 objets de type N et 1 paire inconnue${nbsp}; «${nbsp}Annuler l’enregistrement${nbsp}» les rétablit`,
    savedCounts: [`Objets de type N${nbsp}: 0`, `Armes${nbsp}: 18`, `Casques${nbsp}: 0`, `Armures${nbsp}: 0`,
      `Boucliers${nbsp}: 0`, `Objets divers & jades${nbsp}: 0`, `Clés${nbsp}: 0`, `Paires inconnues${nbsp}: 0`,
      `Emplacements libres${nbsp}: 30`, `Sorts${nbsp}: 5 sur 13`],
    undone: 'Dernier enregistrement de inventory.zst annulé',
  },
};

const browserTags = { en: 'en-US', de: 'de-DE', fr: 'fr-FR' };

// The page with the fixture in its own storage and a picker that chooses it, there before the
// page starts so that Firefox saves in place too; then loaded.
async function loadedPage(browser, origin) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.showOpenFilePicker = async () => [await (await navigator.storage.getDirectory()).getFileHandle('inventory.zst')];
  });
  await page.goto(`${origin}/`);
  await page.waitForSelector('body[data-ready="true"]');
  await page.evaluate(async (bytes) => {
    const handle = await (await navigator.storage.getDirectory()).getFileHandle('inventory.zst', { create: true });
    const writable = await handle.createWritable();
    await writable.write(new Uint8Array(bytes));
    await writable.close();
  }, [...inventoryFile()]);
  assert.equal(await page.$eval('#inventory', (list) => list.hidden), true, 'shown before a file is loaded');
  await menu(page, 'menuFile', 'mnuFileLoad');
  await page.waitForFunction(() => document.title.startsWith('inventory.zst'));
  return page;
}

const counts = (page) => page.$$eval('#inventory li:not(.next-save)', (items) => items.map((item) => item.textContent));
const nextSave = (page) => page.$$eval('#inventory li.next-save', (items) => items.map((item) => item.textContent));

async function command(page, menuId, itemId, start) {
  await menu(page, menuId, itemId);
  assert.equal(await settled(page), false, 'a question is open');
  await page.waitForFunction((text) => document.getElementById('status').textContent.startsWith(text), {}, start);
}

for (const [browserName, launch] of [['Chromium', chromium], ['Firefox', firefox]]) {
  for (const [language, words] of Object.entries(languages)) {
    describe(`the inventory in ${browserName}, ${language}`, () => {
      let served;
      let browser;
      before(async () => {
        served = await serve();
        browser = await launch({ language: browserTags[language] });
      });
      after(async () => {
        await browser?.close();
        served?.server.close();
      });

      test('the counts stand in two columns, in a list the keyboard and a screen reader reach by name', async () => {
        const page = await loadedPage(browser, served.origin);
        assert.deepEqual(await counts(page), words.counts);
        assert.deepEqual(await nextSave(page), []);

        // The browser's own accessibility tree: a list of that name, its items the lines.
        const list = await page.$(`::-p-aria(${words.name}[role="list"])`);
        assert.ok(list, `no list named "${words.name}"`);
        assert.equal(await list.evaluate((element) => element.id), 'inventory');
        const items = await list.$$('::-p-aria([role="listitem"])');
        assert.deepEqual(await Promise.all(items.map((item) => item.evaluate((element) => element.textContent))), words.counts);

        await page.focus('#chkItem_4');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'inventory');

        // Five counts in each column, side by side from the same top.
        const places = await page.$$eval('#inventory li', (all) => all.map((item) => {
          const box = item.getBoundingClientRect();
          return { left: Math.round(box.left), top: Math.round(box.top) };
        }));
        assert.equal(new Set(places.slice(0, 5).map((place) => place.left)).size, 1, JSON.stringify(places));
        assert.equal(new Set(places.slice(5).map((place) => place.left)).size, 1, JSON.stringify(places));
        assert.ok(places[5].left > places[0].left, JSON.stringify(places));
        assert.equal(places[5].top, places[0].top, JSON.stringify(places));
      });

      test('each fill ticked: what the next save leaves and what it replaces', async () => {
        const page = await loadedPage(browser, served.origin);
        for (const [box, expected] of Object.entries(words.fills)) {
          await page.click(`#${box}`);
          assert.deepEqual(await nextSave(page), expected, `${box} ticked`);
          assert.deepEqual(await counts(page), words.counts, `${box} ticked: the file's counts`);
          await page.click(`#${box}`);
          assert.deepEqual(await nextSave(page), [], `${box} unticked again`);
        }

        // The lines of the next save run under both columns.
        await page.click('#chkItem_6');
        const [first, lastCount, line] = await page.$$eval('#inventory li:first-child, #inventory li:nth-child(10), #inventory li.next-save',
          (all) => all.map((item) => item.getBoundingClientRect()).map((box) => ({ left: box.left, top: box.top, right: box.right })));
        assert.equal(line.left, first.left);
        assert.ok(line.right > lastCount.left, 'the line stays in the first column');
        assert.ok(line.top > lastCount.top, 'the line is not below the counts');
      });

      test('a save that replaced items says so, and Undo Save brings the counts back', async () => {
        const page = await loadedPage(browser, served.origin);
        await page.click('#chkItem_1');
        await command(page, 'menuFile', 'mnuFileSave', words.saved.slice(0, 10));
        assert.equal(await status(page), words.saved);
        assert.deepEqual(await counts(page), words.savedCounts);
        // Weapons stays ticked, and a save now would replace nothing.
        assert.deepEqual(await nextSave(page), words.fills.chkItem_1.slice(0, 1));

        await command(page, 'menuEdit', 'mnuEditUndoSave', words.undone);
        assert.equal(await status(page), words.undone);
        assert.deepEqual(await counts(page), words.counts);
        assert.deepEqual(await nextSave(page), words.fills.chkItem_1);
      });
    });
  }
}
