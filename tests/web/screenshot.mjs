// A screenshot of one element (the program's canvas) as PNG bytes and as
// decoded RGBA pixels. Both browsers give it at device pixels: twice the CSS
// size on a 2x screen. Chromium writes RGB, Firefox RGBA; decoding evens that out.
import { PNG } from 'pngjs';

export async function grabElement(element) {
  const png = Buffer.from(await element.screenshot({ type: 'png' }));
  return { png, image: PNG.sync.read(png) };
}
