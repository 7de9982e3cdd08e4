// The site's files as a poor host or a broken connection hands them out: cut short, damaged, empty, or another
// page in their place, each served whole with status 200. The page says in one sentence that the game could not be
// loaded, where it would otherwise show a bar that never ends or a sentence that cannot help.

import { Journey, check, checkEqual, pageText } from './play.mjs';
import { serve } from './server.mjs';
import { giveBirthYear } from './steps.mjs';

const couldNotLoad = 'Pocketmoss could not be loaded. Check the connection and reload the page.';
const half = (bytes) => bytes.subarray(0, Math.floor(bytes.length / 2));
const notFound = () => '<!doctype html><title>Not Found</title><h1>Not Found</h1>';
/// A hundred bytes changed in the middle, the length kept.
const damaged = (bytes) => {
  const copy = Buffer.from(bytes);
  for (let at = copy.length >> 1, end = at + 100; at < end; ++at) copy[at] ^= 0x5a;
  return copy;
};

/// Opens the site in a fresh browser from a server of its own that alters the files, and plays it.
async function withAltered(world, alter, play, { expectThrown, hold } = {}) {
  const server = await serve(world.site, { alter, hold });
  const browser = await world.launch();
  try {
    const game = await world.open(browser, { url: `${server.url}index.html?playtest` });
    game.expectThrown = expectThrown;
    await play(game);
  } finally {
    await browser.close();
    world.browsers.splice(world.browsers.indexOf(browser), 1);
    await server.close();
  }
}

/// Waits for the page's sentence, and checks that it is the one for a game that could not be loaded.
async function saysCouldNotLoad(game, name) {
  const sentence = await game.poll('a sentence in place of the game', async () => {
    const text = await pageText(game.page);
    return /\w.*[.!]$/.test(text) && text;
  });
  checkEqual(sentence, couldNotLoad, 'the page');
  await game.shot(name);
  if (game.expectThrown) {
    const thrown = game.page.thrown.splice(0);
    check(thrown.every((fault) => game.expectThrown.test(fault)), `The page threw: ${thrown.join('; ')}`);
  }
}

const journey = new Journey('loading');

journey.case('a page script cut short says so', (world) =>
  withAltered(world, { 'page.js': half }, (game) => saysCouldNotLoad(game, 'page-script-cut'), {
    expectThrown: /SyntaxError/,
  }));

const cases = [
  ['the game\'s script cut short', { 'pocketmoss.js': half }, 'script-cut'],
  ['the package empty', { 'pocketmoss.data': () => '' }, 'data-empty'],
  ['a "Not Found" page in place of the package', { 'pocketmoss.data': notFound }, 'data-not-found'],
  ['the package cut short and served as a whole file', { 'pocketmoss.data': half }, 'data-cut'],
  ['the code damaged', { 'pocketmoss.wasm': damaged }, 'code-damaged'],
  ['the list of the files replaced by another page', { 'pocketmoss.json': notFound }, 'list-not-found'],
];
for (const [what, alter, name] of cases) {
  journey.case(`${what} says that the game could not be loaded`, (world) =>
    withAltered(world, alter, (game) => saysCouldNotLoad(game, name)));
}

journey.case('a room whose part of the package has not arrived waits with the bar, and then opens', (world) => {
  let release;
  const hold = { 'pocketmoss.house.data': new Promise((resolve) => { release = resolve; }) };
  return withAltered(world, {}, async (game) => {
    await game.waitForRoom('rm_age_input');
    await giveBirthYear(game);
    const bar = () => game.page.evaluate(`(() => {
      const loading = document.getElementById('loading');
      return !loading.hidden && !loading.classList.contains('gone') && getComputedStyle(loading).opacity === '1';
    })()`);
    await game.poll('the loading bar over the game', bar);
    await game.shot('waiting-for-the-house');
    check((await game.state()).room !== 'rm_hatching', 'The egg came before its pictures.');
    release();
    await game.theIn('rm_hatching', 'Egg');
    await game.poll('the loading bar gone', async () => !(await bar()));
    checkEqual((await game.ask('state')).room, 'rm_hatching', 'the room');
    check(!(await pageText(game.page)), 'The page shows words beside the game.');
  }, { hold });
});

journey.case('a later part of the package cut short says so when a room waits for it', (world) =>
  withAltered(world, { 'pocketmoss.house.data': half }, async (game) => {
    await game.waitForRoom('rm_age_input');
    await giveBirthYear(game);
    await saysCouldNotLoad(game, 'later-part-cut');
  }));

await journey.run();
