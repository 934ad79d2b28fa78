// SPDX-License-Identifier: MIT
// A static server for the built page on 127.0.0.1 (or the address given):
// node serve.js FOLDER PORT [HOST]. Prints the address to open.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const root = path.resolve(process.argv[2] || ".");
const port = Number(process.argv[3] || 8080);
const host = process.argv[4] || "127.0.0.1";
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".webmanifest": "application/manifest+json",
  ".json": "application/json" };

const zipped = new Map();  // each file is compressed once
const server = http.createServer((req, res) => {
  const url = new URL(req.url, "http://x");
  const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ""));
  const target = file.endsWith(path.sep) ? path.join(file, "index.html") : file;
  if (!target.startsWith(root)) { res.writeHead(403); return res.end(); }
  fs.readFile(target, (err, body) => {
    if (err) { res.writeHead(404); return res.end("not found"); }
    const headers = { "Content-Type": types[path.extname(target)] || "application/octet-stream", "Cache-Control": "no-cache" };
    if (/\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
      headers["Content-Encoding"] = "gzip";
      const key = target + ":" + body.length;
      if (!zipped.has(key)) zipped.set(key, zlib.gzipSync(body, { level: 6 }));
      body = zipped.get(key);
    }
    res.writeHead(200, headers);
    res.end(body);
  });
});
server.listen(port, host, () => {
  console.log(`Pig's Tail Guild: http://${host}:${server.address().port}/`);
});
