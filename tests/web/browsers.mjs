// Launches Debian's own browsers through puppeteer-core, which never
// downloads one: Chromium over the DevTools protocol, Firefox ESR over
// WebDriver BiDi.
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { startXvfb } from './xvfb.mjs';
import { hangGuardMs } from './hangguard.mjs';

export const browserNames = ['chromium', 'firefox'];

const chromiumArgs = [
  '--no-sandbox', // the tests run as root in CI
  // WebGL (Qt draws through it) on the CPU, the same renderer on every
  // machine whatever its graphics card, so screenshots compare.
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  // Nothing but the page under test on the network, no first-run dialogs.
  '--disable-quic',
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-features=Translate,MediaRouter,OptimizationHints',
];

// Firefox preferences: no update or telemetry traffic, and the page's
// navigator.clipboard.readText() answered without a paste prompt.
const firefoxPrefs = {
  'app.update.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'dom.events.asyncClipboard.readText': true,
  'dom.events.testing.asyncClipboard': true,
};

// Debian's browsers, or another program named by $CHROMIUM or $FIREFOX.
export function executable(name) {
  return name === 'chromium' ? process.env.CHROMIUM ?? '/usr/bin/chromium' : process.env.FIREFOX ?? '/usr/bin/firefox-esr';
}

// Resolves to {name, browser, display, profile, close()}; close() ends the
// browser and its X server and removes the profile. options.viewport is
// puppeteer's defaultViewport (null keeps the window's own size);
// options.firefoxPrefs adds Firefox preferences (e.g. JavaScript off, which
// WebDriver BiDi cannot switch per page).
export async function launch(name, options = {}) {
  if (!browserNames.includes(name)) throw new Error(`no browser named '${name}' (known: ${browserNames.join(', ')})`);
  try {
    return await launchOnce(name, options);
  } catch (err) {
    // A browser now and then dies while it starts on a busy machine (Firefox
    // with a segmentation fault, seen once in a whole run). No page is loaded
    // yet, so a second start hides nothing of ours; a browser that fails
    // twice fails the test.
    console.error(`${name} did not start (${String(err.message).split('\n')[0]}); starting it once more`);
    return await launchOnce(name, options);
  }
}

async function launchOnce(name, { viewport = { width: 1280, height: 900 }, protocolTimeout = hangGuardMs, firefoxPrefs: morePrefs = {} }) {
  if (name === 'chromium') {
    // A new empty profile each time: no cache, service worker or permission
    // survives from an earlier run.
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'diodes-chromium-'));
    const browser = await puppeteer.launch({
      browser: 'chrome',
      executablePath: executable('chromium'),
      headless: true,
      userDataDir: profile,
      args: chromiumArgs,
      defaultViewport: viewport,
      protocolTimeout,
    }).catch((err) => { fs.rmSync(profile, { recursive: true, force: true }); throw err; });
    return {
      name, browser, display: null, profile,
      async close() {
        await browser.close().catch(() => {});
        fs.rmSync(profile, { recursive: true, force: true });
      },
    };
  }
  if (name === 'firefox') {
    const xvfb = await startXvfb();
    try {
      // puppeteer makes (and removes) a fresh profile when given none.
      const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: executable('firefox'),
        headless: false,
        env: { ...process.env, DISPLAY: xvfb.display, MOZ_ENABLE_WAYLAND: '0' },
        extraPrefsFirefox: { ...firefoxPrefs, ...morePrefs },
        defaultViewport: viewport,
        protocolTimeout,
      });
      return {
        name, browser, display: xvfb.display, profile: null,
        async close() {
          await browser.close().catch(() => {});
          await xvfb.stop();
        },
      };
    } catch (err) {
      await xvfb.stop();
      throw err;
    }
  }
}
