// Serves the page's folder on loopback only:  node serve.mjs FOLDER [PORT]
// (port 0 picks a free one; the address is printed once it listens).
// A file's gzipped copy beside it (name.gz) is sent in its place to a
// browser that takes gzip, as a web server with precompressed files does.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const folder = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8080);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};

const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const file = path.join(folder, name === '/' ? 'index.html' : name);
  // Nothing outside the folder, and only plain files in it.
  if (!file.startsWith(folder + path.sep)) { response.writeHead(403).end(); return; }
  const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
  const send = (body, stat, encoding) => {
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': stat.size,
      'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding',
      ...(encoding ? { 'Content-Encoding': encoding } : {}),
    });
    fs.createReadStream(body).pipe(response);
  };
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) { response.writeHead(404).end(); return; }
    if (!gzip) { send(file, stat); return; }
    fs.stat(file + '.gz', (gzError, gzStat) => {
      if (gzError || !gzStat.isFile()) send(file, stat);
      else send(file + '.gz', gzStat, 'gzip');
    });
  });
});
server.listen(port, '127.0.0.1', () => {
  console.log(`web: serving ${folder} on http://127.0.0.1:${server.address().port}/`);
});
