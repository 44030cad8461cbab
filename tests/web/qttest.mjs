// CTest's emulator for the Qt Test programs built for the browser: runs
// PROGRAM.js on the test page in Chromium, then in Firefox, prints what Qt
// Test printed in each, and passes only when in both Qt Test finished with
// no failure (qtverdict.mjs says what counts). Its totals stand for the exit
// status, which a program that waits through Asyncify cannot hand back to
// the page.
// Usage: node qttest.mjs PROGRAM.js [ARGUMENT...] [chromium|firefox]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { pageTest } from './harness.mjs';
import { qtTestVerdict } from './qtverdict.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const test = pageTest('qttest', ['PROGRAM.js']);
const [programFile, ...programArguments] = test.args;
const folder = path.dirname(path.resolve(programFile));
const program = path.basename(programFile, '.js');
// Only a guard against a hang, far above the longest run measured with the
// machine's cores busy (see tests/README.md); CTest's limit for the two
// browsers together is above twice this.
const runLimitMs = 20 * 60 * 1000;

fs.copyFileSync(path.join(here, 'runner.html'), path.join(folder, 'runner.html'));
await test.inEachBrowser(async ({ browserName, page, output, url }) => {
  const started = Date.now();
  const query = new URLSearchParams({ program });
  for (const argument of programArguments) query.append('arg', argument);
  await page.goto(new URL(`runner.html?${query}`, url).href);
  let verdict;
  try {
    await output.waitFor(/^\*{9} Finished testing of |^crashed: /, { timeoutMs: runLimitMs });
    verdict = qtTestVerdict(output.text());
  } catch {
    verdict = `did not finish within ${runLimitMs / 1000} s`;
  }
  const seconds = Math.round((Date.now() - started) / 1000);
  console.log(`======== ${program} in ${browserName}: ${verdict} after ${seconds} s`);
  console.log(output.text());
  test.checks.check(`${program} in ${browserName}: Qt Test finished with no failure`, verdict === 'passed',
    verdict === 'passed' ? '' : verdict);
}, { folder, failure: `${program} was run on the test page` });
