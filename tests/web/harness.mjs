// What every page test does around its own checks: reads the folders it
// needs and the browsers to use from its command line, serves the page,
// launches each browser in turn with a page whose console is watched, runs
// the test's body there and closes it all, also when the body throws; then
// ends the process with the checks' verdict.
import { browserNames, launch } from './browsers.mjs';
import { serve } from './server.mjs';
import { watchConsole } from './console.mjs';

// The browsers to run in: those named among the arguments, or all the usable
// ones; rest is the other arguments, in order.
export function browsersFrom(args, usable = browserNames) {
  const named = args.filter((a) => browserNames.includes(a));
  return { browsers: named.length > 0 ? named : usable, rest: args.filter((a) => !browserNames.includes(a)) };
}

export class Checks {
  constructor() { this.failed = []; }
  check(what, ok, detail = '') {
    console.log(`${ok ? 'PASS' : 'FAIL'} ${what}${detail ? `: ${detail}` : ''}`);
    if (!ok) this.failed.push(what);
    return ok;
  }
  // Ends the process: exit status 0 only when every check passed.
  finish(name) {
    const passed = this.failed.length === 0;
    console.log(passed ? `${name}: all checks passed` : `${name}: ${this.failed.length} failed:\n  ${this.failed.join('\n  ')}`);
    process.exit(passed ? 0 : 1);
  }
}

// Opens a page of its own in run's browser, its console watched, and closes
// it after body(page, output). Resolves to what body returns; when body
// throws, to undefined after a failed check named what and the console.
export async function inNewPage(run, checks, what, body) {
  const page = await run.browser.newPage();
  const output = watchConsole(page);
  try {
    return await body(page, output);
  } catch (error) {
    checks.check(what, false, error.message);
    console.log(output.text());
    return undefined;
  } finally {
    await page.close();
  }
}

// The test's command line: node NAME.mjs ARGUMENT... [BROWSER...], each
// argument named in argumentNames required (exit status 2 and the usage
// without one); browsers, those the test can run in at all.
export function pageTest(name, argumentNames, { browsers: usable = browserNames } = {}) {
  const { browsers, rest } = browsersFrom(process.argv.slice(2), usable);
  if (rest.length < argumentNames.length || browsers.some((b) => !usable.includes(b))) {
    console.error(`usage: node ${name}.mjs ${argumentNames.join(' ')} [${usable.join('|')}]`);
    process.exit(2);
  }
  const checks = new Checks();
  return {
    args: rest,
    browsers,
    checks,
    inEachBrowser: (body, options) => inEachBrowser(name, browsers, checks, rest[0], body, options),
  };
}

// Runs body once in each browser, or once for each of options.cases in a
// browser launched for it, each time with a server of its own, and ends the
// process. body gets {browserName, case, checks, server, url, run, page,
// output, serve, launch}: page is a new page, output its console; serve and
// launch start another server or another instance of the browser, closed
// with the rest when the turn ends. Options: folder, what is served (the
// test's first argument unless given; null serves nothing); serve and
// launch, the options for the server and the browser; page: false, no page
// opened; failure, what did not happen when the body throws: one failed
// check, after which the page's console is printed and the next turn runs;
// cleanUp, called once every turn is over.
async function inEachBrowser(name, browsers, checks, firstArgument, body, {
  folder = firstArgument, serve: serveOptions = {}, launch: launchOptions = {}, page: withPage = true,
  failure = 'the test ran to its end', cases = [undefined], cleanUp = () => {},
} = {}) {
  try {
    for (const browserName of browsers) {
      for (const testCase of cases) {
        const turn = testCase === undefined ? browserName : `${browserName}, ${testCase.name}`;
        console.log(`== ${turn}`);
        // Closed last first: the body's own before the browser, the server last.
        const started = [];
        const context = {
          browserName,
          case: testCase,
          checks,
          async serve(served, options) {
            const server = await serve(served, options);
            started.unshift(server);
            return server;
          },
          async launch(options) {
            const run = await launch(browserName, { ...launchOptions, ...options });
            started.unshift(run);
            return run;
          },
        };
        try {
          if (folder !== null) {
            context.server = await context.serve(folder, serveOptions);
            context.url = context.server.url;
          }
          context.run = await context.launch();
          if (withPage) {
            context.page = await context.run.browser.newPage();
            context.output = watchConsole(context.page);
          }
          await body(context);
        } catch (error) {
          checks.check(`${turn}: ${failure}`, false, error.message);
          if (context.output) console.log(context.output.text());
        } finally {
          for (const each of started) await each.close();
        }
      }
    }
  } finally {
    await cleanUp();
  }
  checks.finish(name);
}
