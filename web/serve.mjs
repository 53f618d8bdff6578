// Serves one folder as static files on 127.0.0.1 (no other address): the page needs no server
// code, only files with the right types. Paths outside the folder, hidden files and anything
// but GET and HEAD are refused.
//
// What a good static host does, so the page loads quickly: the text files and the WebAssembly
// go compressed (brotli or gzip, as the browser accepts; the engine shrinks to about a third),
// every answer carries a validator (ETag and Last-Modified). A file asked for by its version
// (FILE?v=HASH, as the built page names what it loads: web/tools/version-site.mjs) is kept by the
// browser for good ("immutable"), since that name always means those bytes; anything else (the
// page itself) goes with "no-cache", so a reload asks whether it changed and gets "304 Not
// Modified" without the bytes when it did not.
//
//   node web/serve.mjs FOLDER [PORT]      PORT 0 (the default) picks a free one
// Prints the address ("http://127.0.0.1:PORT/") on its first line of output.
import { createServer } from 'node:http';
import { readdirSync, readFileSync, realpathSync, statSync } from 'node:fs';
import { extname, join, sep } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.png': 'image/png', '.json': 'application/json',
  '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8', '.webmanifest': 'application/manifest+json',
};
const compressible = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.json', '.svg', '.txt', '.webmanifest']);
const encoders = {
  br: (bytes) => brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }),
  gzip: (bytes) => gzipSync(bytes, { level: 9 }),
};

// The encoding to send, from the request's Accept-Encoding: brotli before gzip, none refused
// with q=0.
function chooseEncoding(header) {
  const accepted = new Map();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    accepted.set(name, q ? Number(q.slice(2)) : 1);
  }
  return ['br', 'gzip'].find((e) => accepted.get(e) > 0) || null;
}

// Compressed files, made once for each version of a file: "path encoding" -> { version, bytes }.
const compressed = new Map();
const versionOf = (stat) => `${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}`;
function compressedBody(file, version, encoding, body) {
  const key = `${file} ${encoding}`;
  let cached = compressed.get(key);
  if (!cached || cached.version !== version) {
    cached = { version, bytes: encoders[encoding](body) };
    compressed.set(key, cached);
  }
  return cached.bytes;
}

export function serve(folder, port = 0) {
  const root = realpathSync(folder);
  // Every file is compressed before the first request, so no request waits for it.
  for (const name of readdirSync(root)) {
    const file = join(root, name);
    const stat = statSync(file);
    if (!stat.isFile() || !compressible.has(extname(file))) continue;
    const body = readFileSync(file);
    for (const encoding of Object.keys(encoders)) compressedBody(file, versionOf(stat), encoding, body);
  }
  const server = createServer((req, res) => {
    const refuse = (code) => { res.writeHead(code, { 'Content-Type': 'text/plain' }); res.end(String(code)); };
    if (req.method !== 'GET' && req.method !== 'HEAD') return refuse(405);
    let path, versioned;
    try {
      const url = new URL(req.url, 'http://localhost');
      path = decodeURIComponent(url.pathname);
      versioned = url.searchParams.has('v');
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

    const ext = extname(file);
    const encoding = compressible.has(ext) ? chooseEncoding(req.headers['accept-encoding']) : null;
    const version = versionOf(stat);
    const etag = `"${version}${encoding ? '-' + encoding : ''}"`;
    const headers = {
      'Content-Type': types[ext] || 'application/octet-stream',
      'Cache-Control': versioned ? 'public, max-age=31536000, immutable' : 'no-cache',
      ETag: etag,
      'Last-Modified': stat.mtime.toUTCString(),
      'X-Content-Type-Options': 'nosniff',
    };
    if (compressible.has(ext)) headers.Vary = 'Accept-Encoding';
    const inm = req.headers['if-none-match'];
    const ims = req.headers['if-modified-since'];
    const unchanged = inm !== undefined ? inm.split(',').some((t) => t.trim().replace(/^W\//, '') === etag)
      : ims !== undefined && Math.floor(stat.mtimeMs / 1000) <= Math.floor(Date.parse(ims) / 1000);
    if (unchanged) {
      res.writeHead(304, headers);
      return res.end();
    }
    let body = readFileSync(file);
    if (encoding) {
      body = compressedBody(file, version, encoding, body);
      headers['Content-Encoding'] = encoding;
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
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
