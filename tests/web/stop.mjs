// A fault in the game's code during play stops the game with one sentence in place of the picture, as the
// desktop stops, with what was saved kept for the next start.

import { Journey, check, checkEqual, pageText } from './play.mjs';
import { giveBirthYear } from './steps.mjs';

const journey = new Journey('stop');
const stopped = 'Pocketmoss has stopped. Reload the page to play again.';
let game;

journey.case('a fault in a frame of play shows that the game has stopped, and nothing else', async (world) => {
  game = await world.open(await world.launch());
  await game.waitForRoom('rm_age_input');
  await giveBirthYear(game);
  await game.waitForRoom('rm_hatching');
  await game.set('journey_mark', 'before the fault');
  await game.ask('fault');
  const sentence = await game.poll('the sentence that the game has stopped', async () => {
    const text = await pageText(game.page);
    return text.length > 0 && text;
  });
  checkEqual(sentence, stopped, 'what the page says');
  check(await game.page.evaluate('document.getElementById("canvas").hidden'), 'The frozen picture still shows.');
  await game.shot('stopped');
});

journey.case('a reload starts the game again, with what was saved', async () => {
  await game.page.reload();
  await game.waitForRoom('rm_hatching');
  checkEqual(await game.get('journey_mark'), 'before the fault', 'the mark set before the fault');
  check(!(await pageText(game.page)).includes(stopped), 'The page still says that the game has stopped.');
});

await journey.run();
