// The canvas fills a phone held in landscape and is sharp at its pixel density, the view widens as the game's view
// fitting says, and touches land where the game shows things. A phone held upright, which the page cannot turn,
// shows the game turned a quarter and filling the screen, and takes touches where it shows things there too.

import { Game, centre } from './game.mjs';
import { Journey, check, checkEqual, prepare } from './play.mjs';
import { closeGift, giveBirthYear, screenCentre } from './steps.mjs';

const journey = new Journey('shapes');
let game;

// A phone of 844 x 390 CSS pixels at three device pixels each, and the same phone held upright.
const phone = { width: 844, height: 390, deviceScaleFactor: 3, mobile: true };
const landscape = { ...phone, screenOrientation: { type: 'landscapePrimary', angle: 90 } };
const upright = { ...phone, width: 390, height: 844, screenOrientation: { type: 'portraitPrimary', angle: 0 } };
const lessons = ['1_food', '2_toilet', '3_skate', '4_wash', '5_sleep'];
const grownUp = ['viluplenie', ...lessons.map((lesson) => `tutor_checkpoint_${lesson}`)];

/// The canvas's pixels, its own size in CSS pixels, and its box on the page.
async function canvasShape() {
  const shape = await game.page.evaluate(`(() => {
    const canvas = document.querySelector('canvas');
    return { pixels: [canvas.width, canvas.height], own: [canvas.clientWidth, canvas.clientHeight] };
  })()`);
  const { left, top, width, height, turns } = await game.canvas();
  return { ...shape, box: [left, top, width, height], turns };
}

async function openPhone(world, metrics) {
  const browser = await world.launch();
  const page = await prepare(await browser.newPage());
  await page.send('Emulation.setDeviceMetricsOverride', metrics);
  await page.navigate(world.url);
  game = new Game(page, { shots: world.shots });
}

journey.case('a phone in landscape gets a canvas as sharp as its screen, with a widened view', async (world) => {
  await openPhone(world, phone);
  const state = await game.waitForRoom('rm_age_input');
  checkEqual(await canvasShape(), {
    pixels: [phone.width * 3, phone.height * 3], own: [phone.width, phone.height],
    box: [0, 0, phone.width, phone.height], turns: 0,
  }, 'the canvas');
  const [, , w, h] = state.view;
  check(w > 1024 && Math.abs(w / h - phone.width / phone.height) < 0.01, `The view is ${state.view}.`);
});

journey.case('a touch there lands where the game shows the year', async () => {
  await game.the('AgeInputConfirm');
  await game.tap(screenCentre);
  await game.the('AgeInputBtn');
  await game.shot('phone');
  await game.page.close();
});

let landscapeView;
journey.case('a phone held upright shows the game turned a quarter, filling its screen, as sharp', async (world) => {
  await openPhone(world, upright);
  const state = await game.waitForRoom('rm_age_input');
  for (const key of grownUp) await game.set(key, 1);
  checkEqual(await canvasShape(), {
    pixels: [upright.height * 3, upright.width * 3], own: [upright.height, upright.width],
    box: [0, 0, upright.width, upright.height], turns: 1,
  }, 'the canvas held upright');
  // The view of a phone in landscape.
  landscapeView = state.view;
  const [, , w, h] = landscapeView;
  check(Math.abs(w / h - phone.width / phone.height) < 0.01, `The view is ${landscapeView}.`);
  await game.the('AgeInputConfirm');
  await game.shot('upright-age-gate');
});

journey.case('held upright, the age gate, a click on Play and a drag of the pet land where they show', async () => {
  await giveBirthYear(game);
  await game.waitForRoom('rm_menu');
  await closeGift(game);
  await game.shot('upright-menu');
  // A click, as a browser that makes a touch a mouse's click sends it.
  await game.page.click(await game.toPage(centre((await game.the('MmBtnPlay')).box)));
  const pet = await game.theIn('rm_house', 'NewGreenCharacter');
  await closeGift(game);
  // The finger holds the pet until it stands at the place, and lets go there.
  await game.carryPet({ x: pet.x + 200, y: 450 });
  await game.shot('upright-house');
});

journey.case('turned to landscape, the game shows upright in the same shape and takes touches there', async () => {
  await game.page.send('Emulation.setDeviceMetricsOverride', landscape);
  await game.poll('the canvas upright', async () => (await canvasShape()).turns === 0);
  checkEqual(await canvasShape(), {
    pixels: [phone.width * 3, phone.height * 3], own: [phone.width, phone.height],
    box: [0, 0, phone.width, phone.height], turns: 0,
  }, 'the canvas in landscape');
  const house = await game.state();
  const [ratio, before] = [house.view[2] / house.view[3], landscapeView[2] / landscapeView[3]];
  check(Math.abs(ratio - before) < 1e-9, `The view is ${house.view}, where it was ${landscapeView}.`);
  await game.shot('landscape-house');
  const pet = await game.the('NewGreenCharacter');
  await game.carryPet({ x: pet.x - 150, y: 450 });
  await game.shot('landscape-house-carried');
});

await journey.run();
