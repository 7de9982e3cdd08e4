// Pocketmoss as an app on a phone: its files kept by a service worker (worker.js) for play with no network, full
// screen and in landscape from the first touch where the browser allows it (where it does not, page.css shows the
// game turned on a screen held upright), and a surface on which a long press, a pinch or a pull does nothing that a
// child could notice. page.js asks it (window.pocketmossApp) when to start.
'use strict';

(function () {
  const workers = 'serviceWorker' in navigator && window.isSecureContext ? navigator.serviceWorker : undefined;

  // --- The site's files, kept for the next start. ---

  /** Once the game shows, its files are all here, and the worker can take most of them from the browser's cache. */
  function keepForOffline() {
    if (workers) workers.register('worker.js').catch(() => {});
  }

  /**
   * At a start, before the game loads: a new version of the site that has arrived meanwhile takes over, and the
   * page starts again on it. Resolves to true when the page is starting again.
   */
  async function startsAnew() {
    const registration = workers && (await workers.getRegistration().catch(() => undefined));
    const waiting = registration && registration.waiting;
    if (!waiting) return false;
    const tookOver = await new Promise((resolve) => {
      workers.addEventListener('controllerchange', () => resolve(true), {once: true});
      waiting.addEventListener('statechange', () => {
        if (waiting.state === 'redundant') resolve(false);
      });
      waiting.postMessage('take over');
    });
    if (tookOver) location.reload();
    return tookOver;
  }

  // --- Full screen and landscape, where the browser lets a page have them: at a touch, which it may need. ---

  /** On the home screen the manifest has already given the app the whole screen. */
  function isInstalled() {
    const displayed = matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
    return displayed || navigator.standalone === true;
  }

  /** A page in a tab asks for the whole screen, and the game's view fits whatever shape it gets. */
  function fillTheScreen() {
    const page = document.documentElement;
    if (isInstalled() || document.fullscreenElement || !document.fullscreenEnabled || !page.requestFullscreen) {
      return Promise.resolve();
    }
    return page.requestFullscreen({navigationUI: 'hide'}).catch(() => {});
  }

  // Most browsers turn a page's screen only while the page fills it.
  function turnToLandscape() {
    const orientation = screen.orientation;
    if (orientation && orientation.lock) orientation.lock('landscape').catch(() => {});
  }

  // Asked once, and again at the next touch after the player has left the full screen (the back gesture, Escape).
  let asked = false;
  function onTouch() {
    // A sentence in place of the game (page.js) is no reason to take the screen.
    if (asked || document.getElementById('canvas').hidden) return;
    asked = true;
    fillTheScreen().then(turnToLandscape);
  }
  window.addEventListener('touchend', onTouch, {capture: true, passive: true});
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement) asked = false;
  });

  // --- Nothing on the surface for a long press, a pinch or a pull. ---

  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'gesturechange']) {
    document.addEventListener(type, (event) => event.preventDefault());
  }
  // Safari scrolls and bounces the page under a moving finger unless told not to.
  document.addEventListener('touchmove', (event) => event.preventDefault(), {passive: false});

  window.pocketmossApp = {startsAnew, gameShown: keepForOffline};
})();
