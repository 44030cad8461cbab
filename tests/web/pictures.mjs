// What the Qt Test programs cannot read back from the screen in the browser,
// checked on the page instead: each of the ten kinds, picked in the page,
// shows in the picture display exactly as the Linux window shows it (its
// grabs, made by grabscaled at 1x), in Chromium and in Firefox. Compared with
// pixelmatch over the picture's rectangle: a missing, moved or other picture
// differs in far more pixels than the limit.
// Usage: node pictures.mjs PAGE_FOLDER LINUX_GRABS_FOLDER [chromium|firefox]
import fs from 'node:fs';
import path from 'node:path';
import { PNG } from 'pngjs';
import { launch } from './browsers.mjs';
import { serve } from './server.mjs';
import { watchConsole } from './console.mjs';
import { press } from './input.mjs';
import { grabElement } from './screenshot.mjs';
import { compareRegion } from './compare.mjs';
import { hangGuardSeconds } from './hangguard.mjs';
import {
  Checks, at, browsersFrom, click, eventually, expectMessage, openQuiz, pictureArea, texts,
} from './quiz.mjs';

const { browsers, rest: [pageFolder, grabsFolder] } = browsersFrom(process.argv.slice(2));
if (!pageFolder || !grabsFolder) {
  console.error('usage: node pictures.mjs PAGE_FOLDER LINUX_GRABS_FOLDER [chromium|firefox]');
  process.exit(2);
}
const checks = new Checks();
const kinds = 10;
// At most this share of a picture's pixels may differ from Linux's: the
// page draws the same pixels, and another kind's picture differs in far more.
const allowedShare = 0.01;

const linuxPicture = (row) => PNG.sync.read(fs.readFileSync(path.join(grabsFolder, `picture${row + 1}.png`)));

async function inBrowser(browserName, url) {
  const run = await launch(browserName);
  try {
    const page = await run.browser.newPage();
    const output = watchConsole(page);
    try {
      const canvas = await openQuiz(page, url);
      await expectMessage(checks, page, canvas, texts.assignment, `${browserName}: at start`, { firstLineOnly: true });
      let before = (await grabElement(canvas)).image;
      await click(page, canvas, at.kindRow0);
      for (let row = 0; row < kinds; row++) {
        if (row > 0) await press(page, 'ArrowDown');
        const expected = linuxPicture(row);
        const rect = { x: pictureArea.x, y: pictureArea.y, width: expected.width, height: expected.height };
        // Once the display shows something else than before the pick.
        let image;
        await eventually(hangGuardSeconds, async () => {
          image = (await grabElement(canvas)).image;
          return compareRegion(image, pictureArea, before) > 0 ? true : undefined;
        });
        const differing = compareRegion(image, rect, expected, { at: { x: 0, y: 0 } });
        const total = rect.width * rect.height;
        if (!checks.check(`${browserName}: kind ${row + 1}'s picture is the Linux window's`,
          differing <= allowedShare * total, `${differing} of ${total} pixels differ`)) break;
        before = image;
      }
    } catch (error) {
      checks.check(`${browserName}: the pictures were shown`, false, error.message);
      console.log(output.text());
    }
  } finally {
    await run.close();
  }
}

const server = await serve(pageFolder);
try {
  for (const browserName of browsers) {
    console.log(`== ${browserName}`);
    await inBrowser(browserName, server.url);
  }
} finally {
  await server.close();
}
checks.finish('pictures');
