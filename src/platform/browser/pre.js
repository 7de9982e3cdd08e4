// Part of pocketmoss.js, run before the game: the saved game lives in the browser's persistent storage.

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir('/storage');
  FS.mount(IDBFS, {}, '/storage');
  addRunDependency('storage');
  FS.syncfs(true, (fault) => {
    if (fault) console.error('The saved game cannot be read from the browser\'s storage:', fault);
    removeRunDependency('storage');
  });
});

// The game draws only what has changed, over what the canvas already shows, once the canvas keeps its pixels
// from one frame to the next.
(function () {
  const canvas = Module.canvas;
  const getContext = canvas.getContext.bind(canvas);
  canvas.getContext = (type, attributes) =>
    getContext(type, type === 'webgl2' ? Object.assign({}, attributes, {preserveDrawingBuffer: true}) : attributes);
})();

// One copy to the browser's storage at a time; what is written meanwhile goes with the next.
(function () {
  let saving = false;
  let again = false;

  function saveStorage() {
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, (fault) => {
      if (fault) console.error('The game cannot be saved in the browser\'s storage:', fault);
      saving = false;
      if (again) {
        again = false;
        saveStorage();
      }
    });
  }

  Module.page.saveStorage = saveStorage;
  window.addEventListener('pagehide', saveStorage);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') saveStorage();
  });
})();
