// The window stays whole and sharp at every zoom from 50 % to 200 %, in
// Chromium and in Firefox: with the page's pixel ratio changed while the
// program runs (as a zoom or a Chromebook's screen scale does), and on a
// fresh load at each ratio. After each change a round is played to its right
// answer, so that what the change leaves unpainted would show; the
// screenshot, brought back to the window's own size, has the colours of the
// page at 100 % (which web_play_a_round compares with the Linux window)
// wherever that is one flat colour, and Qt draws at the new ratio (at least
// one device pixel per CSS pixel: below, the browser shrinks the picture).
// Usage: node zoom.mjs PAGE_FOLDER [chromium|firefox]
import { pageTest } from './harness.mjs';
import { press } from './input.mjs';
import { grabElement } from './screenshot.mjs';
import { atOwnSize, flatShare } from './windowcolours.mjs';
import { at, click, expectMessage, quizStarted, texts } from './quiz.mjs';

const test = pageTest('zoom', ['PAGE_FOLDER']);
const { checks } = test;
const ratios = [1.1, 0.9, 1.5, 0.67, 2, 0.5, 1.25];
const screen = { width: 1280, height: 900 };
// Text and edges are drawn anew at each scale; the flat areas must be kept,
// all but a few pixels that scaling rounds differently.
const keptShare = 0.98;

// The light-emitting diode and its definition, each the fifth row, reached
// from the first (Home: the lists may have scrolled in an earlier round).
const percent = (ratio) => `${Math.round(ratio * 100)} %`;

async function toRightAnswer(page, canvas) {
  await click(page, canvas, at.clearButton);
  for (const list of [at.kindRow0, at.definitionRow0]) {
    await click(page, canvas, list);
    await press(page, 'Home');
    for (let i = 0; i < 4; i++) await press(page, 'ArrowDown');
  }
  await click(page, canvas, at.checkButton);
}

async function checkWhole(page, canvas, what, ratio, whole) {
  await expectMessage(checks, page, canvas, texts.right, `${what}: right answer`);
  const { image } = await grabElement(canvas);
  const shown = atOwnSize(image, whole.width, whole.height, image.width / whole.width);
  const kept = flatShare(whole, shown);
  checks.check(`${what}: the window is whole, its flat areas as at 100 %`, kept >= keptShare,
    `${(kept * 100).toFixed(1)}% of them kept`);
  const drawn = await canvas.evaluate((c) => c.width);
  const expected = whole.width * Math.max(1, ratio);
  checks.check(`${what}: Qt draws ${Math.max(1, ratio)} pixels per CSS pixel`, Math.abs(drawn - expected) <= 1,
    `the canvas holds ${drawn} pixels across, ${expected} expected`);
}

await test.inEachBrowser(async ({ browserName, page, url }) => {
  await page.setViewport({ ...screen, deviceScaleFactor: 1 });
  await page.goto(url);
  let canvas = await quizStarted(page);
  await toRightAnswer(page, canvas);
  await expectMessage(checks, page, canvas, texts.right, `${browserName}, at 100 %: right answer`);
  const { image: whole } = await grabElement(canvas);
  for (const ratio of ratios) {
    await page.setViewport({ ...screen, deviceScaleFactor: ratio });
    await toRightAnswer(page, canvas);
    await checkWhole(page, canvas, `${browserName}, zoomed to ${percent(ratio)} while running`, ratio, whole);
  }
  for (const ratio of ratios) {
    await page.setViewport({ ...screen, deviceScaleFactor: ratio });
    await page.reload();
    canvas = await quizStarted(page);
    await toRightAnswer(page, canvas);
    await checkWhole(page, canvas, `${browserName}, loaded at ${percent(ratio)}`, ratio, whole);
  }
}, { failure: 'the page ran through every zoom' });
