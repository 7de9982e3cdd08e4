// Measures one figure of the browser version in headless Chromium at 1280 x 720, beside the same browser's cost of
// seven blended full-screen layers in the same run. Prints two lines: the value, and a note. Times come from inside
// the page (performance.now), never from the driver's side of the pipe.
//
//   node measure.mjs FIGURE --site DIR    FIGURE: house, race, colouring, logo, heap, layers

import { dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser, chromiumVersion } from './browser.mjs';
import { Game } from './game.mjs';
import { options, prepare } from './play.mjs';
import { serve } from './server.mjs';
import { closeGift, giveBirthYear } from './steps.mjs';

const here = dirname(fileURLToPath(import.meta.url));

/// Installed before the page's own scripts: times every frame's callbacks, keeps the WebAssembly memories, and
/// notes the end of the first frame that shows the logo.
const instruments = `{
  const record = window.mossRecord = { frames: [], memories: [], logo: null, watchLogo: true };
  let current = null;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    if (!current || current.time !== time) {
      current = { time, work: 0 };
      record.frames.push(current);
    }
    const start = performance.now();
    try {
      callback(time);
    } finally {
      current.work += performance.now() - start;
      // The game answers within a frame of its own, so the answer's time is the end of the frame that it tells of.
      if (record.watchLogo && !record.logo && !record.asking && window.pocketmoss) {
        record.asking = true;
        Promise.resolve(window.pocketmoss.ask('state')).then((text) => {
          const answered = performance.now();
          record.asking = false;
          const state = JSON.parse(text);
          const logo = state.instances?.some((shown) => shown.type === 'Start' && shown.animation === 'logo');
          if (state.room === 'rm_start' && logo && !record.logo) record.logo = answered;
        });
      }
    }
  });
  const keep = (exports) => {
    for (const value of Object.values(exports ?? {})) {
      if (value instanceof WebAssembly.Memory) record.memories.push(value);
    }
  };
  const Memory = WebAssembly.Memory;
  WebAssembly.Memory = function (...given) {
    const memory = new Memory(...given);
    record.memories.push(memory);
    return memory;
  };
  WebAssembly.Memory.prototype = Memory.prototype;
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    if (!original) continue;
    WebAssembly[name] = async (...given) => {
      const made = await original.apply(WebAssembly, given);
      keep((made.instance ?? made).exports);
      return made;
    };
  }
}`;

const percentile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
};

async function sevenLayers(browser) {
  const yardstick = await serve(here);
  try {
    const page = await prepare(await browser.newPage());
    await page.navigate(`${yardstick.url}seven_layers.html`);
    const times = await page.evaluate('window.sevenLayers');
    await page.close();
    return { median: percentile(times, 0.5), p99: percentile(times, 0.99) };
  } finally {
    await yardstick.close();
  }
}

/// A first start as far as the menu, by touch, with the pet hatched and its lessons done.
async function toMenu(game) {
  await game.waitForRoom('rm_age_input');
  await game.set('viluplenie', 1);
  for (const lesson of ['1_food', '2_toilet', '3_skate', '4_wash', '5_sleep']) {
    await game.set(`tutor_checkpoint_${lesson}`, 1);
  }
  await giveBirthYear(game);
  await game.waitForRoom('rm_menu');
  await closeGift(game);
}

async function enter(game, room, type) {
  await game.ask(`goto ${room}`);
  const found = await game.theIn(room, type);
  await closeGift(game);
  return found;
}

/// Seconds of play in which only the page's frames are counted; the driver asks the game nothing meanwhile.
async function frames(game, play) {
  await game.page.evaluate('window.mossRecord.frames.length = 0');
  await play();
  const frames = await game.page.evaluate('window.mossRecord.frames.map(({ time, work }) => [time, work])');
  const work = frames.map(([, spent]) => spent);
  const gaps = frames.slice(1).map(([time], i) => time - frames[i][0]);
  const between = `${percentile(gaps, 0.5).toFixed(1)} ms at the median, ${percentile(gaps, 0.99).toFixed(1)} at 99 %`;
  return {
    value: percentile(work, 0.99),
    note: `${work.length} frames of the game's own work, to the hand-over of its drawing; between frames ${between}`,
  };
}

const scenes = {
  async house(game) {
    await enter(game, 'rm_house', 'NewGreenCharacter');
    return frames(game, async () => {
      for (let swipe = 0; swipe < 6; ++swipe) {
        const way = swipe < 3 ? 1 : -1;
        await game.drag({ x: 512 + way * 350, y: 300 }, { x: 512 - way * 350, y: 300 }, 10);
        await game.rest(1.5);
      }
    });
  },
  async race(game) {
    await enter(game, 'rm_race', 'CarCharacter');
    return frames(game, async () => {
      for (let jump = 0; jump < 20; ++jump) {
        await game.tap({ x: 600, y: 300 });
        await game.rest(0.8);
      }
    });
  },
  async colouring(game) {
    const picture = await enter(game, 'rm_painting', 'ColoringPicture');
    const [left, top, right, bottom] = picture.box;
    return frames(game, async () => {
      // Taps spread over the picture, region after region.
      for (let tap = 0; tap < 24; ++tap) {
        const across = 0.15 + 0.7 * ((tap * 0.618) % 1);
        const down = 0.2 + 0.6 * ((tap * 0.382) % 1);
        await game.tap({ x: left + (right - left) * across, y: top + (bottom - top) * down });
        await game.rest(0.4);
      }
    });
  },
};

async function logo(browser, url) {
  const page = await prepare(await browser.newPage(), { beforeLoad: instruments });
  await page.navigate(url);
  const game = new Game(page);
  await game.poll('the first frame of the logo', () => page.evaluate('window.mossRecord.logo'));
  const [atLogo, code] = await page.evaluate(`[
    window.mossRecord.logo,
    Math.max(...performance.getEntriesByType('resource')
      .filter(({ name }) => /\\.(wasm|data)$/.test(name)).map(({ responseEnd }) => responseEnd)),
  ]`);
  return { value: atLogo / 1000, note: `from navigation; the code and the data in at ${(code / 1000).toFixed(2)} s` };
}

/// WebAssembly memory grows and never gives back, so its size after the tour is its peak.
async function heap(game) {
  const size = () => game.page.evaluate(
    'Math.max(0, ...window.mossRecord.memories.map((memory) => memory.buffer.byteLength)) / 1048576',
  );
  const atStart = await size();
  const tour = [
    ['rm_house', 'NewGreenCharacter'], ['rm_house_kitchen', 'FoodOnPlate'], ['rm_house_fridge', 'BtnFoodBuy'],
    ['rm_select_mini_game', 'DlgBtn'], ['rm_race', 'CarCharacter'], ['rm_painting', 'ColoringPicture'],
    ['rm_painting_gallery', 'ColoringGaleryBtn'], ['rm_rc', 'BtnSettingsSound'], ['rm_menu', 'MmBtnPlay'],
  ];
  for (let round = 0; round < 2; ++round) {
    for (const [room, type] of tour) {
      await enter(game, room, type);
      await game.rest(2);
    }
  }
  return { value: await size(), note: `${atStart.toFixed(0)} MB at the menu; two rounds of nine rooms` };
}

async function measure(figure, site) {
  const server = await serve(site);
  const browser = await Browser.launch();
  try {
    const layers = await sevenLayers(browser);
    const yardstick = `seven layers ${layers.median.toFixed(1)} ms (99 % within ${layers.p99.toFixed(1)})`;
    if (figure === 'layers') {
      return { value: layers.median, note: `99 % within ${layers.p99.toFixed(1)} ms; ${chromiumVersion()}` };
    }
    const url = `${server.url}index.html?playtest`;
    let result;
    if (figure === 'logo') {
      result = await logo(browser, url);
    } else {
      const page = await prepare(await browser.newPage(), { beforeLoad: instruments });
      await page.navigate(url);
      const game = new Game(page);
      await page.evaluate('window.mossRecord.watchLogo = false');
      await toMenu(game);
      if (figure === 'heap') result = await heap(game);
      else if (scenes[figure]) result = await scenes[figure](game);
      else throw new Error(`No figure is called ${figure}.`);
    }
    return { value: result.value, note: `${result.note}; ${yardstick}` };
  } finally {
    await browser.close();
    await server.close();
  }
}

const { site, positionals } = options();
try {
  const { value, note } = await measure(positionals[0], site);
  console.log(`${value}\n${note}`);
} catch (fault) {
  console.log(`\n${fault.message}`);
  process.exitCode = 1;
}
