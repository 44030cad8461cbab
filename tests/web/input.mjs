// Real input as a pupil gives it: trusted mouse, touch and key events from
// the browser itself, at CSS coordinates inside an element (the program's
// canvas), the same calls in Chromium and Firefox.

const overBidi = (page) => page.browser().protocol === 'webDriverBiDi';

// The point (x, y) CSS pixels from element's top-left corner, on the page.
async function pagePoint(element, x, y) {
  const box = await element.boundingBox();
  if (box === null) throw new Error('the element is not displayed');
  return { x: box.x + x, y: box.y + y };
}

export async function clickAt(page, element, x, y, options = {}) {
  const point = await pagePoint(element, x, y);
  await page.mouse.click(point.x, point.y, options);
}

// A tap gives touchstart/touchend with pointerType 'touch' and then the
// browser's own compatibility mouse events, in both browsers.
export async function tapAt(page, element, x, y) {
  const point = await pagePoint(element, x, y);
  await page.touchscreen.tap(point.x, point.y);
}

// WebDriver BiDi sends puppeteer's 'Enter' as the keypad's Enter (code
// NumpadEnter, which Qt reads as Key_Enter with the keypad modifier); the
// main Return key is \uE006 there. 'Space' is a key name only to
// puppeteer's DevTools keyboard; ' ' works in both.
function keyFor(page, key) {
  if (key === 'Space') return ' ';
  if (key === 'Enter' && overBidi(page)) return '\uE006';
  return key;
}

// press(page, 'Tab'), press(page, 'Control+A'), press(page, 'Shift+Tab'):
// modifiers held down around the last key, as a pupil's fingers do.
export async function press(page, combo) {
  const parts = combo.split('+');
  const key = parts.pop();
  const modifiers = parts;
  for (const modifier of modifiers) await page.keyboard.down(modifier);
  try {
    // A letter with Control held is sent lower-case: 'a' is the key a
    // pupil presses, 'A' would be Shift+A to the page.
    const plain = modifiers.length > 0 && /^[A-Z]$/.test(key) ? key.toLowerCase() : key;
    await page.keyboard.press(keyFor(page, plain));
  } finally {
    for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
  }
}
