// The window stays whole and sharp at every zoom from 50 % to 200 %, in
// Chromium and in Firefox: with the page's pixel ratio changed while the
// program runs (as a zoom or a Chromebook's screen scale does), and on a
// fresh load at each ratio. After each change a round is played to its right
// answer (as the Linux window was), so that what the change leaves unpainted
// would show; the screenshot, brought back to the window's own size, has the
// program's own colours where the Linux window has them, and Qt draws at the
// new ratio (at least one device pixel per CSS pixel: below, the browser
// shrinks the picture).
// Usage: node zoom.mjs PAGE_FOLDER LINUX_SCREENSHOT.png [chromium|firefox]
import fs from 'node:fs';
import { PNG } from 'pngjs';
import { launch } from './browsers.mjs';
import { serve } from './server.mjs';
import { watchConsole } from './console.mjs';
import { press } from './input.mjs';
import { grabElement } from './screenshot.mjs';
import { atOwnSize, programColours, sharedShare, span } from './windowcolours.mjs';
import {
  Checks, at, browsersFrom, click, expectMessage, quizStarted, texts,
} from './quiz.mjs';

const { browsers, rest: [pageFolder, linuxScreenshot] } = browsersFrom(process.argv.slice(2));
if (!pageFolder || !linuxScreenshot) {
  console.error('usage: node zoom.mjs PAGE_FOLDER LINUX_SCREENSHOT.png [chromium|firefox]');
  process.exit(2);
}
const checks = new Checks();
const linux = PNG.sync.read(fs.readFileSync(linuxScreenshot));
const ratios = [1.1, 0.9, 1.5, 0.67, 2, 0.5, 1.25];
const screen = { width: 1280, height: 900 };
// Scaling blends colours at edges, so a colour counts within this much per
// channel, and as in the Linux window where at least this share of it is.
const tolerance = 8, sameShare = 0.85;

// The light-emitting diode and its definition, each the fifth row, reached
// from the first (Home: the lists may have scrolled in an earlier round).
async function toRightAnswer(page, canvas) {
  await click(page, canvas, at.clearButton);
  for (const list of [at.kindRow0, at.definitionRow0]) {
    await click(page, canvas, list);
    await press(page, 'Home');
    for (let i = 0; i < 4; i++) await press(page, 'ArrowDown');
  }
  await click(page, canvas, at.checkButton);
}

async function checkWhole(page, canvas, what, ratio) {
  await expectMessage(checks, page, canvas, texts.right, `${what}: right answer`);
  const { image } = await grabElement(canvas);
  const shown = atOwnSize(image, linux.width, linux.height, image.width / linux.width);
  for (const [name, ...rgb] of programColours) {
    const share = sharedShare(span(shown, rgb, { tolerance }), span(linux, rgb, { tolerance }));
    checks.check(`${what}: the ${name}'s colour is where the Linux window has it`, share >= sameShare,
      `${Math.round(share * 100)}% in the same places`);
  }
  const drawn = await canvas.evaluate((c) => c.width);
  const expected = linux.width * Math.max(1, ratio);
  checks.check(`${what}: Qt draws ${Math.max(1, ratio)} pixels per CSS pixel`, Math.abs(drawn - expected) <= 1,
    `the canvas holds ${drawn} pixels across, ${expected} expected`);
}

async function inBrowser(browserName, url) {
  const run = await launch(browserName);
  try {
    const page = await run.browser.newPage();
    const output = watchConsole(page);
    try {
      await page.setViewport({ ...screen, deviceScaleFactor: 1 });
      await page.goto(url);
      let canvas = await quizStarted(page);
      for (const ratio of ratios) {
        await page.setViewport({ ...screen, deviceScaleFactor: ratio });
        await toRightAnswer(page, canvas);
        await checkWhole(page, canvas, `${browserName}, zoomed to ${ratio * 100} % while running`, ratio);
      }
      for (const ratio of ratios) {
        await page.setViewport({ ...screen, deviceScaleFactor: ratio });
        await page.reload();
        canvas = await quizStarted(page);
        await toRightAnswer(page, canvas);
        await checkWhole(page, canvas, `${browserName}, loaded at ${ratio * 100} %`, ratio);
      }
    } catch (error) {
      checks.check(`${browserName}: the page ran through every zoom`, false, error.message);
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
checks.finish('zoom');
