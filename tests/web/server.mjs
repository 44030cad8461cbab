// The browser tests' web server: one folder, served by Express's
// serve-static, on 127.0.0.1 (a secure context, so the service worker and
// the clipboard work without TLS), on a port the system picks, so that
// parallel runs never collide.
import http from 'node:http';
import path from 'node:path';
import serveStatic from 'serve-static';

// Serves folder; resolves to {url, port, requests, answerAll(status), close()}.
// requests lists every path asked for, so a test can tell what came from the
// network. answerAll(status) makes every later request get that status, as a
// misconfigured site would; answerAll(null) serves the files again. close()
// stops listening and cuts open keep-alive connections at once, which is what
// the offline test needs: afterwards every request to the origin fails.
// Options: port, to serve a second folder at the first one's origin (a new
// build of the page); headers, added to every file; and cacheControl: false,
// to send only what common servers send by default (Last-Modified and ETag,
// no Cache-Control), which lets the browser guess how long a file is fresh.
// By default every answer says no-cache, so a new build is seen at once.
export async function serve(folder, { headers = {}, port: wanted = 0, cacheControl = true } = {}) {
  const files = serveStatic(path.resolve(folder), {
    fallthrough: false,
    cacheControl: false,
    setHeaders(res) {
      if (cacheControl) res.setHeader('Cache-Control', 'no-cache');
      for (const [name, value] of Object.entries(headers)) res.setHeader(name, value);
    },
  });
  const requests = [];
  let forcedStatus = null;
  const server = http.createServer((req, res) => {
    requests.push(req.url);
    if (forcedStatus !== null) {
      res.writeHead(forcedStatus, { 'Content-Type': 'text/html; charset=utf-8' })
        .end(`<!doctype html><title>${forcedStatus}</title><h1>Error ${forcedStatus}</h1>\n`);
      return;
    }
    files(req, res, (error) => {
      res.writeHead(error?.statusCode ?? error?.status ?? 404, { 'Content-Type': 'text/plain' }).end('not served\n');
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
    answerAll(status) {
      forcedStatus = status;
    },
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
