// Starts Pocketmoss in this page: checks that the browser can show it and that no other tab plays it, loads the
// game with a progress bar, and then answers what the game asks of the page (Module.page).
'use strict';

// Read by index.html: a page script cut short on its way never runs, and leaves the page to say so.
window.pocketmossPageRan = true;

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = loading.querySelector('.bar');
  const fill = loading.querySelector('.fill');
  const notice = document.getElementById('notice');

  /** One sentence in place of the game. */
  function showNotice(text) {
    loading.hidden = true;
    canvas.hidden = true;
    notice.textContent = text;
    notice.hidden = false;
  }

  if (!document.createElement('canvas').getContext('webgl2')) {
    showNotice('This browser cannot show Pocketmoss, as it has no WebGL 2.');
    return;
  }

  // --- Sound may start only after a gesture; the game hears it from where it has got to. ---

  const audioContexts = [];
  const BrowserAudioContext = window.AudioContext || window.webkitAudioContext;
  if (BrowserAudioContext) {
    // Every context that the game makes is noted, so that a gesture can wake them all.
    window.AudioContext = class extends BrowserAudioContext {
      constructor(...options) {
        super(...options);
        audioContexts.push(this);
      }
    };
    window.webkitAudioContext = window.AudioContext;
  }
  let touched = false;
  // iOS lets a context run only when it is resumed in the gesture's own handler.
  function onGesture() {
    touched = true;
    for (const context of audioContexts) {
      if (context.state !== 'running' && context.state !== 'closed') context.resume();
    }
  }
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown']) {
    window.addEventListener(type, onGesture, {capture: true, passive: true});
  }

  // --- The back gesture of a phone is the game's back key, and stays on the page. ---

  let backPresses = 0;
  history.pushState({pocketmoss: true}, '');
  window.addEventListener('popstate', () => {
    backPresses += 1;
    history.pushState({pocketmoss: true}, '');
  });

  // --- The screen stays on while the page shows. ---

  let awake = false;
  function stayAwake() {
    if (!awake || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').catch(() => {});
  }
  document.addEventListener('visibilitychange', stayAwake);

  // --- Web requests: their answers wait for the game's next step. ---

  const replies = [];
  function fetchFor(request, address) {
    fetch(address, {cache: 'no-store'})
      .then((response) => {
        const headers = {};
        response.headers.forEach((value, name) => { headers[name] = value; });
        if (response.body) response.body.cancel().catch(() => {});
        replies.push(JSON.stringify({id: request, status: 0, headers}));
      })
      .catch(() => replies.push(JSON.stringify({id: request, status: -1})));
  }

  // --- Test equipment: with ?playtest, window.pocketmoss.ask answers lines of the playtest protocol. ---

  const questions = [];
  const waitingAnswers = [];
  if (new URLSearchParams(location.search).has('playtest')) {
    window.pocketmoss = {
      ask(line) {
        return new Promise((resolve) => questions.push({line: String(line), resolve}));
      },
      // Whether any of the game's audio contexts plays.
      soundPlays: () => audioContexts.some((context) => context.state === 'running'),
    };
  }

  // --- What the game's host asks of the page. pre.js adds the storage. ---

  const page = {
    hasBeenTouched: () => touched,
    takeBackPresses() {
      const presses = backPresses;
      backPresses = 0;
      return presses;
    },
    keepAwake() {
      awake = true;
      stayAwake();
    },
    showNotice,
    showGame() {
      loading.classList.add('gone');
      canvas.focus();
      shown = true;
      keepWhenAllIn();
    },
    loadsInParts: () => laterParts.length > 0,
    takeArrivedParts() {
      const parts = arrivedParts;
      arrivedParts = 0;
      return parts;
    },
    showWaiting(now) {
      waiting = now;
      if (waiting && partsFailed) {
        showNotice(couldNotLoad);
        return;
      }
      loading.classList.toggle('gone', !waiting);
      showProgress(laterLoaded, laterSize);
    },
    fetch: fetchFor,
    takeReply: () => replies.shift(),
    takeQuestion() {
      const question = questions.shift();
      if (!question) return undefined;
      waitingAnswers.push(question.resolve);
      return question.line;
    },
    answer(json) {
      waitingAnswers.shift()(json);
    },
  };

  // --- Loading, with one bar for everything that the start waits for, and the rest of the data behind it. ---

  const couldNotLoad = 'Pocketmoss could not be loaded. Check the connection and reload the page.';
  /** The package's later parts, in the order of fetching, and how far they have got. */
  let laterParts = [];
  let arrivedParts = 0;
  let partsFailed = false;
  let laterLoaded = 0;
  let laterSize = 0;
  let waiting = false;
  let shown = false;
  let allIn = false;

  function showProgress(loaded, total) {
    bar.classList.toggle('unknown', !total);
    if (!total) return;
    const share = Math.min(1, loaded / total);
    fill.style.width = `${(share * 100).toFixed(1)}%`;
    loading.setAttribute('aria-valuenow', Math.round(share * 100));
  }

  /** Once the game shows and every file is here, the service worker can keep them for the next start (app.js). */
  function keepWhenAllIn() {
    if (shown && allIn && window.pocketmossApp) window.pocketmossApp.gameShown();
  }

  /** Resolves to the whole file, telling `progress` its bytes as they arrive. */
  async function download(name, progress, cache) {
    const response = await fetch(name, {cache});
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    progress(0);
    if (!response.body) return response.arrayBuffer();
    const reader = response.body.getReader();
    const parts = [];
    let loaded = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      loaded += value.length;
      progress(loaded);
    }
    const whole = new Uint8Array(loaded);
    let at = 0;
    for (const part of parts) {
      whole.set(part, at);
      at += part.length;
    }
    return whole.buffer;
  }

  /** The hexadecimal SHA-256 of the bytes; none where the browser has no digests (an address that is not secure). */
  async function sha256(bytes) {
    if (!window.crypto || !crypto.subtle) return undefined;
    const sum = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(sum, (byte) => byte.toString(16).padStart(2, '0')).join('');
  }

  /**
   * The file as the build made it (`expected`: its size and SHA-256). What arrives otherwise, cut short, damaged
   * or some other page in its place, is fetched once more past the browser's cache, and then refused.
   */
  async function fetchChecked(name, expected, progress) {
    for (const cache of ['default', 'reload']) {
      const bytes = await download(name, progress, cache);
      if (bytes.byteLength === expected.size) {
        const sum = await sha256(bytes);
        if (sum === undefined || sum === expected.sha256) return bytes;
      }
      progress(0);
    }
    throw new Error(`${name} did not arrive as it was built`);
  }

  /** Runs a script from its bytes, and rejects when it does not run to its end. */
  function runScript(name, bytes) {
    return new Promise((resolve, reject) => {
      const url = URL.createObjectURL(new Blob([bytes], {type: 'text/javascript'}));
      let fault;
      const onError = (event) => {
        if (event.filename === url) fault = event.error || new Error(event.message);
      };
      const done = (outcome) => {
        window.removeEventListener('error', onError);
        URL.revokeObjectURL(url);
        outcome();
      };
      window.addEventListener('error', onError);
      const script = document.createElement('script');
      script.src = url;
      script.onload = () => done(() => (fault ? reject(new Error(`${name} did not run: ${fault}`)) : resolve()));
      script.onerror = () => done(() => reject(new Error(`${name} did not run`)));
      document.body.appendChild(script);
    });
  }

  /** Fetches the package's later parts one after another, and puts each one's files in place for the game. */
  async function loadLaterParts(files, ready) {
    const names = laterParts.flatMap((part) => [`pocketmoss.${part}.json`, `pocketmoss.${part}.data`]);
    const loaded = names.map(() => 0);
    laterSize = names.reduce((sum, name) => sum + files[name].size, 0);
    const progress = (index) => (bytes) => {
      loaded[index] = bytes;
      laterLoaded = loaded.reduce((a, b) => a + b);
      if (waiting) showProgress(laterLoaded, laterSize);
    };
    for (let index = 0; index < names.length; index += 2) {
      const list = await fetchChecked(names[index], files[names[index]], progress(index));
      const data = await fetchChecked(names[index + 1], files[names[index + 1]], progress(index + 1));
      await ready;
      const FS = window.Module.FS;
      for (const {filename, start, end} of JSON.parse(new TextDecoder().decode(list)).files) {
        FS.mkdirTree(filename.slice(0, filename.lastIndexOf('/')));
        FS.writeFile(filename, new Uint8Array(data, start, end - start));
      }
      arrivedParts += 1;
    }
    allIn = true;
    keepWhenAllIn();
  }

  async function load() {
    const list = await (await fetch('pocketmoss.json')).json();
    laterParts = list.parts;
    const files = ['pocketmoss.wasm', 'pocketmoss.data', 'pocketmoss.js', 'pocketmoss.data.js'];
    const loaded = files.map(() => 0);
    const total = files.reduce((sum, name) => sum + list.files[name].size, 0);
    const [code, data, script, dataScript] = await Promise.all(files.map((name, index) =>
      fetchChecked(name, list.files[name], (bytes) => {
        loaded[index] = bytes;
        showProgress(loaded.reduce((a, b) => a + b), total);
      })));

    let runs;
    const ready = new Promise((resolve) => { runs = resolve; });
    window.Module = {
      canvas,
      page,
      wasmBinary: code,
      getPreloadedPackage: () => data,
      postRun: [runs],
      onAbort: () => showNotice('Pocketmoss has stopped. Reload the page to play again.'),
    };
    if (!laterParts.length) allIn = true;
    await runScript('pocketmoss.data.js', dataScript);
    await runScript('pocketmoss.js', script);
    loadLaterParts(list.files, ready).catch((fault) => {
      console.error(fault);
      partsFailed = true;
      if (waiting) showNotice(couldNotLoad);
    });
  }

  async function start() {
    // A new version of the site that has arrived since the last start takes over first (app.js).
    if (window.pocketmossApp && (await window.pocketmossApp.startsAnew())) return;
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    load().catch((fault) => {
      console.error(fault);
      showNotice(couldNotLoad);
    });
  }

  // One game per saved game: a second tab is told so, as a second copy of the program would be.
  if (navigator.locks) {
    navigator.locks.request('pocketmoss', {ifAvailable: true}, (lock) => {
      if (!lock) {
        showNotice('Pocketmoss is already running with the saved game of this browser, in another tab.');
        return undefined;
      }
      start();
      return new Promise(() => {});  // Held as long as the page lives.
    });
  } else {
    start();
  }
})();
