// Figures for the browser edition, not a test: what a pupil's browser
// downloads (raw, and compressed as a web server sends it), and how soon the
// window is first painted in headless Chromium against a bare Qt window built
// with the same Qt for WebAssembly, on a first visit and with the files
// already cached. Usage: node figures.mjs BUILD_WEB_FOLDER LINUX_BUILD_FOLDER [ROUNDS]
// Not through harness.mjs: it checks nothing, and alternates two servers over
// many short launches of Chromium alone.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch } from './browsers.mjs';
import { serve } from './server.mjs';

const build = path.resolve(process.argv[2]);
// The kind pictures are drawn by the Linux build, which the page takes them from.
const linuxBuild = path.resolve(process.argv[3]);
const rounds = Number(process.argv[4] ?? 7);
const pageFolder = path.join(build, 'page');

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
function sizes(file) {
  const data = fs.readFileSync(file);
  return {
    raw: data.length,
    gzip: zlib.gzipSync(data, { level: 9 }).length,
    brotli: zlib.brotliCompressSync(data, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length },
    }).length,
  };
}
function row(name, s) {
  console.log(`| ${name} | ${kib(s.raw)} | ${kib(s.gzip)} | ${kib(s.brotli)} |`);
}

console.log('What the browser downloads on a first visit (page/):\n');
console.log('| file | raw | gzip -9 | Brotli 11 |\n|---|---|---|---|');
const total = { raw: 0, gzip: 0, brotli: 0 };
for (const file of fs.readdirSync(pageFolder).sort()) {
  const s = sizes(path.join(pageFolder, file));
  row(file, s);
  for (const key in total) total[key] += s[key];
}
row('**total**', total);
console.log(`\nTotal as Brotli: ${(total.brotli / 1048576).toFixed(2)} MiB (goal: within 3 MiB).`);

console.log('\nOf that, inside diodes.wasm (each compressed alone):\n');
console.log('| part | raw | gzip -9 | Brotli 11 |\n|---|---|---|---|');
const window = path.join(build, 'window');
row('window font, Liberation Serif cut down', sizes(path.join(window, 'fonts', 'LiberationSerif-Regular.ttf')));
row("Qt's Bulgarian texts", sizes(path.join(window, 'translations', 'qtbase_bg.qm')));
const pictures = path.join(linuxBuild, 'kind-pictures');
const pictureTotal = { raw: 0, gzip: 0, brotli: 0 };
for (const file of fs.readdirSync(pictures).filter((f) => !f.includes('@3x'))) {
  const s = sizes(path.join(pictures, file));
  for (const key in pictureTotal) pictureTotal[key] += s[key];
}
row('kind pictures at 1x and 2x (PNG)', pictureTotal);

// Each first-paint program on a copy of the page in the program's place.
function pageFor(program) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `diodes-${program}-`));
  fs.cpSync(pageFolder, folder, { recursive: true });
  const programs = path.join(build, 'bench');
  for (const file of [`${program}.js`, `${program}.wasm`])
    fs.copyFileSync(path.join(programs, file), path.join(folder, file));
  const html = fs.readFileSync(path.join(folder, 'index.html'), 'utf8')
    .replace(/data-program="[^"]*"/, `data-program="${program}.js"`)
    .replace(/data-wasm="[^"]*"/, `data-wasm="${program}.wasm"`)
    .replace(/data-wasm-bytes="[^"]*"/, `data-wasm-bytes="${fs.statSync(path.join(folder, `${program}.wasm`)).size}"`);
  fs.writeFileSync(path.join(folder, 'index.html'), html);
  return folder;
}

// Milliseconds from the start of the navigation to the program's line
// "first-paint-ns": its window painted, active, with no repaint waiting.
async function firstPaint(tab, url) {
  await tab.goto(url);
  await tab.waitForFunction(() => window.firstPaintAt !== undefined, { timeout: 120000, polling: 20 });
  return tab.evaluate(() => window.firstPaintAt);
}
async function time(server) {
  const run = await launch('chromium');
  try {
    const tab = await run.browser.newPage();
    await tab.evaluateOnNewDocument(() => {
      const log = console.log;
      console.log = (...words) => {
        if (String(words[0]).startsWith('first-paint-ns')) window.firstPaintAt = performance.now();
        log(...words);
      };
    });
    const first = await firstPaint(tab, server.url);
    await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
    const cached = await firstPaint(tab, server.url);
    return { first, cached };
  } finally {
    await run.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const servers = {};
for (const program of ['firstpaint_bare', 'firstpaint_diodes']) servers[program] = await serve(pageFor(program));
const times = { firstpaint_bare: [], firstpaint_diodes: [] };
for (let round = 0; round < rounds; round++)
  for (const program of Object.keys(times)) times[program].push(await time(servers[program]));
for (const server of Object.values(servers)) await server.close();

console.log(`\nFirst complete paint in headless Chromium, median of ${rounds} alternating runs:\n`);
console.log('| | bare Qt window | this program | ratio (goal ≤ 1.3) |\n|---|---|---|---|');
for (const visit of ['first', 'cached']) {
  const bare = median(times.firstpaint_bare.map((t) => t[visit]));
  const ours = median(times.firstpaint_diodes.map((t) => t[visit]));
  const label = visit === 'first' ? 'first visit' : 'files cached';
  console.log(`| ${label} | ${bare.toFixed(0)} ms | ${ours.toFixed(0)} ms | ${(ours / bare).toFixed(2)} |`);
}
