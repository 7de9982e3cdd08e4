// A child's first start in the browser: the gate, the egg, the house, the first meal, and every save still there
// after a reload and after the browser was killed.

import { centre } from './game.mjs';
import { Journey, check, checkEqual, soundIsOn } from './play.mjs';
import { closeGift, giveBirthYear, hatch } from './steps.mjs';

const mouth = { x: 503, y: 375 };
const journey = new Journey('first_start');
let browser;
let game;
const kept = {};

/// What the game has stored that a later start must find.
async function saves() {
  const keys = ['coins', 'viluplenie', 'journey_mark', 'food_apple', 'food_banana', 'food_pizza'];
  return Object.fromEntries(await Promise.all(keys.map(async (key) => [key, await game.get(key)])));
}

journey.case('the page loads the game, which starts with its logo and stays silent', async (world) => {
  browser = await world.launch();
  game = await world.open(browser);
  await game.shot('loading');
  await game.waitForRoom('rm_start');
  await game.shot('logo');
  check(!(await soundIsOn(game.page)), 'Sound plays before the first touch.');
});

journey.case('a first start asks a grown-up for a year of birth, in silence', async () => {
  await game.waitForRoom('rm_age_input');
  await game.the('AgeInputConfirm');
  await game.shot('age-gate');
  check(!(await soundIsOn(game.page)), 'Sound plays before the first touch.');
  const { events } = await game.ask('events');
  check(Array.isArray(events) && events.some((event) => event.name === 'new_session'), 'No new session was reported.');
  const { lines } = await game.ask('log');
  check(Array.isArray(lines), 'The log answered no lines.');
});

journey.case('the first touch turns the sound on, and a year opens the hatching', async () => {
  await giveBirthYear(game);
  await game.waitFor('sound after the first touch', () => soundIsOn(game.page));
  await game.waitForRoom('rm_hatching');
  await game.shot('egg');
  const { events } = await game.ask('events');
  const gate = JSON.stringify(events.filter((event) => event.name === 'ads_counter'));
  check(gate.includes('"age_input"'), `No age was reported: ${gate}`);
});

journey.case('tapping the egg hatches the pet into the house', async () => {
  await hatch(game);
  check((await game.get('viluplenie')) !== null, 'The hatching was not stored.');
  const { events } = await game.ask('events');
  check(JSON.stringify(events).includes('strike_egg_4'), 'The egg took no fourth strike.');
  await game.shot('house');
  await closeGift(game);
});

journey.case('the pet carried onto the kitchen table goes to eat', async () => {
  const table = await game.the('DecorForDndKitchenTable');
  await game.carryPet({ x: table.x, y: 450 });
  const pet = await game.theIn('rm_house_kitchen', 'GreenCharacterKitchen');
  checkEqual(pet.status, 9, 'the pet\'s status');
  await game.shot('kitchen');
});

journey.case('a plate dragged to its mouth feeds it', async () => {
  const pet = await game.the('GreenCharacterKitchen');
  const plate = await game.the('FoodOnPlate', (food) => food.x > 200 && food.x < 800);
  const owned = await game.get(`food_${plate.name_food}`);
  await game.drag(centre(plate.box), mouth);
  await game.waitFor('a bite', (state) => {
    const eating = game.all('GreenCharacterKitchen', state)[0];
    return eating && eating.hunger < pet.hunger && eating;
  });
  checkEqual(await game.get(`food_${plate.name_food}`), owned - 1, `the ${plate.name_food} left`);
  await game.shot('fed');
});

journey.case('a reload finds every save: the user data, the pet and what was set', async () => {
  // The house writes the pet's state at every step.
  await game.tap(await game.the('BtnLeftTopKitchen'));
  const pet = await game.theIn('rm_house', 'NewGreenCharacter');
  await game.set('journey_mark', 'planted before the reload');
  kept.saves = await saves();
  await game.frame();
  await game.page.reload();
  await game.waitForRoom('rm_menu');
  checkEqual(await saves(), kept.saves, 'the user data after a reload');
  await game.shot('menu-after-reload');

  await closeGift(game);
  await game.tap(await game.the('MmBtnPlay'));
  const back = await game.theIn('rm_house', 'NewGreenCharacter');
  // Hunger grows with the time that passed, a little.
  const grown = back.hunger - pet.hunger;
  check(grown >= 0 && grown < 600, `The pet came back with hunger ${back.hunger}, after ${pet.hunger}.`);
});

journey.case('a killed browser keeps every save', async (world) => {
  await browser.kill();
  browser = await world.launch({ profile: browser.profile });
  game = await world.open(browser);
  await game.waitForRoom('rm_menu');
  checkEqual(await saves(), kept.saves, 'the user data after the browser was killed');
  await game.shot('menu-after-kill');
}, { cannot: { webkit: 'WebKitWebDriver can neither kill its browser nor start it again on the same storage' } });

await journey.run();
