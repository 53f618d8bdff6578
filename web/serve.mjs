// Serves one folder as static files on 127.0.0.1 (no other address): the page needs no server
// code, only files with the right types. Paths outside the folder, hidden files and anything
// but GET and HEAD are refused.
//
//   node web/serve.mjs FOLDER [PORT]      PORT 0 (the default) picks a free one
// Prints the address ("http://127.0.0.1:PORT/") on its first line of output.
import { createServer } from 'node:http';
import { createReadStream, realpathSync, statSync } from 'node:fs';
import { extname, join, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.png': 'image/png', '.json': 'application/json',
  '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8',
};

export function serve(folder, port = 0) {
  const root = realpathSync(folder);
  const server = createServer((req, res) => {
    const refuse = (code) => { res.writeHead(code, { 'Content-Type': 'text/plain' }); res.end(String(code)); };
    if (req.method !== 'GET' && req.method !== 'HEAD') return refuse(405);
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      return refuse(400);
    }
    if (path.endsWith('/')) path += 'index.html';
    if (path.split('/').some((part) => part.startsWith('.'))) return refuse(404);
    let file;
    try {
      file = realpathSync(join(root, path));
    } catch {
      return refuse(404);
    }
    if (!file.startsWith(root + sep)) return refuse(404);
    const stat = statSync(file);
    if (!stat.isFile()) return refuse(404);
    res.writeHead(200, {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': stat.size,
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    });
    if (req.method === 'HEAD') return res.end();
    createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (process.argv[1] && import.meta.url === new URL(`file://${process.argv[1]}`).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, Number(port || 0));
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
