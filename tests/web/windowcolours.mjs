// The colours the program itself gives its window, headings and buttons,
// and where a picture of the window has them: what stays the same between
// the Linux window and the page's, whatever draws the rest. The white of
// lists and text boxes, frames and scroll bars are the platform's, and glyphs
// come from different rasterisers: those are not compared.
export const programColours = [
  ['window', 0xc0, 0xc0, 0xff], ['headings', 0xff, 0xc0, 0x80],
  ['check button', 0x00, 0xff, 0x00], ['clear button', 0xff, 0x00, 0x00],
];

// The pixels of image within tolerance of the colour, per channel: a mask,
// their count and the rectangle around them (left,top,right,bottom).
export function span(image, [r, g, b], { tolerance = 0 } = {}) {
  let left = Infinity, top = Infinity, right = -1, bottom = -1, count = 0;
  const mask = new Uint8Array(image.width * image.height);
  for (let y = 0; y < image.height; y++) {
    for (let x = 0; x < image.width; x++) {
      const i = (y * image.width + x) * 4;
      if (Math.abs(image.data[i] - r) <= tolerance && Math.abs(image.data[i + 1] - g) <= tolerance
        && Math.abs(image.data[i + 2] - b) <= tolerance) {
        mask[y * image.width + x] = 1;
        count++;
        left = Math.min(left, x); right = Math.max(right, x);
        top = Math.min(top, y); bottom = Math.max(bottom, y);
      }
    }
  }
  return { mask, count, rect: count ? [left, top, right, bottom].join(',') : 'none' };
}

// Of the pixels where either of two pictures of one size has the colour,
// the share where both have it.
export function sharedShare(a, b) {
  let both = 0, either = 0;
  for (let i = 0; i < a.mask.length; i++) {
    both += a.mask[i] & b.mask[i];
    either += a.mask[i] | b.mask[i];
  }
  return either ? both / either : 0;
}

// A picture of the window at scale times its size, brought back to its own
// size by taking the pixel under each pixel's centre.
export function atOwnSize(image, width, height, scale) {
  const data = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y++) {
    const from = Math.min(image.height - 1, Math.floor((y + 0.5) * scale));
    for (let x = 0; x < width; x++) {
      const i = (from * image.width + Math.min(image.width - 1, Math.floor((x + 0.5) * scale))) * 4;
      data.set(image.data.subarray(i, i + 4), (y * width + x) * 4);
    }
  }
  return { width, height, data };
}

// Where a picture of the window is one flat colour (each pixel with all its
// neighbours within radius the same), the share of those pixels that another
// picture of the same size shows in that colour, within tolerance per channel.
// Text and edges, which a scale draws differently, are left out; an area left
// unpainted or painted with old pixels is not.
export function flatShare(reference, shown, { radius = 2, tolerance = 16 } = {}) {
  const { width, height, data } = reference;
  const same = (i, j, limit) => Math.abs(data[i] - data[j]) <= limit && Math.abs(data[i + 1] - data[j + 1]) <= limit
    && Math.abs(data[i + 2] - data[j + 2]) <= limit;
  let flat = 0, kept = 0;
  for (let y = radius; y < height - radius; y++) {
    for (let x = radius; x < width - radius; x++) {
      const i = (y * width + x) * 4;
      let uniform = true;
      for (let dy = -radius; dy <= radius && uniform; dy++) {
        for (let dx = -radius; dx <= radius && uniform; dx++) uniform = same(i, ((y + dy) * width + x + dx) * 4, 0);
      }
      if (!uniform) continue;
      flat++;
      const s = shown.data;
      if (Math.abs(s[i] - data[i]) <= tolerance && Math.abs(s[i + 1] - data[i + 1]) <= tolerance
        && Math.abs(s[i + 2] - data[i + 2]) <= tolerance) kept++;
    }
  }
  return flat ? kept / flat : 0;
}
