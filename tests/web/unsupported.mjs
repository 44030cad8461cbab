// A browser that cannot run the program gets a plain Bulgarian sentence
// saying what it needs instead of an empty page, in Chromium and in Firefox:
// without WebAssembly, without WebGL, and with JavaScript off (the page's
// <noscript> sentence). Chromium switches JavaScript off per page; WebDriver
// BiDi cannot, so Firefox is started with its javascript.enabled preference off.
// Usage: node unsupported.mjs PAGE_FOLDER [chromium|firefox]
import { inNewPage, pageTest } from './harness.mjs';
import { sleep } from './quiz.mjs';
import { hangGuardMs } from './hangguard.mjs';

const test = pageTest('unsupported', ['PAGE_FOLDER']);
const { checks } = test;

const cases = [
  {
    name: 'without WebAssembly',
    before: () => { delete window.WebAssembly; },
    needs: 'WebAssembly',
  },
  {
    name: 'without WebGL',
    before: () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return /webgl/i.test(type) ? null : getContext.call(this, type, ...rest);
      };
    },
    needs: 'WebGL',
  },
];

const cyrillic = /[\u0400-\u04ff]/;
// Sentence ends: . ! ? … followed by a blank or the end.
const sentences = (text) => (text.trim().match(/[.!?…](\s|$)/g) ?? []).length;

// What a pupil sees: the message, whether it and the canvas are displayed,
// and the page's rendered text.
const seenOnPage = (page) => page.evaluate(() => {
  const shown = (element) => element !== null && element.getClientRects().length > 0
    && getComputedStyle(element).visibility !== 'hidden';
  const message = document.getElementById('message');
  return {
    state: document.body.dataset.state,
    message: message.textContent,
    messageShown: shown(message),
    canvasShown: shown(document.getElementById('screen')),
    progressShown: shown(document.getElementById('progress')),
    noscript: [...document.querySelectorAll('noscript *')].filter(shown).map((e) => e.textContent.trim()),
    text: document.body.innerText,
  };
});

async function withoutFeature(run, url, feature) {
  const what = `${run.name}, ${feature.name}`;
  await inNewPage(run, checks, `${what}: the page opened`, async (page) => {
    await page.evaluateOnNewDocument(feature.before);
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state !== 'loading', { timeout: hangGuardMs }).catch(() => {});
    const seen = await seenOnPage(page);
    checks.check(`${what}: the page says the program cannot run (data-state "unsupported")`, seen.state === 'unsupported',
      `data-state="${seen.state}"`);
    checks.check(`${what}: a Bulgarian sentence naming ${feature.needs} is shown`,
      seen.messageShown && seen.message.includes(feature.needs) && cyrillic.test(seen.message) && seen.text.includes(seen.message),
      JSON.stringify(seen.message));
    checks.check(`${what}: it is one sentence`, sentences(seen.message) === 1, `${sentences(seen.message)} sentences`);
    checks.check(`${what}: neither the window nor the progress bar is shown`, !seen.canvasShown && !seen.progressShown,
      `canvas ${seen.canvasShown ? 'shown' : 'hidden'}, progress ${seen.progressShown ? 'shown' : 'hidden'}`);
  });
}

async function withoutJavaScript(run, url) {
  const what = `${run.name}, JavaScript off`;
  await inNewPage(run, checks, `${what}: the page opened`, async (page) => {
    if (run.name === 'chromium') await page.setJavaScriptEnabled(false);
    await page.goto(url);
    // Nothing on the page can change it: a moment for a script that would run anyway.
    await sleep(1000);
    const seen = await seenOnPage(page);
    checks.check(`${what}: no script ran (data-state still "loading")`, seen.state === 'loading', `data-state="${seen.state}"`);
    const sentence = seen.noscript.find((text) => text.includes('JavaScript') && cyrillic.test(text));
    checks.check(`${what}: one Bulgarian sentence asking for JavaScript is shown`,
      sentence !== undefined && seen.text.includes(sentence) && sentences(sentence) === 1, JSON.stringify(seen.noscript));
    checks.check(`${what}: the window is not shown`, !seen.canvasShown);
    checks.check(`${what}: nothing else is shown, neither the loading text nor the progress bar`,
      !seen.messageShown && !seen.progressShown, JSON.stringify(seen.text));
  });
}

await test.inEachBrowser(async ({ browserName, run, url, launch }) => {
  for (const feature of cases) await withoutFeature(run, url, feature);
  if (browserName === 'chromium') {
    await withoutJavaScript(run, url);
  } else {
    // One Firefox at a time: the one with JavaScript is done.
    await run.close();
    await withoutJavaScript(await launch({ firefoxPrefs: { 'javascript.enabled': false } }), url);
  }
}, { page: false, failure: 'every case was shown' });
