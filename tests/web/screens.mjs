// The page on a phone and on a 2x screen, in Chromium and in Firefox.
// Phone (360 CSS pixels wide): the whole window is on the screen, a tap
// lands where it is aimed, two fingers spread enlarge the page, and a tap on
// the enlarged page picks the row it lands on. Firefox is left out of the phone: it ignores the
// page's viewport width under emulation, and the page cannot scale the
// window down itself, since Qt 6.4 then shrinks its own screen to the scaled
// size and cuts the window off (tried with a CSS transform and with zoom).
// A desktop window smaller than the program's (500 wide, 300 tall, or 360
// wide without a phone's viewport): every edge of it can be scrolled to.
// 2x: the canvas holds twice the window's pixels, the text is drawn at that
// resolution (sharper than the 1x window enlarged), and a kind's picture shows.
// Usage: node screens.mjs PAGE_FOLDER [chromium|firefox]
import { inNewPage, pageTest } from './harness.mjs';
import { press } from './input.mjs';
import { emulate, phone, doubleDensity } from './viewport.mjs';
import { grabElement } from './screenshot.mjs';
import {
  at, click, eventually, expectMessage, inRow, openQuiz, pictureColours, sleep, tap, texts, windowSize,
} from './quiz.mjs';
import { hangGuardSeconds } from './hangguard.mjs';

const test = pageTest('screens', ['PAGE_FOLDER']);
const { checks } = test;

// The big heading over the lists, in CSS pixels of the window.
const heading = { x: 152, y: 0, width: 305, height: 22 };

async function onPhone(run, url) {
  await inNewPage(run, checks, `${run.name}, phone: the page ran`, async (page) => {
    const seen = await emulate(page, phone);
    console.log(`  ${run.name} as a phone: ${JSON.stringify(seen)}`);
    const canvas = await openQuiz(page, url);
    const fit = await page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      const v = window.visualViewport;
      return {
        window: [r.left, r.top, r.right, r.bottom].map((n) => Math.round(n * 10) / 10),
        visible: [v.offsetLeft, v.offsetTop, v.offsetLeft + v.width, v.offsetTop + v.height].map((n) => Math.round(n * 10) / 10),
        scale: v.scale,
        cssSize: [r.width, r.height],
      };
    });
    const [left, top, right, bottom] = fit.window, [vLeft, vTop, vRight, vBottom] = fit.visible;
    checks.check(`${run.name}, phone 360 wide: the whole window is on the screen`,
      left >= vLeft && top >= vTop && right <= vRight && bottom <= vBottom,
      `window ${fit.window.join(',')}, visible ${fit.visible.join(',')} at scale ${fit.scale.toFixed(3)}`);
    checks.check(`${run.name}, phone 360 wide: the window keeps its ${windowSize.width}x${windowSize.height} CSS pixels`,
      fit.cssSize[0] === windowSize.width && fit.cssSize[1] === windowSize.height, fit.cssSize.join('x'));
    await tap(page, canvas, at.checkButton);
    await expectMessage(checks, page, canvas, texts.incomplete, `${run.name}, phone 360 wide: the check button tapped`);
    await pinchAndTap(run, page, canvas);
  });
}

// What the visual viewport (the part of the page on the screen) is now, once
// the browser has drawn what came before.
async function visibleArea(page) {
  return page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(() => {
      const v = window.visualViewport;
      resolve({ left: v.offsetLeft, top: v.offsetTop, width: v.width, height: v.height, scale: v.scale });
    }));
  }));
}

// A point of the window as DevTools input takes it: CSS pixels from the
// corner of the part of the page on the screen, which a pinch moves.
async function onScreen(page, [x, y]) {
  const r = await page.evaluate(() => {
    const rect = document.getElementById('screen').getBoundingClientRect();
    return { left: rect.left, top: rect.top };
  });
  const v = await visibleArea(page);
  const point = { x: r.left + x - v.left, y: r.top + y - v.top };
  return { ...point, visible: point.x >= 0 && point.y >= 0 && point.x < v.width && point.y < v.height };
}

// Two fingers put on the screen at from (screen pixels, where a finger stays
// put), moved in 2-pixel steps at a finger's pace to to (moves sent back to
// back are partly lost to the browser's gesture detection), and lifted.
// DevTools takes CSS pixels of the page's current scale, so each move is
// given at the scale the pinch has brought the page to by then. (Its
// synthesizePinchGesture does nothing from a touch screen in headless
// Chromium, and by default pinches on a touchpad, which no page sees as touches.)
async function pinch(page, session, from, to) {
  const fingersAt = async (share) => {
    const scale = await page.evaluate(() => window.visualViewport.scale);
    return from.map((f, id) => ({ x: (f.x + (to[id].x - f.x) * share) / scale, y: (f.y + (to[id].y - f.y) * share) / scale, id }));
  };
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: await fingersAt(0) });
  const steps = Math.ceil(Math.max(...from.map((f, id) => Math.hypot(to[id].x - f.x, to[id].y - f.y))) / 2);
  for (let step = 1; step <= steps; step++) {
    await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: await fingersAt(step / steps) });
    await sleep(30);
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The fitted window's rows are about ten screen pixels tall. The pupil puts
// one finger on the page just above the window and one just below it (Qt
// takes a touch that starts on the window as its own, and the browser then
// never zooms), spreads them, taps the light-emitting diode's row and its
// definition's, pinches back and taps the check button: the taps picked the
// rows they landed on when the answer is right. The point between the
// fingers keeps its place on the screen; the rows stay near it.
const fingersX = 160;
const kindRowPoint = inRow([140, at.kindRow0[1]], 4);
const definitionRowPoint = inRow([180, at.definitionRow0[1]], 4);

// The screen's pixels just above and below the window, and its height.
async function aboveAndBelow(page) {
  return page.evaluate((x) => {
    const r = document.getElementById('screen').getBoundingClientRect();
    const v = window.visualViewport;
    const onScreen = (cssX, cssY) => ({ x: (cssX - v.offsetLeft) * v.scale, y: (cssY - v.offsetTop) * v.scale });
    return { above: onScreen(r.left + x, r.top - 10), below: onScreen(r.left + x, r.bottom + 10), height: v.height * v.scale };
  }, fingersX);
}

async function pinchAndTap(run, page, canvas) {
  const session = await page.createCDPSession();
  const fitted = await visibleArea(page);
  const start = await aboveAndBelow(page);
  // Spread to 20 screen pixels from the screen's top and bottom edges.
  await pinch(page, session, [start.above, start.below], [{ ...start.above, y: 20 }, { ...start.below, y: start.height - 20 }]);
  const zoomed = await visibleArea(page);
  if (!checks.check(`${run.name}, phone 360 wide: two fingers spread on the page enlarge it`, zoomed.scale > 1,
    `scale ${fitted.scale.toFixed(3)} before, ${zoomed.scale.toFixed(3)} after`)) return;
  for (const [what, point] of [['the light-emitting diode', kindRowPoint], ['its definition', definitionRowPoint]]) {
    const where = await onScreen(page, point);
    if (!checks.check(`${run.name}, phone enlarged: ${what}'s row is on the screen`, where.visible,
      `at ${where.x.toFixed(1)},${where.y.toFixed(1)} CSS pixels of the ${zoomed.width.toFixed(1)}x${zoomed.height.toFixed(1)} shown`)) return;
    await page.touchscreen.tap(where.x, where.y);
  }
  // Back: fingers above and below the window again, brought together.
  const end = await aboveAndBelow(page);
  console.log(`  ${run.name}, enlarged: fingers put back at ${[end.above, end.below].map((f) => `${f.x.toFixed(0)},${f.y.toFixed(0)}`).join(' and ')} of the screen's ${end.height.toFixed(0)} pixels' height`);
  const middle = (end.above.y + end.below.y) / 2;
  await pinch(page, session, [end.above, end.below], [{ ...end.above, y: middle - 10 }, { ...end.below, y: middle + 10 }]);
  const back = await visibleArea(page);
  checks.check(`${run.name}, phone: pinched back, the whole window fits again`, Math.abs(back.scale - fitted.scale) < 0.001,
    `scale ${back.scale.toFixed(3)}`);
  await tap(page, canvas, at.checkButton);
  await expectMessage(checks, page, canvas, texts.right, `${run.name}, phone: rows tapped on the enlarged page, then checked`);
}

const smallWindows = [
  { name: '500 px wide', width: 500, height: 800 },
  { name: '300 px tall', width: 1000, height: 300 },
  { name: '360 px wide, without a phone\'s viewport', width: 360, height: 640 },
];

async function inSmallWindow(run, url, size) {
  await inNewPage(run, checks, `${run.name}, a window ${size.name}: the page ran`, async (page) => {
    await emulate(page, { width: size.width, height: size.height, deviceScaleFactor: 1 });
    await openQuiz(page, url);
    const reach = await page.evaluate(() => {
      window.scrollTo(0, 0);
      const r = document.getElementById('screen').getBoundingClientRect();
      const page = document.scrollingElement;
      return {
        window: [r.left, r.top, r.right, r.bottom].map((n) => Math.round(n * 10) / 10),
        scrollable: [page.scrollWidth, page.scrollHeight],
      };
    });
    const [left, top, right, bottom] = reach.window, [width, height] = reach.scrollable;
    checks.check(`${run.name}, a window ${size.name}: every edge of the program can be scrolled to`,
      left >= 0 && top >= 0 && right <= width && bottom <= height,
      `window ${reach.window.join(',')}, the page scrolls over ${width}x${height}`);
  });
}

function pixel(image, x, y) {
  const i = (y * image.width + x) * 4;
  return [image.data[i], image.data[i + 1], image.data[i + 2]];
}

// Over the heading at 2x (image enlarged by scale first): how many 2x2 blocks are not one colour (a 1x
// window enlarged has none), and how many neighbouring pixels differ by half
// the scale or more (a smooth enlargement has almost none).
function detail(image, scale) {
  const enlarged = (x, y) => pixel(image, Math.floor(x / scale), Math.floor(y / scale));
  let blocks = 0, mixed = 0, sharp = 0;
  const x0 = heading.x * 2, y0 = heading.y * 2, x1 = x0 + heading.width * 2, y1 = y0 + heading.height * 2;
  for (let y = y0; y < y1; y += 2) {
    for (let x = x0; x < x1; x += 2) {
      blocks++;
      const a = enlarged(x, y).join();
      if ([[1, 0], [0, 1], [1, 1]].some(([dx, dy]) => enlarged(x + dx, y + dy).join() !== a)) mixed++;
    }
  }
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1 - 1; x++) {
      const a = enlarged(x, y), b = enlarged(x + 1, y);
      if (Math.max(...a.map((c, i) => Math.abs(c - b[i]))) >= 128) sharp++;
    }
  }
  return { blocks, mixed, sharp };
}

// What the page shows at a density, or undefined when it did not run.
async function atDensity(run, url, density) {
  return inNewPage(run, checks, `${run.name} at ${density}x: the page ran`, async (page) => {
    await emulate(page, { ...doubleDensity, deviceScaleFactor: density });
    const canvas = await openQuiz(page, url);
    // The first paint is done once the assignment reads back.
    await expectMessage(checks, page, canvas, texts.assignment, `${run.name} at ${density}x: at start`, { firstLineOnly: true });
    const store = await canvas.evaluate((c) => [c.width, c.height]);
    const { image } = await grabElement(canvas);
    let pictured;
    if (density === 2) {
      await click(page, canvas, at.kindRow0);
      for (let i = 0; i < 4; i++) await press(page, 'ArrowDown');
      pictured = await eventually(hangGuardSeconds, async () => {
        const n = await pictureColours(canvas, density);
        return n > 8 ? n : undefined;
      });
    }
    return { store, image, pictured };
  });
}

async function onDoubleDensity(run, url) {
  const one = await atDensity(run, url, 1);
  const two = await atDensity(run, url, 2);
  if (!one || !two) return;
  const [width, height] = [windowSize.width * 2, windowSize.height * 2];
  checks.check(`${run.name} at 2x: the canvas holds ${width}x${height} pixels`, two.store[0] === width && two.store[1] === height,
    two.store.join('x'));
  checks.check(`${run.name} at 2x: the screenshot of the window is ${width}x${height}`,
    two.image.width === width && two.image.height === height, `${two.image.width}x${two.image.height}`);
  if (one.image.width !== windowSize.width || two.image.width !== width) return;
  const sharp = detail(two.image, 1), enlarged = detail(one.image, 2);
  console.log(`  ${run.name}, the heading: at 2x ${JSON.stringify(sharp)}; the 1x window enlarged ${JSON.stringify(enlarged)}`);
  checks.check(`${run.name} at 2x: the heading has detail finer than the 1x pixels (≥10% of 2x2 blocks not one colour)`,
    sharp.mixed >= 0.1 * sharp.blocks, `${sharp.mixed} of ${sharp.blocks}; the 1x window enlarged: ${enlarged.mixed}`);
  checks.check(`${run.name} at 2x: the heading's edges are as sharp as the 1x window's, enlarged`,
    sharp.sharp >= enlarged.sharp, `${sharp.sharp} sharp edges at 2x, ${enlarged.sharp} in the 1x window enlarged`);
  checks.check(`${run.name} at 2x: after picking a kind its picture shows`, two.pictured !== undefined,
    `${two.pictured ?? 'too few'} colours in the picture display`);
}

await test.inEachBrowser(async ({ browserName, run, url }) => {
  if (browserName === 'firefox') {
    console.log('SKIP firefox, phone 360 wide: Firefox ignores the viewport width under emulation (see the top of screens.mjs)');
  } else {
    await onPhone(run, url);
  }
  for (const size of smallWindows) await inSmallWindow(run, url, size);
  await onDoubleDensity(run, url);
}, { page: false, failure: 'the page was shown on every screen' });
