// The captions' access keys, the letter after a single "&", as the browser's `accesskey`: Alt+key
// in Chromium, Alt+Shift+key in Firefox. Only what can be reached now carries its key: the menu
// bar always, the open menu's entries while it is open, else the lists' captions and buttons. A
// key on an entry of a closed menu would run it unseen, and an entry's letter may be another
// control's outside the menu.

// The access key `caption` marks, in lower case; '' for none. "&&" shows one "&".
export function accessKeyOf(caption, language) {
  for (const [, letter] of caption.matchAll(/&(.)/gsu)) {
    if (letter !== '&') return letter.toLocaleLowerCase(language);
  }
  return '';
}

// The element a caption's key reaches: the caption's own, or the one it names (a list).
const targetOf = (element) =>
  (element.dataset.keyFor ? document.getElementById(element.dataset.keyFor) : element);

const carriers = () => [...document.querySelectorAll('[data-key]')].map(targetOf);

// Gives each element the key of its caption in the page's language (`tr` translates), to carry
// while it can be reached.
export function markAccessKeys(tr, language) {
  for (const element of document.querySelectorAll('[data-tr]')) {
    const key = accessKeyOf(tr(element.dataset.tr), language);
    if (key) element.dataset.key = key;
    else delete element.dataset.key;
  }
  reachable(null);
}

// The keys of the menu bar and of what `menu` holds while it is open; of the menu bar and all
// outside the menus when null.
export function reachable(menu) {
  for (const element of document.querySelectorAll('[data-key]')) {
    const target = targetOf(element);
    const inMenu = target.closest('[role="menu"]');
    const carries = inMenu ? inMenu === menu : !menu || target.closest('.menubar');
    if (carries) target.setAttribute('accesskey', element.dataset.key);
    else target.removeAttribute('accesskey');
  }
}

// Chromium takes Alt alone for access keys, and where its own menu or address bar has the same
// letter (Alt+F, Alt+E, Alt+D on Linux) it runs only when the page lets the key go: the page keeps
// its own letters. Firefox's Alt+Shift meets no such key.
const altAlone = 'userAgentData' in navigator && !/mac/i.test(navigator.userAgentData.platform ?? '');

export function keepOwnKeys() {
  if (!altAlone) return;
  document.addEventListener('keydown', (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey || event.shiftKey || event.key.length !== 1) return;
    const key = event.key.toLocaleLowerCase();
    if (carriers().some((target) => target.getAttribute('accesskey') === key)) event.preventDefault();
  }, true);
}
