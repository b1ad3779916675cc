// Watches the open file for another program's change: the tab shown again or the window given
// the focus, and where the browser has it a FileSystemObserver on the file's handle. Each of them
// starts the quiet wait again; once the file has been left alone that long, `look` runs, one at a
// time, and says whether to wait and look once more.

export class DiskWatch {
  #quiet;
  #look;
  #handle = null;
  #observer = null;
  #timer = null;
  #looking = false;
  #again = false;

  // `look` is an async () => boolean: true to look again after another quiet wait.
  constructor(quietMilliseconds, look) {
    this.#quiet = quietMilliseconds;
    this.#look = look;
    window.addEventListener('focus', () => this.changed());
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') this.changed();
    });
  }

  // Watches the file at `handle` from now on, instead of the one before; null watches nothing.
  watch(handle) {
    this.#observer?.disconnect();
    this.#observer = null;
    clearTimeout(this.#timer);
    this.#timer = null;
    this.#handle = handle;
    if (!handle || typeof window.FileSystemObserver !== 'function') return;
    const observer = new window.FileSystemObserver(() => this.changed());
    this.#observer = observer;
    // A handle the browser cannot observe is still looked at on focus.
    observer.observe(handle).catch(() => {
      if (this.#observer === observer) this.#observer = null;
    });
  }

  // Something may have changed the file: look once it has been quiet for the wait.
  changed() {
    if (!this.#handle) return;
    clearTimeout(this.#timer);
    this.#timer = setTimeout(() => this.#quietNow(), this.#quiet);
  }

  async #quietNow() {
    this.#timer = null;
    if (this.#looking) {
      this.#again = true;
      return;
    }
    this.#looking = true;
    try {
      if (await this.#look()) this.#again = true;
    } finally {
      this.#looking = false;
    }
    if (this.#again) {
      this.#again = false;
      this.changed();
    }
  }
}
