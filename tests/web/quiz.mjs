// What the page tests share: the program's window on the page's canvas,
// where its controls are inside it, its message box read back through the
// clipboard as a pupil would copy it.
import fs from 'node:fs';
import { clickAt, press, tapAt } from './input.mjs';
import { grantClipboard, readClipboard } from './clipboard.mjs';
import { grabElement } from './screenshot.mjs';
import { hangGuardMs, hangGuardSeconds } from './hangguard.mjs';

// What the pupil must see, from the one table every test reads.
export const expected = JSON.parse(fs.readFileSync(new URL('../expected.json', import.meta.url), 'utf8'));
const asRect = ([x, y, width, height]) => ({ x, y, width, height });
const placeOf = (name) => asRect(expected.controls.find((control) => control.name === name).place);

// Points inside the window, in CSS pixels from its top-left corner: the same
// as the Linux program is clicked at.
export const at = expected.clickPoints;
export const windowSize = expected.window;
// The picture display's inner area.
export const pictureArea = asRect(expected.pictureArea);
// The two visible lists, frames included. The kind list lies over the
// definition list's first column.
export const listAreas = { kindList: placeOf('kindList'), definitionList: placeOf('definitionList') };
// Each list row's height, so that a point in row 0 moved down by row * rowHeight
// is the same point of that row.
export const { rowHeight } = expected;
export const inRow = ([x, y], row) => [x, y + row * rowHeight];

// The lists' rows in the order shown; seven kinds end in a blank, which is
// part of the row.
export const { kinds, definitions } = expected;

// A message as copied out of the message box: its lines joined by line feeds.
const message = (name) => expected.messages[name].join('\n');
export const rightAnswer = (kind) => message('rightAnswer')
  .replace('{kind}', kinds[kind]).replace('{definition}', definitions[expected.definitionOfKind[kind]]);

export const texts = {
  caption: expected.caption,
  assignment: expected.messages.assignment[0],
  incomplete: message('incomplete'),
  // The light-emitting diode's, the pair the rounds pick.
  right: rightAnswer(4),
  wrong: message('wrong'),
  chooseAgain: message('prompt'),
};

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Calls attempt until it returns something other than undefined, or until
// the deadline; then the last value (or undefined).
export async function eventually(seconds, attempt) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await attempt().catch(() => undefined);
    if (value !== undefined || Date.now() > deadline) return value;
    await sleep(200);
  }
}

// Opens the page and waits until the program runs on its canvas.
export async function openQuiz(page, url, options) {
  await page.goto(url);
  return quizStarted(page, options);
}

// Waits until the page, just opened or reloaded, runs the program; its canvas.
export async function quizStarted(page, { timeoutMs = hangGuardMs } = {}) {
  await grantClipboard(page);
  await page.waitForFunction(() => document.body.dataset.state !== 'loading', { timeout: timeoutMs });
  const state = await page.evaluate(() => document.body.dataset.state);
  if (state !== 'running') {
    const said = await page.evaluate(() => document.getElementById('message').textContent);
    throw new Error(`the page is '${state}', saying '${said}'`);
  }
  return page.$('#screen');
}

export async function click(page, canvas, [x, y]) {
  await clickAt(page, canvas, x, y);
}

export async function tap(page, canvas, [x, y]) {
  await tapAt(page, canvas, x, y);
}

// What the message box says, as the pupil could copy it out, or undefined
// when the copy cannot be read. A marker goes into the clipboard first, so
// that an earlier copy never reads as this one. Trailing line ends are
// dropped, as the Linux round's shell drops them from xclip's output.
export async function messageText(page, canvas) {
  const marker = `copy-not-made-${Math.random()}`;
  await page.evaluate((m) => navigator.clipboard.writeText(m), marker);
  if ((await eventually(5, async () => ((await readClipboard(page)) === marker ? true : undefined))) !== true) {
    return undefined;
  }
  await click(page, canvas, at.messageBox);
  await press(page, 'Control+A');
  await press(page, 'Control+C');
  const copied = await eventually(5, async () => {
    const now = await readClipboard(page);
    return now && now !== marker ? now : undefined;
  });
  return copied?.replace(/\n+$/, '');
}

// Reads the message box until it says expected; one check.
export async function expectMessage(checks, page, canvas, expected, what, { firstLineOnly = false } = {}) {
  let seen;
  await eventually(hangGuardSeconds, async () => {
    seen = await messageText(page, canvas);
    if (firstLineOnly && seen !== undefined) seen = seen.split('\n')[0];
    return seen === expected ? true : undefined;
  });
  return checks.check(`${what}: the message box says ${JSON.stringify(expected)}`, seen === expected,
    seen === expected ? '' : `it says ${JSON.stringify(seen)}`);
}

// The number of distinct colours in a rectangle of a decoded picture.
export function colourCount(image, { x, y, width, height }) {
  const colours = new Set();
  for (let row = y; row < y + height; row++) {
    for (let col = x; col < x + width; col++) {
      const i = (row * image.width + col) * 4;
      colours.add((image.data[i] << 16) | (image.data[i + 1] << 8) | image.data[i + 2]);
    }
  }
  return colours.size;
}

// The colours in the picture display, at the screen's density.
export async function pictureColours(canvas, density = 1) {
  const { image } = await grabElement(canvas);
  const r = pictureArea;
  return colourCount(image, {
    x: Math.round(r.x * density), y: Math.round(r.y * density),
    width: Math.round(r.width * density), height: Math.round(r.height * density),
  });
}
