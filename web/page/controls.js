// The window's controls on the page: captions, accessible names and tool tips in the user's
// language, the values in and out, and the menus.
import { markAccessKeys, reachable } from './access-keys.js';
import { language, tr, withoutAccessKeys } from './words.js';

const $ = (id) => document.getElementById(id);
export const gold = $('txtGold');
export const left = $('txtHPL');
export const right = $('txtHPR');
export const items = [0, 1, 2, 3, 4, 5, 6].map((i) => $(`chkItem_${i}`));
export const spells = $('chkSpell');
export const loadCommand = $('mnuFileLoad');
export const saveCommand = $('mnuFileSave');
export const undoCommand = $('mnuEditUndoSave');
export const aboutCommand = $('mnuFileAbout');
export const fileInput = $('fileInput');
export const itemList = $('lstItems');
export const spellList = $('lstSpells');
export const addItem = $('cmdAddItem');
export const removeItem = $('cmdRemoveItem');
export const itemUp = $('cmdItemUp');
export const itemDown = $('cmdItemDown');
export const learnSpell = $('cmdLearnSpell');
export const forgetSpell = $('cmdForgetSpell');
const itemsNote = $('lblItemsNote');
const spellsNote = $('lblSpellsNote');
const status = $('status');
const inventory = $('inventory');

// The captions in the user's language, and the fill boxes' tool tips from the library, which
// knows what each fill writes.
export function showCaptions(doc) {
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-tr]')) {
    element.textContent = withoutAccessKeys(tr(element.dataset.tr));
  }
  markAccessKeys(tr, language);
  for (const element of document.querySelectorAll('[data-tr-label]')) {
    element.setAttribute('aria-label', tr(element.dataset.trLabel));
  }
  items.forEach((box, i) => {
    box.parentElement.title = doc.itemBoxTip(i);
  });
  spells.parentElement.title = doc.spellBoxTip();
  $('aboutClose').textContent = doc.pageSaid('okButton', '');
  document.querySelector('.menubar').setAttribute('aria-label', doc.pageSaid('menuBar', ''));
  inventory.setAttribute('aria-label', doc.pageSaid('inventory', ''));
  undoCommand.title = tr('Puts back the bytes the last save replaced in the file. Works once, ' +
                         'for the last save only, and only while no other program has changed ' +
                         'those bytes.');
}

export function values() {
  return {
    gold: gold.value,
    left: left.value,
    right: right.value,
    items: items.map((box) => box.checked),
    spells: spells.checked,
  };
}

// The texts and ticks the document shows; a loaded value longer than the typing limit is shown
// whole.
export function showValues(shown) {
  gold.value = shown.gold;
  left.value = shown.left;
  right.value = shown.right;
  items.forEach((box, i) => {
    box.checked = shown.items[i];
  });
  spells.checked = shown.spells;
}

// The document's lines on the file's item and spell lists: the counts, which stand in two
// columns, then the lines on the next save across both. Nothing to show, nothing to reach.
export function showInventory(counts, nextSave) {
  const line = (text, className) => {
    const item = document.createElement('li');
    item.textContent = text;
    if (className) item.className = className;
    return item;
  };
  inventory.replaceChildren(...counts.map((text) => line(text)), ...nextSave.map((text) => line(text, 'next-save')));
  inventory.hidden = counts.length === 0 && nextSave.length === 0;
}

// The value boxes take typing only once a file is loaded; before, nothing would keep it.
export function showEditable(hasFile) {
  for (const box of [gold, left, right]) box.readOnly = !hasFile;
}

// A list's note under it, hidden when it has none.
function showNote(note, text) {
  note.textContent = text;
  note.hidden = text === '';
}

// The buttons of a list: disabled while the document refuses to edit it, with its reason as
// their tool tip; those that act on the selection also without one.
function showButtons(buttons, refused, selected) {
  for (const [button, needsSelection] of buttons) {
    button.disabled = refused !== null || (needsSelection && !selected);
    if (refused === null) button.removeAttribute('title');
    else button.title = refused;
  }
}

// The two lists as the document shows them: rows, notes, and the buttons it allows. `select`
// has the row to select in either list after an edit of it.
export function showLists(doc, itemBox, spellBox, select = {}) {
  itemBox.show(doc.itemRows(), doc.itemRowNames(), select.items);
  spellBox.show(doc.spellRows(), [], select.spells);
  showNote(itemsNote, doc.itemsNote());
  showNote(spellsNote, doc.spellsNote());
  showListButtons(doc, itemBox, spellBox);
}

export function showListButtons(doc, itemBox, spellBox) {
  const item = itemBox.current >= 0;
  showButtons([[addItem, false], [removeItem, true], [itemUp, true], [itemDown, true]],
    doc.itemEditRefused(), item && itemBox.selection().length > 0);
  showButtons([[learnSpell, false], [forgetSpell, true]], doc.spellEditRefused(),
    spellBox.selection().length > 0);
}

export function say(text, failure = false) {
  status.classList.toggle('failure', failure);
  status.textContent = text;
}

// Menus open on their button, close on Escape, a choice, a click or the focus elsewhere; arrows
// move between their items, and an item's access key alone chooses it.
export function wireMenus() {
  const buttons = [...document.querySelectorAll('[aria-haspopup="menu"]')];
  const close = () => {
    for (const button of buttons) {
      button.setAttribute('aria-expanded', 'false');
      $(button.getAttribute('aria-controls')).hidden = true;
    }
    reachable(null);
  };
  for (const button of buttons) {
    const menu = $(button.getAttribute('aria-controls'));
    button.addEventListener('click', () => {
      const open = button.getAttribute('aria-expanded') !== 'true';
      close();
      button.setAttribute('aria-expanded', String(open));
      menu.hidden = !open;
      if (open) {
        reachable(menu);
        menu.querySelector('[role="menuitem"]:not(:disabled)')?.focus();
      }
    });
    menu.addEventListener('keydown', (event) => {
      const entries = [...menu.querySelectorAll('[role="menuitem"]:not(:disabled)')];
      const at = entries.indexOf(document.activeElement);
      if (event.key === 'Escape') {
        close();
        button.focus();
      } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        const step = event.key === 'ArrowDown' ? 1 : -1;
        entries[(at + step + entries.length) % entries.length]?.focus();
      } else if (!event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
        // As in the window's menus, an entry's letter alone chooses it.
        const chosen = entries.find((entry) => entry.getAttribute('accesskey') === event.key.toLocaleLowerCase());
        if (chosen) {
          event.preventDefault();
          chosen.click();
        }
      }
    });
    menu.addEventListener('click', () => close());
    // A menu with no entry to choose keeps the focus on its button, which Escape closes it from;
    // and any menu closes once the focus has left it.
    button.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') close();
    });
    button.parentElement.addEventListener('focusout', (event) => {
      if (event.relatedTarget && !button.parentElement.contains(event.relatedTarget)) close();
    });
  }
  document.addEventListener('click', (event) => {
    if (!event.target.closest('.menu')) close();
  });
}
