// Linked into the page's library loader (--pre-js): it instantiates the .wasm that
// wasm-compile-early.js began to compile, and a failure to read, compile or instantiate it
// rejects the loader's promise, as the loader's own reading would.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  tolvraneWasm
    .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module)))
    .catch(readyPromiseReject);
  return {};
};
