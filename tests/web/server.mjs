// A small static file server for the browser tests: one folder, on 127.0.0.1
// (a secure context, so the service worker and the clipboard work without
// TLS), on a port the system picks, so that parallel runs never collide.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

// The browser refuses to compile a .wasm streamed with any other type, and
// refuses a module or service worker script without a JavaScript type.
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
  '.ttf': 'font/ttf',
  '.css': 'text/css; charset=utf-8',
};

export function mimeType(file) {
  return types[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
}

// Resolves a request's path inside root, or null when it would leave root
// (../, encoded or not) or is malformed.
export function resolveInside(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  // Refused outright rather than clamped, so a test can see the refusal.
  if (decoded.includes('\0') || decoded.split(/[\\/]/).includes('..')) return null;
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  const rel = path.relative(root, file);
  if (rel.startsWith('..') || path.isAbsolute(rel)) return null;
  return file;
}

// Serves folder; resolves to {url, port, requests, close}. requests lists every
// path asked for, so a test can tell what came from the network. close() stops
// listening and cuts open keep-alive connections at once, which is what the
// offline test needs: afterwards every request to the origin fails.
// port 0 lets the system pick one; a test that must serve a second folder at
// the same origin (a new build of the page) passes the first one's port.
export async function serve(folder, { headers = {}, port: wanted = 0 } = {}) {
  const root = path.resolve(folder);
  const requests = [];
  const server = http.createServer((req, res) => {
    requests.push(req.url);
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let file = resolveInside(root, req.url);
    if (file === null) {
      res.writeHead(403, { 'Content-Type': 'text/plain' }).end('forbidden\n');
      return;
    }
    fs.stat(file, (err, stat) => {
      if (!err && stat.isDirectory()) {
        file = path.join(file, 'index.html');
        try { stat = fs.statSync(file); } catch (e) { err = e; }
      }
      if (err || !stat.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      // no-cache: the browser asks again each time, so a new build is seen
      // at once; only the service worker keeps copies.
      res.writeHead(200, {
        'Content-Type': mimeType(file),
        'Content-Length': stat.size,
        'Cache-Control': 'no-cache',
        ...headers,
      });
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(file).pipe(res);
    });
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(wanted, '127.0.0.1', resolve);
  });
  const { port } = server.address();
  let closed = null;
  return {
    url: `http://127.0.0.1:${port}/`,
    port,
    requests,
    close() {
      closed ??= new Promise((resolve) => {
        server.close(() => resolve());
        // Node 18's close() would wait for idle keep-alive connections.
        server.closeAllConnections();
      });
      return closed;
    },
  };
}
