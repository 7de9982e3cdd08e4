// The three browser engines that children's devices have, each driven by its own protocol behind one small
// interface that the journeys use:
//
//   launch(engine, { profile }) gives a browser with engine, version, pages, newPage(url), close(), and kill()
//     where the engine's driver allows it (canKill);
//   a page has evaluate(expression), navigate(url), reload(), screenshot(), touch(type, points), click(point),
//     key(name), back(), thrownSoFar(), close(), and prepare({ width, height, beforeLoad }) before it loads.
//
// Chromium: headless, through its DevTools protocol over a pipe (browser.mjs); its pages also have send(), for
// its own protocol only. WebKit: WebKitGTK's MiniBrowser, through WebKitWebDriver by W3C WebDriver over HTTP.
// Gecko: Firefox ESR, through the WebDriver BiDi that it speaks itself. Both of these show on a virtual screen of
// their own, with a sound server that plays into nothing (display.mjs).

import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { createServer, request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Browser as ChromiumBrowser, chromiumVersion } from './browser.mjs';
import { end, endWithJourney, startDisplay, startSound } from './display.mjs';
import { connect } from './websocket.mjs';

export const engineNames = ['chromium', 'webkit', 'gecko'];

/// A browser of the engine. A profile folder given is kept, for a later launch on the same storage.
export async function launch(engine, options = {}) {
  switch (engine) {
    case 'chromium': {
      const browser = await ChromiumBrowser.launch(options);
      browser.version = chromiumVersion();
      browser.canKill = true;
      return browser;
    }
    case 'webkit': return WebKitBrowser.launch(options);
    case 'gecko': return GeckoBrowser.launch(options);
    default: throw new Error(`There is no engine ${engine}: say one of ${engineNames.join(', ')}.`);
  }
}

/// What a driver's key actions call the keys that the game hears.
const keyValues = { Escape: '\uE00C', Backspace: '\uE003' };

/// Fingers as W3C pointer actions: each finger a touch pointer of its own, its id kept as long as it is down.
/// Gives the action sources for one change, and keeps the fingers that are down in `down`.
function fingerActions(type, points, down) {
  const sources = [];
  const now = new Map(points.map((point) => [point.id ?? 0, point]));
  const finger = (id, actions) =>
    sources.push({ type: 'pointer', id: `finger${id}`, parameters: { pointerType: 'touch' }, actions });
  const at = ({ x, y }) => ({ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 });
  for (const [id, point] of now) {
    if (!down.has(id)) {
      if (type === 'touchEnd') continue;
      finger(id, [at(point), { type: 'pointerDown', button: 0 }]);
      down.add(id);
    } else if (type === 'touchMove') {
      finger(id, [at(point)]);
    }
  }
  for (const id of [...down]) {
    if (now.has(id)) continue;
    finger(id, [{ type: 'pointerUp', button: 0 }]);
    down.delete(id);
  }
  return sources;
}

function keyActions(name) {
  const value = keyValues[name];
  if (!value) throw new Error(`No key ${name}.`);
  return [{ type: 'key', id: 'keys', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }];
}

function mouseActions({ x, y }) {
  return [{
    type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
    actions: [
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 },
      { type: 'pointerDown', button: 0 },
      { type: 'pause', duration: 120 },
      { type: 'pointerUp', button: 0 },
    ],
  }];
}

/// A port on 127.0.0.1 that nothing listens on just now.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

/// What the engines on a screen of their own share: the screen, the sound, and a home folder.
async function startSurroundings() {
  const folder = mkdtempSync(join(tmpdir(), 'pocketmoss-engine-'));
  const display = await startDisplay();
  let sound;
  try {
    sound = await startSound(join(folder, 'sound'));
  } catch (fault) {
    await display.stop();
    throw fault;
  }
  const env = {
    ...process.env,
    DISPLAY: display.display,
    PULSE_SERVER: sound.server,
    HOME: folder,
    XDG_RUNTIME_DIR: join(folder, 'sound'),
    XDG_CONFIG_HOME: join(folder, 'config'),
    XDG_CACHE_HOME: join(folder, 'cache'),
    XDG_DATA_HOME: join(folder, 'data'),
    NO_AT_BRIDGE: '1',
  };
  return {
    env,
    async stop() {
      await sound.stop();
      await display.stop();
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

/// The page's script, as a WebDriver script body runs it: statements, whose last value is awaited and given.
const errorCatcher = `if (!window.pocketmossThrown) {
  window.pocketmossThrown = [];
  window.addEventListener('error', (event) => window.pocketmossThrown.push(String(event.error ?? event.message)));
  window.addEventListener('unhandledrejection', (event) => window.pocketmossThrown.push(String(event.reason)));
}`;

// --- WebKit: WebKitWebDriver and the MiniBrowser, by W3C WebDriver over HTTP. ---

/// The MiniBrowser that WebKitGTK's own package brings: POCKETMOSS_MINIBROWSER names another.
function findMiniBrowser() {
  if (process.env.POCKETMOSS_MINIBROWSER) return process.env.POCKETMOSS_MINIBROWSER;
  const files = execFileSync('dpkg', ['-L', 'libwebkit2gtk-4.1-0'], { encoding: 'utf8' }).split('\n');
  const found = files.find((file) => file.endsWith('/MiniBrowser'));
  if (!found || !existsSync(found)) throw new Error('No MiniBrowser: install libwebkit2gtk-4.1-0.');
  return found;
}

/// How long a WebDriver command may take, but a script, which the journeys' own patience bounds.
const commandSeconds = 180;

function http(method, port, path, body) {
  return new Promise((resolve, reject) => {
    const seconds = path.endsWith('/execute/async') ? 900 : commandSeconds;
    const text = body === undefined ? undefined : JSON.stringify(body);
    const asked = request({
      host: '127.0.0.1', port, path, method,
      headers: text === undefined ? {} : { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(text) },
    }, (response) => {
      let answer = '';
      response.setEncoding('utf8');
      response.on('data', (chunk) => { answer += chunk; });
      response.on('end', () => {
        try {
          resolve(JSON.parse(answer || '{}'));
        } catch {
          reject(new Error(`${method} ${path}: ${answer.slice(0, 300)}`));
        }
      });
    });
    asked.once('error', reject);
    asked.setTimeout(seconds * 1000, () => {
      asked.destroy();
      reject(new Error(`${method} ${path}: WebKitWebDriver did not answer within ${seconds} s.`));
    });
    asked.end(text);
  });
}

class WebKitBrowser {
  static async launch({ profile } = {}) {
    // Its automation session keeps no storage of its own across a restart, so a profile would mean nothing.
    if (profile) throw new Error('WebKit\'s automation session keeps no storage across a restart of the browser.');
    const surroundings = await startSurroundings();
    try {
      const port = await freePort();
      // In a group of its own, so that its browser's processes end with it.
      const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=local'], {
        env: surroundings.env, stdio: ['ignore', 'ignore', 'pipe'], detached: true,
      });
      endWithJourney(driver, { group: true });
      let said = '';
      driver.stderr.on('data', (chunk) => { said = (said + chunk).slice(-2000); });
      const browser = new WebKitBrowser(driver, port, surroundings);
      for (let tries = 0; ; ++tries) {
        if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended: ${said}`);
        const ready = await http('GET', port, '/status').catch(() => undefined);
        if (ready?.value?.ready) break;
        if (tries > 300) throw new Error(`WebKitWebDriver did not answer: ${said}`);
        await new Promise((done) => setTimeout(done, 100));
      }
      const { value } = await http('POST', port, '/session', {
        capabilities: {
          alwaysMatch: {
            pageLoadStrategy: 'eager',
            // A question waits for the game's next frame, which a loaded machine may be long to draw: the
            // journeys' own patience decides.
            timeouts: { script: 600000 },
            'webkitgtk:browserOptions': { binary: findMiniBrowser(), args: ['--automation'] },
          },
        },
      });
      if (!value?.sessionId) throw new Error(`No WebKit session: ${JSON.stringify(value)} ${said}`);
      browser.session = value.sessionId;
      browser.version = `WebKitGTK ${value.capabilities.browserVersion}`;
      browser.first = (await browser.command('GET', '/window')).value;
      return browser;
    } catch (fault) {
      await surroundings.stop();
      throw fault;
    }
  }

  constructor(driver, port, surroundings) {
    this.engine = 'webkit';
    this.driver = driver;
    this.port = port;
    this.surroundings = surroundings;
    this.pages = new Map();
    this.canKill = false;
    this.current = undefined;
  }

  async command(method, path, body) {
    const answer = await http(method, this.port, `/session/${this.session ?? ''}${path}`.replace(/\/$/, ''), body);
    if (answer.value?.error) throw new Error(`${method} ${path}: ${answer.value.error}: ${answer.value.message}`);
    return answer;
  }

  async newPage(url = 'about:blank') {
    let handle = this.first;
    this.first = undefined;
    if (!handle) handle = (await this.command('POST', '/window/new', { type: 'tab' })).value.handle;
    const page = new WebKitPage(this, handle);
    this.pages.set(handle, page);
    if (url !== 'about:blank') await page.navigate(url);
    return page;
  }

  /// Makes the page's window the one that the session's commands go to.
  async use(handle) {
    if (this.current === handle) return;
    await this.command('POST', '/window', { handle });
    this.current = handle;
  }

  kill() {
    throw new Error('WebKitWebDriver cannot end its browser as a kill would, nor start it again on the same storage.');
  }

  async close() {
    if (this.session) await this.command('DELETE', '').catch(() => {});
    this.session = undefined;
    await end(this.driver);
    await this.surroundings.stop();
  }
}

/// What a page of either WebDriver engine does with the input actions that its `perform` hands over.
class ActionsPage {
  constructor() {
    this.down = new Set();  // The fingers on the glass, by number.
  }

  touch(type, points) {
    return this.perform(fingerActions(type, points, this.down));
  }

  click(point) {
    return this.perform(mouseActions(point));
  }

  key(name) {
    return this.perform(keyActions(name));
  }
}

class WebKitPage extends ActionsPage {
  constructor(browser, handle) {
    super();
    this.engine = 'webkit';
    this.browser = browser;
    this.handle = handle;
  }

  async command(method, path, body) {
    await this.browser.use(this.handle);
    return this.browser.command(method, path, body);
  }

  /// The window is made as large as to give the page the size; the browser's own bar takes the rest.
  async prepare({ width, height, beforeLoad }) {
    if (beforeLoad) throw new Error('WebDriver has no way to run a script before a page\'s own.');
    await this.command('POST', '/window/rect', { width, height });
    const inner = await this.evaluate('[innerWidth, innerHeight]');
    await this.command('POST', '/window/rect', { width: 2 * width - inner[0], height: 2 * height - inner[1] });
  }

  async evaluate(expression) {
    const script = `const [expression, done] = arguments;
      Promise.resolve().then(() => (0, eval)(expression)).then(
        (value) => done({ value: value === undefined ? null : JSON.stringify(value) }),
        (fault) => done({ fault: String(fault && fault.stack || fault) }));`;
    const { value } = await this.command('POST', '/execute/async', { script, args: [expression] });
    if (value.fault) throw new Error(`The page threw: ${value.fault}`);
    return value.value === null ? undefined : JSON.parse(value.value);
  }

  async navigate(url) {
    await this.command('POST', '/url', { url });
    await this.evaluate(errorCatcher);
  }

  async reload() {
    await this.command('POST', '/refresh', {});
    await this.evaluate(errorCatcher);
  }

  async screenshot() {
    return Buffer.from((await this.command('GET', '/screenshot')).value, 'base64');
  }

  async perform(actions) {
    await this.command('POST', '/actions', { actions });
  }

  back() {
    return this.command('POST', '/back', {});
  }

  async thrownSoFar() {
    return (await this.evaluate('window.pocketmossThrown ?? []').catch(() => [])) ?? [];
  }

  async close() {
    this.browser.pages.delete(this.handle);
    await this.command('DELETE', '/window');
    this.browser.current = undefined;
  }
}

// --- Gecko: Firefox ESR, by the WebDriver BiDi that it speaks itself. ---

/// What keeps a browser of the tests quiet and off the network, beyond what its remote agent sets itself.
const geckoPreferences = {
  'app.update.disabledForTesting': true,
  'app.normandy.enabled': false,
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'datareporting.policy.dataSubmissionEnabled': false,
  'messaging-system.rsexperimentloader.enabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'services.settings.server': 'data:,',
  'toolkit.telemetry.reportingpolicy.firstRun': false,
};

function remoteValue(remote) {
  switch (remote.type) {
    case 'undefined': return undefined;
    case 'null': return null;
    case 'string': case 'boolean': return remote.value;
    case 'number': return typeof remote.value === 'string' ? Number(remote.value) : remote.value;
    case 'array': return remote.value.map(remoteValue);
    case 'object':
      return Object.fromEntries(remote.value.map(([key, value]) =>
        [typeof key === 'string' ? key : remoteValue(key), remoteValue(value)]));
    default: return remote.value === undefined ? `[${remote.type}]` : remote.value;
  }
}

class GeckoBrowser {
  static async launch({ profile } = {}) {
    const ownProfile = !profile;
    profile ??= mkdtempSync(join(tmpdir(), 'pocketmoss-gecko-'));
    writeFileSync(join(profile, 'user.js'),
      Object.entries(geckoPreferences).map(([key, value]) => `user_pref(${JSON.stringify(key)}, ${JSON.stringify(value)});\n`).join(''));
    const surroundings = await startSurroundings();
    let child;
    try {
      // Port 0: it listens on a free one, and says which.
      child = spawn('firefox-esr', ['--remote-debugging-port=0', '--profile', profile, '--no-remote', 'about:blank'], {
        env: { ...surroundings.env, MOZ_CRASHREPORTER_DISABLE: '1' },
        stdio: ['ignore', 'ignore', 'pipe'],
        detached: true,
      });
      endWithJourney(child, { group: true });
      const address = await new Promise((resolve, reject) => {
        let said = '';
        const timer = setTimeout(() => reject(new Error(`Firefox did not listen within 60 s: ${said.slice(-800)}`)), 60000);
        child.stderr.setEncoding('utf8');
        child.stderr.on('data', (chunk) => {
          said = (said + chunk).slice(-4000);
          const found = said.match(/WebDriver BiDi listening on (ws:\/\/\S+)/);
          if (found) {
            clearTimeout(timer);
            resolve(found[1]);
          }
        });
        child.once('exit', (code, signal) => reject(new Error(`Firefox ended (${signal ?? code}): ${said.slice(-800)}`)));
      });
      const browser = new GeckoBrowser(child, profile, ownProfile, surroundings);
      await browser.connect(`${address}/session`);
      return browser;
    } catch (fault) {
      if (child) await killGroup(child);
      await surroundings.stop();
      if (ownProfile) rmSync(profile, { recursive: true, force: true, maxRetries: 10 });
      throw fault;
    }
  }

  constructor(child, profile, ownProfile, surroundings) {
    this.engine = 'gecko';
    this.child = child;
    this.profile = profile;
    this.ownProfile = ownProfile;
    this.surroundings = surroundings;
    this.pages = new Map();
    this.canKill = true;
    this.nextId = 1;
    this.waiting = new Map();
    this.exited = new Promise((resolve) => child.once('exit', resolve));
  }

  async connect(url) {
    this.socket = await connect(url);
    this.socket.onmessage = (text) => this.receive(JSON.parse(text));
    this.socket.onclose = () => {
      for (const { reject, method } of this.waiting.values()) reject(new Error(`${method}: the browser went away.`));
      this.waiting.clear();
    };
    const { capabilities } = await this.send('session.new', { capabilities: {} });
    this.version = `Firefox ${capabilities.browserVersion}`;
    await this.send('session.subscribe', { events: ['log.entryAdded'] });
    const { contexts } = await this.send('browsingContext.getTree', { maxDepth: 0 });
    this.first = contexts[0]?.context;
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (!call) return;
      if (message.type === 'error') call.reject(new Error(`${call.method}: ${message.error}: ${message.message}`));
      else call.resolve(message.result);
      return;
    }
    if (message.method === 'log.entryAdded') {
      const { type, level, text, source } = message.params;
      const page = this.pages.get(source?.context);
      if (page && type === 'javascript' && level === 'error') page.thrown.push(text);
    }
  }

  send(method, params = {}) {
    if (!this.socket) return Promise.reject(new Error(`The browser has ended; ${method} was not sent.`));
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.socket.send(JSON.stringify({ id, method, params }));
    });
  }

  async newPage(url = 'about:blank') {
    let context = this.first;
    this.first = undefined;
    if (!context) context = (await this.send('browsingContext.create', { type: 'tab' })).context;
    const page = new GeckoPage(this, context);
    this.pages.set(context, page);
    if (url !== 'about:blank') await page.navigate(url);
    return page;
  }

  /// Ends the browser at once, as a killed process would, leaving its profile for another launch.
  async kill() {
    this.socket?.close();
    this.socket = undefined;
    await killGroup(this.child);
    await this.surroundings.stop();
    this.surroundings = undefined;
  }

  async close() {
    if (this.socket) {
      // Closing the socket would leave the session open.
      await Promise.race([this.send('session.end').catch(() => {}), new Promise((done) => setTimeout(done, 5000))]);
      this.socket.close();
      this.socket = undefined;
    }
    await killGroup(this.child, 'SIGTERM');
    if (this.surroundings) await this.surroundings.stop();
    this.surroundings = undefined;
    if (this.ownProfile) rmSync(this.profile, { recursive: true, force: true });
  }
}

/// Ends the browser and every process that it started.
async function killGroup(child, signal = 'SIGKILL') {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const gone = new Promise((resolve) => child.once('exit', resolve));
  const kill = (which) => {
    try {
      process.kill(-child.pid, which);
    } catch {
      // Gone already.
    }
  };
  kill(signal);
  const late = setTimeout(() => kill('SIGKILL'), 10000);
  await gone;
  clearTimeout(late);
}

class GeckoPage extends ActionsPage {
  constructor(browser, context) {
    super();
    this.engine = 'gecko';
    this.browser = browser;
    this.context = context;
    this.thrown = [];
  }

  send(method, params = {}) {
    return this.browser.send(method, { context: this.context, ...params });
  }

  async prepare({ width, height, beforeLoad }) {
    await this.send('browsingContext.setViewport', { viewport: { width, height } });
    if (beforeLoad) {
      await this.browser.send('script.addPreloadScript', {
        functionDeclaration: `() => { ${beforeLoad} }`, contexts: [this.context],
      });
    }
  }

  async evaluate(expression) {
    const answer = await this.browser.send('script.evaluate', {
      expression, target: { context: this.context }, awaitPromise: true, resultOwnership: 'none',
    });
    if (answer.type === 'exception') {
      throw new Error(`The page threw: ${answer.exceptionDetails.text}`);
    }
    return remoteValue(answer.result);
  }

  async navigate(url) {
    await this.send('browsingContext.navigate', { url, wait: 'complete' });
  }

  async reload() {
    await this.send('browsingContext.reload', { wait: 'complete' });
  }

  async screenshot() {
    return Buffer.from((await this.send('browsingContext.captureScreenshot')).data, 'base64');
  }

  perform(actions) {
    return this.send('input.performActions', { actions });
  }

  back() {
    return this.send('browsingContext.traverseHistory', { delta: -1 });
  }

  async thrownSoFar() {
    return this.thrown;
  }

  async close() {
    this.browser.pages.delete(this.context);
    await this.send('browsingContext.close');
  }
}
