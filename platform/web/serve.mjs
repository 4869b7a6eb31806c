// Serves the site's folder on the loopback address only: each file as its .br or .gz where the
// browser takes it and the file is there, addresses with a content hash (?v=) kept for good,
// everything else asked for afresh. Only the folder's own files, by name, are served.
//   node platform/web/serve.mjs DIR [PORT]      (scripts/web --serve)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// The file of the folder a request names, or null: one plain name, a known type, present.
function fileFor(dir, pathname) {
  const name = decodeURIComponent(pathname).replace(/^\/+/, '') || 'index.html';
  if (!/^[\w.-]+$/.test(name) || name.startsWith('.') || !kTypes[path.extname(name)]) return null;
  const file = path.join(dir, name);
  return fs.existsSync(file) && fs.statSync(file).isFile() ? file : null;
}

// Resolves once listening; `requests` lists every path asked for, in order.
export async function serve(dir, port = 0) {
  const requests = [];
  const server = http.createServer((request, response) => {
    let url;
    try {
      url = new URL(request.url, 'http://127.0.0.1');
    } catch {
      response.writeHead(400).end();
      return;
    }
    requests.push(url.pathname + url.search);
    let file = null;
    try {
      file = fileFor(dir, url.pathname);
    } catch {}  // a malformed %-escape
    if (!file || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(file ? 405 : 404).end();
      return;
    }
    const headers = {
      'Content-Type': kTypes[path.extname(file)],
      'Cache-Control': url.searchParams.has('v') ? 'public, max-age=31536000, immutable' : 'no-cache',
      'Vary': 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    const accepted = String(request.headers['accept-encoding'] ?? '').split(',').map((e) => e.trim().split(';')[0]);
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (!accepted.includes(encoding) || !fs.existsSync(file + suffix)) continue;
      file += suffix;
      headers['Content-Encoding'] = encoding;
      break;
    }
    headers['Content-Length'] = fs.statSync(file).size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {url: `http://127.0.0.1:${server.address().port}/`, requests, close: () => server.close()};
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const [dir = 'build-web', port = '8080'] = process.argv.slice(2);
  const {url} = await serve(dir, Number(port));
  console.log(`Serving ${dir} on ${url} (Ctrl-C stops)`);
}
