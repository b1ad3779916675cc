// Linked in front of the page's library module (--extern-pre-js): the .wasm, which the page
// preloads, is read and compiled as soon as the page's script runs, while its other modules run;
// the loader (wasm-use-early.js) then only instantiates it. An XMLHttpRequest rather than fetch():
// a document's first fetch() holds the main thread for 10 to 25 ms while it sets up.
const tolvraneWasm = new Promise((resolve, reject) => {
  const request = new XMLHttpRequest();
  request.open('GET', new URL('state-core.wasm', import.meta.url));
  request.responseType = 'arraybuffer';
  request.onload = () =>
    (request.status === 200 ? resolve(request.response) : reject(new Error(`state-core.wasm: ${request.status} ${request.statusText}`)));
  request.onerror = () => reject(new Error('state-core.wasm could not be read'));
  request.send();
}).then((bytes) => WebAssembly.compile(bytes));
