// A program that cannot start never leaves an empty window. With its .wasm
// damaged (it does not compile) or from another build (it compiles, but its
// imports are not the page's), the page says in Bulgarian that the program
// could not start and offers to start it again, in Chromium and in Firefox.
// Opened from the disk (file://), Chromium fetches nothing, and the page says
// that it must come from a web server; Firefox runs the program from there.
// Usage: node startfailures.mjs PAGE_FOLDER [chromium|firefox]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { inNewPage, pageTest } from './harness.mjs';
import { serve } from './server.mjs';
import { hangGuardMs } from './hangguard.mjs';
import { quizStarted } from './quiz.mjs';

const test = pageTest('startfailures', ['PAGE_FOLDER']);
const { checks, args: [pageFolder] } = test;
const notStarted = 'Програмата не можа да се стартира: заредете страницата отново.';
const fromDisk = 'Този браузър не пуска програмата направо от диска: отворете страницата през уеб сървър, '
  + 'както казва README.txt.';

// An unsigned LEB128 number at at: {value, next}.
function leb(bytes, at) {
  let value = 0, shift = 0, byte;
  do {
    byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
  } while (byte & 0x80);
  return { value, next: at };
}

// The module's sections: {id, start, size} each, start past the size.
function sections(wasm) {
  const list = [];
  for (let at = 8; at < wasm.length;) {
    const id = wasm[at];
    const { value: size, next: start } = leb(wasm, at + 1);
    list.push({ id, start, size });
    at = start + size;
  }
  return list;
}

const codeSection = 10, importSection = 2;
const damages = [
  {
    name: 'a damaged .wasm (its code overwritten midway)',
    damage(wasm) {
      const code = sections(wasm).find((s) => s.id === codeSection);
      wasm.fill(0xff, code.start + Math.floor(code.size / 2), code.start + Math.floor(code.size / 2) + 4096);
    },
  },
  {
    name: 'a .wasm whose first import the page does not have',
    damage(wasm) {
      const imports = sections(wasm).find((s) => s.id === importSection);
      // The count, the first import's module name, then its own name.
      const moduleName = leb(wasm, leb(wasm, imports.start).next);
      const first = leb(wasm, moduleName.next + moduleName.value).next;
      wasm[first] = 0x7e; // ~, which no name Emscripten gives starts with
    },
  },
];

function damagedCopy(damage) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'diodes-damaged-'));
  fs.cpSync(pageFolder, copy, { recursive: true });
  const wasm = fs.readFileSync(path.join(copy, 'diodes.wasm'));
  damage(wasm);
  fs.writeFileSync(path.join(copy, 'diodes.wasm'), wasm);
  return copy;
}

const seenOnPage = (page) => page.evaluate(() => {
  const shown = (element) => element.getClientRects().length > 0;
  const again = document.getElementById('again');
  return {
    state: document.body.dataset.state,
    message: document.getElementById('message').textContent,
    canvasShown: shown(document.getElementById('screen')),
    again: shown(again) ? again.textContent : null,
    againFocused: document.activeElement === again,
  };
});

// Each damaged copy is served by a server of its own.
async function damaged(run, damage) {
  const folder = damagedCopy(damage.damage);
  const server = await serve(folder);
  const what = `${run.name}, ${damage.name}`;
  try {
    await inNewPage(run, checks, `${what}: the page opened`, async (page, output) => {
      await page.goto(server.url);
      const ended = await page.waitForSelector('body[data-state="ended"]', { timeout: hangGuardMs }).then(() => true, () => false);
      const seen = await seenOnPage(page);
      checks.check(`${what}: the page says the program could not start`, ended && seen.message === notStarted,
        `data-state="${seen.state}", ${JSON.stringify(seen.message)}`);
      checks.check(`${what}: it offers to start again, focused, and hides the window`,
        seen.again === 'Стартирай отново' && seen.againFocused && !seen.canvasShown, JSON.stringify(seen));
      if (!ended) console.log(output.text());
    });
  } finally {
    await server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

async function fromTheDisk(run) {
  const what = `${run.name}, opened from the disk`;
  await inNewPage(run, checks, `${what}: the page opened`, async (page) => {
    await page.goto(`file://${path.resolve(pageFolder, 'index.html')}`);
    if (run.name === 'chromium') {
      await page.waitForFunction(() => document.body.dataset.state !== 'loading', { timeout: hangGuardMs }).catch(() => {});
      const seen = await seenOnPage(page);
      checks.check(`${what}: the page says it must come from a web server`,
        seen.state === 'unsupported' && seen.message === fromDisk && !seen.canvasShown,
        `data-state="${seen.state}", ${JSON.stringify(seen.message)}`);
    } else {
      const started = await quizStarted(page).then(() => true, (error) => error.message);
      checks.check(`${what}: the program runs`, started === true, started);
    }
  });
}

await test.inEachBrowser(async ({ run }) => {
  for (const damage of damages) await damaged(run, damage);
  await fromTheDisk(run);
}, { folder: null, page: false, failure: 'every failure was shown' });
