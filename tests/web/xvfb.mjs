// A private X server for Firefox: headless Firefox has no WebGL here, while
// Firefox with a window on Xvfb draws WebGL through Mesa's llvmpipe.
import { spawn } from 'node:child_process';

// Starts Xvfb on a display it picks itself (-displayfd), so that runs beside
// other X servers never collide. Resolves to {display: ':N', stop()}.
export async function startXvfb({ screen = '1920x1200x24', timeoutMs = 15000 } = {}) {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', screen, '-nolisten', 'tcp', '-noreset'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  let stderr = '';
  xvfb.stderr.on('data', (chunk) => { stderr += chunk; });
  const number = await new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error(`Xvfb did not start in ${timeoutMs} ms: ${stderr}`)), timeoutMs);
    xvfb.once('error', (err) => { clearTimeout(timer); reject(err); });
    xvfb.once('exit', (code) => { clearTimeout(timer); reject(new Error(`Xvfb ended (${code}): ${stderr}`)); });
    xvfb.stdio[3].on('data', (chunk) => {
      out += chunk;
      if (out.includes('\n')) { clearTimeout(timer); resolve(out.trim()); }
    });
  }).catch((err) => { xvfb.kill(); throw err; });
  xvfb.removeAllListeners('exit');
  const ended = new Promise((resolve) => xvfb.once('exit', resolve));
  // A test that throws past its cleanup still takes its X server with it.
  const killOnExit = () => xvfb.kill('SIGTERM');
  process.once('exit', killOnExit);
  return {
    display: `:${number}`,
    async stop() {
      process.off('exit', killOnExit);
      if (xvfb.exitCode === null && xvfb.signalCode === null) xvfb.kill('SIGTERM');
      await ended;
    },
  };
}
