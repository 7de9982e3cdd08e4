// Through every room of the game in the browser, by touch and by the back key, as a child who has hatched the pet
// and finished its tutorial goes through them.

import { centre } from './game.mjs';
import { Journey, check, checkEqual } from './play.mjs';
import { bringIntoView, carryPetInto, closeGift, dialogButton, giveBirthYear } from './steps.mjs';

const journey = new Journey('rooms');
let game;
let painted;

const lessons = ['1_food', '2_toilet', '3_skate', '4_wash', '5_sleep'];

async function press(key) {
  await game.page.key(key);
}

/// What the browser's own back button or gesture does: it goes to the entry before in the tab's history.
async function goBack() {
  await game.page.back();
}

/// A click of the mouse's main button.
async function click(target) {
  const state = await game.state();
  await game.page.click(await game.toPage(centre(target.box), state));
}

async function tapInto(button, room) {
  await game.tap(button);
  return game.waitForRoom(room);
}

async function tapDialogButton(ind, room) {
  const button = await game.waitFor(`the button ${ind}`, (state) => dialogButton(game, ind, state));
  return tapInto(button, room);
}

journey.case('a grown-up\'s year opens the menu of a game whose pet has hatched', async (world) => {
  game = await world.open(await world.launch());
  await game.waitForRoom('rm_age_input');
  await game.set('viluplenie', 1);
  for (const lesson of lessons) await game.set(`tutor_checkpoint_${lesson}`, 1);
  await giveBirthYear(game);
  await game.waitForRoom('rm_menu');
  await closeGift(game);
  await game.shot('menu');
});

journey.case('the gear opens the settings, and Escape is the back key', async () => {
  await tapInto(await game.the('BtnRc'), 'rm_rc');
  await game.the('BtnSettingsSound');
  await game.shot('settings');
  await press('Escape');
  await game.waitForRoom('rm_menu');
});

journey.case('the browser\'s back gesture is the back key too, and the game stays on its page', async () => {
  const address = await game.page.evaluate('location.href');
  await tapInto(await game.the('BtnRc'), 'rm_rc');
  await goBack();
  await game.waitForRoom('rm_menu');
  checkEqual(await game.page.evaluate('location.href'), address, 'the address after going back');
  // In the menu the back key asks whether to leave the game; the page stays all the same.
  await goBack();
  await game.the('Dlg', (dialog) => dialog.name === 'exit');
  checkEqual(await game.page.evaluate('location.href'), address, 'the address after going back in the menu');
  await press('Escape');
  await game.waitFor('the question closed', (state) => !game.all('Dlg', state).length);
}, {
  cannot: { webkit: 'WebKitWebDriver\'s Back waits for a page to load, which an entry of the page\'s own never brings' },
});

journey.case('play opens the house', async () => {
  await tapInto(await game.the('MmBtnPlay'), 'rm_house');
  await game.the('NewGreenCharacter');
  await closeGift(game);
  await game.shot('house');
});

journey.case('a swipe whose moves and release come together, as on a busy phone, scrolls the house both ways', async () => {
  for (const way of [1, -1]) {
    const [x, , w] = (await game.state()).view;
    const from = { x: x + w / 2 + way * 200, y: 40 };
    await game.flick(from, { x: from.x - way * 400, y: from.y });
    await game.waitFor('the house to scroll', (state) => way * (state.view[0] - x) > 100);
  }
  // The pet, which may have walked back into the view, stands still for the next case to take it.
  let last;
  await game.waitFor('the house at rest', (state) => {
    const resting = JSON.stringify(state.view) === last && game.all('NewGreenCharacter', state)[0]?.status === 0;
    last = JSON.stringify(state.view);
    return resting;
  });
}, {
  cannot: {
    gecko: 'its driver hands the page one action at a time, so a finger\'s moves and its release never arrive together',
    webkit: 'its driver hands the page one action at a time, so a finger\'s moves and its release never arrive together',
  },
});

journey.case('the pet carried onto the fridge opens it, which leads to the kitchen and back home', async () => {
  const fridge = await game.the('DecorForDndKitchenFridge');
  await carryPetInto(game, fridge, 'rm_house_fridge');
  await game.the('BtnFoodBuy');
  await game.shot('fridge');
  await tapInto(await game.the('BtnLeftBottomFridge'), 'rm_house_kitchen');
  await game.the('FoodOnPlate');
  await game.shot('kitchen');
  await tapInto(await game.the('BtnLeftTopKitchen'), 'rm_house');
});

journey.case('the television offers the mini-games, and the car drives in the race', async () => {
  await tapInto(await bringIntoView(game, 'BtnTvEnterMgs'), 'rm_select_mini_game');
  await game.shot('mini-games');
  await tapDialogButton('btn_mini_games_race', 'rm_race');
  const start = await game.the('CarCharacter');
  await game.waitFor('the car to drive', (state) => game.all('CarCharacter', state)[0]?.x > start.x + 200);
  await game.tap({ x: 600, y: 300 });
  await game.shot('race');
});

journey.case('Backspace pauses the race, and its home button leaves it', async () => {
  await press('Backspace');
  await game.the('Dlg', (dialog) => dialog.name === 'pause');
  await game.shot('pause');
  await tapDialogButton('pause_btn_home', 'rm_select_mini_game');
});

journey.case('colouring paints the picture by three taps, and the rest of the room stays as it was', async () => {
  await tapDialogButton('btn_mini_games_paint', 'rm_painting');
  await game.tap(await game.the('ColoringColorBtn', (button) => button.x > 800 && button.y > 200));
  const picture = await game.the('ColoringPicture');
  await game.rest(0.5);
  const before = await game.blackShare();
  const middle = centre(picture.box);
  // Some taps land on the lines between regions.
  const spots = [[0, 0], [-100, -40], [60, 30], [-150, 90], [110, -90]];
  for (const [dx, dy] of spots.slice(0, 3)) await game.tap({ x: middle.x + dx, y: middle.y + dy });
  let taps = 3;
  painted = await game.waitFor('a region painted', async (state) => {
    const now = game.all('ColoringPicture', state)[0];
    if (now.slots_tap_cnt > picture.slots_tap_cnt) return now;
    const [dx, dy] = spots[taps++ % spots.length];
    await game.tap({ x: middle.x + dx, y: middle.y + dy });
    return false;
  });
  await game.shot('colouring');
  // Black is the lines' alone: the palette, the buttons and the paper keep their colours, also later.
  const after = await game.blackShare();
  await game.rest(2);
  const later = await game.blackShare();
  await game.shot('colouring-later');
  const shares = [before, after, later].map((share) => `${(share * 100).toFixed(1)} %`).join(', then ');
  check(after < before + 0.02 && later < before + 0.02, `Black grew across the room: ${shares}.`);
});

journey.case('the gallery shows every picture, and its way back leads to colouring', async () => {
  await tapInto(await game.the('GoToRoom'), 'rm_painting_gallery');
  await game.waitFor('the seven pictures', (state) => game.all('ColoringGaleryBtn', state).length === 7);
  await game.shot('gallery');
  await tapInto(await game.the('ColoringGaleryBack'), 'rm_painting');
  await tapInto(await game.the('ColoringBtnBack'), 'rm_select_mini_game');
});

journey.case('the mini-games close into the house, and its home button leads to the menu', async () => {
  await tapInto(await game.the('BtnCloseDlgMiniGames'), 'rm_house');
  await tapInto(await game.the('BtnHome'), 'rm_menu');
  await game.the('MmBtnPlay');
  await game.shot('menu-again');
});

journey.case('on a computer the mouse is a finger', async () => {
  await click(await game.the('BtnRc'));
  await game.waitForRoom('rm_rc');
});

journey.case('a reload keeps the painting', async () => {
  await game.page.reload();
  await game.waitForRoom('rm_menu');
  check((await game.get(`${painted.numb}_painted_proc`)) > 0, 'The painting\'s progress was lost.');
  await game.ask('goto rm_painting');
  const picture = await game.theIn('rm_painting', 'ColoringPicture');
  const regions = ({ numb, slots_tap_cnt }) => [numb, slots_tap_cnt];
  checkEqual(regions(picture), regions(painted), 'the painting after a reload');
});

await journey.run();
