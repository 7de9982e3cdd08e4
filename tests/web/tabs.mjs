// One game to a storage: a second tab of the game shows a sentence instead, while the first plays on, and the
// game starts there once the first tab has closed.

import { Journey, check, fetchedTheGame, pageText } from './play.mjs';
import { screenCentre } from './steps.mjs';

const chromiumOnly = 'it brings a tab to the front through Chromium\'s own protocol';
const journey = new Journey('tabs', { cannot: { webkit: chromiumOnly, gecko: chromiumOnly } });
let browser;
let first;
let second;

journey.case('the first tab starts the game', async (world) => {
  browser = await world.launch();
  first = await world.open(browser);
  await first.waitForRoom('rm_age_input');
  await first.the('AgeInputConfirm');
});

journey.case('a second tab on the same storage is refused with one sentence', async (world) => {
  second = await world.open(browser);
  const sentence = await second.poll('a sentence in the second tab', async () => {
    const text = await pageText(second.page);
    return /\w.*[.!]$/.test(text) && text;
  });
  check(!sentence.includes('\n'), `The second tab says more than one sentence: ${sentence}`);
  check(!(await fetchedTheGame(second.page)), 'The second tab loads a game too.');
  await second.shot('second-tab');
});

journey.case('the first tab plays on when it is in front again', async () => {
  // A tab behind another draws no frames, in any browser.
  await first.page.send('Page.bringToFront');
  await first.tap(screenCentre);
  await first.the('AgeInputBtn');
  await first.shot('first-tab');
});

journey.case('once the first tab has closed, the game starts in the other on a reload', async () => {
  await first.page.close();
  await second.page.reload();
  await second.waitForRoom('rm_age_input');
});

await journey.run();
