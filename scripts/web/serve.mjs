// A static server for the page on localhost: sends the gzip copy of a file when the browser takes it.
//   node serve.mjs FOLDER PORT        (PORT 0 picks a free one; the address is printed)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png',
};

export function servePage(folder, port) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    let path = normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, '');
    if (path.endsWith('/')) path += 'index.html';
    const file = join(folder, path);
    const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    try {
      let body;
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && (await stat(file + '.gz').catch(() => null))) {
        body = await readFile(file + '.gz');
        headers['Content-Encoding'] = 'gzip';
      } else {
        body = await readFile(file);
      }
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await servePage(process.argv[2] || '.', Number(process.argv[3] || 8080));
  console.log(`Noggle is served on http://localhost:${server.address().port}/ (Ctrl+C stops it)`);
}
