// The saved game against the faults that a browser's storage really meets: a copy aborted, a quota too small
// and then enough, a damaged record, the storage cleared while the game plays, a tab closed in the instant of a
// save, and a browser that keeps no data for any site. After each, a killed browser and a new start find every save
// that had reached the storage: the coins, a key, the pet and a painting.

import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Game, centre } from './game.mjs';
import { Journey, check, checkEqual, height, pageText, prepare, width } from './play.mjs';
import { closeGift, giveBirthYear } from './steps.mjs';

const journey = new Journey('saves');
const lessons = ['1_food', '2_toilet', '3_skate', '4_wash', '5_sleep'];
const grownUp = ['viluplenie', ...lessons.map((lesson) => `tutor_checkpoint_${lesson}`)];
const needs = ['hunger', 'tiredness', 'dirt', 'toilet', 'boredom'];
/// Why the drivers of the other engines cannot make a fault.
const noKill = 'its driver can neither kill the browser nor start it again on the same storage';
const devTools = 'only Chromium\'s DevTools protocol makes this fault';
/// A tab closed right after a save, so many times over.
const closings = 4;

let browser;
let game;
let origin;
/// What the game had stored when its files were last all in IndexedDB.
const kept = {};

/// The game's folder and IndexedDB's records of it, compared byte for byte: the paths that differ, or null when
/// the browser has no such database.
const differences = `(async () => {
  const FS = Module.FS;
  const files = new Map();
  (function walk(folder) {
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = folder + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) walk(path);
      else files.set(path, FS.readFile(path));
    }
  })('/storage');
  if (!(await indexedDB.databases()).some((each) => each.name === '/storage')) return null;
  const database = await new Promise((resolve, reject) => {
    const request = indexedDB.open('/storage');
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  try {
    if (!database.objectStoreNames.contains('FILE_DATA')) return null;
    const records = await new Promise((resolve, reject) => {
      const found = new Map();
      const transaction = database.transaction(['FILE_DATA'], 'readonly');
      transaction.objectStore('FILE_DATA').openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return;
        found.set(cursor.key, cursor.value);
        cursor.continue();
      };
      transaction.oncomplete = () => resolve(found);
      transaction.onabort = () => reject(transaction.error);
    });
    const bytes = (view) => view && new Uint8Array(view.buffer, view.byteOffset, view.byteLength);
    const same = (a, b) => a && b && a.length === b.length && a.every((byte, at) => byte === b[at]);
    return [...files].filter(([path, file]) => !same(file, bytes(records.get(path)?.contents))).map(([path]) => path);
  } finally {
    database.close();
  }
})()`;

/// What a record of 64 kB meets in a database of its own: 'complete', or the error that aborted it.
const quotaProbe = `new Promise((resolve) => {
  const request = indexedDB.open('quota probe');
  request.onupgradeneeded = () => request.result.createObjectStore('probe');
  request.onsuccess = () => {
    const transaction = request.result.transaction(['probe'], 'readwrite');
    transaction.objectStore('probe').put(crypto.getRandomValues(new Uint8Array(65536)), 'bytes');
    const end = (result) => {
      request.result.close();
      indexedDB.deleteDatabase('quota probe');
      resolve(result);
    };
    transaction.oncomplete = () => end('complete');
    transaction.onabort = () => end(transaction.error && transaction.error.name);
  };
})`;

/// Waits until every file of the game's folder is in IndexedDB as it is in the game.
async function inStorage(what) {
  let last;
  await game.poll(`the game's files in IndexedDB ${what}`, async () => {
    last = await game.page.evaluate(differences);
    return Array.isArray(last) && !last.length;
  }, undefined, () => JSON.stringify(last));
}

async function userData() {
  const keys = ['coins', 'journey_mark', 'viluplenie', 'food_apple'];
  return Object.fromEntries(await Promise.all(keys.map(async (key) => [key, await game.get(key)])));
}

const painting = ({ numb, slots_tap_cnt }) => ({ numb, painted: slots_tap_cnt });
const petNeeds = (pet) => Object.fromEntries(needs.map((need) => [need, pet[need]]));

/// Once everything is in IndexedDB, notes what a later start must find. The pet lives on in its house meanwhile.
async function keep(what) {
  await inStorage(what);
  kept.data = await userData();
  kept.pet = petNeeds(await game.theIn('rm_house', 'NewGreenCharacter'));
}

/// Paints regions of the picture by touch until so many more are painted.
async function paint(regions) {
  const picture = await game.theIn('rm_painting', 'ColoringPicture');
  await game.tap(await game.the('ColoringColorBtn', (button) => button.x > 800 && button.y > 200));
  const middle = centre(picture.box);
  // Some taps land on the lines between regions, or on regions painted already in that colour.
  const spots = [[0, 0], [-100, -40], [60, 30], [-150, 90], [110, -90], [-60, 120], [150, 40], [-200, -20]];
  let taps = 0;
  return painting(await game.waitFor(`${regions} more regions painted`, async (state) => {
    const now = game.all('ColoringPicture', state)[0];
    if (now.slots_tap_cnt >= picture.slots_tap_cnt + regions) return now;
    const [dx, dy] = spots[taps++ % spots.length];
    await game.tap({ x: middle.x + dx, y: middle.y + dy });
    return false;
  }));
}

async function goto(room, type) {
  await game.ask(`goto ${room}`);
  return game.theIn(room, type);
}

/// Kills the browser, starts it again on its profile and the game in it, and finds every save that was kept.
async function killAndStart(world, what) {
  await browser.kill();
  browser = await world.launch({ profile: browser.profile });
  game = await world.open(browser);
  await findSaves(what);
}

async function findSaves(what) {
  await game.waitForRoom('rm_menu');
  checkEqual(await userData(), kept.data, `the user data ${what}`);
  checkEqual(painting(await goto('rm_painting', 'ColoringPicture')), kept.painting, `the painting ${what}`);
  const pet = petNeeds(await goto('rm_house', 'NewGreenCharacter'));
  // The needs grow with the time away; a pet started afresh has none.
  check(needs.every((need) => pet[need] >= kept.pet[need]), `The pet ${what}: ${JSON.stringify(pet)}, where it had ` +
    `${JSON.stringify(kept.pet)}.`);
  await game.shot(what.replaceAll(' ', '-'));
}

/// Runs the script in a page of the site that is not the game (its icon), on the same storage.
async function onTheSite(script) {
  const page = await prepare(await browser.newPage());
  await page.navigate(`${origin}/icon.png`);
  try {
    return await page.evaluate(script);
  } finally {
    await page.close();
  }
}

journey.case('a game with coins, a key, a pet and a painting has all its files in IndexedDB', async (world) => {
  browser = await world.launch();
  game = await world.open(browser);
  origin = new URL(world.url).origin;
  await game.waitForRoom('rm_age_input');
  for (const key of grownUp) await game.set(key, 1);
  await giveBirthYear(game);
  await game.waitForRoom('rm_menu');
  await closeGift(game);
  await game.set('coins', 111);
  await game.set('journey_mark', 'the first game');
  await goto('rm_painting', 'ColoringPicture');
  kept.painting = await paint(1);
  await game.shot('painted');
  await goto('rm_house', 'NewGreenCharacter');
  // Needs that a pet started afresh would not have.
  await game.the('NewGreenCharacter', (pet) => pet.boredom > 0);
  await keep('at first');
});

journey.case('a copy that the browser aborts is made again', async (world) => {
  // The browser aborts the next copy as it would at a fault of its disk: its first record written, it is not
  // committed, and it ends with no error of any request.
  await game.page.evaluate(`(() => {
    window.abortedCopies = 0;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...record) {
      const request = put.apply(this, record);
      if (!window.abortedCopies) {
        window.abortedCopies = 1;
        const transaction = this.transaction;
        transaction.commit = () => {};
        request.addEventListener('success', () => transaction.abort());
      }
      return request;
    };
  })()`);
  await game.set('coins', 222);
  await game.set('journey_mark', 'after an aborted copy');
  await game.poll('a copy aborted', () => game.page.evaluate('window.abortedCopies === 1'));
  await keep('after an aborted copy');
  await killAndStart(world, 'after an aborted copy');
}, { cannot: { webkit: noKill } });

journey.case('with a quota too small the paintings wait, and reach the storage once there is room', async (world) => {
  // Chromium holds to the quota that the site's storage had as it opened: it is made small between two starts.
  await browser.kill();
  browser = await world.launch({ profile: browser.profile });
  // An override lasts as long as the tab that asked for it.
  const page = await prepare(await browser.newPage());
  const { usage } = await page.send('Storage.getUsageAndQuota', { origin });
  await page.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: usage + 1024 });
  await page.navigate(world.url);
  game = new Game(page, { shots: world.shots });
  await findSaves('with a quota too small');
  checkEqual(await game.page.evaluate(quotaProbe), 'QuotaExceededError', 'a record of 64 kB, as the quota is small');
  await goto('rm_painting', 'ColoringPicture');
  kept.painting = await paint(3);
  await game.shot('quota-full');
  await game.poll('the painting held back by the quota', async () => {
    const waiting = await game.page.evaluate(differences);
    return waiting.some((path) => path.startsWith('/storage/saves/'));
  });
  await game.page.send('Storage.overrideQuotaForOrigin', { origin });
  await game.set('coins', 222);
  await game.set('coins', 333);
  await game.set('journey_mark', 'after the quota');
  await goto('rm_house', 'NewGreenCharacter');
  await keep('after the quota was given back');
  await killAndStart(world, 'after the quota was given back');
}, { cannot: { webkit: devTools, gecko: devTools } });

journey.case('a damaged record costs only itself, and is kept out of the way', async (world) => {
  await keep('before the damage');
  await browser.kill();
  browser = await world.launch({ profile: browser.profile });
  // A folder without its record, and a file's record without its kind.
  const damage = await onTheSite(`new Promise((resolve, reject) => {
    const request = indexedDB.open('/storage');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      let damaged;
      store.delete('/storage/saves');
      store.get('/storage/upd.map').onsuccess = (event) => {
        damaged = { timestamp: event.target.result.timestamp, contents: event.target.result.contents };
        store.put(damaged, '/storage/upd.map');
      };
      transaction.oncomplete = () => {
        request.result.close();
        const { buffer, byteOffset, byteLength } = damaged.contents;
        resolve(Array.from(new Uint8Array(buffer, byteOffset, byteLength)));
      };
      transaction.onabort = () => reject(transaction.error);
    };
  })`);
  game = await world.open(browser);
  await findSaves('after a damaged record');
  await inStorage('after a damaged record');
  const aside = await game.page.evaluate(`new Promise((resolve) => {
    indexedDB.open('/storage').onsuccess = (event) => {
      const database = event.target.result;
      database.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/storage/upd.map.damaged').onsuccess =
        (got) => {
          database.close();
          const kept = got.target.result?.contents;
          resolve(kept && Array.from(new Uint8Array(kept.buffer, kept.byteOffset, kept.byteLength)));
        };
    };
  })`);
  checkEqual(aside, damage, 'the damaged record, kept as upd.map.damaged');
  await keep('after a damaged record');
  await killAndStart(world, 'the start after a damaged record');
}, { cannot: { webkit: noKill } });

journey.case('storage cleared while the game plays is opened again, with the whole game in it', async (world) => {
  await game.page.send('Storage.clearDataForOrigin', { origin, storageTypes: 'all' });
  await game.set('coins', 444);
  await game.set('journey_mark', 'after the storage was cleared');
  await keep('after the storage was cleared');
  await killAndStart(world, 'after the storage was cleared');
}, { cannot: { webkit: devTools, gecko: devTools } });

journey.case('a tab closed in the instant of a save has handed it to IndexedDB', async (world) => {
  for (let trial = 1; trial <= closings; ++trial) {
    if (trial > 1) {
      game = await world.open(browser);
      await game.waitForRoom('rm_menu');
      await goto('rm_house', 'NewGreenCharacter');
    }
    // A save is under way, and the coins go with the next, as the tab closes: its user data as it was then.
    const mark = `closed in the instant of a save, ${trial}`;
    await game.set('journey_mark', mark);
    const saved = await game.page.evaluate(`window.pocketmoss.ask('set coins ${500 + trial}')
      .then(() => Array.from(Module.FS.readFile('/storage/setting.json')))`);
    await game.page.close();
    kept.data = { ...kept.data, coins: 500 + trial, journey_mark: mark };
    // A copy that a page started comes before any that another page starts later.
    const record = await onTheSite(`new Promise((resolve, reject) => {
      const request = indexedDB.open('/storage');
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const database = request.result;
        database.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/storage/setting.json').onsuccess =
          (got) => {
            database.close();
            const kept = got.target.result?.contents;
            resolve(kept && Array.from(new Uint8Array(kept.buffer, kept.byteOffset, kept.byteLength)));
          };
      };
    })`);
    checkEqual(record, saved, `the user data in IndexedDB after the tab closed, ${trial} of ${closings}`);
    // The closed tab's lock on the game goes with its page, a little later.
    await onTheSite(`navigator.locks.request('pocketmoss', () => true)`);
  }
  await killAndStart(world, 'after tabs closed during saves');
}, { cannot: { webkit: noKill } });

journey.case('a browser that keeps no data for sites plays unsaved, after a sentence that says so', async (world) => {
  // What a parent's "Don't allow sites to save data" writes into the browser's profile.
  const profile = mkdtempSync(join(tmpdir(), 'pocketmoss-blocked-'));
  mkdirSync(join(profile, 'Default'), { recursive: true });
  const blocked = JSON.stringify({ profile: { default_content_setting_values: { cookies: 2 } } });
  writeFileSync(join(profile, 'Default', 'Preferences'), blocked);
  for (const start of ['a first', 'another']) {
    const unsaved = await world.launch({ profile });
    game = await world.open(unsaved);
    const sentence = await game.poll('a sentence', async () => {
      const text = await pageText(game.page);
      return /\w.*[.!;]/.test(text) && text;
    });
    check(!sentence.includes('\n') && /data/.test(sentence), `The page says: ${sentence}`);
    await game.shot(`unsaved-${start.replace(' ', '-')}-start`);
    await game.touch('touchStart', [{ x: width / 2, y: height / 2 }]);
    await game.touch('touchEnd', []);
    await game.waitForRoom('rm_age_input');
    checkEqual(await pageText(game.page), '', `the page after a touch at ${start} start`);
    checkEqual(await game.get('journey_mark'), null, `what ${start} start finds`);
    await game.set('journey_mark', 'in a browser that keeps nothing');
    await giveBirthYear(game);
    await game.waitForRoom('rm_hatching');
    await game.shot(`unsaved-${start.replace(' ', '-')}-play`);
    await unsaved.kill();
  }
  rmSync(profile, { recursive: true, force: true, maxRetries: 10 }); // The browser's helpers may still be ending.
}, {
  cannot: {
    webkit: 'its driver gives no setting that keeps data from sites',
    gecko: 'its driver writes the profile\'s preferences itself, at every launch',
  },
});

await journey.run();
