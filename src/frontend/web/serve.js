// Serves the folder pack.js laid out on 127.0.0.1: node serve.js FOLDER PORT
// Each file goes compressed as the browser takes it (the .br or .gz made beside it); files
// with a hash in their names are kept by browsers for good, the others asked again each time.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");
const crypto = require("crypto");

const [folder, port] = [path.resolve(process.argv[2]), Number(process.argv[3] || 8080)];
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".woff2": "font/woff2", ".png": "image/png", ".webmanifest": "application/manifest+json",
                ".txt": "text/plain; charset=utf-8" };

// The best encoding of `file` the browser takes: its .br, its .gz, or the file itself.
function variant(file, accepts) {
  for (const [encoding, ext] of [["br", ".br"], ["gzip", ".gz"]])
    if (new RegExp(`\\b${encoding}\\b`).test(accepts) && fs.existsSync(file + ext)) return [encoding, file + ext];
  return [null, file];
}

function send(req, res, file) {
  const [encoding, chosen] = variant(file, String(req.headers["accept-encoding"] || ""));
  fs.readFile(chosen, (err, data) => {
    if (err) { res.writeHead(404).end(); return; }
    const tag = `"${crypto.createHash("sha1").update(data).digest("hex").slice(0, 16)}"`;
    const headers = { "Content-Type": types[path.extname(file)], "ETag": tag, "Vary": "Accept-Encoding",
                      "Cache-Control": /-[0-9a-f]{10}\.\w+$/.test(file) ? "max-age=31536000, immutable" : "no-cache" };
    if (encoding) headers["Content-Encoding"] = encoding;
    if (req.headers["if-none-match"] === tag) { res.writeHead(304, headers).end(); return; }
    res.writeHead(200, headers).end(req.method === "HEAD" ? undefined : data);
  });
}

const server = http.createServer((req, res) => {
  let name;
  try { name = decodeURIComponent(new URL(req.url, "http://x").pathname); } catch { res.writeHead(400).end(); return; }
  if (name.endsWith("/")) name += "index.html";
  const file = path.join(folder, path.normalize(name));
  // Only the page's own files, never a path outside its folder.
  if (!file.startsWith(folder + path.sep) || !types[path.extname(file)] || !["GET", "HEAD"].includes(req.method)) {
    res.writeHead(404).end();
    return;
  }
  send(req, res, file);
});
server.listen(port, "127.0.0.1", () => console.log(`Drevan is served at http://127.0.0.1:${server.address().port}/`));
