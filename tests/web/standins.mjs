// Stand-in pages for the harness's own check: they behave like the program's
// page where the harness touches it (a WebGL canvas that takes the keyboard
// focus, console lines, a copy through navigator.clipboard, a service
// worker), and report every event they get on the console, so the check
// sees exactly what reached the page.
import fs from 'node:fs';
import path from 'node:path';

// The canvas: CSS size, its place on the page, and the two colours it draws
// (the top-left quarter and the rest), chosen exact in 8 bits.
export const canvas = { left: 40, top: 30, width: 400, height: 300 };
export const quarterColour = [255, 204, 0];
export const restColour = [0, 51, 153];

const inputPage = `<!doctype html>
<html lang="bg"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Стенд</title>
<style>body { margin: 0 } #screen { position: absolute; left: ${canvas.left}px; top: ${canvas.top}px;
  width: ${canvas.width}px; height: ${canvas.height}px }
  /* Without this a focused canvas has the browser's focus ring in its screenshot. */
  #screen:focus { outline: none }</style></head>
<body><canvas id="screen" tabindex="0"></canvas>
<script>
const screen = document.getElementById('screen');
const where = (e) => {
  const r = screen.getBoundingClientRect();
  return Math.round(e.clientX - r.left) + ',' + Math.round(e.clientY - r.top);
};
for (const type of ['mousedown', 'click']) {
  screen.addEventListener(type, (e) => console.log(type + ' ' + where(e) + ' ' + (e.pointerType || 'mouse') + ' ' + (e.isTrusted ? 'trusted' : 'synthetic')));
}
screen.addEventListener('touchstart', (e) => console.log('touchstart ' + where(e.changedTouches[0]) + ' ' + (e.isTrusted ? 'trusted' : 'synthetic')));
screen.addEventListener('keydown', (e) => {
  // Like Qt, the canvas keeps Tab and the arrows for itself.
  e.preventDefault();
  console.log('key ' + JSON.stringify(e.key) + ' ' + e.code + (e.ctrlKey ? ' ctrl' : '') + (e.isTrusted ? '' : ' synthetic'));
  if (e.ctrlKey && e.key === 'c') {
    navigator.clipboard.writeText(window.verdict).then(() => console.log('copied'), (err) => console.log('copy failed: ' + err));
  }
});
// A drawing buffer at device pixels, as Qt makes it, so a 2x screen is sharp.
const dpr = window.devicePixelRatio;
screen.width = ${canvas.width} * dpr;
screen.height = ${canvas.height} * dpr;
const gl = screen.getContext('webgl');
if (gl) {
  gl.clearColor(${restColour.map((c) => c / 255).join(', ')}, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
  gl.enable(gl.SCISSOR_TEST);
  gl.scissor(0, screen.height / 2, screen.width / 2, screen.height / 2);
  gl.clearColor(${quarterColour.map((c) => c / 255).join(', ')}, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
}
console.log('ready dpr=' + dpr + ' webgl=' + (gl ? gl.getParameter(gl.VERSION) : 'none'));
// The end of a Qt Test run, late, as a program prints it after its work.
setTimeout(() => {
  console.log('********* Finished testing of tst_standin *********');
  console.log('Totals: 3 passed, 0 failed, 0 skipped, 0 blacklisted, 12ms');
  // And a crash, as the program's run-time error ends it.
  setTimeout(function crashOfTheStandin() { throw new Error('стенд: грешка'); });
}, 400);
</script></body></html>
`;

const offlinePage = `<!doctype html>
<html lang="bg"><head><meta charset="utf-8"><title>Стенд</title></head>
<body><p id="state">зарежда се</p><script src="app.js"></script></body></html>
`;
const offlineApp = `document.getElementById('state').textContent = 'работи';
navigator.serviceWorker.register('sw.js');
`;
const offlineWorker = `const files = ['./', 'index.html', 'app.js'];
self.addEventListener('install', (e) => e.waitUntil(caches.open('standin').then((c) => c.addAll(files)).then(() => self.skipWaiting())));
self.addEventListener('activate', (e) => e.waitUntil(self.clients.claim()));
self.addEventListener('fetch', (e) => e.respondWith(caches.match(e.request).then((r) => r || fetch(e.request))));
`;

// Writes the pages under folder: input/ and offline/.
export function writeStandins(folder) {
  const files = {
    'input/index.html': inputPage,
    'offline/index.html': offlinePage,
    'offline/app.js': offlineApp,
    'offline/sw.js': offlineWorker,
  };
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(folder, name)), { recursive: true });
    fs.writeFileSync(path.join(folder, name), text);
  }
}
