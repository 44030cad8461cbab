// The program's start-up with faulty catalogues (faultydiodes), on the page
// as a school gets it, in Chromium and in Firefox: the run-time error's
// message is the one the desktop shows, with Qt's Bulgarian button, and
// once it is answered the page says in one sentence that the program has
// ended and offers to start it again. Usage: node runtime_errors.mjs PAGE_FOLDER FAULTYDIODES_FOLDER
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { browserNames, launch } from './browsers.mjs';
import { watchConsole } from './console.mjs';
import { serve } from './server.mjs';
import { hangGuardMs } from './hangguard.mjs';

const [pageFolder, programFolder] = process.argv.slice(2);

// One error before the window shows, one while the pupil plays.
const catalogues = [
  { name: 'key_row_of_three_characters', message: 'Грешка при изпълнение 5: | Невалиден аргумент', windowShown: 'no' },
  {
    name: 'kind_row_without_store_element',
    message: 'Грешка при изпълнение 340: | Елемент 11 на масива от контроли Picture1 не съществува',
    windowShown: 'yes',
  },
];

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

let failures = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
};

const server = await serve(folder);
try {
  for (const browserName of browserNames) {
    for (const catalogue of catalogues) {
      const run = await launch(browserName);
      try {
        const tab = await run.browser.newPage();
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
        const output = watchConsole(tab);
        await tab.goto(server.url);
        const where = `${browserName}, ${catalogue.name}`;
        const [, message] = await output.waitFor(/^message: (.*)$/);
        check(message === catalogue.message, `${where}: the message reads "${message}"`);
        // Qt's own text on the button, in Bulgarian as on the desktop.
        const [, buttons] = await output.waitFor(/^buttons: (.*)$/);
        check(buttons === 'Добре', `${where}: the message's button reads "${buttons}"`);
        const [, shown] = await output.waitFor(/^window shown: (.*)$/);
        check(shown === catalogue.windowShown, `${where}: the window was shown: ${shown}`);
        await tab.waitForSelector('body[data-state="ended"]', { timeout: hangGuardMs });
        const ending = await tab.evaluate(() => ({
          message: document.getElementById('message').textContent,
          button: document.getElementById('again').textContent,
          buttonShown: document.getElementById('again').offsetParent !== null,
          focused: document.activeElement?.id,
          canvasShown: document.getElementById('screen').offsetParent !== null,
        }));
        check(ending.message === 'Програмата завърши.', `${where}: the page says "${ending.message}"`);
        check(ending.buttonShown && ending.button === 'Стартирай отново' && ending.focused === 'again',
          `${where}: the page offers "${ending.button}", focused: ${ending.focused === 'again'}`);
        check(!ending.canvasShown, `${where}: the ended program's canvas is hidden`);
        // Starting again loads the program anew: its message comes a second time.
        const before = output.lines.length;
        await tab.click('#again');
        await output.waitFor(/^message: /, { from: before });
        check(true, `${where}: started again, and the message came again`);
      } catch (error) {
        check(false, `${browserName}, ${catalogue.name}: ${error.message}`);
      } finally {
        await run.close();
      }
    }
  }
} finally {
  await server.close();
  fs.rmSync(folder, { recursive: true, force: true });
}
console.log(failures ? `${failures} checks failed` : 'every check passed');
process.exit(failures ? 1 : 0);
