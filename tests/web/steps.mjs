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

/// The user-data keys under which the game notes that it gave the daily gift, by the date of the server's "Date"
/// header: today's, and yesterday's for a journey that runs across midnight.
function giftKeys() {
  const day = 24 * 60 * 60 * 1000;
  return [Date.now(), Date.now() - day].map((time) => {
    const date = new Date(time);
    return `daily_${date.getUTCDate()}_${date.getUTCMonth() + 1}_${date.getUTCFullYear()}`;
  });
}

/// Waits until the daily gift has been given, and closes each of its dialogs with a tap beside it. The gift comes
/// a few steps after the room has shown, once the web date has answered: a button tapped before it would be
/// covered by it.
export async function closeGift(game) {
  let given = false;
  await game.waitFor('the daily gift given and closed', async (state) => {
    const dialog = game.all('Dlg', state).find((shown) => shown.name?.startsWith('daily_gift'));
    if (dialog) {
      await game.tap({ x: dialog.box[2] + (state.view[0] + state.view[2] - dialog.box[2]) / 2, y: 500 });
      return false;
    }
    // The key was read before this state was taken, so a gift given with it would show in it.
    if (given) return true;
    for (const key of giftKeys()) given ||= (await game.get(key)) !== null;
    return false;
  });
}

/// How long the view must stand still before the house counts as resting: the page is asked several times a step,
/// so an unchanged view seen twice may be a single step of a glide, which would cancel a tap.
const stillness = 0.5;

/// Swipes the house until the instance stands well inside the view, then waits for the camera to rest.
export async function bringIntoView(game, type) {
  let lastView;
  let stillSince = Date.now();
  return game.waitFor(`a ${type} in view`, async (state) => {
    const [x, , w] = state.view;
    const thing = game.all(type, state)[0];
    if (!thing) return false;
    const middle = centre(thing.box).x;
    if (lastView !== x) stillSince = Date.now();
    lastView = x;
    const resting = Date.now() - stillSince >= stillness * 1000;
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

/// The pet's statuses in which it stands or walks on the floor, neither held nor falling nor busy.
const onTheFloor = [0, 1, 2];

/// Carries the pet onto a drop target of the house until its room opens. Where a release leaves the pet on the floor
/// of the house instead, it is carried again, as a child would, and the journey says so.
export async function carryPetInto(game, target, room, place = { x: target.x, y: 450 }) {
  for (let tries = 1; ; ++tries) {
    await game.carryPet(place);
    const where = await game.waitFor(`the room ${room}, or the pet on the floor`, (state) => {
      if (state.room === room) return 'there';
      const pet = game.all('NewGreenCharacter', state)[0];
      return state.room === 'rm_house' && pet && onTheFloor.includes(pet.status) && 'floor';
    });
    if (where === 'there') return game.waitForRoom(room);
    if (tries === 3) throw new Error(`Three carries onto ${target.type} left the pet on the floor.`);
    console.log(`note  the pet let go on ${target.type} stayed in the house; carried again`);
  }
}
