// While the program downloads, the page shows the share loaded, in Bulgarian,
// on its progress bar and in words; then the window. The download is slowed
// down in Chromium, which can throttle a page's network; Firefox over
// WebDriver BiDi cannot, and on 127.0.0.1 its download is over at once.
// Usage: node loading.mjs PAGE_FOLDER [chromium]
import { pageTest } from './harness.mjs';

const test = pageTest('loading', ['PAGE_FOLDER'], { browsers: ['chromium'] });
const { checks } = test;
await test.inEachBrowser(async ({ page, url }) => {
  // About four seconds for the program at 2 MB/s.
  await page.emulateNetworkConditions({ download: 2_000_000, upload: 2_000_000, latency: 20 });
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const seen = [];
  for (;;) {
    const now = await page.evaluate(() => ({
      state: document.body.dataset.state,
      message: document.getElementById('message').textContent,
      value: document.getElementById('progress').value,
      barShown: document.getElementById('progress').getClientRects().length > 0,
    }));
    seen.push(now);
    if (now.state !== 'loading' || seen.length > 600) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const midway = seen.filter((s) => s.state === 'loading' && s.value > 0 && s.value < 100);
  checks.check('the progress bar shows a share between 0 and 100 % while the program downloads',
    midway.length > 0 && midway.every((s) => s.barShown), `${midway.length} readings midway`);
  const words = midway.find((s) => /^Зареждане на програмата… \d+ %$/.test(s.message));
  checks.check('the share is said in Bulgarian too', words !== undefined && words.message.includes(`${words.value} %`),
    JSON.stringify(midway[0]?.message));
  const values = midway.map((s) => s.value);
  checks.check('the share only grows', values.every((v, i) => i === 0 || v >= values[i - 1]), values.join(' '));
  checks.check('then the window shows', seen.at(-1).state === 'running', `data-state="${seen.at(-1).state}"`);
}, { failure: 'the page loaded' });
