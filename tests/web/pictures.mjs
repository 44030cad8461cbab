// What the Qt Test programs cannot read back from the screen in the browser,
// checked on the page instead, in Chromium and in Firefox, against the Linux
// window's grabs made by grabscaled at 1x:
// - after a kind's row and then a definition's row are clicked, both lists,
//   with their picked rows' highlight, look as the Linux window's lists after
//   the same clicks;
// - each of the ten kinds, picked in the page, shows in the picture display
//   exactly as the Linux window shows it.
// Compared with pixelmatch over each rectangle: a missing, moved or other
// picture, and a missing highlight, one on another row or in another colour,
// differ in far more pixels than the limits.
// Usage: node pictures.mjs PAGE_FOLDER LINUX_GRABS_FOLDER [chromium|firefox]
import fs from 'node:fs';
import path from 'node:path';
import { PNG } from 'pngjs';
import { pageTest } from './harness.mjs';
import { press } from './input.mjs';
import { grabElement } from './screenshot.mjs';
import { compareRegion, cropped, difference } from './compare.mjs';
import { hangGuardSeconds } from './hangguard.mjs';
import {
  at, click, eventually, expectMessage, inRow, kinds as kindRows, listAreas, openQuiz, pictureArea, texts,
} from './quiz.mjs';

const test = pageTest('pictures', ['PAGE_FOLDER', 'LINUX_GRABS_FOLDER']);
const { checks, args: [, grabsFolder] } = test;
const kinds = kindRows.length;
// At most this share of a picture's pixels may differ from Linux's: the
// page draws the same pixels, and another kind's picture differs in far more.
const allowedShare = 0.01;

// At most this share of a list's pixels may differ from Linux's. The page's
// Qt draws the rows' text with other antialiasing (1.7% of the kind list and
// 3.2% of the definition list differ, the same in both browsers); a picked
// row's highlight covers a sixth of each list, so a missing one, or one on
// another row or in another colour, differs in far more.
const allowedListShare = 0.06;
// The rows clicked, as grabscaled clicked them on Linux.
const pickedRows = { kindList: 3, definitionList: 2 };

const linuxGrab = (name) => PNG.sync.read(fs.readFileSync(path.join(grabsFolder, `${name}.png`)));

async function pictures(browserName, page, canvas) {
  let before = (await grabElement(canvas)).image;
  await click(page, canvas, at.kindRow0);
  for (let row = 0; row < kinds; row++) {
    if (row > 0) await press(page, 'ArrowDown');
    const expected = linuxGrab(`picture${row + 1}`);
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
}

// The kind list's row, then the definition list's, each clicked once its
// list has changed from before the click; then both lists against Linux's.
async function pickedRowsHighlight(browserName, page, canvas) {
  const clicks = [['kindList', at.kindRow0], ['definitionList', at.definitionRow0]];
  let image = (await grabElement(canvas)).image;
  for (const [list, row0] of clicks) {
    const before = image;
    await click(page, canvas, inRow(row0, pickedRows[list]));
    image = await eventually(hangGuardSeconds, async () => {
      const now = (await grabElement(canvas)).image;
      return compareRegion(now, listAreas[list], before) > 0 ? now : undefined;
    });
    if (!checks.check(`${browserName}: the ${list} changed when its row ${pickedRows[list] + 1} was clicked`,
      image !== undefined)) return;
  }
  for (const [list] of clicks) {
    const expected = linuxGrab(`${list}-row${pickedRows[list] + 1}`);
    let rect = listAreas[list], inLinux = { x: 0, y: 0 };
    // The definition list's first column is under the kind list in both windows.
    if (list === 'definitionList') {
      rect = { ...rect, x: rect.x + 1, width: rect.width - 1 };
      inLinux = { x: 1, y: 0 };
    }
    if (!checks.check(`${browserName}: the Linux grab of the ${list} is the list's size`,
      expected.width === listAreas[list].width && expected.height === listAreas[list].height,
      `${expected.width}x${expected.height}`)) continue;
    const differing = compareRegion(image, rect, expected, { at: inLinux });
    const total = rect.width * rect.height;
    // The page's list and where it differs, beside the Linux grab.
    const inPage = cropped(image, listAreas[list]);
    const saved = path.join(grabsFolder, `${browserName}-${list}`);
    fs.writeFileSync(`${saved}.png`, PNG.sync.write(inPage));
    fs.writeFileSync(`${saved}-difference.png`, PNG.sync.write(difference(inPage, expected).image));
    checks.check(`${browserName}: the ${list} with row ${pickedRows[list] + 1} picked is the Linux window's`,
      differing <= allowedListShare * total,
      `${differing} of ${total} pixels differ (${(100 * differing / total).toFixed(2)}%)`);
  }
}

await test.inEachBrowser(async ({ browserName, page, url }) => {
  const canvas = await openQuiz(page, url);
  await expectMessage(checks, page, canvas, texts.assignment, `${browserName}: at start`, { firstLineOnly: true });
  // The lists first, unscrolled and with nothing picked, as on Linux.
  await pickedRowsHighlight(browserName, page, canvas);
  await pictures(browserName, page, canvas);
}, { failure: 'the pictures and the picked rows were shown' });
