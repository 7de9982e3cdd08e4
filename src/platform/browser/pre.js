// Part of pocketmoss.js, run before the game: the saved game lives in the browser's persistent storage.

// The game's folder is in memory, and a copy of each of its files and folders is a record in IndexedDB: in the
// database "/storage" (version 21), its object store "FILE_DATA" with an index "timestamp", under the full path,
// as {timestamp: Date, mode} and, for a file, its bytes as `contents`. Saved games of every earlier version are
// laid out so.
//
// No fault of the browser loses what reached the records, and nothing that was written stays out of them:
// - a copy that fails, whatever the reason, is made again, at the next write or after a wait;
// - a record that cannot be read costs only itself: it is kept as NAME.damaged, as the desktop keeps a file, and
//   everything else loads;
// - storage that was cleared or closed under the game is opened again and given the whole folder;
// - a copy starts at once, beside any that is still under way, so that a page that closes right after a write
//   has handed that write to IndexedDB already;
// - storage that the browser refuses, or that cannot be read, is never written: the game plays without it, after
//   one sentence that says so.
const storage = (function () {
  const root = '/storage';
  const databaseName = '/storage';
  const databaseVersion = 21;
  const storeName = 'FILE_DATA';
  /// Waits between tries of a copy that failed, doubling up to the last.
  const firstRetry = 250;
  const lastRetry = 8000;

  let database;
  let opening = false;
  let loaded = false;
  /// Why the storage is not used, once it is known not to be.
  let refusal;
  /// What the records hold, as far as the page knows: the version of each path, or null where the page does
  /// not know it. Records that cannot be read are never among them, so no copy removes them.
  let stored = new Map();
  /// The same once every copy under way has been done.
  let queued = new Map();
  /// Records that cannot be read, still to be moved out of the way: [path, record].
  let damaged = [];
  let underWay = 0;
  let retryTimer;
  let retryWait = firstRetry;
  let lastFault = '';

  function report(fault) {
    const text = String((fault && (fault.name || fault.message)) || fault);
    if (text !== lastFault) console.error('The game cannot be saved in the browser\'s storage just now:', fault);
    lastFault = text;
  }

  function open() {
    return new Promise((resolve, reject) => {
      let request;
      try {
        request = indexedDB.open(databaseName, databaseVersion);
      } catch (fault) {
        reject(fault);
        return;
      }
      request.onupgradeneeded = () => {
        const opened = request.result;
        const store = opened.objectStoreNames.contains(storeName)
          ? request.transaction.objectStore(storeName)
          : opened.createObjectStore(storeName);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onsuccess = () => {
        const opened = request.result;
        // Cleared or closed by the browser: the next copy opens it again.
        opened.onclose = () => lose(opened);
        // Another page wants it deleted or changed: it is let go, and opened again afterwards.
        opened.onversionchange = () => {
          opened.close();
          lose(opened);
        };
        resolve(opened);
      };
      request.onerror = (event) => {
        event.preventDefault();
        reject(request.error);
      };
    });
  }

  /// Every record, as [key, value].
  function readAll(opened) {
    return new Promise((resolve, reject) => {
      const records = [];
      const transaction = opened.transaction([storeName], 'readonly');
      transaction.objectStore(storeName).openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return;
        records.push([cursor.key, cursor.value]);
        cursor.continue();
      };
      transaction.oncomplete = () => resolve(records);
      transaction.onabort = () => reject(transaction.error || new Error('The reading was cut short.'));
    });
  }

  /// The path of the folder's file or folder that the key names; none for a key that is not one of the game's.
  function pathOf(key) {
    if (typeof key !== 'string' || !key.startsWith(root + '/')) return undefined;
    const names = key.slice(root.length + 1).split('/');
    return names.every((name) => name && name !== '.' && name !== '..') ? key : undefined;
  }

  function bytesOf(contents) {
    if (contents instanceof Uint8Array) return contents;
    if (ArrayBuffer.isView(contents)) return new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
    if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
    return undefined;
  }

  /// Makes the record's file or folder; false when the record cannot be read.
  function place(path, record) {
    if (!record || typeof record !== 'object' || typeof record.mode !== 'number') return false;
    const time = record.timestamp instanceof Date ? record.timestamp.getTime() : NaN;
    try {
      if (FS.isDir(record.mode)) {
        FS.mkdirTree(path);
      } else if (FS.isFile(record.mode)) {
        const bytes = bytesOf(record.contents);
        if (!bytes) return false;
        // A file's folder may have no record of its own.
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, bytes);
      } else {
        return false;
      }
      if (Number.isFinite(time)) FS.utime(path, time, time);
      return true;
    } catch (fault) {
      return false;
    }
  }

  /// The folder as it is now: each path with its node and a version that changes with every write.
  function folder() {
    const entries = new Map();
    (function walk(parent) {
      for (const name of FS.readdir(parent)) {
        if (name === '.' || name === '..') continue;
        const path = `${parent}/${name}`;
        const node = FS.lookupPath(path).node;
        if (FS.isDir(node.mode)) {
          entries.set(path, {node, version: 'folder'});
          walk(path);
        } else if (FS.isFile(node.mode)) {
          // A file is replaced by renaming a new one over it, which is a node of its own.
          entries.set(path, {node, version: `${node.id} ${node.timestamp} ${node.usedBytes}`});
        }
      }
    })(root);
    return entries;
  }

  function recordOf({node}) {
    const record = {timestamp: new Date(node.timestamp), mode: node.mode};
    if (FS.isFile(node.mode)) {
      // Bytes written from the game's memory may be held as signed ones.
      const contents = node.contents || new Uint8Array(0);
      record.contents = new Uint8Array(contents.buffer, contents.byteOffset, node.usedBytes).slice();
    }
    return record;
  }

  async function load() {
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      refuse(new Error('This browser has no IndexedDB.'));
      return;
    }
    let records;
    for (let tries = 0; !records; ++tries) {
      try {
        if (!database) database = await open();
        records = await readAll(database);
      } catch (fault) {
        if (database) database.close();
        database = undefined;
        // A first fault may be the storage waking; a second one stays.
        if (tries > 0 || isBlocked(fault)) {
          refuse(fault);
          return;
        }
      }
    }
    const paths = new Map();
    for (const [key, record] of records) {
      const path = pathOf(key);
      if (path) paths.set(path, record);
    }
    const sorted = [...paths.keys()].sort();
    // A record that cannot be read is moved to NAME.damaged, which takes the place of any such record before it.
    const unread = [];
    for (const path of sorted) {
      if (!paths.get(path) || typeof paths.get(path).mode !== 'number') unread.push(path);
    }
    const replaced = new Set(unread.filter((path) => !path.endsWith('.damaged')).map((path) => `${path}.damaged`));
    for (const path of sorted) {
      if (unread.includes(path) || replaced.has(path)) continue;
      if (!place(path, paths.get(path))) unread.push(path);
    }
    for (const path of unread) {
      if (path.endsWith('.damaged')) continue;  // Kept already; never written over.
      damaged.push([path, paths.get(path)]);
      try {
        FS.unlink(`${path}.damaged`);  // Loaded before its record was found unreadable.
      } catch (absent) {
        // As it should be.
      }
      const name = path.slice(root.length + 1);
      console.error(`${name} cannot be loaded and is kept as ${name}.damaged`);
    }
    // What was loaded is what the records hold; a folder that had no record gets one with the next copy.
    const movedTo = new Set(damaged.map(([path]) => `${path}.damaged`));
    for (const [path, entry] of folder()) {
      if (paths.has(path) && !unread.includes(path) && !movedTo.has(path)) stored.set(path, entry.version);
    }
    queued = new Map(stored);
    loaded = true;
    if (damaged.length) save();
  }

  /// Whether the browser keeps no data for the site, as its settings may say: it tells IndexedDB's fault in a
  /// word of its own, but every browser refuses local storage for it as a security matter.
  function isBlocked(fault) {
    if (fault && fault.name === 'SecurityError') return true;
    try {
      return !window.localStorage;
    } catch (refused) {
      return refused.name === 'SecurityError';
    }
  }

  function refuse(fault) {
    refusal = fault;
    console.error('The game will not be saved, as the browser\'s storage cannot be used:', fault);
    Module.page.warn(isBlocked(fault)
      ? 'This browser is set to let no website keep data, so Pocketmoss will forget this game when the page ' +
          'closes; touch to play all the same.'
      : 'The browser\'s storage cannot be used just now, so Pocketmoss will not save this game; touch to play all ' +
          'the same, or reload the page to try again.');
  }

  /// The connection is gone: what the records hold is no longer known, so the next copy writes everything.
  function lose(which) {
    if (which && which !== database) return;
    database = undefined;
    stored = new Map([...stored.keys()].map((path) => [path, null]));
    queued = new Map(stored);
    tryAgain();
  }

  function reopen() {
    if (opening) return;
    opening = true;
    open().then(
      (opened) => {
        opening = false;
        database = opened;
        save();
      },
      (fault) => {
        opening = false;
        report(fault);
        tryAgain();
      });
  }

  function tryAgain() {
    if (retryTimer !== undefined) return;
    retryTimer = setTimeout(() => {
      retryTimer = undefined;
      save();
    }, retryWait);
    retryWait = Math.min(lastRetry, retryWait * 2);
  }

  function failed(fault) {
    report(fault);
    // Whatever the copies under way would have written, the records may not hold it.
    queued = new Map(stored);
    tryAgain();
  }

  /// Copies to the records whatever has changed in the folder since the copies already under way.
  function save() {
    if (!loaded || refusal) return;
    if (!database) {
      reopen();
      return;
    }
    const now = folder();
    const writes = [...now.keys()].filter((path) => queued.get(path) !== now.get(path).version).sort();
    const removals = [...queued.keys()].filter((path) => !now.has(path)).sort().reverse();
    // Moved in one copy at a time, so that no later copy removes what an earlier one has just written.
    const moves = damaged.splice(0);
    if (!writes.length && !removals.length && !moves.length) {
      if (!underWay) lastFault = '';
      return;
    }
    let transaction;
    try {
      transaction = database.transaction([storeName], 'readwrite');
    } catch (fault) {
      report(fault);
      lose(database);
      return;
    }
    const changes = new Map();
    try {
      const store = transaction.objectStore(storeName);
      for (const [path, record] of moves) {
        store.put(record, `${path}.damaged`);
        store.delete(path);
      }
      for (const path of writes) {
        store.put(recordOf(now.get(path)), path);
        changes.set(path, now.get(path).version);
      }
      for (const path of removals) {
        store.delete(path);
        changes.set(path, undefined);
      }
    } catch (fault) {
      try {
        transaction.abort();
      } catch (ignored) {
        // It has ended already.
      }
      damaged.unshift(...moves);
      failed(fault);
      return;
    }
    for (const [path, version] of changes) {
      if (version === undefined) queued.delete(path);
      else queued.set(path, version);
    }
    underWay += 1;
    transaction.oncomplete = () => {
      underWay -= 1;
      for (const [path, version] of changes) {
        if (version === undefined) stored.delete(path);
        else stored.set(path, version);
      }
      retryWait = firstRetry;
      save();
    };
    transaction.onabort = () => {
      underWay -= 1;
      damaged.unshift(...moves);
      failed(transaction.error || new Error('The copy was aborted.'));
    };
    // Every request has been made: committed at once, the copy does not wait for the page to run again, which a
    // page that closes never does.
    if (transaction.commit) transaction.commit();
  }

  window.addEventListener('pagehide', save);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') save();
  });

  return {load, save};
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir('/storage');
  addRunDependency('storage');
  storage.load().finally(() => removeRunDependency('storage'));
});

Module.page.saveStorage = () => storage.save();

// The game draws only what has changed, over what the canvas already shows, once the canvas keeps its pixels
// from one frame to the next.
(function () {
  const canvas = Module.canvas;
  const getContext = canvas.getContext.bind(canvas);
  canvas.getContext = (type, attributes) =>
    getContext(type, type === 'webgl2' ? Object.assign({}, attributes, {preserveDrawingBuffer: true}) : attributes);
})();
