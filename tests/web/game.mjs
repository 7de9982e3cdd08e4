// The game in a browser tab, played as a child plays it: real touches on the canvas, at the places where the game
// shows things. The game tells where they are through the page's test hook, which index.html?playtest defines.

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

/// How long the game may take to get somewhere on a loaded machine with software WebGL.
export const patience = 90;

/// Seconds a finger rests on the glass in a tap: long enough for the game to see it in a step of its own.
const tapLength = 0.12;

/// Seconds that the canvas must keep its place and size after the page may have asked for the whole screen: a
/// browser fades to the new shape over a few tenths of a second.
const stillness = 0.5;

/// Screenshots are numbered in the order of the whole journey, across its tabs and browsers.
let shotCount = 0;

export const centre = (box) => ({ x: (box[0] + box[2]) / 2, y: (box[1] + box[3]) / 2 });

/// A short account of a state, for a failure to print.
export function describe(state) {
  if (!state) return 'nothing yet';
  if (state.error) return `an error: ${state.error}`;
  const shown = state.instances
    .filter((instance) => instance.box && instance.visible)
    .map(({ type, name, x, y }) => `${type}${name ? `(${name})` : ''}@${Math.round(x)},${Math.round(y)}`);
  return `${state.room}, view ${JSON.stringify(state.view)}: ${shown.join(' ')}`;
}

export class Game {
  constructor(page, { shots } = {}) {
    this.page = page;
    this.shots = shots;
    this.last = undefined;
  }

  /// One line of the playtest protocol, through the page's hook; its answer, parsed.
  async ask(line) {
    const asked = this.page.evaluate(`(async () => {
      const hook = window.pocketmoss;
      return hook ? String(await hook.ask(${JSON.stringify(line)})) : null;
    })()`);
    let timer;
    const late = new Promise((_, reject) => {
      const fail = () => reject(new Error(`The page did not answer ${line} within ${patience} s.`));
      timer = setTimeout(fail, patience * 1000);
    });
    const text = await Promise.race([asked, late]).finally(() => clearTimeout(timer));
    if (text === null) throw new Error('The page has no window.pocketmoss.');
    return JSON.parse(text);
  }

  async hasHook() {
    return this.page.evaluate('typeof window.pocketmoss?.ask === "function"');
  }

  async state() {
    this.last = await this.ask('state');
    return this.last;
  }

  async get(key) {
    return (await this.ask(`get ${key}`)).value;
  }

  async set(key, value) {
    const answer = await this.ask(`set ${key} ${JSON.stringify(value)}`);
    if (answer.error) throw new Error(`set ${key}: ${answer.error}`);
  }

  /// Waits until the test holds for the game's state, asking again on each of the page's frames, and gives the
  /// value that the test gave. Fails with what it last saw.
  async waitFor(what, test, seconds = patience) {
    return this.poll(
      what,
      async () => {
        let state;
        try {
          state = (await this.hasHook()) ? await this.state() : undefined;
        } catch (fault) {
          // A page that is being replaced answers nothing.
          if (!/Execution context|Cannot find context|navigated|closed/.test(fault.message)) throw fault;
        }
        return state && !state.error ? test(state) : undefined;
      },
      seconds,
      () => describe(this.last),
    );
  }

  /// Calls the function on each of the page's frames until it gives something, and gives that.
  async poll(what, find, seconds = patience, seen = () => 'nothing') {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const found = await find();
      if (found) return found;
      if (Date.now() > end) throw new Error(`Waited ${seconds} s for ${what}; last saw ${seen()}`);
      await this.frame();
    }
  }

  /// Resolves after the page has drawn a frame, or after a tenth of a second when it draws none.
  frame() {
    return this.page
      .evaluate('new Promise((done) => { requestAnimationFrame(() => done(true)); setTimeout(done, 100); })')
      .catch(() => new Promise((done) => setTimeout(done, 100)));
  }

  async waitForRoom(room, seconds = patience) {
    return this.waitFor(`the room ${room}`, (state) => state.room === room && state, seconds);
  }

  /// The instances of the type in the last state, or in the given one.
  all(type, state = this.last) {
    return state.instances.filter((instance) => instance.type === type);
  }

  /// The one instance of the type for which the test holds, waiting until there is one.
  async the(type, test = () => true, seconds = patience) {
    return this.waitFor(`a ${type}`, (state) => this.all(type, state).find(test), seconds);
  }

  /// The first instance of the type once the room has it.
  async theIn(room, type, seconds = patience) {
    return this.waitFor(`a ${type} in ${room}`, (state) => state.room === room && this.all(type, state)[0], seconds);
  }

  /// Where the canvas stands in the page, in CSS pixels, and the quarter turns clockwise that the page shows it by.
  async canvas() {
    const rect = await this.page.evaluate(`(() => {
      const canvas = document.querySelector('canvas');
      if (!canvas) return undefined;
      const r = canvas.getBoundingClientRect();
      const transform = getComputedStyle(canvas).transform;
      const turn = transform && transform !== 'none' ? new DOMMatrix(transform) : undefined;
      const turns = turn ? Math.round(Math.atan2(turn.b, turn.a) / (Math.PI / 2)) : 0;
      return { left: r.left, top: r.top, width: r.width, height: r.height, turns: (turns + 4) % 4 };
    })()`);
    if (!rect) throw new Error('The page has no canvas.');
    return rect;
  }

  /// The CSS point of the page that shows a point of the room. The game shows its view as large as it fits, in the
  /// middle of the canvas: on the whole canvas once a room has fitted the view to it, and on a band of it while
  /// the room goes on after the canvas has changed its shape. A canvas turned a quarter shows it turned with it.
  async toPage(point, state = this.last) {
    const [x, y, w, h] = state.view;
    const rect = await this.canvas();
    const [width, height] = rect.turns % 2 ? [rect.height, rect.width] : [rect.width, rect.height];
    const scale = Math.min(width / w, height / h);
    // Shares of the canvas's own width and height, and then of its box on the page.
    const across = ((width - w * scale) / 2 + (point.x - x) * scale) / width;
    const down = ((height - h * scale) / 2 + (point.y - y) * scale) / height;
    const [u, v] = [[across, down], [1 - down, across], [1 - across, 1 - down], [down, 1 - across]][rect.turns];
    return { x: rect.left + u * rect.width, y: rect.top + v * rect.height };
  }

  /// `touchStart`, `touchMove` or `touchEnd`, with the CSS points of the fingers that are down after it.
  async touch(type, points) {
    await this.page.touch(type, points);
    // A touch that lifts on a page not in full screen has it ask for the screen, which the browser gives a moment
    // later and which moves the canvas: the next touch waits until it has held still (`settle`).
    // WebKit's driver hands touches to the page as the mouse, on which it asks for nothing.
    if (type === 'touchEnd') {
      this.shapeAtTouch = JSON.stringify(await this.canvas().catch(() => undefined));
      this.screenMayChange ||= this.page.engine !== 'webkit' && await this.page
        .evaluate('!document.fullscreenElement && !!document.fullscreenEnabled')
        .catch(() => true); // A page on its way out may answer nothing; its next one starts in a tab.
    }
  }

  /// Waits, when the page may have changed its shape since the last touch (it asked for the whole screen, or it
  /// was loaded again), until the canvas has held its place and size for a moment, so that the next touch lands
  /// where the game shows things.
  async settle() {
    const shapeNow = async () => JSON.stringify(await this.canvas().catch(() => undefined));
    let shape = await shapeNow();
    if (!this.screenMayChange && shape === this.shapeAtTouch) return;
    this.screenMayChange = false;
    let stillSince = Date.now();
    await this.poll('the canvas to hold still', async () => {
      const now = await shapeNow();
      if (now !== shape) stillSince = Date.now();
      shape = now;
      return Date.now() - stillSince >= stillness * 1000;
    });
  }

  /// A finger rests so long, and for at least a few of the page's frames.
  async rest(seconds) {
    const until = Date.now() + seconds * 1000;
    for (let frames = 0; frames < 3 || Date.now() < until; ++frames) await this.frame();
  }

  /// Taps a point of the room, or the middle of an instance's box.
  async tap(target) {
    await this.settle();
    const state = await this.state();
    const at = await this.toPage(target.box ? centre(target.box) : target, state);
    await this.touch('touchStart', [at]);
    await this.rest(tapLength);
    await this.touch('touchEnd', []);
    await this.rest(tapLength);
  }

  /// A finger goes down at one point of the room and moves in a straight line to another, then lifts.
  async drag(from, to, moves = 12) {
    await this.settle();
    const state = await this.state();
    const first = await this.toPage(from.box ? centre(from.box) : from, state);
    const last = await this.toPage(to.box ? centre(to.box) : to, state);
    await this.touch('touchStart', [first]);
    await this.rest(tapLength);
    for (let done = 1; done <= moves; ++done) {
      const share = done / moves;
      const at = { x: first.x + (last.x - first.x) * share, y: first.y + (last.y - first.y) * share };
      await this.touch('touchMove', [at]);
      await this.frame();
    }
    await this.rest(tapLength);
    await this.touch('touchEnd', []);
    await this.rest(tapLength);
  }

  /// A finger goes down at one point of the room and rests for a step; then its moves to another point and its
  /// release reach the page together, as a busy phone delivers them. Chromium's protocol takes them all at once; a
  /// WebDriver session takes one action at a time.
  async flick(from, to, moves = 8) {
    await this.settle();
    const state = await this.state();
    const first = await this.toPage(from, state);
    const last = await this.toPage(to, state);
    await this.touch('touchStart', [first]);
    await this.rest(tapLength);
    const changes = [];
    for (let done = 1; done <= moves; ++done) {
      const share = done / moves;
      changes.push(['touchMove', [{ x: first.x + (last.x - first.x) * share, y: first.y + (last.y - first.y) * share }]]);
    }
    changes.push(['touchEnd', []]);
    if (this.page.send) {
      await Promise.all(changes.map(([type, points]) => this.touch(type, points)));
    } else {
      for (const [type, points] of changes) await this.touch(type, points);
    }
    await this.rest(tapLength);
  }

  /// Takes the pet at its middle and carries it until it stands at the place of the house, holding it at the
  /// view's edge while the camera brings the place into view, then lets go.
  async carryPet(place, seconds = patience) {
    await this.settle();
    const pet = await this.the('NewGreenCharacter');
    const grip = { x: centre(pet.box).x - pet.x, y: centre(pet.box).y - pet.y };
    await this.touch('touchStart', [await this.toPage(centre(pet.box))]);
    await this.rest(tapLength);
    await this.waitFor(
      `the pet carried to ${place.x}, ${place.y}`,
      async (state) => {
        const held = this.all('NewGreenCharacter', state)[0];
        if (held && Math.hypot(held.x - place.x, held.y - place.y) < 2) return true;
        const [x, , w] = state.view;
        const finger = { x: Math.min(Math.max(place.x, x + 50), x + w - 50) + grip.x, y: place.y + grip.y };
        await this.touch('touchMove', [await this.toPage(finger, state)]);
        return false;
      },
      seconds,
    );
    await this.rest(tapLength);
    await this.touch('touchEnd', []);
    await this.rest(tapLength);
  }

  /// The share of the canvas's pixels that are black, read from what it shows now.
  async blackShare() {
    return this.page.evaluate(`(() => {
      const canvas = document.querySelector('canvas');
      const copy = document.createElement('canvas');
      copy.width = canvas.width;
      copy.height = canvas.height;
      const context = copy.getContext('2d');
      context.drawImage(canvas, 0, 0);
      const { data } = context.getImageData(0, 0, copy.width, copy.height);
      let black = 0;
      for (let at = 0; at < data.length; at += 4) {
        if (data[at] < 16 && data[at + 1] < 16 && data[at + 2] < 16) black += 1;
      }
      return black / (data.length / 4);
    })()`);
  }

  /// Keeps a picture of the page in the shots folder, numbered in the order of the journey.
  async shot(name) {
    if (!this.shots) return;
    const file = join(this.shots, `${String(++shotCount).padStart(2, '0')}-${name}.png`);
    writeFileSync(file, await this.page.screenshot());
  }
}
