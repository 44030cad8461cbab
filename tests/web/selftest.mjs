// Checks the harness itself, not the program: the server, the PNG code,
// every browser helper in each browser, and a page test's run from its
// command line to its exit status, against stand-in pages made in a
// temporary folder. Exit status 0 only when every check passes.
// Usage: node selftest.mjs [chromium] [firefox]
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launch, browserNames, executable } from './browsers.mjs';
import { serve } from './server.mjs';
import { watchConsole } from './console.mjs';
import { clickAt, tapAt, press } from './input.mjs';
import { grantClipboard, readClipboard, pasteClipboard } from './clipboard.mjs';
import { emulate, phone, doubleDensity } from './viewport.mjs';
import { grabElement } from './screenshot.mjs';
import { compareRects, scaleRect } from './compare.mjs';
import { writeStandins, canvas, quarterColour, restColour } from './standins.mjs';
import { hangGuardMs } from './hangguard.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

const failures = [];
async function check(name, body) {
  try {
    const note = await body();
    console.log(`PASS ${name}${note ? ` (${note})` : ''}`);
  } catch (err) {
    failures.push(name);
    console.log(`FAIL ${name}\n  ${String(err.stack ?? err).split('\n').slice(0, 12).join('\n  ')}`);
  }
}

// A raw request, so that '..' reaches the server as typed (fetch would
// normalise it away).
function rawGet(port, target) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1', () => {
      socket.write(`GET ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);
    });
    let reply = '';
    socket.on('data', (chunk) => { reply += chunk; });
    socket.on('end', () => resolve(Number(reply.split(' ')[1])));
    socket.on('error', reject);
  });
}

function pixel(image, x, y) {
  return Array.from(image.data.subarray((y * image.width + x) * 4, (y * image.width + x) * 4 + 4));
}

async function nodeChecks(root) {
  await check('server: each file type, 404, refused traversal, closed means refused', async () => {
    const folder = path.join(root, 'served');
    const types = {
      'a.html': 'text/html', 'a.js': 'text/javascript', 'a.wasm': 'application/wasm',
      'a.json': 'application/json', 'a.webmanifest': 'application/manifest+json', 'a.png': 'image/png',
      'a.svg': 'image/svg+xml', 'a.ico': 'image/vnd.microsoft.icon', 'a.txt': 'text/plain', 'a.ttf': 'font/ttf',
    };
    fs.mkdirSync(folder, { recursive: true });
    for (const name of Object.keys(types)) fs.writeFileSync(path.join(folder, name), name);
    fs.writeFileSync(path.join(root, 'outside.txt'), 'secret');
    const server = await serve(folder);
    try {
      for (const [name, type] of Object.entries(types)) {
        const reply = await fetch(server.url + name);
        assert.equal(reply.status, 200, name);
        assert.equal(reply.headers.get('content-type').split(';')[0], type, name);
        assert.equal(await reply.text(), name);
      }
      assert.equal((await fetch(server.url + 'none.js')).status, 404);
      for (const target of ['/../outside.txt', '/%2e%2e/outside.txt', '/..%2foutside.txt', '/a/../../outside.txt']) {
        assert.equal(await rawGet(server.port, target), 403, target);
      }
    } finally {
      await server.close();
    }
    await assert.rejects(fetch(server.url + 'a.html'));
  });

  await check('compare: differing pixels counted per rectangle, a shade apart counted the same', async () => {
    const make = () => ({ width: 10, height: 6, data: new Uint8Array(10 * 6 * 4).fill(100).map((v, i) => (i % 4 === 3 ? 255 : v)) });
    const a = make(), b = make();
    const set = (x, y, rgb) => { b.data.set(rgb, (y * 10 + x) * 4); };
    set(1, 1, [103, 100, 100]); // a shade apart
    set(2, 1, [255, 0, 0]); // another colour
    set(8, 4, [0, 0, 0]);
    set(9, 5, [100, 100, 255]);
    const rows = compareRects(a, b, [
      { name: 'left', x: 0, y: 0, width: 5, height: 6 },
      { name: 'corner', x: 8, y: 4, width: 2, height: 2 },
      { name: 'whole', x: 0, y: 0, width: 10, height: 6 },
    ]);
    assert.deepEqual(rows.map((r) => [r.name, r.differing, r.total]), [['left', 1, 30], ['corner', 2, 4], ['whole', 3, 60]]);
    assert.equal(compareRects(a, b, [{ x: 0, y: 0, width: 10, height: 6 }], { threshold: 0 })[0].differing, 4);
    assert.throws(() => compareRects(a, b, [{ x: 6, y: 0, width: 5, height: 1 }]), /not inside/);
    assert.deepEqual(scaleRect({ name: 'n', x: 3, y: 4, width: 10, height: 20 }, 2), { name: 'n', x: 6, y: 8, width: 20, height: 40 });
  });
}

// What the stand-in canvas should look like at a density: the quarter
// colour top left, the rest colour elsewhere.
function expectedCanvas(dpr) {
  const width = canvas.width * dpr, height = canvas.height * dpr;
  const data = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      data.set([...(x < width / 2 && y < height / 2 ? quarterColour : restColour), 255], (y * width + x) * 4);
    }
  }
  return { width, height, data };
}

async function browserChecks(name, root) {
  const server = await serve(path.join(root, 'input'));
  let session = null;
  try {
    session = await launch(name);
    const page = await session.browser.newPage();
    const log = watchConsole(page);
    const lines = (regex, from) => log.lines.slice(from).map((l) => l.text).filter((t) => regex.test(t));
    await page.goto(server.url);
    const screen = await page.$('#screen');

    await check(`${name}: WebGL in the page`, async () => {
      const [, version] = await log.waitFor(/^ready dpr=1 webgl=(.*)$/);
      assert.notEqual(version, 'none');
      return version;
    });

    await check(`${name}: console lines waited for, and a timeout that names the last lines`, async () => {
      const [, passed, failed] = await log.waitFor(/^Totals: (\d+) passed, (\d+) failed/, { timeoutMs: hangGuardMs });
      assert.deepEqual([passed, failed], ['3', '0']);
      await assert.rejects(log.waitFor(/^never printed$/, { timeoutMs: 300 }), /no console line matching.*\n.*Totals: 3 passed/s);
      await log.waitFor(/^Error: стенд: грешка$|^стенд: грешка$/, { timeoutMs: hangGuardMs });
      const crash = log.lines.find((l) => l.text.includes('стенд: грешка'));
      assert.equal(crash.type, 'pageerror');
      assert.match(crash.stack, /crashOfTheStandin/);
      // from: a line printed before it does not count.
      await assert.rejects(log.waitFor(/^ready /, { from: log.lines.length, timeoutMs: 300 }));
    });

    await check(`${name}: mouse click at canvas coordinates`, async () => {
      const from = log.lines.length;
      await clickAt(page, screen, 120, 45);
      await log.waitFor(/^click /, { from, timeoutMs: hangGuardMs });
      assert.deepEqual(lines(/^(mousedown|click) /, from), ['mousedown 120,45 mouse trusted', 'click 120,45 mouse trusted']);
    });

    await check(`${name}: touch tap at canvas coordinates`, async () => {
      const from = log.lines.length;
      await tapAt(page, screen, 200, 100);
      await log.waitFor(/^click /, { from, timeoutMs: hangGuardMs });
      assert.deepEqual(lines(/^(touchstart|click) /, from), ['touchstart 200,100 trusted', 'click 200,100 touch trusted']);
    });

    await check(`${name}: keys Tab, arrows, Space, Enter, Shift+Tab, Control+A`, async () => {
      await screen.focus();
      const from = log.lines.length;
      for (const key of ['Tab', 'ArrowDown', 'ArrowUp', 'ArrowLeft', 'ArrowRight', 'Space', 'Enter', 'Shift+Tab', 'Control+A']) {
        await press(page, key);
      }
      await log.waitFor(/^key "a"/, { from, timeoutMs: hangGuardMs });
      assert.deepEqual(lines(/^key /, from), [
        'key "Tab" Tab', 'key "ArrowDown" ArrowDown', 'key "ArrowUp" ArrowUp', 'key "ArrowLeft" ArrowLeft',
        'key "ArrowRight" ArrowRight', 'key " " Space', 'key "Enter" Enter',
        'key "Shift" ShiftLeft', 'key "Tab" Tab', 'key "Control" ControlLeft ctrl', 'key "a" KeyA ctrl',
      ]);
    });

    await check(`${name}: the clipboard after the page copied, read and pasted`, async () => {
      // A fresh text each run, so nothing left on a clipboard can pass.
      const verdict = `Правилно! ${process.pid}-${Date.now()}`;
      await page.evaluate((text) => { window.verdict = text; }, verdict);
      await grantClipboard(page);
      await screen.focus();
      const from = log.lines.length;
      await press(page, 'Control+C');
      await log.waitFor(/^cop/, { from, timeoutMs: hangGuardMs });
      assert.deepEqual(lines(/^cop/, from), ['copied']);
      assert.equal(await readClipboard(page), verdict);
      assert.equal(await pasteClipboard(page), verdict);
    });

    await check(`${name}: screenshot of the canvas, decoded and compared`, async () => {
      // Focused, as the program's canvas is through a round.
      await screen.focus();
      const { png, image } = await grabElement(screen);
      const expected = expectedCanvas(1);
      const whole = { name: 'canvas', x: 0, y: 0, width: canvas.width, height: canvas.height };
      const [row] = compareRects(image, expected, [whole]);
      assert.equal(row.differing, 0);
      // The comparison sees a one-pixel shift of the quarter's edge.
      const shifted = expectedCanvas(1);
      for (let y = 0; y < canvas.height / 2; y++) shifted.data.set([...restColour, 255], (y * canvas.width + canvas.width / 2 - 1) * 4);
      assert.equal(compareRects(image, shifted, [whole])[0].differing, canvas.height / 2);
      return `colour type ${png[25]}`;
    });

    await check(`${name}: a 2x screen: density 2, canvas screenshot at device pixels`, async () => {
      const seen = await emulate(page, doubleDensity);
      const from = log.lines.length;
      await page.reload();
      await log.waitFor(/^ready dpr=2 /, { from, timeoutMs: hangGuardMs });
      assert.equal(seen.devicePixelRatio, 2);
      const { image } = await grabElement(await page.$('#screen'));
      assert.deepEqual([image.width, image.height], [canvas.width * 2, canvas.height * 2]);
      const rects = [{ name: 'quarter', x: 0, y: 0, width: 200, height: 150 }, { name: 'rest', x: 200, y: 150, width: 200, height: 150 }];
      for (const row of compareRects(image, expectedCanvas(2), rects.map((r) => scaleRect(r, 2)))) {
        assert.equal(row.differing, 0, row.name);
      }
    });

    await check(`${name}: a phone screen 360 CSS pixels wide`, async () => {
      const seen = await emulate(page, phone);
      assert.equal(seen.width, 360);
      assert.equal(seen.devicePixelRatio, 3);
      if (name === 'chromium') {
        assert.equal(seen.coarsePointer, true);
        assert.ok(seen.maxTouchPoints >= 1);
      }
      return Object.entries(seen).map(([key, value]) => `${key} ${value}`).join(', ');
    });
  } finally {
    await session?.close();
    await server.close();
  }
  await check(`${name}: nothing left behind: no X server, no profile`, async () => {
    assert.ok(session !== null);
    if (session.display !== null) {
      assert.equal(fs.existsSync(`/tmp/.X11-unix/X${session.display.slice(1)}`), false, `X server ${session.display}`);
    }
    if (session.profile !== null) assert.equal(fs.existsSync(session.profile), false, session.profile);
    assert.equal(session.browser.connected, false);
  });
}

async function offlineCheck(name, root) {
  await check(`${name}: after a first load the page loads again with the server gone`, async () => {
    const server = await serve(path.join(root, 'offline'));
    const session = await launch(name);
    try {
      const page = await session.browser.newPage();
      await page.goto(server.url);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: hangGuardMs });
      await server.close();
      await page.reload();
      assert.equal(await page.$eval('#state', (e) => e.textContent), 'работи');
      const another = await session.browser.newPage();
      await another.goto(server.url);
      assert.equal(await another.$eval('#state', (e) => e.textContent), 'работи');
      // The server really is gone: a browser context without the worker fails.
      const fresh = await (await session.browser.createBrowserContext()).newPage();
      await assert.rejects(fresh.goto(server.url));
    } finally {
      await session.close();
      await server.close();
    }
  });
}

// A browser started through a script that dies by a segmentation fault on
// its first DEATHS starts and runs the browser after them: counts the starts.
async function launchDying(name, root, deaths) {
  const starts = path.join(root, `${name}-starts`);
  const script = path.join(root, `${name}-dies`);
  fs.rmSync(starts, { force: true });
  fs.writeFileSync(script, `#!/bin/sh
echo start >> '${starts}'
[ "$(wc -l < '${starts}')" -gt ${deaths} ] && exec '${executable(name)}' "$@"
kill -SEGV $$
`, { mode: 0o755 });
  const variable = name.toUpperCase();
  const saved = process.env[variable];
  process.env[variable] = script;
  const startCount = () => fs.readFileSync(starts, 'utf8').split('\n').filter(Boolean).length;
  try {
    const session = await launch(name);
    try {
      const page = await session.browser.newPage();
      await page.goto('about:blank');
    } finally {
      await session.close();
    }
    return { started: true, starts: startCount() };
  } catch {
    return { started: false, starts: startCount() };
  } finally {
    if (saved === undefined) delete process.env[variable]; else process.env[variable] = saved;
  }
}

async function startAgainCheck(name, root) {
  await check(`${name}: a browser that dies while starting is started once more, and only once`, async () => {
    assert.deepEqual(await launchDying(name, root, 1), { started: true, starts: 2 });
    assert.deepEqual(await launchDying(name, root, 2), { started: false, starts: 2 });
  });
}

// A page test made with the harness, run as CTest runs one: node, its
// arguments, its exit status. Its body does what WHAT says; before the
// process ends it reports what of the turn is left running.
const standinTest = `import fs from 'node:fs';
import { pageTest } from '${pathToFileURL(path.join(here, 'harness.mjs')).href}';

const test = pageTest('standin', ['FOLDER', 'WHAT']);
const { checks, args: [, what] } = test;
const started = [];
const exit = process.exit;
process.exit = (status) => {
  Promise.all(started.map(async ({ server, run }) => ({
    server: await fetch(server.url).then(() => 'answers', () => 'closed'),
    browser: run.browser.connected ? 'connected' : 'closed',
    process: run.browser.process()?.exitCode ?? run.browser.process()?.signalCode ?? 'running',
    profile: run.profile !== null && fs.existsSync(run.profile),
    display: run.display !== null && fs.existsSync('/tmp/.X11-unix/X' + run.display.slice(1)),
  }))).then((left) => {
    console.log('left: ' + JSON.stringify(left));
    exit(status);
  });
};
await test.inEachBrowser(async ({ page, output, server, run, url, serve, launch }) => {
  started.push({ server, run });
  await page.goto(url);
  await output.waitFor(/^ready /);
  if (what === 'passes') checks.check('a check that passes', true);
  if (what === 'fails') checks.check('a check that fails', false);
  if (what === 'throws') {
    started.push({ server: await serve(process.argv[2]), run: await launch() });
    throw new Error('стенд: хвърлена грешка');
  }
}, { failure: 'the stand-in ran to its end' });
`;

async function harnessChecks(name, root) {
  const script = path.join(root, 'standin_test.mjs');
  fs.writeFileSync(script, standinTest);
  const cases = [
    { what: 'passes', status: 0, says: /^standin: all checks passed$/m },
    { what: 'fails', status: 1, says: /^FAIL a check that fails$/m },
    // The console is printed after the failure.
    { what: 'throws', status: 1, says: new RegExp(`^FAIL ${name}: the stand-in ran to its end: стенд: хвърлена грешка\n(.*\n)*ready dpr=1`, 'm') },
    { what: null, status: 2, says: /^usage: node standin\.mjs FOLDER WHAT \[chromium\|firefox\]$/m },
  ];
  for (const { what, status, says } of cases) {
    await check(`${name}: a page test whose body ${what ?? 'is not given its arguments'} exits with ${status}, everything closed`, async () => {
      const args = [script, path.join(root, 'input'), ...(what ? [what] : []), name];
      const run = spawnSync(process.execPath, args, { encoding: 'utf8', timeout: hangGuardMs });
      const printed = `${run.stdout}${run.stderr}`;
      assert.equal(run.status, status, printed);
      assert.match(printed, says);
      if (what === null) return;
      const left = JSON.parse(/^left: (.*)$/m.exec(printed)[1]);
      assert.equal(left.length, what === 'throws' ? 2 : 1, printed);
      for (const each of left) assert.deepEqual(each, { server: 'closed', browser: 'closed', process: each.process, profile: false, display: false });
      for (const each of left) assert.notEqual(each.process, 'running');
    });
  }
}

const wanted = process.argv.slice(2);
for (const name of wanted) if (!browserNames.includes(name)) throw new Error(`no browser named '${name}'`);
const root = fs.mkdtempSync(path.join(os.tmpdir(), 'diodes-web-selftest-'));
try {
  writeStandins(root);
  await nodeChecks(root);
  for (const name of wanted.length > 0 ? wanted : browserNames) {
    await browserChecks(name, root);
    await startAgainCheck(name, root);
    await offlineCheck(name, root);
    await harnessChecks(name, root);
  }
} finally {
  fs.rmSync(root, { recursive: true, force: true });
}
console.log(failures.length === 0 ? 'all harness checks passed' : `${failures.length} failed: ${failures.join('; ')}`);
process.exit(failures.length === 0 ? 0 : 1);
