// The window's controls on the page: captions, accessible names and tool tips in the user's
// language, the values in and out, and the menus.
import { language, tr, translate, withoutAccessKeys } from './words.js';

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

// Indexed like the item boxes: %n is how many of the list's slots the fill takes.
const itemFills = [
  ['Replaces the whole item list with every N. item: %n of its %1 slots.', 35],
  ['Replaces the whole item list with every weapon: %n of its %1 slots.', 18],
  ['Replaces the whole item list with every helm: %n of its %1 slots.', 9],
  ['Replaces the whole item list with every armor: %n of its %1 slots.', 9],
  ['Replaces the whole item list with every shield: %n of its %1 slots.', 7],
  ['Replaces the whole item list with every misc. item and every jade: %n of its %1 slots.', 13],
  ['Replaces the whole item list with every key: %n of its %1 slots.', 48],
];

export function showCaptions() {
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-tr]')) {
    element.textContent = withoutAccessKeys(tr(element.dataset.tr));
  }
  for (const element of document.querySelectorAll('[data-tr-label]')) {
    element.setAttribute('aria-label', tr(element.dataset.trLabel));
  }
  const order = tr('Of several ticked item boxes only the last in save order stays: N. Items, ' +
                   'Weapons, Helms, Armors, Shields, Misc. & Jades, Keys.');
  itemFills.forEach(([source, slots], i) => {
    const fill = translate('frmEditor', source, slots).replace('%n', slots).replace('%1', 48);
    items[i].parentElement.title = `${fill} ${order}`;
  });
  spells.parentElement.title = tr('Sets the spell list to every spell: a count of %1 and the ' +
                                  'spells %2 to %3. The item list stays as it is.', 13, 1, 13);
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

// A loaded value longer than the typing limit is shown whole.
export function showTexts(texts) {
  gold.value = texts.gold;
  left.value = texts.left;
  right.value = texts.right;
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
