// The page's Qt Test runs are judged on their printed output alone: each
// case is what a Qt Test program prints in a run of that kind.
import assert from 'node:assert/strict';
import test from 'node:test';
import { qtTestVerdict } from './qtverdict.mjs';

const run = (...lines) => [
  '********* Start testing of TestPictures *********',
  'Config: Using QtTest library 6.4.2, Qt 6.4.2 (wasm-little_endian-ilp32 static release build; by Clang 15.0.6)',
  'PASS   : TestPictures::initTestCase()',
  ...lines,
  'PASS   : TestPictures::cleanupTestCase()',
].join('\n');
const finished = (totals) => `\n${totals}\n********* Finished testing of TestPictures *********`;

test('a Qt Test run in the page passes only when it ran a test of its own and nothing failed', () => {
  const cases = [
    ['every test passed', run('PASS   : TestPictures::eachKindShown()', 'PASS   : TestPictures::noneAtStart()')
      + finished('Totals: 4 passed, 0 failed, 0 skipped, 0 blacklisted, 812ms'), 'passed'],
    ['some skipped, one of its own passed', run('SKIP   : TestPictures::readBack() not in the browser',
      'PASS   : TestPictures::noneAtStart()') + finished('Totals: 3 passed, 0 failed, 1 skipped, 0 blacklisted, 90ms'), 'passed'],
    ['every test of its own skipped', run('SKIP   : TestPictures::readBack() not in the browser',
      'SKIP   : TestPictures::highlight() not in the browser')
      + finished('Totals: 2 passed, 0 failed, 2 skipped, 0 blacklisted, 40ms'), 'ran no test of its own (2 skipped)'],
    ['no test function found', run() + finished('Totals: 2 passed, 0 failed, 0 skipped, 0 blacklisted, 3ms'),
      'ran no test of its own (0 skipped)'],
    ['one failed', run('FAIL!  : TestPictures::eachKindShown() Compared values are not the same',
      'PASS   : TestPictures::noneAtStart()') + finished('Totals: 3 passed, 1 failed, 0 skipped, 0 blacklisted, 700ms'),
      '1 failed'],
    ['finished without totals', run('PASS   : TestPictures::noneAtStart()')
      + '\n********* Finished testing of TestPictures *********', 'printed no totals'],
    ['stopped midway', run('PASS   : TestPictures::noneAtStart()').split('\n').slice(0, 4).join('\n'), 'did not finish'],
    ['crashed after passing', run('PASS   : TestPictures::noneAtStart()') + '\ncrashed: RuntimeError: unreachable'
      + finished('Totals: 3 passed, 0 failed, 0 skipped, 0 blacklisted, 5ms'), 'crashed'],
  ];
  for (const [name, output, expected] of cases) assert.equal(qtTestVerdict(output), expected, name);
});
