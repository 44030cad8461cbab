// The page without a network, in Chromium and in Firefox: after a first
// visit, a visit that the site answers with an error still shows the kept
// page, and with the server gone the page reloads and a short round plays
// (the light-emitting diode and its definition, checked, the verdict copied
// out). Then a new build served at the same origin replaces the cached one at
// the next visits: the page names the new build's files and only the new
// build's cache is left. Both builds are served as common servers serve
// files by default (Last-Modified, no Cache-Control), the first as last
// changed a month ago, which lets the browser's HTTP cache guess its files
// fresh for days.
// Usage: node offline.mjs PAGE_FOLDER [chromium|firefox]
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pageTest } from './harness.mjs';
import { press } from './input.mjs';
import {
  at, click, eventually, expectMessage, openQuiz, quizStarted, texts,
} from './quiz.mjs';
import { hangGuardMs, hangGuardSeconds } from './hangguard.mjs';

const test = pageTest('offline', ['PAGE_FOLDER']);
const { checks, args: [pageFolder] } = test;

const versionOf = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);

// A copy of the page as the next build would make it: a program that differs
// (a custom section appended to the .wasm, which the browser ignores), named
// with its own version in the page and the service worker, under a cache
// name of its own.
function nextBuild(folder) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'diodes-next-build-'));
  fs.cpSync(folder, copy, { recursive: true });
  const wasmFile = path.join(copy, 'diodes.wasm');
  const wasm = fs.readFileSync(wasmFile);
  const name = Buffer.from('next-build'), payload = Buffer.from(String(Date.now()));
  const section = Buffer.concat([Buffer.from([0, 1 + name.length + payload.length, name.length]), name, payload]);
  const newWasm = Buffer.concat([wasm, section]);
  fs.writeFileSync(wasmFile, newWasm);
  const oldWasmVersion = versionOf(wasm), wasmVersion = versionOf(newWasm);
  const html = fs.readFileSync(path.join(copy, 'index.html'), 'utf8');
  const worker = fs.readFileSync(path.join(copy, 'sw.js'), 'utf8');
  const oldCache = /const cacheName = '([^']+)'/.exec(worker)?.[1];
  if (!html.includes(`diodes.wasm?v=${oldWasmVersion}`) || !worker.includes(`diodes.wasm?v=${oldWasmVersion}`) || !oldCache) {
    throw new Error(`the page does not name diodes.wasm?v=${oldWasmVersion} and a cache as a build does`);
  }
  const cache = `diodes-${versionOf(Buffer.from(oldCache + wasmVersion))}`;
  fs.writeFileSync(path.join(copy, 'index.html'), html
    .replaceAll(`diodes.wasm?v=${oldWasmVersion}`, `diodes.wasm?v=${wasmVersion}`)
    .replace(`data-wasm-bytes="${wasm.length}"`, `data-wasm-bytes="${newWasm.length}"`));
  fs.writeFileSync(path.join(copy, 'sw.js'), worker
    .replaceAll(`diodes.wasm?v=${oldWasmVersion}`, `diodes.wasm?v=${wasmVersion}`)
    .replace(`'${oldCache}'`, `'${cache}'`));
  return { folder: copy, wasm: `diodes.wasm?v=${wasmVersion}`, cache, oldCache };
}

function changedAMonthAgo(folder) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'diodes-first-build-'));
  fs.cpSync(folder, copy, { recursive: true });
  const monthAgo = new Date(Date.now() - 30 * 24 * 3600 * 1000);
  for (const name of fs.readdirSync(copy)) fs.utimesSync(path.join(copy, name), monthAgo, monthAgo);
  return copy;
}

async function shortRound(page, canvas, browserName) {
  await click(page, canvas, at.kindRow0);
  for (let i = 0; i < 4; i++) await press(page, 'ArrowDown');
  await click(page, canvas, at.definitionRow0);
  for (let i = 0; i < 4; i++) await press(page, 'ArrowDown');
  await click(page, canvas, at.checkButton);
  await expectMessage(checks, page, canvas, texts.right, `${browserName}: offline, right answer`);
}

const pageState = (page) => page.evaluate(async () => ({
  wasm: document.querySelector('script[data-wasm]')?.dataset.wasm,
  caches: await caches.keys(),
  controlled: navigator.serviceWorker?.controller !== null && navigator.serviceWorker?.controller !== undefined,
}));

const firstFolder = changedAMonthAgo(pageFolder);
const next = nextBuild(pageFolder);
await test.inEachBrowser(async ({ browserName, page, server: first, url, serve }) => {
  await openQuiz(page, url);
  const controlled = await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
    { timeout: hangGuardMs }).then(() => true, () => false);
  checks.check(`${browserName}: after the first visit a service worker controls the page`, controlled);

  first.answerAll(500);
  await page.goto(url);
  const kept = await quizStarted(page).then(() => true, (error) => error.message);
  checks.check(`${browserName}: a visit the site answers with 500 shows the kept page`, kept === true, kept);
  first.answerAll(null);

  await first.close();
  const cut = await page.evaluate(() => fetch(`no-such-file?${Math.random()}`).then(() => false, () => true));
  checks.check(`${browserName}: the network is gone (a request to the page's origin fails)`, cut);
  await page.evaluate(() => { window.beforeReload = true; });
  await page.reload();
  const canvas = await quizStarted(page);
  const reloaded = await page.evaluate(() => window.beforeReload === undefined);
  checks.check(`${browserName}: offline, the page reloaded and the program runs`, reloaded);
  await shortRound(page, canvas, browserName);

  // The new build at the same origin, visited twice with the network back.
  const second = await serve(next.folder, { port: first.port, cacheControl: false });
  await page.goto(url);
  await quizStarted(page);
  await page.goto(url);
  await quizStarted(page);
  let state;
  await eventually(hangGuardSeconds, async () => {
    state = await pageState(page);
    return state.caches.length === 1 && state.caches[0] === next.cache ? true : undefined;
  });
  checks.check(`${browserName}: at the second visit the page names the new build's program`, state.wasm === next.wasm,
    `${state.wasm}, expected ${next.wasm}`);
  checks.check(`${browserName}: the new build's program came from the server`, second.requests.includes(`/${next.wasm}`),
    `asked for: ${second.requests.join(' ')}`);
  checks.check(`${browserName}: only the new build's cache is left`,
    state.caches.length === 1 && state.caches[0] === next.cache,
    `caches ${JSON.stringify(state.caches)}, new ${next.cache}, old ${next.oldCache}`);
}, {
  folder: firstFolder,
  serve: { cacheControl: false },
  failure: 'the offline visit and the update played to their end',
  cleanUp() {
    fs.rmSync(firstFolder, { recursive: true, force: true });
    fs.rmSync(next.folder, { recursive: true, force: true });
  },
});
