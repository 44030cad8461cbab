// The page as a screen reader meets it in Chromium, read from the browser's
// accessibility tree over the DevTools protocol: the two lists with their
// rows and picks, the buttons, the message box and the picture display's
// description, with the hidden key list nowhere; the tree following the
// mouse and the keys, a pick and a press made through the tree done in the
// window (its highlight and picture on the canvas), and each verdict in the
// live region once, a line a paragraph. Firefox has no accessibility domain
// over WebDriver BiDi; play_page_by_screen_reader.py reads both browsers
// through AT-SPI and uses an assistive technology's real actions.
// Usage: node screenreader_tree.mjs PAGE_FOLDER [chromium]
import { pageTest } from './harness.mjs';
import { press } from './input.mjs';
import { grabElement } from './screenshot.mjs';
import { compareRegion } from './compare.mjs';
import { hangGuardSeconds } from './hangguard.mjs';
import {
  focusedNode, named, onElement, readTree, textPieces, withRole, textWithBreaks,
} from './axtree.mjs';
import {
  at, click, colourCount, definitions, eventually, expected, kinds, listAreas, pictureArea, quizStarted, texts,
} from './quiz.mjs';

// Firefox has no accessibility domain over WebDriver BiDi.
const test = pageTest('screenreader_tree', ['PAGE_FOLDER'], { browsers: ['chromium'] });
const { checks } = test;

// A name in the tree is read without the blank some rows end in.
const kindNames = kinds.map((kind) => kind.trim());
const { kindList, definitionList, messageBox } = expected.screenReaderNames;
const { checkButton, clearButton } = expected.captions;
const led = 4;
const zener = 9;
const zenerDefinition = expected.definitionOfKind[zener];
const kindListArea = listAreas.kindList;
// The picked row's fill as the page shows it (the Fusion style's highlight),
// within the shading it draws across the row.
const highlight = [48, 140, 198];
const shading = 10;
// Key rows end in the kind's number: a screen reader must never read one.
const keyRow = /-\d\d\s*$/m;

// The options of the one list with that name, and which of them are picked.
function list(tree, name) {
  const lists = named(tree, 'listbox', name);
  if (lists.length !== 1) return { count: lists.length, rows: [], picked: [] };
  const options = [];
  const walk = (node) => node.children.forEach((child) => {
    if (child.role === 'option') options.push(child);
    else walk(child);
  });
  walk(lists[0]);
  return {
    count: 1,
    node: lists[0],
    rows: options.map((option) => option.name),
    picked: options.flatMap((option, row) => (option.selected ? [row] : [])),
  };
}

const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
const described = (tree) => withRole(tree, 'image').map((node) => node.name);
const focusName = (tree) => {
  const node = focusedNode(tree);
  return node ? `${node.role} ${JSON.stringify(node.name)}` : 'nothing';
};
const messageValue = (tree) => {
  const boxes = named(tree, 'textbox', messageBox);
  return boxes.length === 1 ? textWithBreaks(boxes[0]).replace(/\n+$/, '') : undefined;
};
// The live region's paragraphs, each as one line of text.
const announcedInTree = (tree) => {
  const regions = tree.nodes.filter((node) => node.live === 'polite');
  return regions.length === 1 ? regions[0].children.map((child) => textPieces(child).join('')) : undefined;
};

// Rows of the kind list (y, in device pixels of the canvas) mostly in the
// highlight colour.
function highlightedRows(image) {
  const { x, y, width, height } = kindListArea;
  const rows = [];
  for (let row = y; row < y + height; row++) {
    let lit = 0;
    for (let col = x; col < x + width; col++) {
      const i = (row * image.width + col) * 4;
      if (highlight.every((value, channel) => Math.abs(image.data[i + channel] - value) <= shading)) lit++;
    }
    if (lit > width / 2) rows.push(row);
  }
  return rows;
}

// Whether the highlighted rows are one band over the same list row as the
// mouse's pick: that one is framed, as its list had the focus, so its band
// may be a pixel shorter at each end.
const sameRow = (rows, mouseRows) => rows.length > 0 && rows.at(-1) - rows[0] === rows.length - 1
  && mouseRows.every((row) => rows.includes(row)) && rows.length <= mouseRows.length + 2;

// The test's steps, each waiting for the tree to be as expected (a guard
// against a hang only) and recording one check. A step whose tree never
// comes ends its part of the test: what follows builds on it.
class Stepper {
  constructor(session) { this.session = session; }

  tree() { return readTree(this.session); }

  // problems(tree) returns '' when the tree is as expected, else what is off.
  async expect(what, problems) {
    let said = 'the tree could not be read';
    const tree = await eventually(hangGuardSeconds, async () => {
      const now = await this.tree();
      said = problems(now);
      return said === '' ? now : undefined;
    });
    if (!checks.check(what, tree !== undefined, said)) throw new Error(`stopped after: ${what}`);
    return tree;
  }

  expectList(what, name, rows, picked) {
    return this.expect(what, (tree) => {
      const shown = list(tree, name);
      if (shown.count !== 1) return `${shown.count} listboxes named ${name}`;
      if (!same(shown.rows, rows)) return `its options are ${JSON.stringify(shown.rows)}`;
      return same(shown.picked, picked) ? '' : `picked: ${JSON.stringify(shown.picked)}`;
    });
  }

  expectFocus(what, role, name) {
    return this.expect(what, (tree) => {
      const node = focusedNode(tree);
      return node && node.role === role && node.name === name ? '' : `focused: ${focusName(tree)}`;
    });
  }

  expectPicture(what, names) {
    return this.expect(what, (tree) => (same(described(tree), names) ? '' : `images: ${JSON.stringify(described(tree))}`));
  }

  expectMessage(what, text) {
    return this.expect(what, (tree) => {
      const value = messageValue(tree);
      return value === text ? '' : `it says ${JSON.stringify(value)}`;
    });
  }

  // Picks a row the way Chromium does for a screen reader's select action
  // on an option: the select's selectedIndex set and 'change' sent.
  async pickThroughTree(name, row) {
    const { node } = list(await this.tree(), name);
    await onElement(this.session, node, function pick(index) {
      this.selectedIndex = index;
      this.dispatchEvent(new Event('change', { bubbles: true }));
    }, row);
  }

  // Presses a button the way Chromium does for a screen reader's press action.
  async pressThroughTree(name) {
    const [button] = named(await this.tree(), 'button', name);
    await onElement(this.session, button, function pressed() { this.click(); });
  }
}

// Every line the live region is given from now on, as the page adds it.
async function listenToLiveRegion(page) {
  await page.evaluate(() => {
    const region = document.querySelector('[aria-live]');
    window.announcedLines = [];
    window.liveRegionObserver?.disconnect();
    window.liveRegionObserver = new MutationObserver((changes) => changes.forEach((change) => change.addedNodes
      .forEach((node) => window.announcedLines.push(node.textContent))));
    window.liveRegionObserver.observe(region, { childList: true, subtree: true });
  });
}
const announcedLines = (page) => page.evaluate(() => window.announcedLines);

async function atStart(steps) {
  await steps.expectList('at start the kind list is a listbox with the ten kinds, none picked', kindList, kindNames, []);
  await steps.expectList('the definition list is a listbox with the ten definitions, none picked', definitionList,
    definitions, []);
  const tree = await steps.tree();
  const keyRows = tree.allTexts.filter((text) => keyRow.test(text));
  checks.check('no key row is anywhere in the tree', keyRows.length === 0, JSON.stringify(keyRows.slice(0, 3)));
  checks.check('exactly two listboxes', withRole(tree, 'listbox').length === 2,
    `${withRole(tree, 'listbox').length} listboxes`);
  checks.check(`the buttons are "${checkButton}" and "${clearButton}"`,
    same(withRole(tree, 'button').map((node) => node.name), [checkButton, clearButton]),
    JSON.stringify(withRole(tree, 'button').map((node) => node.name)));
  const message = messageValue(tree);
  checks.check(`the textbox "${messageBox}" starts with the assignment`, message?.startsWith(texts.assignment) === true,
    JSON.stringify(message?.slice(0, 60)));
  checks.check('no image while no kind is picked', described(tree).length === 0, JSON.stringify(described(tree)));
  await steps.expectFocus('the keyboard starts in the message box', 'textbox', messageBox);
}

// Keys pressed with the page's focus on the elements, as a screen reader
// user presses them: the window does with them what it does on the desktop.
// A click in the list that has the focus joins them.
async function byKeys(page, canvas, steps) {
  await press(page, 'Tab');
  await steps.expectFocus('Tab reaches the kind list', 'listbox', kindList);
  const active = await page.evaluate(() => document.activeElement.getAttribute('aria-label'));
  checks.check('the page\'s focus is on the kind list\'s element', active === kindList, `on ${active}`);
  await press(page, 'End');
  await steps.expectList('End picks the Zener diode', kindList, kindNames, [zener]);
  await steps.expectPicture('the picture is described as the Zener diode', [kindNames[zener]]);
  await press(page, 'Tab');
  await steps.expectFocus('Tab reaches the definition list', 'listbox', definitionList);
  // A click that neither moves the focus nor changes the picture: the pick
  // alone must bring the tree along.
  await click(page, canvas, at.definitionRow0);
  await steps.expectList('a click in the focused definition list picks in the tree', definitionList, definitions, [0]);
  await press(page, 'ArrowDown');
  await steps.expectList('Down picks the next definition', definitionList, definitions, [1]);
  await press(page, 'Home');
  await steps.expectList('Home picks the first definition', definitionList, definitions, [0]);
  for (let i = 0; i < zenerDefinition; i++) await press(page, 'ArrowDown');
  await steps.expectList('Down picks the Zener diode\'s definition', definitionList, definitions, [zenerDefinition]);
  await steps.expectList('the kind stays picked', kindList, kindNames, [zener]);
  await press(page, 'Tab');
  await steps.expectFocus('Tab reaches the check button', 'button', checkButton);
}

// The mouse on the canvas, then picks and presses through the tree, the
// verdicts read back from the tree and the live region.
async function mouseAndTree(page, canvas, steps) {
  await click(page, canvas, at.kindRow0);
  await steps.expectList('a click on the first kind picks it in the tree, and only it', kindList, kindNames, [0]);
  await steps.expectPicture('the picture is described as the varicap', [kindNames[0]]);
  await steps.expectFocus('the focus follows the click to the kind list', 'listbox', kindList);
  const byMouse = (await grabElement(canvas)).image;
  const mouseRows = highlightedRows(byMouse);
  checks.check('the mouse\'s pick is highlighted on the canvas', mouseRows.length > 0, `${mouseRows.length} rows`);
  checks.check('the varicap\'s picture is shown', colourCount(byMouse, pictureArea) > 2,
    `${colourCount(byMouse, pictureArea)} colours`);

  await listenToLiveRegion(page);
  await steps.pressThroughTree(checkButton);
  await steps.expectMessage('the check button pressed through the tree with one list picked: incomplete', texts.incomplete);
  await steps.expect('the live region says so', (tree) => {
    const lines = announcedInTree(tree);
    return same(lines, [texts.incomplete]) ? '' : `it holds ${JSON.stringify(lines)}`;
  });

  await click(page, canvas, at.definitionRow0);
  await steps.expectList('a click on the first definition picks it in the tree', definitionList, definitions, [0]);
  await steps.expectFocus('the focus follows the click to the definition list', 'listbox', definitionList);

  await steps.pickThroughTree(kindList, led);
  await steps.pickThroughTree(definitionList, led);
  await steps.expectList('the kind picked through the tree is the one picked', kindList, kindNames, [led]);
  await steps.expectList('the definition picked through the tree is the one picked', definitionList, definitions, [led]);
  await steps.expectPicture('the picture is described as the light-emitting diode', [kindNames[led]]);

  const right = texts.right.split('\n');
  await listenToLiveRegion(page);
  await steps.pressThroughTree(checkButton);
  await steps.expectMessage('the check button through the tree: the right answer', texts.right);
  await steps.expect('the live region holds the right answer\'s three lines, each a paragraph', (tree) => {
    const lines = announcedInTree(tree);
    return same(lines, right) ? '' : `it holds ${JSON.stringify(lines)}`;
  });
  const announced = await announcedLines(page);
  checks.check('the right answer is announced once, a line at a time', same(announced, right),
    JSON.stringify(announced));

  await listenToLiveRegion(page);
  await steps.pressThroughTree(clearButton);
  await steps.expectMessage('the clear button through the tree asks for a new choice', texts.chooseAgain);
  await steps.expectList('clearing leaves no kind picked', kindList, kindNames, []);
  await steps.expectList('clearing leaves no definition picked', definitionList, definitions, []);
  const prompt = await announcedLines(page);
  checks.check('the new prompt is announced once', same(prompt, [texts.chooseAgain]), JSON.stringify(prompt));

  // The same pick as the mouse made, now through the tree: the canvas must
  // show it as it showed the mouse's, the row highlighted and its picture.
  await steps.pickThroughTree(kindList, 0);
  await steps.expectList('the first kind picked through the tree', kindList, kindNames, [0]);
  let byTree;
  await eventually(hangGuardSeconds, async () => {
    byTree = (await grabElement(canvas)).image;
    return sameRow(highlightedRows(byTree), mouseRows) && compareRegion(byTree, pictureArea, byMouse) === 0
      ? true : undefined;
  });
  checks.check('on the canvas the row picked through the tree is highlighted as the mouse\'s',
    sameRow(highlightedRows(byTree), mouseRows), `rows ${JSON.stringify(highlightedRows(byTree))}, the mouse's ${JSON.stringify(mouseRows)}`);
  checks.check('the picture display shows the varicap as after the mouse\'s pick',
    compareRegion(byTree, pictureArea, byMouse) === 0, `${compareRegion(byTree, pictureArea, byMouse)} pixels differ`);
}

await test.inEachBrowser(async ({ page, output, url }) => {
  const session = await page.createCDPSession();
  await session.send('Accessibility.enable');
  const steps = new Stepper(session);
  await page.setViewport({ width: 1280, height: 900, deviceScaleFactor: 1 });
  const parts = [
    ['at start, then by keys', async () => {
      await page.goto(url);
      const canvas = await quizStarted(page);
      await atStart(steps);
      await byKeys(page, canvas, steps);
    }],
    ['by mouse and through the tree', async () => {
      await page.goto(url);
      await mouseAndTree(page, await quizStarted(page), steps);
    }],
  ];
  for (const [what, part] of parts) {
    try {
      await part();
    } catch (error) {
      checks.check(`${what}: every step was taken`, false, error.message);
      console.log(output.text());
    }
  }
});
