// Compares two decoded pictures ({width, height, data: RGBA}) over named
// rectangles: a pixel differs when any of its channels (alpha included)
// differs by more than tolerance. Both pictures use their own top-left corner
// as the origin, so crop each to the program's window first (a screenshot of
// the canvas element is exactly that).

function checkInside(image, rect, which) {
  const { x, y, width, height } = rect;
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > image.width || y + height > image.height) {
    throw new Error(`${rect.name ?? 'rectangle'} ${x},${y} ${width}x${height} is not inside ${which} (${image.width}x${image.height})`);
  }
}

// Returns one row per rectangle: {name, rect, total, differing, maxDelta}.
export function compareRects(a, b, rects, { tolerance = 0 } = {}) {
  return rects.map((rect) => {
    checkInside(a, rect, 'the first picture');
    checkInside(b, rect, 'the second picture');
    let differing = 0, maxDelta = 0;
    for (let y = rect.y; y < rect.y + rect.height; y++) {
      for (let x = rect.x; x < rect.x + rect.width; x++) {
        const i = (y * a.width + x) * 4, j = (y * b.width + x) * 4;
        let delta = 0;
        for (let ch = 0; ch < 4; ch++) delta = Math.max(delta, Math.abs(a.data[i + ch] - b.data[j + ch]));
        if (delta > tolerance) differing++;
        maxDelta = Math.max(maxDelta, delta);
      }
    }
    return { name: rect.name ?? '', rect, total: rect.width * rect.height, differing, maxDelta };
  });
}

// A rectangle in CSS pixels as device pixels on a screen of that density.
export function scaleRect(rect, factor) {
  return {
    ...rect,
    x: Math.round(rect.x * factor), y: Math.round(rect.y * factor),
    width: Math.round(rect.width * factor), height: Math.round(rect.height * factor),
  };
}

// A picture of where a and b differ (red) over a faded copy of a, for a
// failed test to leave beside its log.
export function differenceImage(a, b, { tolerance = 0 } = {}) {
  const width = Math.min(a.width, b.width), height = Math.min(a.height, b.height);
  const data = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const i = (y * a.width + x) * 4, j = (y * b.width + x) * 4, d = (y * width + x) * 4;
      let delta = 0;
      for (let ch = 0; ch < 4; ch++) delta = Math.max(delta, Math.abs(a.data[i + ch] - b.data[j + ch]));
      if (delta > tolerance) data.set([255, 0, 0, 255], d);
      else data.set([a.data[i] / 4 + 191, a.data[i + 1] / 4 + 191, a.data[i + 2] / 4 + 191, 255], d);
    }
  }
  return { width, height, data };
}
