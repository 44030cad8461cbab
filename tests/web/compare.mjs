// Compares two decoded pictures ({width, height, data: RGBA}) over named
// rectangles with pixelmatch: two pixels count as the same when their colours
// are closer than threshold (0 to 1, pixelmatch's perceptual distance; 0.1 by
// default), so a picture that is missing, moved or another one differs, and
// one that is only rasterised a shade differently does not. Both pictures use
// their own top-left corner as the origin, so crop each to the program's
// window first (a screenshot of the canvas element is exactly that).
import pixelmatch from 'pixelmatch';

function checkInside(image, rect, which) {
  const { x, y, width, height } = rect;
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > image.width || y + height > image.height) {
    throw new Error(`${rect.name ?? 'rectangle'} ${x},${y} ${width}x${height} is not inside ${which} (${image.width}x${image.height})`);
  }
}

function crop(image, { x, y, width, height }) {
  const data = new Uint8Array(width * height * 4);
  for (let row = 0; row < height; row++) {
    const from = ((y + row) * image.width + x) * 4;
    data.set(image.data.subarray(from, from + width * 4), row * width * 4);
  }
  return data;
}

// The rectangle of a picture as a picture of its own.
export function cropped(image, rect) {
  checkInside(image, rect, 'the picture');
  return { width: rect.width, height: rect.height, data: crop(image, rect) };
}

// How many pixels of rect in a differ from the same-sized rectangle of b
// whose top-left corner is at (default: rect's own corner).
export function compareRegion(a, rect, b, { at = rect, threshold = 0.1 } = {}) {
  const inB = { ...rect, x: at.x, y: at.y };
  checkInside(a, rect, 'the first picture');
  checkInside(b, inB, 'the second picture');
  return pixelmatch(crop(a, rect), crop(b, inB), null, rect.width, rect.height, { threshold });
}

// Returns one row per rectangle: {name, rect, total, differing}.
export function compareRects(a, b, rects, { threshold = 0.1 } = {}) {
  return rects.map((rect) => ({
    name: rect.name ?? '', rect, total: rect.width * rect.height, differing: compareRegion(a, rect, b, { threshold }),
  }));
}

// A rectangle in CSS pixels as device pixels on a screen of that density.
export function scaleRect(rect, factor) {
  return {
    ...rect,
    x: Math.round(rect.x * factor), y: Math.round(rect.y * factor),
    width: Math.round(rect.width * factor), height: Math.round(rect.height * factor),
  };
}

// Where a and b differ, in red over a faded copy of a, and how many pixels
// that is: for a test to print and to leave beside its log.
export function difference(a, b, { threshold = 0.1 } = {}) {
  const whole = { x: 0, y: 0, width: Math.min(a.width, b.width), height: Math.min(a.height, b.height) };
  const image = { width: whole.width, height: whole.height, data: new Uint8Array(whole.width * whole.height * 4) };
  const differing = pixelmatch(crop(a, whole), crop(b, whole), image.data, whole.width, whole.height, { threshold });
  return { image, differing };
}
