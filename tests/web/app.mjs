// The browser version as an app on a phone: installable, kept by its service worker and then played with no
// network, held still while its page is hidden, and replaced by a new version of the site only at a start, with
// every save kept. The site is served from a folder of its own, so that a new version can take its place.

import { execFileSync } from 'node:child_process';
import {
  appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, symlinkSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Journey, check, checkEqual, options, soundIsOn } from './play.mjs';
import { serve } from './server.mjs';
import { closeGift, giveBirthYear } from './steps.mjs';

const journey = new Journey('app');
const site = resolve(options().site);
const project = fileURLToPath(new URL('../../', import.meta.url));
/// A pet that has hatched and shown its five needs, so that they grow with the time.
const lessons = ['1_food', '2_toilet', '3_skate', '4_wash', '5_sleep'];
const grownUp = ['viluplenie', ...lessons.map((lesson) => `tutor_checkpoint_${lesson}`)];
const needs = ['hunger', 'tiredness', 'dirt', 'toilet', 'boredom'];
/// Long enough for the game's 10-second analytics tick to come twice, had it gone on stepping.
const awaySeconds = 25;

// Counts the page's requests to keep the screen on; headless Chromium has no screen to keep.
const countWakeLocks = `{
  window.wakeLockRequests = 0;
  Object.defineProperty(navigator, 'wakeLock', { value: { request: async () => {
    window.wakeLockRequests += 1;
    return { released: false, release: async () => {}, addEventListener() {}, removeEventListener() {} };
  } } });
}`;

/// Where the site is served from: a link to the built site, which a new version's folder may replace.
const folders = mkdtempSync(join(tmpdir(), 'pocketmoss-app-'));
const served = join(folders, 'served');
symlinkSync(site, served);
const server = await serve(served);
const url = `${server.url}index.html?playtest`;

let browser;
let game;
const kept = {};

/// Every file of the site but its worker, by its path in the site.
function siteFiles(folder) {
  return readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => relative(folder, join(entry.parentPath ?? entry.path, entry.name)))
    .filter((name) => name !== 'worker.js')
    .sort();
}

/// The width and height that a PNG file's header gives.
function pngSize(file) {
  const bytes = readFileSync(file);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

/// The needs' growth a second while the pet idles, from the shipped tuning table.
function idleRates() {
  const table = readFileSync(join(project, 'data/com-tovelo-pocketmoss_config_csv.csv'), 'utf8');
  const values = Object.fromEntries(table.split('\n').map((line) => line.trim().split(',')));
  return Object.fromEntries(needs.map((need) => [need, Number(values[`${need}_modr_idle`])]));
}

/// What the game has stored that a later start must find.
async function saves() {
  const keys = ['coins', 'viluplenie', 'journey_mark', 'food_apple', 'food_banana', 'run_mark'];
  return Object.fromEntries(await Promise.all(keys.map(async (key) => [key, await game.get(key)])));
}

/// The names of the caches that the site's worker keeps, and the files in the one that the page uses.
function caches() {
  return game.page.evaluate(`(async () => {
    const names = (await caches.keys()).filter((name) => name.startsWith('pocketmoss '));
    const files = [];
    for (const name of names) {
      for (const request of await (await caches.open(name)).keys()) files.push(new URL(request.url).pathname);
    }
    return { names, files };
  })()`);
}

/// The page's own mark of the site's version: a new version adds it to the style.
function styleMark() {
  return game.page.evaluate(`getComputedStyle(document.documentElement).getPropertyValue('--site-version').trim()`);
}

async function reload() {
  await game.page.reload();
}

async function hide() {
  const other = await browser.newPage();
  other.thrown = [];
  await browser.send('Target.activateTarget', { targetId: other.targetId });
  await game.poll('the page hidden', () => game.page.evaluate('document.visibilityState === "hidden"'));
  return other;
}

async function show(other) {
  await browser.send('Target.activateTarget', { targetId: game.page.targetId });
  await other.close();
  await game.poll('the page shown', () => game.page.evaluate('document.visibilityState === "visible"'));
}

journey.case('a first visit installs the service worker, which keeps every file of the site', async (world) => {
  browser = await world.launch();
  game = await world.open(browser, { url, beforeLoad: countWakeLocks });
  await game.shot('loading');
  await game.waitForRoom('rm_age_input');
  for (const key of grownUp) await game.set(key, 1);
  await giveBirthYear(game);
  await game.waitForRoom('rm_menu');
  await closeGift(game);

  const controlled = () => game.page.evaluate('!!navigator.serviceWorker.controller');
  await game.poll('the worker to control the page', controlled);
  const { names, files } = await caches();
  checkEqual(names.length, 1, 'the caches of the site');
  checkEqual(files.sort(), siteFiles(site).map((name) => `/${name}`), 'the files kept');
});

journey.case('the manifest makes it an app that fills the screen in landscape, with its icons', async () => {
  const { url: address, errors, data } = await game.page.send('Page.getAppManifest');
  checkEqual(errors, [], 'what Chromium finds wrong with the manifest');
  const manifest = JSON.parse(data);
  checkEqual(manifest.name, 'Pocketmoss', 'the name');
  checkEqual([manifest.display, manifest.orientation], ['fullscreen', 'landscape'], 'the display');
  checkEqual(new URL(manifest.scope, address).href, server.url, 'the scope');
  check(new URL(manifest.start_url, address).href.startsWith(server.url), `It starts at ${manifest.start_url}.`);
  const loading = await game.page.evaluate(`getComputedStyle(document.getElementById('loading')).backgroundColor`);
  const [r, g, b] = manifest.background_color.match(/\w\w/g).map((pair) => parseInt(pair, 16));
  checkEqual(`rgb(${r}, ${g}, ${b})`, loading, 'the background, against the loading screen\'s');

  for (const icon of manifest.icons) {
    const [width, height] = icon.sizes.split('x').map(Number);
    checkEqual(pngSize(join(site, icon.src)), [width, height], icon.src);
  }
  const sizes = (purpose) => manifest.icons.filter((icon) => icon.purpose === purpose).map((icon) => icon.sizes);
  const listed = JSON.stringify(manifest.icons);
  check(sizes('any').includes('192x192') && sizes('any').includes('512x512'), `Icons: ${listed}`);
  check(sizes('maskable').length > 0, 'No icon may be cut to the system\'s shape.');
  const apple = await game.page.evaluate(`document.querySelector('link[rel="apple-touch-icon"]').href`)
    .then((address) => new URL(address).pathname.slice(1));
  checkEqual(pngSize(join(site, apple)), [180, 180], 'the icon of an iPhone\'s home screen');

  const { installabilityErrors } = await game.page.send('Page.getInstallabilityErrors');
  checkEqual(installabilityErrors, [], 'what keeps Chromium from installing it');
});

journey.case('a long press on the game shows nothing of the page', async () => {
  const menu = await game.waitForRoom('rm_menu');
  const at = await game.toPage({ x: menu.view[0] + 60, y: 540 });
  await game.page.evaluate(`window.menus = 0;
    document.addEventListener('contextmenu', (event) => { if (!event.defaultPrevented) window.menus += 1; });`);
  await game.touch('touchStart', [at]);
  await game.rest(1.5);
  await game.touch('touchEnd', []);
  await game.rest(0.2);
  const page = await game.page.evaluate(`({ menus: window.menus, selected: String(getSelection()),
    scale: visualViewport.scale, scrolled: [scrollX, scrollY] })`);
  checkEqual(page, { menus: 0, selected: '', scale: 1, scrolled: [0, 0] }, 'the page after a long press');
  checkEqual((await game.state()).room, 'rm_menu', 'the room');
});

journey.case('with no network a reload starts the game from the worker, and it plays', async () => {
  await game.set('run_mark', 'before going offline');
  kept.saves = await saves();
  const page = game.page;
  await page.send('Network.enable');
  const failed = new Set();
  const dates = new Map();
  page.on('Network.requestWillBeSent', ({ requestId, request, type }) => {
    if (type === 'Fetch' && request.url === `${server.url}index.html`) dates.set(requestId, request.url);
  });
  page.on('Network.loadingFailed', ({ requestId }) => failed.add(requestId));
  await page.send('Network.emulateNetworkConditions', {
    offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
  });
  await reload();
  await game.waitForRoom('rm_menu');
  checkEqual(await saves(), kept.saves, 'the user data with no network');
  await closeGift(game);
  await game.tap(await game.the('MmBtnPlay'));
  await game.theIn('rm_house', 'NewGreenCharacter');
  await game.shot('house-offline');
  // The web date is the network's alone, and fails as it does on the desktop with no network.
  await game.poll('the web date to fail', () => [...dates.keys()].some((id) => failed.has(id)));

  await page.send('Network.emulateNetworkConditions', {
    offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
  });
});

journey.case('a hidden page holds the steps and the sound; shown, the needs have grown by the time away', async () => {
  await game.waitFor('sound', () => soundIsOn(game.page));
  await game.ask('events');
  const requests = await game.page.evaluate('window.wakeLockRequests');
  const before = await game.the('NewGreenCharacter');
  const hiddenFrom = Date.now();
  const other = await hide();
  await game.poll('the sound to pause', async () => !(await soundIsOn(game.page)));
  await new Promise((done) => setTimeout(done, awaySeconds * 1000));
  await show(other);
  await game.waitFor('sound again', () => soundIsOn(game.page));
  const after = await game.the('NewGreenCharacter');
  const elapsed = (Date.now() - hiddenFrom) / 1000;

  const { events } = await game.ask('events');
  const ticks = events.filter((event) => event.name === 'session').length;
  check(ticks <= 1, `The game went on stepping while hidden: ${ticks} ticks of 10 seconds in ${elapsed} s.`);
  // Each need grows by its rate for every whole second since the last step before hiding.
  const rates = idleRates();
  const seconds = needs.map((need) => (after[need] - before[need]) / rates[need]);
  check(seconds.every((each) => each === seconds[0]), `The needs grew by ${seconds} seconds of their rates.`);
  check(seconds[0] >= awaySeconds - 1 && seconds[0] <= elapsed + 1, `They grew by ${seconds[0]} s in ${elapsed} s.`);
  check((await game.page.evaluate('window.wakeLockRequests')) > requests, 'The screen is not kept on again.');
  await game.shot('house-back');
});

journey.case('a new version of the site waits while the game plays, and takes over at the next start', async () => {
  await game.set('journey_mark', 'before the update');
  kept.saves = await saves();
  const old = await caches();
  const next = join(folders, 'next');
  cpSync(site, next, { recursive: true });
  appendFileSync(join(next, 'page.css'), '\n:root { --site-version: "next"; }\n');
  execFileSync('cmake', [`-DSITE=${next}`, '-P', join(project, 'cmake/service_worker.cmake')]);
  symlinkSync(next, `${served}.new`);
  renameSync(`${served}.new`, served);

  await game.page.evaluate('window.sameSession = true');
  await game.page.evaluate('navigator.serviceWorker.getRegistration().then((registration) => registration.update())');
  await game.poll('the new version to wait', () =>
    game.page.evaluate('navigator.serviceWorker.getRegistration().then((r) => r.waiting?.state === "installed")'));
  checkEqual(await styleMark(), '', 'the style of the page that plays');
  check(await game.page.evaluate('window.sameSession === true'), 'The page started again by itself.');
  const css = await game.page.evaluate(`fetch('page.css').then((response) => response.text())`);
  check(!css.includes('--site-version'), 'The open page is given the new version\'s files.');
  checkEqual((await caches()).names.length, 2, 'the caches: the one in use, and the one that waits');
  const pet = await game.theIn('rm_house', 'NewGreenCharacter');
  await game.the('NewGreenCharacter', (living) => living.hunger > pet.hunger);

  await reload();
  await game.waitForRoom('rm_menu');
  checkEqual(await styleMark(), '"next"', 'the style after the next start');
  const now = await caches();
  checkEqual(now.names.length, 1, 'the caches after the update');
  check(!old.names.includes(now.names[0]), 'The old version is still in use.');
  checkEqual(await saves(), kept.saves, 'the user data after the update');
  await game.shot('menu-next-version');
});

journey.case('a page that the browser ends while hidden keeps every save', async (world) => {
  await game.set('journey_mark', 'before the page was frozen and ended');
  kept.saves = await saves();
  await hide();
  await game.page.send('Page.setWebLifecycleState', { state: 'frozen' });
  await browser.kill();
  browser = await world.launch({ profile: browser.profile });
  game = await world.open(browser, { url });
  await game.waitForRoom('rm_menu');
  checkEqual(await saves(), kept.saves, 'the user data after the browser ended the hidden page');
});

await journey.run();
await server.close();
rmSync(folders, { recursive: true, force: true });
