// A browser without WebGL 2 is told so in one clear sentence, and no game starts.

import { Journey, check, fetchedTheGame, pageText } from './play.mjs';

const withoutWebGl2 = `{
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
  };
  if (typeof OffscreenCanvas !== 'undefined') {
    const offscreen = OffscreenCanvas.prototype.getContext;
    OffscreenCanvas.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : offscreen.call(this, kind, ...rest);
    };
  }
  delete window.WebGL2RenderingContext;
}`;

const journey = new Journey('no_webgl2', {
  cannot: { webkit: 'WebDriver has no way to run a script before the page\'s own, to take WebGL 2 away' },
});

journey.case('a browser without WebGL 2 shows one sentence and starts no game', async (world) => {
  const game = await world.open(await world.launch(), { beforeLoad: withoutWebGl2 });
  const sentence = await game.poll('a sentence', async () => {
    const text = await pageText(game.page);
    return /\w.*[.!]$/.test(text) && text;
  });
  check(/WebGL/.test(sentence), `The page says: ${sentence}`);
  check(!sentence.includes('\n'), `The page says more than one sentence: ${sentence}`);
  check(!(await fetchedTheGame(game.page)), 'The page loads the game all the same.');
  await game.shot('no-webgl2');
});

await journey.run();
