// What every journey in the browser shares: the site on a server of its own, a browser of the engine asked for
// (--engine chromium, webkit or gecko) with a fresh profile, tabs the size of a small laptop's screen that take
// touches, and a list of cases that ends at the first failure.

import { existsSync, mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { engineNames, launch } from './engines.mjs';
import { Game } from './game.mjs';
import { serve } from './server.mjs';

export const width = 1280;
export const height = 720;

export function options() {
  const { values, positionals } = parseArgs({
    options: { site: { type: 'string' }, shots: { type: 'string' }, engine: { type: 'string', default: 'chromium' } },
    allowPositionals: true,
  });
  if (!engineNames.includes(values.engine)) throw new Error(`--engine is one of ${engineNames.join(', ')}.`);
  if (!values.site) throw new Error('Give the site folder with --site.');
  if (!existsSync(join(values.site, 'index.html'))) {
    throw new Error(`${values.site} holds no site: build it with cmake --preset web && cmake --build --preset web`);
  }
  if (values.shots) {
    rmSync(values.shots, { recursive: true, force: true });
    mkdirSync(values.shots, { recursive: true });
  }
  return { site: values.site, shots: values.shots, engine: values.engine, positionals };
}

/// Makes a tab ready to be played: its size and touch, and the script to run before each of its documents.
export async function prepare(page, { beforeLoad } = {}) {
  await page.prepare({ width, height, beforeLoad });
  return page;
}

/// Whether any of the tab's audio contexts plays, as the page's test hook tells.
export async function soundIsOn(page) {
  return page.evaluate('!!window.pocketmoss?.soundPlays?.()');
}

export class Journey {
  constructor(name) {
    this.name = name;
    this.cases = [];
  }

  /// A case of the journey. `cannot` names the engines whose drivers cannot play it, each with the reason.
  case(name, run, { cannot = {} } = {}) {
    this.cases.push({ name, run, cannot });
  }

  /// Serves the site, runs the cases in order with a browser of the journey's own, and reports each.
  async run() {
    const { site, shots, engine } = options();
    const server = await serve(site);
    const world = { server, shots, site, engine, url: `${server.url}index.html?playtest`, browsers: [] };
    world.launch = async (launchOptions) => {
      const browser = await launch(engine, launchOptions);
      if (!world.browsers.length) console.log(`in    ${browser.version}`);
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
    const unplayed = [];
    for (const { name, run, cannot } of this.cases) {
      if (cannot[engine]) {
        unplayed.push(name);
        console.log(`cannot  ${name} in ${engine}: ${cannot[engine]}`);
        continue;
      }
      const start = Date.now();
      try {
        await run(world);
        for (const browser of world.browsers) {
          for (const page of browser.pages.values()) {
            const thrown = await page.thrownSoFar();
            if (thrown.length) throw new Error(`The page threw: ${thrown.join('; ')}`);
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
    const skipped = this.cases.length - unplayed.length - passed - failed;
    for (const browser of world.browsers) await browser.close().catch(() => {});
    await server.close();
    const cannot = unplayed.length ? `, ${unplayed.length} that ${engine} cannot play` : '';
    console.log(`${this.name} in ${engine}: ${passed} passed, ${failed} failed${skipped ? `, ${skipped} skipped` : ''}${cannot}`);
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
