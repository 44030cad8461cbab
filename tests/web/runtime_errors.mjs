// The program's start-up with faulty catalogues (faultydiodes), on the page
// as a school gets it, in Chromium and in Firefox: the run-time error's
// message is the one the desktop shows, with Qt's Bulgarian button, and
// once it is answered the page says in one sentence that the program has
// ended and offers to start it again. Each catalogue in a browser launched
// for it.
// Usage: node runtime_errors.mjs PAGE_FOLDER FAULTYDIODES_FOLDER [chromium|firefox]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pageTest } from './harness.mjs';
import { hangGuardMs } from './hangguard.mjs';
import { expected } from './quiz.mjs';

const test = pageTest('runtime_errors', ['PAGE_FOLDER', 'FAULTYDIODES_FOLDER']);
const { checks, args: [pageFolder, programFolder] } = test;

// One error before the window shows, one while the pupil plays.
const catalogues = [
  { name: 'key_row_of_three_characters', windowShown: 'no' },
  { name: 'kind_row_without_store_element', windowShown: 'yes' },
].map((catalogue) => ({ ...catalogue, message: expected.runtimeErrors[catalogue.name] }));

// The page as built, with faultydiodes in the program's place.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'diodes-faulty-'));
fs.cpSync(pageFolder, folder, { recursive: true });
for (const file of ['faultydiodes.js', 'faultydiodes.wasm'])
  fs.copyFileSync(path.join(programFolder, file), path.join(folder, file));
const page = fs.readFileSync(path.join(folder, 'index.html'), 'utf8')
  .replace(/data-program="[^"]*"/, 'data-program="faultydiodes.js"')
  .replace(/data-wasm="[^"]*"/, 'data-wasm="faultydiodes.wasm"')
  .replace(/data-wasm-bytes="[^"]*"/, `data-wasm-bytes="${fs.statSync(path.join(folder, 'faultydiodes.wasm')).size}"`);
fs.writeFileSync(path.join(folder, 'index.html'), page);

await test.inEachBrowser(async ({ browserName, case: catalogue, page: tab, output, url }) => {
  // faultydiodes takes the catalogue's name as its one argument; the
  // page's loader passes none, so the program's factory is wrapped.
  await tab.evaluateOnNewDocument((argument) => {
    let create;
    Object.defineProperty(window, 'createQtAppInstance', {
      configurable: true,
      get: () => create,
      set: (factory) => { create = (config) => factory({ ...config, arguments: [argument] }); },
    });
  }, catalogue.name);
  await tab.goto(url);
  const where = `${browserName}, ${catalogue.name}`;
  const [, message] = await output.waitFor(/^message: (.*)$/);
  checks.check(`${where}: the message reads "${message}"`, message === catalogue.message);
  // Qt's own text on the button, in Bulgarian as on the desktop.
  const [, buttons] = await output.waitFor(/^buttons: (.*)$/);
  checks.check(`${where}: the message's button reads "${buttons}"`, buttons === expected.runtimeErrorButton);
  const [, shown] = await output.waitFor(/^window shown: (.*)$/);
  checks.check(`${where}: the window was shown: ${shown}`, shown === catalogue.windowShown);
  await tab.waitForSelector('body[data-state="ended"]', { timeout: hangGuardMs });
  const ending = await tab.evaluate(() => ({
    message: document.getElementById('message').textContent,
    button: document.getElementById('again').textContent,
    buttonShown: document.getElementById('again').offsetParent !== null,
    focused: document.activeElement?.id,
    canvasShown: document.getElementById('screen').offsetParent !== null,
  }));
  checks.check(`${where}: the page says "${ending.message}"`, ending.message === 'Програмата завърши.');
  checks.check(`${where}: the page offers "${ending.button}", focused: ${ending.focused === 'again'}`,
    ending.buttonShown && ending.button === 'Стартирай отново' && ending.focused === 'again');
  checks.check(`${where}: the ended program's canvas is hidden`, !ending.canvasShown);
  // Starting again loads the program anew: its message comes a second time.
  const before = output.lines.length;
  await tab.click('#again');
  await output.waitFor(/^message: /, { from: before });
  checks.check(`${where}: started again, and the message came again`, true);
}, {
  folder,
  cases: catalogues,
  failure: 'the catalogue was played to its end',
  cleanUp: () => fs.rmSync(folder, { recursive: true, force: true }),
});
