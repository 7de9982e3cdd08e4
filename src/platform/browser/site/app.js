// Pocketmoss as an app on a phone: its files kept by a service worker (worker.js) for play with no network,
// landscape from the first touch where the browser allows it, and a surface on which a long press, a pinch or a
// pull does nothing that a child could notice. page.js asks it (window.pocketmossApp) when to start.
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

  // --- Landscape, where the browser lets a page turn the screen: at the first touch, which it may need. ---

  // An app on the home screen fills the screen in landscape by its manifest. A page in a tab is not made to fill
  // the screen: headless Chromium, once a page of the game has done so, hands it every later touch as one that it
  // cannot hold, and a drag loses its moves.
  let turned = false;
  function turnToLandscape() {
    const orientation = screen.orientation;
    if (turned || !orientation || !orientation.lock) return;
    turned = true;
    orientation.lock('landscape').catch(() => {});
  }
  window.addEventListener('touchend', turnToLandscape, {capture: true, passive: true});

  // --- Nothing on the surface for a long press, a pinch or a pull. ---

  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'gesturechange']) {
    document.addEventListener(type, (event) => event.preventDefault());
  }
  // Safari scrolls and bounces the page under a moving finger unless told not to.
  document.addEventListener('touchmove', (event) => event.preventDefault(), {passive: false});

  window.pocketmossApp = {startsAnew, gameShown: keepForOffline};
})();
