// Ways through the game that several journeys take, by touch.

import { centre } from './game.mjs';

export const screenCentre = { x: 512, y: 287 };
const yearRowSpace = 80;

/// Opens the list of years, chooses the row below the middle and confirms it: what a grown-up does at the gate.
export async function giveBirthYear(game) {
  await game.the('AgeInputConfirm');
  await game.tap(screenCentre);
  await game.the('AgeInputBtn');
  await game.tap({ x: screenCentre.x, y: screenCentre.y + yearRowSpace });
  // The list glides to the row and takes no answer until it rests: tap its right-hand button until it closes.
  await game.waitFor('the list of years to close on a year', async (state) => {
    const buttons = game.all('AgeInputBtn', state);
    if (!buttons.length) return true;
    await game.tap(buttons.reduce((right, button) => (button.x > right.x ? button : right)));
    return false;
  });
  await game.tap(await game.the('AgeInputConfirm'));
}

/// Taps the egg until it has hatched and the house stands.
export async function hatch(game) {
  await game.waitForRoom('rm_hatching');
  await game.waitFor('the egg to hatch', async (state) => {
    if (state.room !== 'rm_hatching') return true;
    await game.tap(screenCentre);
    return false;
  });
  return game.theIn('rm_house', 'NewGreenCharacter');
}

/// The user-data flags of the day's gift: the game's day is that of the "Date" header of the page's own address, and
/// the day before covers a midnight between the game's request and this one. None while the page has no network,
/// and then the game has no day either.
async function giftFlags(game) {
  const header = await game.page.evaluate(`fetch(location.origin + location.pathname, { method: 'HEAD', cache: 'no-store' })
    .then((response) => response.headers.get('Date'), () => null)`);
  const time = Date.parse(header ?? '');
  if (Number.isNaN(time)) return [];
  return [0, 1].map((daysBefore) => {
    const day = new Date(time - daysBefore * 24 * 3600 * 1000);
    return `daily_${day.getUTCDate()}_${day.getUTCMonth() + 1}_${day.getUTCFullYear()}`;
  });
}

/// Closes the daily gift, with taps beside it. In the menu and the house, where the game gives it a few steps after
/// the room starts, it first waits until the game has given it: a room that shows no gift yet may show it a step later,
/// over what the next tap meant to reach.
export async function closeGift(game) {
  const flags = await giftFlags(game);
  let given = false;
  await game.waitFor('the daily gift given and closed', async (state) => {
    const dialog = game.all('Dlg', state).find((shown) => shown.name?.startsWith('daily_gift'));
    if (dialog) {
      await game.tap({ x: dialog.box[2] + (state.view[0] + state.view[2] - dialog.box[2]) / 2, y: 500 });
      return false;
    }
    // The flag was read before this state was taken, so a gift given with it would show here.
    if (given || !flags.length || !['rm_menu', 'rm_house'].includes(state.room)) return true;
    for (const flag of flags) given ||= Boolean(await game.get(flag));
    return false;
  });
}

/// Swipes the house until the instance stands well inside the view, then waits for the camera to rest.
export async function bringIntoView(game, type) {
  let lastView;
  return game.waitFor(`a ${type} in view`, async (state) => {
    const [x, , w] = state.view;
    const thing = game.all(type, state)[0];
    if (!thing) return false;
    const middle = centre(thing.box).x;
    const resting = lastView === x;
    lastView = x;
    if (middle > x + 150 && middle < x + w - 150) return resting && thing;
    if (!resting) return false;
    const swipe = Math.max(-600, Math.min(600, middle - (x + w / 2)));
    const from = { x: x + w / 2 + swipe / 2, y: 300 };
    await game.drag(from, { x: from.x - swipe, y: 300 }, 8);
    lastView = undefined;
    return false;
  });
}

/// The first button of a dialog whose layout key is the given one.
export function dialogButton(game, ind, state = game.last) {
  return game.all('DlgBtn', state).find((button) => button.ind === ind);
}
