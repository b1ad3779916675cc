// A list of rows as the keyboard and a screen reader reach it: one stop in the Tab order, the
// arrows moving the current row (Shift extends the selection, Ctrl moves without selecting,
// Ctrl+Space or Ctrl+click toggles a row), and each row an option with its selection and its
// accessible name. The rows come from the document; the list keeps only which are selected.
export class ListBox {
  // `keys` maps a key ('Delete', 'Alt+ArrowUp', …) pressed in the list to what it runs.
  constructor(element, keys = {}) {
    this.element = element;
    this.keys = keys;
    this.rows = [];
    this.selected = new Set();
    this.current = -1;
    this.anchor = -1;
    this.onSelect = () => {};
    element.addEventListener('keydown', (event) => this.#key(event));
    element.addEventListener('click', (event) => this.#click(event));
    // Focus lands on the first row, unselected, when no row is current.
    element.addEventListener('focus', () => {
      if (this.current < 0 && this.rows.length > 0) {
        this.current = 0;
        this.#mark();
      }
    });
  }

  // Shows `rows`, named `names` for a screen reader where given; selects row `select` alone, or
  // keeps the selection where no row is given.
  show(rows, names = [], select = undefined) {
    this.rows = rows;
    if (select !== undefined && select !== null) {
      this.selected = new Set([select]);
      this.current = select;
      this.anchor = select;
    }
    this.selected = new Set([...this.selected].filter((row) => row < rows.length));
    this.current = Math.min(this.current, rows.length - 1);
    this.anchor = Math.min(this.anchor, rows.length - 1);
    this.element.replaceChildren(...rows.map((text, row) => {
      const option = document.createElement('li');
      option.setAttribute('role', 'option');
      option.id = `${this.element.id}-${row}`;
      option.textContent = text;
      if (names[row] && names[row] !== text) option.setAttribute('aria-label', names[row]);
      return option;
    }));
    this.#mark();
  }

  // Forgets the selection, as after a load.
  clear() {
    this.selected.clear();
    this.current = -1;
    this.anchor = -1;
    this.#mark();
  }

  selection() {
    return [...this.selected].sort((a, b) => a - b);
  }

  #mark() {
    const options = this.element.children;
    for (let row = 0; row < options.length; row++) {
      options[row].setAttribute('aria-selected', String(this.selected.has(row)));
      options[row].classList.toggle('current', row === this.current);
    }
    if (this.current >= 0 && options[this.current]) {
      this.element.setAttribute('aria-activedescendant', options[this.current].id);
      options[this.current].scrollIntoView({ block: 'nearest' });
    } else {
      this.element.removeAttribute('aria-activedescendant');
    }
    this.onSelect();
  }

  // Makes `row` current: alone selected, extended from the anchor, or the selection kept.
  #go(row, how) {
    if (this.rows.length === 0) return;
    row = Math.max(0, Math.min(this.rows.length - 1, row));
    if (how === 'extend' && this.anchor >= 0) {
      this.selected = new Set();
      for (let r = Math.min(this.anchor, row); r <= Math.max(this.anchor, row); r++) this.selected.add(r);
    } else if (how === 'toggle') {
      if (this.selected.has(row)) this.selected.delete(row);
      else this.selected.add(row);
      this.anchor = row;
    } else if (how !== 'keep') {
      this.selected = new Set([row]);
      this.anchor = row;
    }
    this.current = row;
    this.#mark();
  }

  #key(event) {
    const name = `${event.altKey ? 'Alt+' : ''}${event.key}`;
    const command = this.keys[name];
    if (command && !event.ctrlKey && !event.metaKey && !event.shiftKey) {
      event.preventDefault();
      command();
      return;
    }
    if (event.altKey || event.metaKey) return;
    const how = event.shiftKey ? 'extend' : event.ctrlKey ? 'keep' : 'select';
    const page = Math.max(1, Math.floor(this.element.clientHeight / (this.element.firstElementChild?.offsetHeight || 1)) - 1);
    const at = this.current;
    const moves = {
      ArrowDown: at + 1, ArrowUp: Math.max(0, at - 1), Home: 0, End: this.rows.length - 1,
      PageDown: at + page, PageUp: Math.max(0, at - page),
    };
    if (event.key in moves) {
      event.preventDefault();
      this.#go(moves[event.key], how);
    } else if (event.key === ' ') {
      event.preventDefault();
      this.#go(Math.max(0, at), event.ctrlKey ? 'toggle' : how);
    } else if (event.ctrlKey && event.key.toLowerCase() === 'a') {
      event.preventDefault();
      this.selected = new Set(this.rows.keys());
      this.#mark();
    }
  }

  #click(event) {
    const option = event.target.closest('[role="option"]');
    if (!option) return;
    const row = [...this.element.children].indexOf(option);
    this.#go(row, event.shiftKey ? 'extend' : event.ctrlKey || event.metaKey ? 'toggle' : 'select');
  }
}
