// The window's controls on the page: captions, accessible names and tool tips in the user's
// language, the values in and out, and the menus.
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
const status = $('status');
const inventory = $('inventory');

// The captions in the user's language, and the fill boxes' tool tips from the library, which
// knows what each fill writes.
export function showCaptions(doc) {
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-tr]')) {
    element.textContent = withoutAccessKeys(tr(element.dataset.tr));
  }
  for (const element of document.querySelectorAll('[data-tr-label]')) {
    element.setAttribute('aria-label', tr(element.dataset.trLabel));
  }
  items.forEach((box, i) => {
    box.parentElement.title = doc.itemBoxTip(i);
  });
  spells.parentElement.title = doc.spellBoxTip();
  $('aboutClose').textContent = doc.pageSaid('okButton', '');
  document.querySelector('.menubar').setAttribute('aria-label', doc.pageSaid('menuBar', ''));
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

export function say(text, failure = false) {
  status.classList.toggle('failure', failure);
  status.textContent = text;
}

// Menus open on their button, close on Escape, a choice or a click elsewhere; arrows move
// between their items.
export function wireMenus() {
  const buttons = [...document.querySelectorAll('[aria-haspopup="menu"]')];
  const close = () => {
    for (const button of buttons) {
      button.setAttribute('aria-expanded', 'false');
      $(button.getAttribute('aria-controls')).hidden = true;
    }
  };
  for (const button of buttons) {
    const menu = $(button.getAttribute('aria-controls'));
    button.addEventListener('click', () => {
      const open = button.getAttribute('aria-expanded') !== 'true';
      close();
      button.setAttribute('aria-expanded', String(open));
      menu.hidden = !open;
      if (open) menu.querySelector('[role="menuitem"]:not(:disabled)')?.focus();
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
      }
    });
    menu.addEventListener('click', () => close());
  }
  document.addEventListener('click', (event) => {
    if (!event.target.closest('.menu')) close();
  });
}
