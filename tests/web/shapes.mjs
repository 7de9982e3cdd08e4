// The canvas fills a phone held in landscape and is sharp at its pixel density, the view widens as the game's view
// fitting says, and touches land where the game shows things.

import { Game } from './game.mjs';
import { Journey, check, checkEqual, prepare } from './play.mjs';
import { screenCentre } from './steps.mjs';

const chromiumOnly = 'it sets the size and pixel density of a phone through Chromium\'s own protocol';
const journey = new Journey('shapes', { cannot: { webkit: chromiumOnly, gecko: chromiumOnly } });
let game;

// A phone of 844 x 390 CSS pixels at three device pixels each.
const phone = { width: 844, height: 390, deviceScaleFactor: 3, mobile: true };

journey.case('a phone in landscape gets a canvas as sharp as its screen, with a widened view', async (world) => {
  const browser = await world.launch();
  const page = await prepare(await browser.newPage());
  await page.send('Emulation.setDeviceMetricsOverride', phone);
  await page.navigate(world.url);
  game = new Game(page, { shots: world.shots });
  const state = await game.waitForRoom('rm_age_input');
  const canvas = await page.evaluate(`(() => {
    const canvas = document.querySelector('canvas');
    return { width: canvas.width, height: canvas.height, css: [canvas.clientWidth, canvas.clientHeight] };
  })()`);
  checkEqual(canvas.css, [phone.width, phone.height], 'the canvas in CSS pixels');
  checkEqual([canvas.width, canvas.height], [phone.width * 3, phone.height * 3], 'the canvas in device pixels');
  const [, , w, h] = state.view;
  check(w > 1024 && Math.abs(w / h - phone.width / phone.height) < 0.01, `The view is ${state.view}.`);
});

journey.case('a touch there lands where the game shows the year', async () => {
  await game.the('AgeInputConfirm');
  await game.tap(screenCentre);
  await game.the('AgeInputBtn');
  await game.shot('phone');
});

await journey.run();
