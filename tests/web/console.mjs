// The page's console as a list of lines: Qt for WebAssembly prints the
// program's stdout and stderr there, one call per line, so a Qt Test program
// run in the page reports its results and its end only through it.
import { hangGuardMs } from './hangguard.mjs';

// Starts listening at once (call before page.goto, or early lines are
// lost). Each line is {type, text}; uncaught page errors come in as type
// 'pageerror', with its stack. waitFor(regex) looks at lines already seen first, then at
// new ones, and resolves to the match; it rejects after timeoutMs with the
// last lines, so a failing run shows why.
export function watchConsole(page, { echo = false } = {}) {
  const lines = [];
  const waiters = new Set();
  const add = (type, text, stack) => {
    for (const text1 of String(text).split('\n')) {
      const line = stack ? { type, text: text1, stack } : { type, text: text1 };
      lines.push(line);
      if (echo) console.log(`  [page ${type}] ${text1}`);
      for (const waiter of waiters) waiter(line, lines.length - 1);
    }
  };
  const onConsole = (message) => add(message.type(), message.text());
  // The stack names the WebAssembly functions, for a crash's report.
  const onError = (error) => add('pageerror', error?.message ?? error, error?.stack);
  page.on('console', onConsole);
  page.on('pageerror', onError);

  function waitFor(pattern, { timeoutMs = hangGuardMs, from = 0 } = {}) {
    // A global or sticky regex would carry lastIndex from line to line.
    const regex = new RegExp(pattern.source, pattern.flags.replace(/[gy]/g, ''));
    for (let i = from; i < lines.length; i++) {
      const match = regex.exec(lines[i].text);
      if (match) return Promise.resolve(match);
    }
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        waiters.delete(waiter);
        const shown = (l) => (l.stack ? l.stack.split('\n').slice(0, 12).join('\n    ') : l.text);
        const tail = lines.slice(-15).map((l) => `  ${l.type}: ${shown(l)}`).join('\n');
        reject(new Error(`no console line matching ${regex} in ${timeoutMs} ms; last lines:\n${tail}`));
      }, timeoutMs);
      const waiter = (line, index) => {
        if (index < from) return;
        const match = regex.exec(line.text);
        if (!match) return;
        clearTimeout(timer);
        waiters.delete(waiter);
        resolve(match);
      };
      waiters.add(waiter);
    });
  }

  return {
    lines,
    waitFor,
    // Everything seen so far as one text, e.g. to search a Qt Test log.
    text: () => lines.map((l) => l.text).join('\n'),
    stop() {
      page.off('console', onConsole);
      page.off('pageerror', onError);
    },
  };
}
