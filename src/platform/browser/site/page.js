// Starts Pocketmoss in this page: checks that the browser can show it and that no other tab plays it, loads the
// game with a progress bar, and then answers what the game asks of the page (Module.page).
'use strict';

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

  /** One sentence over the game, which loads and plays on behind it; a touch takes it away. */
  function warn(text) {
    notice.textContent = text;
    notice.hidden = false;
    notice.addEventListener('pointerup', () => { notice.hidden = true; }, {once: true});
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
    warn,
    showGame() {
      loading.classList.add('gone');
      canvas.focus();
      if (window.pocketmossApp) window.pocketmossApp.gameShown();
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

  // --- Loading, with one bar for the code and the data together. ---

  function showProgress(loaded, total) {
    bar.classList.toggle('unknown', !total);
    if (!total) return;
    const share = Math.min(1, loaded / total);
    fill.style.width = `${(share * 100).toFixed(1)}%`;
    loading.setAttribute('aria-valuenow', Math.round(share * 100));
  }

  /** Resolves to the whole file, telling `progress` its bytes and its size (0 while unknown) as they arrive. */
  async function download(name, progress) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const size = Number(response.headers.get('Content-Length')) || 0;
    progress(0, size);
    if (!response.body) return response.arrayBuffer();
    const reader = response.body.getReader();
    const parts = [];
    let loaded = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      loaded += value.length;
      progress(loaded, size);
    }
    const whole = new Uint8Array(loaded);
    let at = 0;
    for (const part of parts) {
      whole.set(part, at);
      at += part.length;
    }
    return whole.buffer;
  }

  function addScript(name) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = name;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${name} did not load`));
      document.body.appendChild(script);
    });
  }

  async function load() {
    const files = ['pocketmoss.wasm', 'pocketmoss.data'];
    const loaded = files.map(() => 0);
    const sizes = files.map(() => 0);
    const [code, data] = await Promise.all(files.map((name, index) =>
      download(name, (bytes, size) => {
        loaded[index] = bytes;
        sizes[index] = size;
        const known = sizes.every((each) => each > 0);
        showProgress(loaded.reduce((a, b) => a + b), known ? sizes.reduce((a, b) => a + b) : 0);
      })));

    window.Module = {
      canvas,
      page,
      wasmBinary: code,
      getPreloadedPackage: () => data,
      onAbort: () => showNotice('Pocketmoss has stopped. Reload the page to play again.'),
    };
    await addScript('pocketmoss.data.js');
    await addScript('pocketmoss.js');
  }

  async function start() {
    // A new version of the site that has arrived since the last start takes over first (app.js).
    if (window.pocketmossApp && (await window.pocketmossApp.startsAnew())) return;
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    load().catch((fault) => {
      console.error(fault);
      showNotice('Pocketmoss could not be loaded. Check the connection and reload the page.');
    });
  }

  // One game per saved game: a second tab is told so, as a second copy of the program would be. A browser that
  // keeps no data for the site refuses the lock too: the game plays all the same, and unsaved (pre.js).
  if (navigator.locks) {
    navigator.locks.request('pocketmoss', {ifAvailable: true}, (lock) => {
      if (!lock) {
        showNotice('Pocketmoss is already running with the saved game of this browser, in another tab.');
        return undefined;
      }
      start();
      return new Promise(() => {});  // Held as long as the page lives.
    }).catch(() => start());
  } else {
    start();
  }
})();
