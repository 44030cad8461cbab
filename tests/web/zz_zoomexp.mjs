// experiment: zoom change while running, save screenshots
import fs from 'node:fs';
import { PNG } from 'pngjs';
import { launch } from './browsers.mjs';
import { serve } from './server.mjs';
import { watchConsole } from './console.mjs';
import { press } from './input.mjs';
import { grabElement } from './screenshot.mjs';
import { at, click, quizStarted, sleep } from './quiz.mjs';
const [folder, browserName = 'chromium'] = process.argv.slice(2);
const server = await serve(folder);
const run = await launch(browserName);
const page = await run.browser.newPage();
const out = watchConsole(page, { echo: true });
await page.evaluateOnNewDocument(() => {
  window.resizes = 0;
  const add = window.addEventListener;
  window.addEventListener = function (t, f, o) { if (t === 'resize') console.log('resize listener: ' + (f && f.name) + ' ' + String(f).slice(0, 60)); return add.call(this, t, f, o); };
  window.addEventListener('resize', () => { window.resizes++; });
  const q = matchMedia('(resolution: 1dppx)'); q.addEventListener('change', () => { window.changes = (window.changes || 0) + 1; console.log('MQ change'); });
});
await page.setViewport({ width: 1280, height: 900, deviceScaleFactor: 1 });
await page.goto(server.url);
const canvas = await quizStarted(page);
await sleep(1000);
for (const r of [1.5]) {
  await page.setViewport({ width: 1280, height: 900, deviceScaleFactor: r });
  await sleep(500);
  for (let i = 0; i < 6; i++) {
    console.log('after change', await page.evaluate(() => ({ dpr: window.devicePixelRatio, resizes: window.resizes, w: document.getElementById('screen').width, m1: matchMedia('(resolution: 1dppx)').matches, m15: matchMedia('(resolution: 1.5dppx)').matches, changes: window.changes })));
    await sleep(500);
  }
  fs.writeFileSync(`/tmp/zoom-${browserName}-${r}-a.png`, (await grabElement(canvas)).png);
  await click(page, canvas, at.kindRow0);
  await sleep(500);
  await click(page, canvas, at.checkButton);
  await sleep(1000);
  fs.writeFileSync(`/tmp/zoom-${browserName}-${r}-b.png`, (await grabElement(canvas)).png);
  console.log('before manual', await page.evaluate(() => ({ resizes: window.resizes, changes: window.changes, w: document.getElementById('screen').width })));
  await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  await sleep(1000);
  fs.writeFileSync(`/tmp/zoom-${browserName}-${r}-c.png`, (await grabElement(canvas)).png);
}
await run.close();
await server.close();
