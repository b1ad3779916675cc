// The page in headless Chromium: a save through the origin-private file system equals the native
// library's save, byte for byte; Undo Save; refusals and questions; a save or an undo that another
// program writes over or deletes before the page reads it back; the unsaved marker; keyboard use;
// accessibility; offline after one visit; and no request leaves the page's origin.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  answer, chromium, chromiumPages, differences, fileBytes, loadedIn, menu, nativeSave, offerFile,
  openPage, question, saveState, setText, site, status, statusStarts, writeAsAnotherProgram,
} from './harness.mjs';

const session = chromiumPages(after, before);
const { fresh } = session;

async function loaded(bytes, name = 'slot1.zst') {
  return loadedIn(await fresh(), bytes, name);
}

describe('saving in place (File System Access, OPFS)', () => {
  test('shows the values as a load does, and a save writes what the native library writes', async () => {
    const original = saveState();
    const page = await loaded(original);
    assert.equal(await page.$eval('#txtGold', (e) => e.value), '1500');
    assert.equal(await page.$eval('#txtHPL', (e) => e.value), '80');
    assert.equal(await page.$eval('#txtHPR', (e) => e.value), '120');
    assert.equal(await status(page), 'Loaded slot1.zst: gold 1500, hit points 80 and 120');
    assert.equal(await page.title(), 'slot1.zst — Tolvrane Save State Editor');

    await setText(page, 'txtGold', '9999');
    await setText(page, 'txtHPR', '-1');
    await page.click('#chkItem_1');
    await page.click('#chkSpell');
    assert.equal(await page.title(), 'slot1.zst* — Tolvrane Save State Editor');
    await page.keyboard.down('Control');
    await page.keyboard.press('s');
    await page.keyboard.up('Control');
    await statusStarts(page, 'Saved');
    // The boxes and the status line show the values as a load of the file now shows them.
    // The random item list holds no pair of any fill, so the Weapons fill replaces all 48.
    assert.equal(await status(page), 'Saved gold 9999, hit points 80 and 65535 into slot1.zst; filled: weapons and spells; ' +
      'replaced 48 unknown pairs; Undo Save takes them back');
    assert.equal(await page.$eval('#txtHPR', (e) => e.value), '65535');
    assert.equal(await page.title(), 'slot1.zst — Tolvrane Save State Editor');

    const saved = await fileBytes(page, 'slot1.zst');
    assert.equal(differences(saved, nativeSave(original, '9999', '80', '-1', '01000001')), null);
    assert.notEqual(differences(saved, original), null);

    assert.equal(await page.$eval('#mnuEditUndoSave', (e) => e.disabled), false);
    await menu(page, 'menuEdit', 'mnuEditUndoSave');
    await statusStarts(page, 'Undid');
    assert.equal(await status(page), 'Undid the last save of slot1.zst');
    assert.equal(differences(await fileBytes(page, 'slot1.zst'), original), null);
    assert.equal(await page.$eval('#mnuEditUndoSave', (e) => e.disabled), true);
    assert.equal(await page.title(), 'slot1.zst* — Tolvrane Save State Editor');
  });

  test('refuses an undo when another program changed the saved bytes', async () => {
    const page = await loaded(saveState(6000, 3), 'changed.zst');
    await setText(page, 'txtGold', '42');
    await menu(page, 'menuFile', 'mnuFileSave');
    await statusStarts(page, 'Saved');
    await writeAsAnotherProgram(page, 'changed.zst', 3975, [7]);
    const before = await fileBytes(page, 'changed.zst');
    await menu(page, 'menuEdit', 'mnuEditUndoSave');
    const text = await question(page);
    assert.match(text, /has changed since the save, by another program/);
    assert.match(text, /Nothing was put back\./);
    await answer(page, 'ok');
    assert.equal(differences(await fileBytes(page, 'changed.zst'), before), null);
  });

  test('asks before saving over a file changed on disk', async () => {
    const page = await loaded(saveState(6000, 5), 'disk.zst');
    // The other program's writes lengthen the file: the page sees a new size whatever the clock
    // says, while a change within the same millisecond keeps the time of last change.
    await writeAsAnotherProgram(page, 'disk.zst', 6000, [1, 2, 3]);
    const before = await fileBytes(page, 'disk.zst');
    await menu(page, 'menuFile', 'mnuFileSave');
    assert.equal(await question(page), 'disk.zst has changed on disk since it was loaded. Save your values over it anyway?');
    await answer(page, 'cancel');
    assert.equal(await status(page), 'Nothing was saved; disk.zst is unchanged.');
    assert.equal(differences(await fileBytes(page, 'disk.zst'), before), null);

    // Once saved over, the next change is one since the save.
    await menu(page, 'menuFile', 'mnuFileSave');
    await question(page);
    await answer(page, 'save');
    await statusStarts(page, 'Saved');
    await writeAsAnotherProgram(page, 'disk.zst', 6003, [4, 5, 6, 7]);
    await menu(page, 'menuFile', 'mnuFileSave');
    assert.equal(await question(page), 'disk.zst has changed on disk since it was saved. Save your values over it anyway?');
    await answer(page, 'cancel');
  });
});

describe('a save the browser cannot finish', () => {
  // Each breaks one step of a save in the page, then saves: the file keeps its bytes, the message
  // says why, the status line says that nothing was saved, and the edits stay unsaved.
  const cases = [
    {
      name: 'the file is gone',
      break: async () => (await navigator.storage.getDirectory()).removeEntry('broken.zst'),
      message: 'broken.zst no longer exists.',
      status: 'Nothing was saved; broken.zst no longer exists.',
      gone: true,
    },
    {
      name: 'permission to write is refused',
      break: () => {
        FileSystemFileHandle.prototype.queryPermission = async () => 'prompt';
        FileSystemFileHandle.prototype.requestPermission = async () => 'denied';
      },
      message: 'Could not write "broken.zst": the browser was not given permission to write it. Nothing was written.',
      status: 'Nothing was saved; broken.zst is unchanged.',
    },
    {
      name: 'closing the writable fails',
      break: () => {
        FileSystemWritableFileStream.prototype.close = function close() {
          return this.abort().then(() => Promise.reject(new DOMException('The disk is full.', 'QuotaExceededError')));
        };
      },
      message: 'Could not write "broken.zst": The disk is full. Nothing was written.',
      status: 'Nothing was saved; broken.zst is unchanged.',
    },
  ];
  for (const broken of cases) {
    test(broken.name, async () => {
      const original = saveState(6000, 43);
      const page = await loaded(original, 'broken.zst');
      await setText(page, 'txtGold', '321');
      await page.evaluate(broken.break);
      await menu(page, 'menuFile', 'mnuFileSave');
      assert.equal(await question(page), broken.message);
      await answer(page, 'ok');
      assert.equal(await status(page), broken.status);
      assert.equal(await page.title(), 'broken.zst* — Tolvrane Save State Editor');
      assert.equal(await page.$eval('#mnuEditUndoSave', (e) => e.disabled), true);
      const left = await page.evaluate(async () => {
        const folder = await navigator.storage.getDirectory();
        try {
          return [...new Uint8Array(await (await (await folder.getFileHandle('broken.zst')).getFile()).arrayBuffer())];
        } catch {
          return null;
        }
      });
      if (broken.gone) assert.equal(left, null, 'the save made the file again');
      else assert.equal(differences(new Uint8Array(left), original), null);
    });
  }
});

describe('another program right after the write', () => {
  // Once the page's writable has closed, and before the page reads the file back, another program
  // writes 01 02 03 04 at gold's position ('overwrite'), or deletes the file ('delete').
  const afterClose = (another) => {
    const close = FileSystemWritableFileStream.prototype.close;
    FileSystemWritableFileStream.prototype.close = async function closeThenAnotherProgram() {
      await close.call(this);
      FileSystemWritableFileStream.prototype.close = close;
      const folder = await navigator.storage.getDirectory();
      if (another === 'delete') return folder.removeEntry('over.zst');
      const other = await (await folder.getFileHandle('over.zst')).createWritable({ keepExistingData: true });
      await other.write({ type: 'write', position: 3975, data: new Uint8Array([1, 2, 3, 4]) });
      return other.close();
    };
  };
  const cases = [
    {
      name: 'a save whose gold another program wrote over',
      undo: false,
      another: 'overwrite',
      status: 'The save into over.zst stopped part-way; the message box says what the file now holds.',
      message: 'Another program wrote into "over.zst" while it was being saved. The left hit points and the right ' +
        'hit points had been written and flushed to disk. Gold was written, but another program has since ' +
        'written over it.',
      gold: [1, 2, 3, 4],
    },
    {
      name: 'an undo whose gold another program wrote over',
      undo: true,
      another: 'overwrite',
      status: 'Undoing the last save of over.zst stopped part-way; the message box says what the file now holds.',
      message: 'Another program wrote into "over.zst" while the save was being undone. The left hit points and ' +
        'the right hit points had been put back and flushed to disk. Gold was put back, but another program ' +
        'has since written over it.',
      gold: [1, 2, 3, 4],
    },
    {
      name: 'a save whose file another program deleted',
      undo: false,
      another: 'delete',
      status: 'The save into over.zst stopped part-way; the message box says what the file now holds.',
      message: '"over.zst" was deleted while it was being saved. Nothing of this save is in a file: what had ' +
        'been written went into the deleted file.',
      gold: null,
    },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const page = await loaded(saveState(6000, 71), 'over.zst');
      await setText(page, 'txtGold', '321');
      if (c.undo) {
        await menu(page, 'menuFile', 'mnuFileSave');
        await statusStarts(page, 'Saved');
      }
      await page.evaluate(afterClose, c.another);
      if (c.undo) await menu(page, 'menuEdit', 'mnuEditUndoSave');
      else await menu(page, 'menuFile', 'mnuFileSave');
      assert.equal(await question(page), c.message);
      await answer(page, 'ok');
      assert.equal(await status(page), c.status);
      assert.equal(await page.title(), 'over.zst* — Tolvrane Save State Editor');
      assert.equal(await page.$eval('#mnuEditUndoSave', (e) => e.disabled), true);
      const gold = await page.evaluate(async () => {
        try {
          const folder = await navigator.storage.getDirectory();
          const file = await (await folder.getFileHandle('over.zst')).getFile();
          return [...new Uint8Array(await file.slice(3975, 3979).arrayBuffer())];
        } catch {
          return null;
        }
      });
      assert.deepEqual(gold, c.gold);
    });
  }
});

describe('refusals and questions', () => {
  test('a short file is refused in words and changes nothing', async () => {
    const page = await fresh();
    await offerFile(page, 'short.zst', saveState(100));
    await menu(page, 'menuFile', 'mnuFileLoad');
    assert.equal(await question(page),
      '"short.zst" is too short to be a save state: it has 100 bytes, and a save state has at least 5523.');
    await answer(page, 'ok');
    assert.equal(await page.$eval('#mnuFileSave', (e) => e.disabled), true);
    assert.equal(await page.title(), 'Tolvrane Save State Editor');
  });

  test('a gold text that is no number is refused and nothing is written', async () => {
    const original = saveState(6000, 9);
    const page = await loaded(original, 'gold.zst');
    await setText(page, 'txtGold', '12abc');
    await menu(page, 'menuFile', 'mnuFileSave');
    const text = await question(page);
    assert.match(text, /^Gold must be a number from -2,147,483,648 to 2,147,483,647/);
    assert.match(text, /"12abc" is not one/);
    assert.doesNotMatch(text, /Nothing was written/, 'a refused text never reached the file');
    await answer(page, 'ok');
    assert.equal(await status(page), 'Nothing was saved; gold.zst is unchanged.');
    assert.equal(differences(await fileBytes(page, 'gold.zst'), original), null);
    assert.equal(await page.title(), 'gold.zst* — Tolvrane Save State Editor');
  });

  test('a refused text is said before a file that is gone', async () => {
    const page = await loaded(saveState(6000, 53), 'deleted.zst');
    await page.evaluate(async () => (await navigator.storage.getDirectory()).removeEntry('deleted.zst'));
    await setText(page, 'txtGold', 'abc');
    await menu(page, 'menuFile', 'mnuFileSave');
    assert.match(await question(page), /^Gold must be a number .* and "abc" is not one\./);
    await answer(page, 'ok');
    assert.equal(await status(page), 'Nothing was saved; deleted.zst is unchanged.');
    assert.equal(await page.title(), 'deleted.zst* — Tolvrane Save State Editor');
  });

  test('a file another program cut short while a question was open is refused, not written', async () => {
    const page = await loaded(saveState(6000, 61), 'cut.zst');
    await setText(page, 'txtGold', '2.5');
    await menu(page, 'menuFile', 'mnuFileSave');
    await question(page);
    const short = saveState(100, 61);
    await page.evaluate(async (bytes) => {
      const handle = await (await navigator.storage.getDirectory()).getFileHandle('cut.zst');
      const writable = await handle.createWritable();
      await writable.write(new Uint8Array(bytes));
      await writable.close();
    }, [...short]);
    await answer(page, 'save');
    assert.equal(await question(page), 'cut.zst has changed on disk since it was loaded. Save your values over it anyway?');
    await answer(page, 'save');
    assert.equal(await question(page),
      '"cut.zst" is too short to be a save state: it has 100 bytes, and a save state has at least 5523.');
    await answer(page, 'ok');
    assert.equal(await status(page), 'Nothing was saved; cut.zst is unchanged.');
    assert.equal(differences(await fileBytes(page, 'cut.zst'), short), null);
    assert.equal(await page.$eval('#mnuEditUndoSave', (e) => e.disabled), true);
  });

  test('a text read as another number is saved only when the user agrees', async () => {
    const original = saveState(6000, 11);
    const page = await loaded(original, 'other.zst');
    await setText(page, 'txtHPL', '1o0');
    await menu(page, 'menuFile', 'mnuFileSave');
    assert.equal(await question(page), 'The left hit points "1o0" will be saved as 1.\nSave anyway?');
    await answer(page, 'cancel');
    assert.equal(differences(await fileBytes(page, 'other.zst'), original), null);
    await menu(page, 'menuFile', 'mnuFileSave');
    await question(page);
    await answer(page, 'save');
    await statusStarts(page, 'Saved');
    assert.equal(differences(await fileBytes(page, 'other.zst'), nativeSave(original, '1500', '1o0', '120', '00000000')), null);
    assert.equal(await page.$eval('#txtHPL', (e) => e.value), '1', 'the box shows what the file now holds');
    assert.equal(await status(page), 'Saved gold 1500, hit points 1 and 120 into other.zst');
  });

  test('a load with unsaved edits asks "Save changes?" first', async () => {
    const page = await loaded(saveState(6000, 13), 'first.zst');
    await setText(page, 'txtGold', '5');
    await offerFile(page, 'second.zst', saveState(6000, 17));
    await menu(page, 'menuFile', 'mnuFileLoad');
    assert.equal(await question(page), 'Save changes to first.zst?');
    await answer(page, 'cancel');
    assert.equal(await page.title(), 'first.zst* — Tolvrane Save State Editor');
    await menu(page, 'menuFile', 'mnuFileLoad');
    await question(page);
    await answer(page, 'discard');
    await page.waitForFunction(() => document.title.startsWith('second.zst —'));
  });
});

describe('keyboard, names and limits', () => {
  test('a load leaves Gold focused with its text selected', async () => {
    const page = await loaded(saveState(6000, 59), 'focus.zst');
    assert.deepEqual(await page.evaluate(() => {
      const box = document.activeElement;
      return [box.id, box.selectionStart, box.selectionEnd];
    }), ['txtGold', 0, 4]);
  });

  test('About shows the window\'s About with the version and no address, and the page\'s notes below it', async () => {
    const page = await fresh();
    await page.click('#mnuFileAbout');
    await page.waitForSelector('#about[open]');
    assert.equal(await page.$eval('#aboutTitle', (e) => e.textContent), 'About Tolvrane Editor');
    assert.equal(await page.$eval('#aboutText', (e) => e.innerText),
      'Version 1.0.0\n\nProgrammed by: The Tolvrane Editor team\nOffsets by: The Tolvrane Editor team\n' +
      'Bugtestor: The Tolvrane Editor team');
    assert.doesNotMatch(await page.$eval('body', (e) => e.innerText), /example\.org/);
    // Nor does any file of the page, the library's words in the .wasm among them.
    for (const file of readdirSync(site)) {
      assert.doesNotMatch(readFileSync(join(site, file), 'latin1'), /example\.org/, file);
    }
    assert.equal(await page.$eval('#aboutNotes', (e) => e.innerText),
      'Save writes your values into the file you opened. The browser writes a copy of the file and ' +
      'puts it in place of the original, so each save is all or nothing; another name for the same ' +
      'file (a hard link) keeps the old content.\nThe file never leaves this page: it is read and ' +
      'written here, on this computer.');
  });

  test('Tab goes through the controls in the window\'s order', async () => {
    const page = await fresh();
    await page.focus('#txtGold');
    const order = [];
    for (let i = 0; i < 10; i++) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, ['txtHPL', 'txtHPR', 'chkItem_0', 'chkItem_1', 'chkItem_2', 'chkItem_3',
      'chkSpell', 'chkItem_5', 'chkItem_6', 'chkItem_4']);
  });

  test('in an open menu an entry\'s letter alone chooses it, and only the open menu\'s entries carry keys', async () => {
    const page = await fresh();
    const carried = () => page.$$eval('[role="menuitem"][accesskey]', (all) => all.map((e) => `${e.id}=${e.accessKey}`));
    assert.deepEqual(await carried(), []);
    await page.click('#menuEdit');
    assert.deepEqual(await carried(), ['mnuEditUndoSave=s']);
    await page.keyboard.press('Escape');
    assert.deepEqual(await carried(), []);
    await offerFile(page, 'letter.zst', saveState(6000, 83));
    await page.click('#menuFile');
    assert.deepEqual(await carried(), ['mnuFileLoad=l', 'mnuFileReload=r', 'mnuFileSave=s']);
    await page.keyboard.press('l');
    await page.waitForFunction(() => document.title.startsWith('letter.zst —'));
    assert.deepEqual(await carried(), []);
  });

  test('Ctrl+O opens the file chooser, the browser\'s own Ctrl+O does not', async () => {
    const page = await fresh();
    await offerFile(page, 'keys.zst', saveState(6000, 19));
    await page.keyboard.down('Control');
    await page.keyboard.press('o');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => document.title.startsWith('keys.zst —'));
  });

  test('every control has the window\'s accessible name and typing limit', async () => {
    const page = await fresh();
    const names = await page.evaluate(() =>
      ['txtGold', 'txtHPL', 'txtHPR'].map((id) => [document.getElementById(id).getAttribute('aria-label'), document.getElementById(id).maxLength]));
    assert.deepEqual(names, [['Gold', 7], ['Left hit points', 4], ['Right hit points', 4]]);
    const snapshot = await page.accessibility.snapshot();
    const found = [];
    const walk = (node) => {
      if (node.role === 'checkbox') found.push(node.name);
      for (const child of node.children ?? []) walk(child);
    };
    walk(snapshot);
    assert.deepEqual(found, ['Have all N. Items', 'Have all Weapons', 'Have all Helms', 'Have all Armors',
      'Have all Spells', 'Have all Misc. & Jades', 'Have all Keys', 'Have all Shields']);
    assert.equal(await page.$eval('#boxItem_1', (e) => e.title),
      'Replaces the whole item list with all Weapons: 18 of its 48 slots. Of several ticked item ' +
      'boxes only the last in save order stays: N. Items, Weapons, Helms, Armors, Shields, Misc. & Jades, Keys.');
    assert.equal(await page.$eval('#boxSpell', (e) => e.title),
      'Sets the spell list to every spell: a count of 13 and the spells 1 to 13. The item list stays as it is.');
    // The boxes take typing once a file is loaded.
    await loadedIn(page, saveState(6000, 73), 'limit.zst');
    await setText(page, 'txtGold', '123456789');
    assert.equal(await page.$eval('#txtGold', (e) => e.value), '1234567');
  });

  // Empty, and with a file's inventory and the lines of the next save shown.
  test('axe-core finds no violations', async () => {
    const page = await session.browser.newPage();
    await page.setBypassCSP(true);
    await page.goto(`${session.served.origin}/`);
    await page.waitForSelector('body[data-ready="true"]');
    await page.addScriptTag({ content: readFileSync(new URL('../node_modules/axe-core/axe.min.js', import.meta.url), 'utf8') });
    const violations = async () => (await page.evaluate(() => window.axe.run())).violations.map((v) => `${v.id}: ${v.help}`);
    assert.deepEqual(await violations(), []);
    await offerFile(page, 'axe.zst', saveState(6000, 67));
    await menu(page, 'menuFile', 'mnuFileLoad');
    await statusStarts(page, 'Loaded');
    await page.click('#chkItem_1');
    assert.equal(await page.$eval('#inventory', (list) => list.hidden), false);
    assert.deepEqual(await violations(), []);
    // The lists with rows selected and a note under one, and the Add dialog open.
    await page.click('#chkItem_1');
    await page.click('#chkSpell');
    await page.click('#lstItems [role="option"]:nth-child(2)');
    await page.keyboard.down('Control');
    await page.click('#lstItems [role="option"]:nth-child(4)');
    await page.keyboard.up('Control');
    assert.equal(await page.$eval('#lblSpellsNote', (note) => note.hidden), false);
    assert.deepEqual(await violations(), []);
    await page.click('#cmdAddItem');
    await page.waitForSelector('#addItem[open]');
    assert.deepEqual(await violations(), []);
  });
});

describe('offline and elsewhere', () => {
  test('opens and saves offline after one visit', async () => {
    const page = await fresh();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const before = session.served.requests.length;
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(session.served.requests.length, before, 'the offline reload reached the server');

    // Offline, a file still loads and saves, with the native library's bytes.
    const original = saveState(6000, 47);
    await offerFile(page, 'offline.zst', original);
    await menu(page, 'menuFile', 'mnuFileLoad');
    await page.waitForFunction(() => document.title.startsWith('offline.zst —'));
    await setText(page, 'txtGold', '4242');
    await menu(page, 'menuFile', 'mnuFileSave');
    await statusStarts(page, 'Saved');
    assert.equal(differences(await fileBytes(page, 'offline.zst'), nativeSave(original, '4242', '80', '120', '00000000')), null);
    assert.equal(session.served.requests.length, before, 'the offline save reached the server');
    await page.setOfflineMode(false);
  });

  test('German and French captions and failures come from the window\'s translations', async () => {
    for (const [language, caption, failure, least, words] of [
      ['de-DE', /Waffen/, /5523/, '-2.147.483.648', {
        loaded: 'gold.zst geladen: Gold 1500, Trefferpunkte 80 und 120',
        readAsOther: 'Das Gold „1,5“ wird als 2 gespeichert.\nTrotzdem speichern?',
        notSaved: 'Es wurde nichts gespeichert; gold.zst ist unverändert.',
        aboutTitle: 'Über den Tolvrane-Editor',
        programmed: 'Programmiert von: The Tolvrane Editor team\n',
        about: 'Die Datei verlässt diese Seite nie: Sie wird hier gelesen und geschrieben, auf diesem Computer.',
        weapons: 'Ersetzt die gesamte Gegenstandsliste durch alle Waffen: 18 von 48 Plätzen.',
        buttons: ['Speichern', 'Abbrechen'],
      }],
      ['fr-FR', /armes/i, /5523/, '-2\u202f147\u202f483\u202f648', {
        loaded: 'gold.zst chargé\u00a0: or 1500, points de vie 80 et 120',
        readAsOther: 'L’or «\u00a01,5\u00a0» sera enregistré avec la valeur 2.\nEnregistrer quand même\u00a0?',
        notSaved: 'Rien n’a été enregistré\u00a0; gold.zst est inchangé.',
        aboutTitle: 'À propos de l’éditeur Tolvrane',
        programmed: 'Programmé par\u00a0: The Tolvrane Editor team\n',
        about: 'Le fichier ne quitte jamais cette page\u00a0: il est lu et écrit ici, sur cet ordinateur.',
        weapons: 'Remplace toute la liste d’objets par toutes les armes\u00a0: 18 emplacements occupés sur 48.',
        buttons: ['Enregistrer', 'Annuler'],
      }],
    ]) {
      const other = await chromium({ language });
      try {
        const page = await openPage(other, session.served.origin);
        const captions = await page.$$eval('[data-tr]', (elements) => elements.map((e) => e.textContent).join('|'));
        assert.match(captions, caption);
        assert.equal(await page.$eval('html', (e) => e.lang), language.slice(0, 2));
        assert.doesNotMatch(captions, /Have all Weapons/);
        await offerFile(page, 'short.zst', saveState(100));
        await menu(page, 'menuFile', 'mnuFileLoad');
        const text = await question(page);
        assert.match(text, failure);
        assert.doesNotMatch(text, /too short/);
        await answer(page, 'ok');

        // Gold is read with the locale's separators, and the refusal names them.
        await offerFile(page, 'gold.zst', saveState(6000, 41));
        await menu(page, 'menuFile', 'mnuFileLoad');
        await page.waitForFunction(() => document.title.startsWith('gold.zst'));
        assert.equal(await status(page), words.loaded);
        await setText(page, 'txtGold', '1,5');
        await menu(page, 'menuFile', 'mnuFileSave');
        assert.equal(await question(page), words.readAsOther);
        assert.deepEqual(await page.$$eval('#questionButtons button', (all) => all.map((b) => b.textContent)), words.buttons);
        await answer(page, 'cancel');
        assert.equal(await status(page), words.notSaved);
        await setText(page, 'txtGold', '12abc');
        await menu(page, 'menuFile', 'mnuFileSave');
        const refusal = await question(page);
        assert.ok(refusal.includes(least), refusal);
        await answer(page, 'ok');

        await page.click('#mnuFileAbout');
        const about = await page.$eval('#aboutNotes', (e) => e.innerText);
        assert.ok(about.endsWith(`\n${words.about}`), about);
        assert.equal(await page.$eval('#aboutTitle', (e) => e.textContent), words.aboutTitle);
        // The credits follow the version's line.
        const credits = await page.$eval('#aboutText', (e) => e.innerText);
        assert.ok(credits.split('\n\n')[1]?.startsWith(words.programmed), credits);
        const weaponsTip = await page.$eval('#boxItem_1', (e) => e.title);
        assert.ok(weaponsTip.startsWith(`${words.weapons} `), weaponsTip);
        assert.deepEqual(page.outside, []);
      } finally {
        await other.close();
      }
    }
  });
});

describe('dropping a file', () => {
  test('a file dropped on the page loads, after "Save changes?" when there are edits', async () => {
    const page = await loaded(saveState(6000, 23), 'before.zst');
    await setText(page, 'txtHPL', '3');
    const drop = (name, data) => page.evaluate((fileName, bytes) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], fileName));
      document.getElementById('txtGold').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, name, [...data]);
    await drop('dropped.zst', saveState(6000, 29));
    assert.equal(await question(page), 'Save changes to before.zst?');
    await answer(page, 'discard');
    await page.waitForFunction(() => document.title === 'dropped.zst — Tolvrane Save State Editor');
    assert.equal(await page.$eval('#txtGold', (e) => e.value), '1500');
  });
});

describe('leaving the page', () => {
  test('the browser asks before a tab with unsaved edits closes, and only then', async () => {
    const page = await loaded(saveState(6000, 31), 'leave.zst');
    const asked = [];
    page.on('dialog', async (dialog) => {
      asked.push(dialog.type());
      await dialog.dismiss();
    });
    await page.click('#txtGold');  // a user gesture, without which the browser never asks
    await page.close({ runBeforeUnload: true });
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.deepEqual(asked, []);

    const edited = await loaded(saveState(6000, 37), 'leave2.zst');
    const askedEdited = [];
    edited.on('dialog', async (dialog) => {
      askedEdited.push(dialog.type());
      await dialog.accept();
    });
    await setText(edited, 'txtGold', '77');
    await edited.close({ runBeforeUnload: true });
    for (let i = 0; i < 40 && askedEdited.length === 0; i++) await new Promise((resolve) => setTimeout(resolve, 50));
    assert.deepEqual(askedEdited, ['beforeunload']);
  });
});
