// Plays in the page, in Chromium and in Firefox, the round that
// tests/endtoend/play_a_round.sh plays in the Linux program: real clicks on
// the rows and buttons, a touch tap, arrows, Tab, Space, Enter and Escape,
// every verdict read back by copying the message box. The window after the
// right answer must look like the Linux one at the same moment: each colour
// the program gives its window, headings and buttons over the same
// rectangle. The page itself: Bulgarian, the window's caption as its title,
// the window at its own size and centred, a 32x32 icon.
// Usage: node play_a_round.mjs PAGE_FOLDER LINUX_SCREENSHOT.png [chromium|firefox]
// (tests/endtoend/play_a_round.sh's second argument makes the screenshot.)
import fs from 'node:fs';
import path from 'node:path';
import { pageTest } from './harness.mjs';
import { press } from './input.mjs';
import { PNG } from 'pngjs';
import { difference } from './compare.mjs';
import { programColours, sharedShare, span } from './windowcolours.mjs';
import { grabElement } from './screenshot.mjs';
import {
  at, click, tap, eventually, expectMessage, openQuiz, pictureColours, texts, windowSize,
} from './quiz.mjs';
import { hangGuardSeconds } from './hangguard.mjs';

const test = pageTest('play_a_round', ['PAGE_FOLDER', 'LINUX_SCREENSHOT.png']);
const { checks, args: [, linuxScreenshot] } = test;
const linux = PNG.sync.read(fs.readFileSync(linuxScreenshot));

function compareWithLinux(shot, browserName) {
  if (!checks.check(`${browserName}: the screenshot is the window's size`,
    shot.width === linux.width && shot.height === linux.height,
    `${shot.width}x${shot.height} in the page, ${linux.width}x${linux.height} on Linux`)) return;
  for (const [name, ...rgb] of programColours) {
    const inPage = span(shot, rgb), onLinux = span(linux, rgb);
    const overlap = sharedShare(inPage, onLinux);
    const hex = rgb.map((c) => c.toString(16).padStart(2, '0')).join('').toUpperCase();
    checks.check(`${browserName}: ${name} #${hex} spans the same rectangle as on Linux, ≥85% of its pixels in the same places`,
      inPage.rect === onLinux.rect && overlap >= 0.85,
      `rectangle ${inPage.rect} in the page, ${onLinux.rect} on Linux; ${inPage.count} and ${onLinux.count} pixels, `
      + `${Math.round(overlap * 100)}% in the same places`);
  }
  const { image: differences, differing } = difference(linux, shot);
  console.log(`  ${browserName}: pixels that differ from Linux: ${differing} of ${shot.width * shot.height}`);
  const folder = path.dirname(path.resolve(linuxScreenshot));
  fs.writeFileSync(path.join(folder, `${browserName}.png`), PNG.sync.write(shot));
  fs.writeFileSync(path.join(folder, `${browserName}-difference.png`), PNG.sync.write(differences));
  console.log(`  the page's window and where it differs: ${folder}/${browserName}.png, ${browserName}-difference.png`);
}

async function checkPage(page, browserName) {
  const seen = await page.evaluate(() => {
    const rect = document.getElementById('screen').getBoundingClientRect();
    const icon = document.querySelector('link[rel~="icon"]');
    return {
      lang: document.documentElement.lang,
      title: document.title.replace(/\u00a0/g, ' '),
      rect: { left: rect.left, top: rect.top, width: rect.width, height: rect.height },
      viewport: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
      icon: icon ? icon.href : null,
    };
  });
  checks.check(`${browserName}: the page is in Bulgarian`, seen.lang === 'bg', `lang="${seen.lang}"`);
  checks.check(`${browserName}: the page's title is the window's caption`, seen.title === texts.caption,
    JSON.stringify(seen.title));
  const { rect, viewport } = seen;
  checks.check(`${browserName}: the window is ${windowSize.width}x${windowSize.height} CSS pixels`,
    rect.width === windowSize.width && rect.height === windowSize.height,
    `${rect.width}x${rect.height}`);
  const offCentre = [rect.left * 2 + rect.width - viewport.width, rect.top * 2 + rect.height - viewport.height];
  checks.check(`${browserName}: the window is centred in the page`, offCentre.every((d) => Math.abs(d) <= 1),
    `at ${rect.left},${rect.top} in ${viewport.width}x${viewport.height}`);
  let icon = null;
  if (seen.icon) {
    const bytes = await page.evaluate(async (href) => {
      const response = await fetch(href);
      return response.ok ? Array.from(new Uint8Array(await response.arrayBuffer())) : null;
    }, seen.icon);
    try { icon = bytes && PNG.sync.read(Buffer.from(bytes)); } catch { icon = null; }
  }
  checks.check(`${browserName}: the page's icon is a 32x32 PNG`, icon !== null && icon.width === 32 && icon.height === 32,
    icon ? `${seen.icon}: ${icon.width}x${icon.height}` : `${seen.icon}: no PNG`);
}

// puppeteer's 'NumpadEnter' is the keypad's Enter over DevTools; over BiDi
// press() sends 'Enter' as the keypad's.
const keypadEnter = (page) => (page.browser().protocol === 'webDriverBiDi' ? 'Enter' : 'NumpadEnter');

async function keys(page, ...names) {
  for (const name of names) {
    await press(page, name);
    await new Promise((resolve) => setTimeout(resolve, 80));
  }
}

async function playRound(page, browserName, canvas) {
  const expect = (text, what, options) => expectMessage(checks, page, canvas, text, `${browserName}: ${what}`, options);
  const expectPicture = async (what, test, described) => {
    let colours;
    const ok = await eventually(hangGuardSeconds, async () => {
      colours = await pictureColours(canvas);
      return test(colours) ? true : undefined;
    });
    checks.check(`${browserName}: ${what}: the picture display has ${described} colours`, ok === true, `${colours}`);
  };

  await expect(texts.assignment, 'at start', { firstLineOnly: true });
  await expectPicture('at start, an empty picture display', (n) => n === 1, 'one');

  await click(page, canvas, at.checkButton);
  await expect(texts.incomplete, 'check with nothing chosen');

  // A right answer: the light-emitting diode, its row reached with the arrow keys.
  await click(page, canvas, at.kindRow0);
  await keys(page, 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown');
  await expectPicture('after picking a kind, a picture', (n) => n > 8, 'more than 8');
  await click(page, canvas, at.definitionRow0);
  await keys(page, 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown');
  await keys(page, 'Enter', 'Escape');
  const before = (await grabElement(canvas)).png;
  await click(page, canvas, at.checkButton);
  // Once the answer shows, the window differs from the one before the press.
  const shot = await eventually(hangGuardSeconds, async () => {
    const now = await grabElement(canvas);
    return now.png.equals(before) ? undefined : now.image;
  });
  if (checks.check(`${browserName}: the window changed when the check button was pressed`, shot !== undefined)) {
    compareWithLinux(shot, browserName);
  }
  await expect(texts.right, 'right answer');

  // A wrong one: the same kind with the first definition, picked and checked by touch.
  await tap(page, canvas, at.definitionRow0);
  await tap(page, canvas, at.checkButton);
  await expect(texts.wrong, 'wrong answer, tapped');

  // Clearing keeps the picture and asks for a new choice; a kind alone is incomplete.
  const beforeClear = await pictureColours(canvas);
  await click(page, canvas, at.clearButton);
  await expect(texts.chooseAgain, 'after clearing');
  const afterClear = await pictureColours(canvas);
  checks.check(`${browserName}: clearing keeps the picture`, afterClear === beforeClear,
    `${beforeClear} colours before, ${afterClear} after`);
  await click(page, canvas, at.kindRow0);
  await keys(page, 'Home', 'ArrowDown', 'ArrowDown', 'ArrowDown');
  await click(page, canvas, at.checkButton);
  await expect(texts.incomplete, 'kind only after clearing');
  await expectPicture("the laser diode's photograph, in colour", (n) => n > 100, 'more than 100');

  // Keyboard only: Tab to the check button and press it with Space.
  await click(page, canvas, at.clearButton);
  await expect(texts.chooseAgain, 'cleared before pressing with Space');
  await keys(page, 'Tab', 'Tab', 'Tab', 'Space');
  await expect(texts.incomplete, 'check pressed with Space');
  await keys(page, 'Tab', 'Tab', 'Tab', 'Tab', keypadEnter(page));
  await expect(texts.chooseAgain, 'clear pressed with the keypad Enter');
  await keys(page, 'Tab', 'Tab', 'Tab', 'Enter');
  await expect(texts.incomplete, 'check pressed with Return');

  const state = await page.evaluate(() => document.body.dataset.state);
  checks.check(`${browserName}: the program still runs after the round`, state === 'running', `data-state="${state}"`);
}

await test.inEachBrowser(async ({ browserName, page, url }) => {
  const canvas = await openQuiz(page, url);
  await checkPage(page, browserName);
  await playRound(page, browserName, canvas);
}, { failure: 'the round played to its end' });
