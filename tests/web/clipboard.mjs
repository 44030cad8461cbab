// The clipboard as the test reads it after the page copied a verdict.
//
// Chromium: the page may write it only with the clipboard permissions, which
// the test grants for the page's origin; readText() then answers.
// Firefox: it has no 'clipboard-read' permission name (BiDi's
// permissions.setPermission refuses it); the preferences set at launch
// (dom.events.testing.asyncClipboard) let readText() answer without a paste
// prompt whoever wrote the clipboard (without them it answers only for text
// the same page wrote), and a page's writeText() needs only the user
// activation that real key presses give.

export async function grantClipboard(page, origin = new URL(page.url()).origin) {
  if (page.browser().protocol === 'webDriverBiDi') return;
  await page.browserContext().overridePermissions(origin, [
    'clipboard-read', 'clipboard-write', 'clipboard-sanitized-write',
  ]);
}

export async function readClipboard(page) {
  return page.evaluate(() => navigator.clipboard.readText());
}

// The other way, through the browser's own paste: a textarea put into the
// page, focused, Control+V, its value read, and removed again. It moves the
// keyboard focus away from the program, so use it only when readText() is
// not available.
export async function pasteClipboard(page) {
  const probe = await page.evaluateHandle(() => {
    const area = document.createElement('textarea');
    area.style.cssText = 'position:fixed;left:0;top:0;opacity:0';
    document.body.append(area);
    area.focus();
    return area;
  });
  try {
    await page.keyboard.down('Control');
    await page.keyboard.press('v');
    await page.keyboard.up('Control');
    return await probe.evaluate((area) => area.value);
  } finally {
    await probe.evaluate((area) => area.remove());
    await probe.dispose();
  }
}
