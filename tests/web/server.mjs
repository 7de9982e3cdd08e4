// A plain static file server on loopback, as any host would serve the site: the files, their types, and no other
// headers than Node's own (among them "Date", which the game reads).

import { createServer } from 'node:http';
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
};

/// Serves the folder on 127.0.0.1 at a free port. Resolves to { url, close() }. `alter` maps a file's name to a
/// function that gives what is served in its place, with status 200 and its own length, as a host that hands out
/// a damaged or cut file, or some other page, as if it were the file. `hold` maps a file's name to a promise, after
/// which the file is served, as a slow connection would give it late.
export function serve(folder, { alter = {}, hold = {} } = {}) {
  const root = normalize(folder + sep);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    let file = normalize(join(root, path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const name = path.replace(/^\//, '');
      if (hold[name]) await hold[name];
      const altered = alter[name];
      if (altered) {
        const body = Buffer.from(altered(readFileSync(file)));
        response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
          'Content-Length': body.length });
        response.end(request.method === 'HEAD' ? undefined : body);
        return;
      }
      const { size } = statSync(file);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Content-Length': size,
      });
      if (request.method === 'HEAD') response.end();
      else createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        close: () =>
          new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
          }),
      });
    });
  });
}
