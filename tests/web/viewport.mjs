// Screens the page must fit: a phone 360 CSS pixels wide, and a desktop at
// twice the pixel density. setViewport reloads the page when the touch
// setting changes, so emulate before the page starts its program.
export const phone = { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
export const doubleDensity = { width: 1280, height: 900, deviceScaleFactor: 2 };

// Sets the viewport and returns what the page now sees, so a test can say
// which part the browser honoured: Chromium honours all of it; Firefox over
// BiDi honours the size and the density but neither isMobile nor hasTouch
// (no coarse pointer, navigator.maxTouchPoints stays 0; taps still arrive
// as touch events).
export async function emulate(page, viewport) {
  await page.setViewport(viewport);
  // width is the layout viewport's. A mobile Chromium zooms out a page that
  // is wider than the screen, so innerWidth then grows to the page's width:
  // a page that fits keeps innerWidth equal to width.
  return page.evaluate(() => ({
    width: document.documentElement.clientWidth,
    innerWidth: window.innerWidth,
    screenWidth: window.screen.width,
    devicePixelRatio: window.devicePixelRatio,
    coarsePointer: matchMedia('(pointer: coarse)').matches,
    maxTouchPoints: navigator.maxTouchPoints,
  }));
}
