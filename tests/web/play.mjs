// What every journey in the browser shares: the site on a server of its own, a browser with a fresh profile, tabs
// the size of a small laptop's screen that take touches, and a list of cases that ends at the first failure.

import { existsSync, mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { Browser } from './browser.mjs';
import { Game } from './game.mjs';
import { serve } from './server.mjs';

export const width = 1280;
export const height = 720;

export function options() {
  const { values, positionals } = parseArgs({
    options: { site: { type: 'string' }, shots: { type: 'string' } },
    allowPositionals: true,
  });
  if (!values.site) throw new Error('Give the site folder with --site.');
  if (!existsSync(join(values.site, 'index.html'))) {
    throw new Error(`${values.site} holds no site: build it with cmake --preset web && cmake --build --preset web`);
  }
  if (values.shots) {
    rmSync(values.shots, { recursive: true, force: true });
    mkdirSync(values.shots, { recursive: true });
  }
  return { site: values.site, shots: values.shots, positionals };
}

/// Makes a tab ready to be played: its size, touch, and a record of what its scripts threw.
export async function prepare(page, { beforeLoad } = {}) {
  page.thrown = [];
  page.on('Runtime.exceptionThrown', ({ exceptionDetails }) => {
    page.thrown.push(exceptionDetails.exception?.description ?? exceptionDetails.text);
  });
  page.audio = new Map();
  page.on('WebAudio.contextCreated', ({ context }) => page.audio.set(context.contextId, context));
  page.on('WebAudio.contextChanged', ({ context }) => page.audio.set(context.contextId, context));
  page.on('WebAudio.contextWillBeDestroyed', ({ contextId }) => page.audio.delete(contextId));
  await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.send('WebAudio.enable');
  if (beforeLoad) await page.send('Page.addScriptToEvaluateOnNewDocument', { source: beforeLoad });
  return page;
}

/// Whether any of the tab's audio contexts plays.
export function soundIsOn(page) {
  const playing = ({ contextType, contextState }) => contextType === 'realtime' && contextState === 'running';
  return [...page.audio.values()].some(playing);
}

export class Journey {
  constructor(name) {
    this.name = name;
    this.cases = [];
  }

  case(name, run) {
    this.cases.push({ name, run });
  }

  /// Serves the site, runs the cases in order with a browser of the journey's own, and reports each.
  async run() {
    const { site, shots } = options();
    const server = await serve(site);
    const world = { server, shots, site, url: `${server.url}index.html?playtest`, browsers: [] };
    world.launch = async (launchOptions) => {
      const browser = await Browser.launch(launchOptions);
      world.browsers.push(browser);
      return browser;
    };
    world.open = async (browser, { url = world.url, beforeLoad } = {}) => {
      const page = await prepare(await browser.newPage(), { beforeLoad });
      await page.navigate(url);
      return new Game(page, { shots });
    };

    let passed = 0;
    let failed = 0;
    for (const { name, run } of this.cases) {
      const start = Date.now();
      try {
        await run(world);
        for (const browser of world.browsers) {
          for (const page of browser.pages.values()) {
            if (page.thrown.length) throw new Error(`The page threw: ${page.thrown.join('; ')}`);
          }
        }
        ++passed;
        console.log(`pass  ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
      } catch (fault) {
        ++failed;
        console.log(`FAIL  ${name}: ${fault.message}`);
        if (process.env.POCKETMOSS_WEB_DEBUG) console.log(fault.stack);
        break;
      }
    }
    const skipped = this.cases.length - passed - failed;
    for (const browser of world.browsers) await browser.close().catch(() => {});
    await server.close();
    console.log(`${this.name}: ${passed} passed, ${failed} failed${skipped ? `, ${skipped} skipped` : ''}`);
    process.exitCode = failed || skipped ? 1 : 0;
  }
}

/// Whether the page has fetched the game's code: a page that shows a sentence in its place never does.
export async function fetchedTheGame(page) {
  return page.evaluate('performance.getEntriesByType("resource").some(({ name }) => name.endsWith(".wasm"))');
}

/// The words that the page shows outside the game's canvas.
export function pageText(page) {
  return page.evaluate('document.body.innerText.trim()');
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

export function checkEqual(actual, expected, what) {
  if (JSON.stringify(actual) !== JSON.stringify(expected)) {
    throw new Error(`${what}: ${JSON.stringify(actual)}, where ${JSON.stringify(expected)} was expected`);
  }
}
