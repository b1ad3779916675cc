// Where the page's file comes from and how its saves reach it: in place through the File System
// Access API where the browser has it (the browser writes a copy and swaps it in on close, so a
// save is all or nothing), else a file input and a download.

export const writesInPlace = typeof window.showOpenFilePicker === 'function';

// A file chosen by the user, { handle, file }; where the browser has no picker, the file input
// is opened instead and null returned.
export async function chooseFile(fileInput) {
  if (writesInPlace) {
    try {
      const [handle] = await window.showOpenFilePicker({ multiple: false });
      return { handle, file: await handle.getFile() };
    } catch (error) {
      if (error.name === 'AbortError') return null;  // cancelled
      throw error;
    }
  }
  // The input's change event brings the file, if the user chooses one.
  fileInput.value = '';
  fileInput.click();
  return null;
}

// The file of a drop, with its handle where the browser gives one.
export async function droppedFile(dataTransfer) {
  const item = [...dataTransfer.items].find((entry) => entry.kind === 'file');
  if (!item) return null;
  // The file is taken before the handle is awaited: the drop's items last only until then.
  const file = item.getAsFile();
  if (writesInPlace && typeof item.getAsFileSystemHandle === 'function') {
    const handle = await item.getAsFileSystemHandle();
    if (handle?.kind === 'file') return { handle, file: await handle.getFile() };
  }
  return file ? { handle: null, file } : null;
}

// The file at the handle as it is now; null when it no longer exists.
export async function fileNow(handle) {
  try {
    return await handle.getFile();
  } catch (error) {
    if (error.name === 'NotFoundError') return null;
    throw error;
  }
}

export async function bytesOf(file) {
  return new Uint8Array(await file.arrayBuffer());
}

// Asks for permission to write to the handle: to be called in the command's own event, before
// any other await, since the browser asks the user only within a recent user action. A browser
// without permissions to ask (a handle of the page's own storage) writes without asking.
export function askToWrite(handle) {
  if (typeof handle.requestPermission !== 'function') return Promise.resolve('granted');
  return handle.requestPermission({ mode: 'readwrite' });
}

const sameBytes = (one, other) =>
  one.length === other.length && one.every((byte, index) => byte === other[index]);

// Writes each range's bytes at its 1-based position through one writable; nothing reaches the
// file unless close() succeeds. The browser writes into a copy of the file taken when the
// writable is made and puts the copy in place on close, which would wipe out any write another
// program made meanwhile: right before the close the file is read again, and when any byte
// differs from `plannedFrom`, or the file is gone, the writable is given up and { now } returned:
// the bytes found, null for no file. Returns null once the write is in.
export async function writeRanges(handle, ranges, plannedFrom) {
  const writable = await handle.createWritable({ keepExistingData: true });
  let now;
  try {
    for (const range of ranges) {
      await writable.write({ type: 'write', position: range.position - 1, data: range.bytes });
    }
    const file = await fileNow(handle);
    now = file && (await bytesOf(file));
  } catch (error) {
    await writable.abort().catch(() => {});
    throw error;
  }
  if (!now || !sameBytes(now, plannedFrom)) {
    await writable.abort();
    return { now };
  }
  await writable.close();
  return null;
}

// Offers the bytes as a download under the file's name.
export function download(name, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}
