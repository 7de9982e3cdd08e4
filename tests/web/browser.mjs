// Headless Chromium, driven through its DevTools protocol over a pipe: the browser reads commands on its file
// descriptor 3 and writes answers and events on 4, each a JSON text ended by a NUL.

import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

/// The browser: POCKETMOSS_CHROMIUM names it, or the first chromium on the PATH.
export function findChromium() {
  const named = process.env.POCKETMOSS_CHROMIUM;
  if (named) return named;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(folder, name);
      if (folder && existsSync(path)) return path;
    }
  }
  throw new Error('No chromium found: install it, or name it in POCKETMOSS_CHROMIUM.');
}

export function chromiumVersion() {
  return execFileSync(findChromium(), ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
}

/// One page of the browser: a target with a session of its own.
export class Page {
  constructor(browser, targetId, sessionId) {
    this.engine = 'chromium';
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.listeners = new Map();
    this.thrown = [];
    this.on('Runtime.exceptionThrown', ({ exceptionDetails }) => {
      this.thrown.push(exceptionDetails.exception?.description ?? exceptionDetails.text);
    });
  }

  /// A tab of the size, which takes touches, and runs the script before each of its documents.
  async prepare({ width, height, beforeLoad }) {
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    if (beforeLoad) await this.send('Page.addScriptToEvaluateOnNewDocument', { source: beforeLoad });
  }

  /// What the page's scripts have thrown so far.
  async thrownSoFar() {
    return this.thrown;
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  /// Calls back on every event of the name, until the returned function is called.
  on(method, listener) {
    if (!this.listeners.has(method)) this.listeners.set(method, new Set());
    this.listeners.get(method).add(listener);
    return () => this.listeners.get(method).delete(listener);
  }

  /// The first event of the name for which the test holds, within the time.
  next(method, test = () => true, seconds = 60) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        stop();
        reject(new Error(`No ${method} within ${seconds} s.`));
      }, seconds * 1000);
      const stop = this.on(method, (params) => {
        if (!test(params)) return;
        clearTimeout(timer);
        stop();
        resolve(params);
      });
    });
  }

  deliver(method, params) {
    for (const listener of this.listeners.get(method) ?? []) listener(params);
  }

  /// The value of a JavaScript expression in the page, awaited if it is a promise.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression,
      awaitPromise: true,
      returnByValue: true,
    });
    if (exceptionDetails) {
      const reason = exceptionDetails.exception?.description ?? exceptionDetails.text;
      throw new Error(`The page threw: ${reason}`);
    }
    return result.value;
  }

  /// Goes to the address and waits until its document has loaded.
  async navigate(url) {
    const loaded = this.next('Page.loadEventFired');
    const { errorText } = await this.send('Page.navigate', { url });
    if (errorText) throw new Error(`${url} did not open: ${errorText}`);
    await loaded;
  }

  async reload() {
    const loaded = this.next('Page.loadEventFired');
    await this.send('Page.reload', { ignoreCache: false });
    await loaded;
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  /// Fingers on the glass, as a touch screen tells the page: `touchStart`, `touchMove` or `touchEnd`, with the
  /// CSS points of the fingers that are down after it, each with its `id`.
  touch(type, points) {
    return this.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(({ x, y, id = 0 }) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  /// A click of the mouse's main button at a CSS point, held for a few of the page's frames.
  async click({ x, y }) {
    const press = (type) => this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: 1, clickCount: 1 });
    await press('mousePressed');
    for (let frame = 0; frame < 4; ++frame) {
      await this.evaluate('new Promise((done) => { requestAnimationFrame(() => done(true)); setTimeout(done, 100); })');
    }
    await press('mouseReleased');
  }

  /// A key pressed and let go: `Escape` or `Backspace`.
  async key(name) {
    const keyCode = { Escape: 27, Backspace: 8 }[name];
    for (const type of ['keyDown', 'keyUp']) {
      await this.send('Input.dispatchKeyEvent', { type, key: name, code: name, windowsVirtualKeyCode: keyCode });
    }
  }

  /// What the browser's own back button or gesture does: it goes to the entry before in the tab's history.
  async back() {
    const { currentIndex, entries } = await this.send('Page.getNavigationHistory');
    if (currentIndex > 0) await this.send('Page.navigateToHistoryEntry', { entryId: entries[currentIndex - 1].id });
  }

  close() {
    this.browser.pages.delete(this.sessionId);
    return this.browser.send('Target.closeTarget', { targetId: this.targetId });
  }
}

/// A browser of its own, with a profile folder that lasts as long as the object unless one is given.
export class Browser {
  static async launch({ profile, width = 1280, height = 720, flags = [] } = {}) {
    const ownProfile = !profile;
    profile ??= mkdtempSync(join(tmpdir(), 'pocketmoss-browser-'));
    const args = [
      '--headless=new',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--remote-debugging-pipe',
      `--user-data-dir=${profile}`,
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--no-default-browser-check',
      `--window-size=${width},${height}`,
      // A screen that holds the window, as any device's does. Headless Chromium's own is 800 x 600: full screen
      // would shrink the window to it while the page keeps its emulated size, and a touch on the part of the page
      // outside the window would reach it as one that it cannot cancel, with its short moves dropped.
      `--screen-info={${width}x${height}}`,
      ...flags,
    ];
    // Chromium will not start as root with its sandbox on; nobody else needs it off.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    args.push('about:blank');
    const child = spawn(findChromium(), args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile, ownProfile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile, ownProfile) {
    this.engine = 'chromium';
    this.child = child;
    this.profile = profile;
    this.ownProfile = ownProfile;
    this.nextId = 1;
    this.waiting = new Map();
    this.pages = new Map();
    this.errors = '';
    this.exited = new Promise((resolve) => child.once('exit', resolve));
    child.stderr.on('data', (chunk) => {
      this.errors = (this.errors + chunk).slice(-4000);
    });
    let pending = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      pending = Buffer.concat([pending, chunk]);
      for (let end = pending.indexOf(0); end >= 0; end = pending.indexOf(0)) {
        this.receive(JSON.parse(pending.subarray(0, end).toString('utf8')));
        pending = pending.subarray(end + 1);
      }
    });
    child.once('exit', (code, signal) => {
      const reason = new Error(`The browser ended (${signal ?? code}): ${this.errors.trim().slice(-800)}`);
      for (const { reject } of this.waiting.values()) reject(reason);
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (!call) return;
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    const page = message.sessionId ? this.pages.get(message.sessionId) : undefined;
    if (page) page.deliver(message.method, message.params);
    else this.deliver?.(message.method, message.params);
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.child.exitCode !== null || this.child.signalCode !== null) {
      return Promise.reject(new Error(`The browser has ended; ${method} was not sent.`));
    }
    const id = this.nextId++;
    const message = JSON.stringify(sessionId ? { id, method, params, sessionId } : { id, method, params });
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.child.stdio[3].write(message + '\0');
    });
  }

  /// A new tab, in the same profile and so on the same storage as every other.
  async newPage(url = 'about:blank') {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, targetId, sessionId);
    this.pages.set(sessionId, page);
    await Promise.all([page.send('Page.enable'), page.send('Runtime.enable')]);
    if (url !== 'about:blank') await page.navigate(url);
    return page;
  }

  /// Ends the browser at once, as a killed process would, leaving its profile for another launch.
  async kill() {
    this.child.kill('SIGKILL');
    await this.exited;
  }

  async close() {
    if (this.child.exitCode === null && this.child.signalCode === null) {
      const ended = this.exited;
      this.send('Browser.close').catch(() => {});
      const late = setTimeout(() => this.child.kill('SIGKILL'), 5000);
      await ended;
      clearTimeout(late);
    }
    if (this.ownProfile) rmSync(this.profile, { recursive: true, force: true, maxRetries: 10 });
  }
}
