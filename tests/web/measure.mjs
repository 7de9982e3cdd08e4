// Measures one figure of the browser version in headless Chromium at 1280 x 720, beside the same browser's cost of
// seven blended full-screen layers in the same run. Prints two lines: the value, and a note. Times come from inside
// the page (performance.now), never from the driver's side of the pipe; shares of a core come from the kernel's
// account of the browser's processes.
//
//   node measure.mjs FIGURE --site DIR
//   FIGURE: house, race, colouring, logo, heap, tab-memory, wakes, layers, gate-share, house-share, race-share,
//   gate-bytes, gate-fast, gate-slow

import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { Browser, chromiumVersion } from './browser.mjs';
import { Game } from './game.mjs';
import { options, prepare } from './play.mjs';
import { serve } from './server.mjs';
import { bringIntoView, closeGift, dialogButton, giveBirthYear } from './steps.mjs';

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
      .filter(({ name }) => /pocketmoss\\.(wasm|data)$/.test(name)).map(({ responseEnd }) => responseEnd)),
  ]`);
  return { value: atLogo / 1000, note: `from navigation; the code and the data in at ${(code / 1000).toFixed(2)} s` };
}

/// How often the page is woken for a frame on the colouring page, where the picture stands still between the
/// strokes of its animals: the steps' 30 a second, and any frame that spare work asks for. The note tells the
/// intervals between the frames, which are the steps' pace.
async function wakes(game) {
  const seconds = 10;
  await enter(game, 'rm_painting', 'ColoringPicture');
  await sleep(settleSeconds * 1000);
  await game.page.evaluate('window.mossRecord.frames.length = 0');
  await sleep(seconds * 1000);
  const times = await game.page.evaluate('window.mossRecord.frames.map(({ time }) => time)');
  const gaps = times.slice(1).map((time, i) => time - times[i]);
  const span = (times.at(-1) - times[0]) / 1000;
  const interval = (share) => percentile(gaps, share).toFixed(1);
  return {
    value: (times.length - 1) / span,
    note: `${times.length} frames in ${span.toFixed(1)} s; between frames ${interval(0.01)} ms at 1 %, ` +
      `${interval(0.5)} at the median, ${interval(0.99)} at 99 %`,
  };
}

/// Two rounds through nine rooms, from the menu; `visited` is called in each room once it has settled.
async function tour(game, visited = async () => {}) {
  const rooms = [
    ['rm_house', 'NewGreenCharacter'], ['rm_house_kitchen', 'FoodOnPlate'], ['rm_house_fridge', 'BtnFoodBuy'],
    ['rm_select_mini_game', 'DlgBtn'], ['rm_race', 'CarCharacter'], ['rm_painting', 'ColoringPicture'],
    ['rm_painting_gallery', 'ColoringGaleryBtn'], ['rm_rc', 'BtnSettingsSound'], ['rm_menu', 'MmBtnPlay'],
  ];
  for (let round = 0; round < 2; ++round) {
    for (const [room, type] of rooms) {
      await enter(game, room, type);
      await game.rest(2);
      await visited();
    }
  }
}

/// WebAssembly memory grows and never gives back, so its size after the tour is its peak.
async function heap(game) {
  const size = () => game.page.evaluate(
    'Math.max(0, ...window.mossRecord.memories.map((memory) => memory.buffer.byteLength)) / 1048576',
  );
  const atStart = await size();
  await tour(game);
  return { value: await size(), note: `${atStart.toFixed(0)} MB at the menu; two rounds of nine rooms` };
}

/// Seconds that a share of a core is measured for, and that a screen is left to settle first.
const shareSeconds = 20;
const settleSeconds = 5;

const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

/// What a process of the browser is: its --type, or for a utility process the service that it runs.
function kindOf(process) {
  let words;
  try {
    // The browser rewrites its processes' command lines into one text, with spaces between the words.
    words = readFileSync(`/proc/${process}/cmdline`, 'utf8').split(/[\0 ]/);
  } catch {
    return 'gone';
  }
  const flag = (name) => words.find((word) => word.startsWith(`--${name}=`))?.slice(name.length + 3);
  const service = flag('utility-sub-type');
  if (service) return service.split('.')[0];
  const type = flag('type') ?? 'browser';
  return type === 'gpu-process' ? 'GPU' : type;
}

/// The order in which notes name the kinds of process; others follow as they come.
const kindOrder = ['browser', 'GPU', 'renderer', 'zygote', 'network', 'storage', 'audio'];

/// The user and system seconds of every process in the tree under the given one, by process number, from the
/// kernel's account of each. A process's account holds all of its threads. (The DevTools protocol tells the times of
/// the browser's processes too, but leaves out its zygotes, from which the renderers fork.)
function processorTimes(root) {
  const children = new Map();
  const seconds = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch {
      continue; // It ended while the list was read.
    }
    // The name, the second field, is in brackets and may hold spaces; the third field follows them.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(name));
    seconds.set(Number(name), (Number(fields[11]) + Number(fields[12])) / ticksPerSecond);
  }
  const tree = new Map();
  const pending = [root];
  while (pending.length) {
    const process = pending.pop();
    if (!seconds.has(process)) continue;
    tree.set(process, seconds.get(process));
    pending.push(...(children.get(process) ?? []));
  }
  return tree;
}

/// The share of one core, in per cent, that all the browser's processes take over the seconds: their summed user
/// and system time over the time on the wall, also by kind of process. The account is read every second, so that
/// a process that ends meanwhile counts until its last second, and one that starts counts from its start. The
/// driver asks the page nothing meanwhile. Fails if the browser names a process that stands outside the tree.
async function coreShare(browser, seconds = shareSeconds) {
  const root = browser.child.pid;
  const first = processorTimes(root);
  const seen = new Map();
  const read = () => {
    for (const [process, total] of processorTimes(root)) {
      if (!seen.has(process)) seen.set(process, { kind: kindOf(process) });
      seen.get(process).spent = total - (first.get(process) ?? 0);
    }
  };
  read();
  const start = performance.now();
  for (let left = seconds * 1000; left > 0; left = seconds * 1000 - (performance.now() - start)) {
    await sleep(Math.min(1000, left));
    read();
  }
  const wall = (performance.now() - start) / 1000;
  const tree = processorTimes(root);
  const { processInfo } = await browser.send('SystemInfo.getProcessInfo');
  const outside = processInfo.filter(({ id }) => !tree.has(id)).map(({ type }) => type);
  if (outside.length) throw new Error(`Processes of the browser outside its tree: ${outside.join(', ')}.`);
  const kinds = new Map(kindOrder.map((kind) => [kind, { count: 0, spent: 0 }]));
  for (const { kind, spent } of seen.values()) {
    const sum = kinds.get(kind) ?? { count: 0, spent: 0 };
    kinds.set(kind, { count: sum.count + 1, spent: sum.spent + spent });
  }
  const percent = (spent) => (100 * spent) / wall;
  return {
    share: percent([...kinds.values()].reduce((sum, { spent }) => sum + spent, 0)),
    processes: seen.size,
    counted: [...kinds]
      .filter(([, { count }]) => count)
      .map(([kind, { count }]) => (count > 1 ? `${count} ${kind}s` : kind))
      .join(', '),
    of: (kind) => percent(kinds.get(kind)?.spent ?? 0),
    count: (kind) => kinds.get(kind)?.count ?? 0,
  };
}

/// The kernel's account of a process's memory, in megabytes: what it alone holds (its private pages, clean or
/// dirty), and what it has resident with the pages that it shares. None for a process that has ended.
function memoryOf(process) {
  let rollup;
  try {
    rollup = readFileSync(`/proc/${process}/smaps_rollup`, 'utf8');
  } catch {
    return null;
  }
  const kilobytes = (field) => Number(rollup.match(new RegExp(`^${field}:\\s+(\\d+) kB`, 'm'))?.[1] ?? 0);
  return {
    private: (kilobytes('Private_Clean') + kilobytes('Private_Dirty')) / 1024,
    resident: kilobytes('Rss') / 1024,
  };
}

/// The memory of each of the browser's processes, by process number, with its kind.
function browserMemory(browser) {
  const found = new Map();
  for (const process of processorTimes(browser.child.pid).keys()) {
    const memory = memoryOf(process);
    if (memory) found.set(process, { kind: kindOf(process), ...memory });
  }
  return found;
}

/// The tab's private memory at its peak over the tour: that of the page's own process, the renderer, which holds
/// the game's WebAssembly memory, its scripts and its page. The page is the only one open, so its renderer is the
/// one that holds the most. The GPU process, which keeps WebGL's textures here, and the rest of the browser are
/// told beside it.
async function tabMemory(browser, game) {
  let peak = { private: 0 };
  let whole = 0;
  const sample = () => {
    const processes = [...browserMemory(browser).values()];
    const renderers = processes.filter(({ kind }) => kind === 'renderer');
    const page = renderers.reduce((most, one) => (one.private > most.private ? one : most), { private: 0 });
    const all = processes.reduce((sum, one) => sum + one.private, 0);
    if (page.private > peak.private) {
      const gpu = processes.find(({ kind }) => kind === 'GPU');
      peak = { ...page, gpu: gpu?.private ?? 0, renderers: renderers.length };
    }
    whole = Math.max(whole, all);
  };
  sample();
  await tour(game, async () => sample());
  return {
    value: peak.private,
    note: `private, two rounds of nine rooms; the page's process ${peak.resident.toFixed(0)} MB resident, ` +
      `${peak.renderers} renderers; at that peak the GPU process ${peak.gpu.toFixed(0)} MB private; ` +
      `every process of the browser ${whole.toFixed(0)} MB private at its peak`,
  };
}

async function intoTheHouse(game) {
  await toMenu(game);
  await game.tap(await game.the('MmBtnPlay'));
  await game.theIn('rm_house', 'NewGreenCharacter');
  await closeGift(game);
}

/// The screens whose share of a core is measured, reached from a first start by touch, and the room that each
/// must still be in when the time is up.
const shareScreens = {
  'gate-share': {
    room: 'rm_age_input',
    reach: (game) => game.the('AgeInputConfirm'),
  },
  'house-share': { room: 'rm_house', reach: intoTheHouse },
  'race-share': {
    room: 'rm_race',
    async reach(game) {
      await intoTheHouse(game);
      await game.tap(await bringIntoView(game, 'BtnTvEnterMgs'));
      await game.waitForRoom('rm_select_mini_game');
      await game.tap(await game.waitFor('the race', (state) => dialogButton(game, 'btn_mini_games_race', state)));
      await game.theIn('rm_race', 'CarCharacter');
    },
  },
};

/// A screen's share of a core, left alone after it settled: that of the page's own processes, the renderers,
/// beside the GPU process, which draws with software WebGL here where a phone has a graphics chip, and the whole
/// browser. The page is the only one open, so the renderers are its own and those that the browser keeps in
/// reserve. The figure is what the game adds to what the same renderers took, in the same browser just before,
/// to show a bare canvas that changes 30 times a second: any page that shows the pet breathing pays that much to
/// the browser's own machinery of frames, which the game cannot spare by any work of its own.
async function share(browser, url, screen) {
  const pages = await serve(here);
  let floor;
  let changes;
  try {
    const bare = await prepare(await browser.newPage());
    await bare.navigate(`${pages.url}changing_canvas.html`);
    await sleep(settleSeconds * 1000);
    const before = await bare.evaluate('window.changes');
    floor = await coreShare(browser);
    changes = ((await bare.evaluate('window.changes')) - before) / shareSeconds;
    await bare.close();
  } finally {
    await pages.close();
  }

  const page = await prepare(await browser.newPage());
  await page.navigate(url);
  const game = new Game(page);
  await screen.reach(game);
  await sleep(settleSeconds * 1000);
  const measured = await coreShare(browser);
  const { room } = await game.state();
  if (room !== screen.room) throw new Error(`The game left ${screen.room} for ${room} while it was measured.`);
  const percent = (share) => `${share.toFixed(1)} %`;
  return {
    value: measured.of('renderer') - floor.of('renderer'),
    note: `the page's ${measured.count('renderer')} renderers ${percent(measured.of('renderer'))} over ` +
      `${shareSeconds} s, a bare canvas's ${percent(floor.of('renderer'))} (${changes.toFixed(1)} changes a ` +
      `second); the GPU process ${percent(measured.of('GPU'))}, all ${measured.processes} processes ` +
      `(${measured.counted}) ${percent(measured.share)}`,
  };
}

/// The networks of a first visit: a phone's good connection, and a slow one ("slow 4G"). Bytes a second.
const networks = {
  fast: { latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8, name: '10 Mbit/s, 40 ms' },
  slow: { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8, name: '1.6 Mbit/s, 150 ms' },
};

/// A first visit in a fresh profile over the emulated network, from navigation to the age gate's confirm button on
/// show. Counts every byte that the network delivered to the page meanwhile, headers included, as the browser's
/// network service reports them, and what it still fetched after.
async function firstVisit(url, network) {
  const browser = await Browser.launch();
  try {
    const page = await prepare(await browser.newPage());
    const received = new Map();
    page.on('Network.dataReceived', ({ requestId, encodedDataLength }) => {
      received.set(requestId, (received.get(requestId) ?? 0) + encodedDataLength);
    });
    page.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => {
      // The whole, headers included, in place of the parts.
      received.set(requestId, encodedDataLength);
    });
    await page.send('Network.enable');
    await page.send('Network.setCacheDisabled', { cacheDisabled: false });
    const { name, ...conditions } = network;
    await page.send('Network.emulateNetworkConditions', { offline: false, ...conditions });
    await page.navigate(url);
    const game = new Game(page);
    // The game answers only once it runs; until then the page is asked nothing but whether it has started.
    await game.poll('the game to start', () => page.evaluate('!!window.Module?.calledRun'), 400);
    await game.theIn('rm_age_input', 'AgeInputConfirm', 300);
    const at = await page.evaluate('performance.now()');
    const sum = () => [...received.values()].reduce((all, bytes) => all + bytes, 0);
    const bytes = sum();
    return { seconds: at / 1000, bytes, network: name };
  } finally {
    await browser.close();
  }
}

const megabytes = (bytes) => (bytes / 1e6).toFixed(2);

const firstVisits = {
  'gate-bytes': async (url) => {
    const visit = await firstVisit(url, networks.fast);
    return { value: visit.bytes / 1e6, note: `at ${visit.network}, the gate at ${visit.seconds.toFixed(1)} s` };
  },
  'gate-fast': async (url) => {
    const visit = await firstVisit(url, networks.fast);
    return { value: visit.seconds, note: `${megabytes(visit.bytes)} MB before it, at ${visit.network}` };
  },
  'gate-slow': async (url) => {
    const visit = await firstVisit(url, networks.slow);
    return { value: visit.seconds, note: `${megabytes(visit.bytes)} MB before it, at ${visit.network}` };
  },
};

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
    } else if (firstVisits[figure]) {
      result = await firstVisits[figure](url);
    } else if (shareScreens[figure]) {
      result = await share(browser, url, shareScreens[figure]);
    } else {
      const page = await prepare(await browser.newPage(), { beforeLoad: instruments });
      await page.navigate(url);
      const game = new Game(page);
      await page.evaluate('window.mossRecord.watchLogo = false');
      await toMenu(game);
      if (figure === 'heap') result = await heap(game);
      else if (figure === 'tab-memory') result = await tabMemory(browser, game);
      else if (figure === 'wakes') result = await wakes(game);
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
