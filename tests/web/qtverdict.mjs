// Whether a Qt Test program's output, as the page's console printed it,
// shows a run that passed. In the page the totals stand for the exit status,
// so they are read strictly: a run that printed no totals, crashed, failed
// anything, or ran no test function of its own (every one skipped, or none
// found) has not passed. initTestCase and cleanupTestCase pass in every run
// and do not count as a test.
export function qtTestVerdict(output) {
  if (/^crashed: /m.test(output)) return 'crashed';
  if (!/^\*{9} Finished testing of /m.test(output)) return 'did not finish';
  const totals = /^Totals: (\d+) passed, (\d+) failed, (\d+) skipped/m.exec(output);
  if (!totals) return 'printed no totals';
  if (Number(totals[2]) !== 0) return `${totals[2]} failed`;
  const ranOwn = output.split('\n').some((line) => /^PASS {3}: \w+::(\w+)\(/.test(line)
    && !/^PASS {3}: \w+::(initTestCase|cleanupTestCase)\(/.test(line));
  if (!ranOwn) return `ran no test of its own (${totals[3]} skipped)`;
  return 'passed';
}
