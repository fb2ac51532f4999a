// Serves a built page folder on 127.0.0.1: node serve.js FOLDER PORT
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const [folder, port] = [path.resolve(process.argv[2]), Number(process.argv[3] || 8080)];
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".ttf": "font/ttf", ".png": "image/png", ".webmanifest": "application/manifest+json" };

const server = http.createServer((req, res) => {
  let name = decodeURIComponent(new URL(req.url, "http://x").pathname);
  if (name.endsWith("/")) name += "index.html";
  const file = path.join(folder, path.normalize(name));
  // Only the page's own files, never a path outside its folder or the build's other files.
  if (!file.startsWith(folder + path.sep) || !types[path.extname(file)] || file.includes(`${path.sep}em-cache${path.sep}`)) {
    res.writeHead(404).end();
    return;
  }
  fs.readFile(file, (err, data) => {
    if (err) { res.writeHead(404).end(); return; }
    res.writeHead(200, { "Content-Type": types[path.extname(file)], "Cache-Control": "no-cache" });
    res.end(data);
  });
});
server.listen(port, "127.0.0.1", () => console.log(`Drevan is served at http://127.0.0.1:${server.address().port}/`));
