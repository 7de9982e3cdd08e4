// A browser tab on a touch screen: the first touch has the page fill the screen, the game shows the room it is in
// whole in the middle of the new shape, with bars in the loading screen's colour, and fits its view to that shape at
// the next room, and every tap and drag after that lands as before. A player who leaves the full screen has it again
// at the next touch. An app on the home screen, and a browser that cannot fill the screen, ask for nothing.

import { inflateSync } from 'node:zlib';
import { Game, centre } from './game.mjs';
import { Journey, check, checkEqual, height, prepare, width } from './play.mjs';
import { bringIntoView, carryPetInto, closeGift, giveBirthYear, screenCentre } from './steps.mjs';

const journey = new Journey('full_screen');
let game;
let tabView;

/// A pet that has hatched and finished its lessons, so that the menu leads to the house.
const lessons = ['1_food', '2_toilet', '3_skate', '4_wash', '5_sleep'];
const grownUp = ['viluplenie', ...lessons.map((lesson) => `tutor_checkpoint_${lesson}`)];

/// Notes every touch event that reached the page as one that it could not cancel.
const watchTouches = `{
  window.touchesNotHeld = [];
  for (const type of ['touchstart', 'touchmove', 'touchend']) {
    window.addEventListener(type, (event) => {
      if (!event.cancelable) window.touchesNotHeld.push(type);
    }, { capture: true, passive: true });
  }
}`;

/// The browsers that give the page no full screen of its own.
const others = [
  {
    // Its manifest has it fill the screen already.
    name: 'an app on the home screen',
    beforeLoad: `{
      const matchMedia = window.matchMedia.bind(window);
      window.matchMedia = (query) => {
        const list = matchMedia(query);
        if (!/display-mode: *(fullscreen|standalone)/.test(query)) return list;
        return { media: query, matches: true, onchange: null, addEventListener() {}, removeEventListener() {} };
      };
    }`,
  },
  {
    name: 'a browser without the Fullscreen API',
    beforeLoad: `{
      delete Element.prototype.requestFullscreen;
      Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => undefined });
    }`,
  },
];

function pageShape(page) {
  return page.evaluate(`(() => {
    const canvas = document.querySelector('canvas');
    return {
      filled: document.fullscreenElement === document.documentElement,
      page: [innerWidth, innerHeight],
      canvas: [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight],
    };
  })()`);
}

/// The colour of one CSS pixel of the page, as [red, green, blue], from a picture of it one pixel large.
async function pixelAt(page, x, y) {
  const clip = { x: Math.round(x), y: Math.round(y), width: 1, height: 1, scale: 1 };
  const png = Buffer.from((await page.send('Page.captureScreenshot', { format: 'png', clip })).data, 'base64');
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') data.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  // Its one row: a filter byte, which predicts nothing for a first pixel, and the pixel.
  return [...inflateSync(Buffer.concat(data)).subarray(1, 4)];
}

/// A tab as the browser gives it, without an emulated size: its page has the window less the browser's own bar.
async function openTab(world, beforeLoad) {
  const browser = await world.launch();
  const page = await prepare(await browser.newPage(), { beforeLoad });
  await page.send('Emulation.clearDeviceMetricsOverride');
  await page.navigate(world.url);
  return new Game(page, { shots: world.shots });
}

journey.case('a tab shows the game in the part of the screen that the browser leaves it', async (world) => {
  game = await openTab(world, watchTouches);
  tabView = (await game.waitForRoom('rm_age_input')).view;
  for (const key of grownUp) await game.set(key, 1);
  const shape = await pageShape(game.page);
  const [pageWidth, pageHeight] = shape.page;
  check(!shape.filled && pageWidth === width && pageHeight < height, `The tab is ${JSON.stringify(shape)}.`);
  checkEqual(shape.canvas, [...shape.page, ...shape.page], 'the canvas in the tab');
  const [, , w, h] = tabView;
  check(Math.abs(w / h - pageWidth / pageHeight) < 0.01, `The view is ${tabView} in a page of ${shape.page}.`);
  await game.the('AgeInputConfirm');
  await game.shot('tab');
});

journey.case('the first touch fills the screen, where the room shows whole until the next one fits it', async () => {
  await game.tap(screenCentre);
  const filled = await game.poll('the page to fill the screen, its canvas with it', async () => {
    const shape = await pageShape(game.page);
    return shape.filled && shape.canvas[0] === width && shape.canvas[1] === height && shape;
  });
  checkEqual(filled.page, [width, height], 'the page in full screen');
  checkEqual(filled.canvas, [width, height, width, height], 'the canvas in full screen');
  // The touch opened the list of years, in the room fitted to the tab.
  await game.the('AgeInputBtn');
  checkEqual(game.last.view, tabView, 'the view until the next room');
  // The tab's view, wider than the screen, shows across it with bars above and below.
  const band = (height - (width * tabView[3]) / tabView[2]) / 2;
  check(band >= 2, `The bars are ${band} pixels high.`);
  const loading = await game.page.evaluate(`getComputedStyle(document.getElementById('loading')).backgroundColor`);
  checkEqual(`rgb(${(await pixelAt(game.page, width / 2, band / 2)).join(', ')})`, loading, 'the bars\' colour');
  await game.shot('full-screen-same-room');
  await giveBirthYear(game);
  const menu = await game.waitForRoom('rm_menu');
  checkEqual(menu.view, [0, -0.5, 1024, 576], 'the view of the next room');
  await closeGift(game);
  await game.shot('full-screen-menu');
});

journey.case('in full screen the pet carried onto the fridge opens it, and swipes lead to the television', async () => {
  await game.tap(await game.the('MmBtnPlay'));
  await game.theIn('rm_house', 'NewGreenCharacter');
  await closeGift(game);
  const fridge = await game.the('DecorForDndKitchenFridge');
  await carryPetInto(game, fridge, 'rm_house_fridge');
  await game.tap(await game.the('BtnLeftBottomFridge'));
  await game.theIn('rm_house_kitchen', 'FoodOnPlate');
  await game.shot('full-screen-kitchen');
  await game.tap(await game.the('BtnLeftTopKitchen'));
  await game.waitForRoom('rm_house');
  // The kitchen's end of the house lies far from the television.
  const television = await bringIntoView(game, 'BtnTvEnterMgs');
  await game.shot('full-screen-house');
  await game.tap(television);
  await game.waitForRoom('rm_select_mini_game');
  checkEqual((await pageShape(game.page)).filled, true, 'full screen at the end');
});

journey.case('a player who leaves the full screen has it again at the next touch, each time', async () => {
  const filled = () => game.page.evaluate('document.fullscreenElement === document.documentElement');
  for (let time = 1; time <= 2; ++time) {
    // As the back gesture or Escape leaves it.
    await game.page.evaluate('document.exitFullscreen()');
    await game.poll('the page out of full screen', async () => !(await filled()));
    // A touch on the list of mini games, which lies where the page shows it in the smaller tab.
    await game.tap(centre((await game.the('Dlg', (dialog) => dialog.name === 'mini_games')).box));
    await game.poll(`full screen again, time ${time}`, filled);
  }
  await game.shot('full-screen-again');
  checkEqual(await game.page.evaluate('window.touchesNotHeld'), [], 'the touches that the page could not hold');
  await game.tap(await game.the('BtnCloseDlgMiniGames'));
  await game.waitForRoom('rm_house');
  await game.page.close();
});

for (const other of others) {
  journey.case(`${other.name} asks for no full screen, and takes the touch`, async (world) => {
    const tab = await openTab(world, other.beforeLoad);
    await tab.waitForRoom('rm_age_input');
    await tab.the('AgeInputConfirm');
    await tab.tap(screenCentre);
    await tab.the('AgeInputBtn');
    await tab.rest(0.5);
    checkEqual((await pageShape(tab.page)).filled, false, 'full screen');
    await tab.page.close();
  });
}

await journey.run();
