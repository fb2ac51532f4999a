// Lays the page out beside the built game: its files, the font, the icons drawn from the
// hero's picture, the manifest, and the service worker with the list of every file.
// node pack.js SOURCE_DIR OUT_DIR FONT
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const crypto = require("crypto");

const [source, out, font] = process.argv.slice(2);
const page = path.join(source, "src/frontend/web/page");
for (const f of ["index.html", "store.js", "app.js"]) fs.copyFileSync(path.join(page, f), path.join(out, f));
fs.copyFileSync(font, path.join(out, "DejaVuSans.ttf"));

// A sprite grid: palette lines "L #RRGGBB[AA]" or ". transparent", then "=", then rows.
function sprite(text) {
  const lines = text.split("\n").filter((l) => !l.startsWith("#"));
  const palette = {};
  let i = 0;
  for (; lines[i].trim() !== "="; ++i) {
    const [letter, value] = lines[i].trim().split(/\s+/);
    palette[letter] = value.startsWith("#") ? value.slice(1) : "00000000";
  }
  const rows = lines.slice(i + 1).filter((l) => l.length);
  return { w: rows[0].length, h: rows.length, at: (x, y) => palette[rows[y][x]] };
}

function crc32(buf) {
  let c, crc = 0xffffffff;
  for (const b of buf) {
    c = (crc ^ b) & 0xff;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crc = (crc >>> 8) ^ c;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function png(w, h, rgba) {
  const chunk = (type, data) => {
    const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type), data]);
    const crc = Buffer.alloc(4); crc.writeUInt32BE(crc32(body));
    return Buffer.concat([len, body, crc]);
  };
  const head = Buffer.alloc(13);
  head.writeUInt32BE(w, 0); head.writeUInt32BE(h, 4); head[8] = 8; head[9] = 6;
  const raw = Buffer.alloc((w * 4 + 1) * h);
  for (let y = 0; y < h; ++y) rgba.copy(raw, y * (w * 4 + 1) + 1, y * w * 4, (y + 1) * w * 4);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", head),
                        chunk("IDAT", zlib.deflateSync(raw)), chunk("IEND", Buffer.alloc(0))]);
}

// The hero on the game's dark ground, in whole pixels, with a margin the launchers may crop.
const hero = sprite(fs.readFileSync(path.join(source, "data/sprites/hero.txt"), "utf8"));
const ground = [0x14, 0x11, 0x0f];
for (const size of [192, 512]) {
  const cell = Math.floor((size * 0.7) / Math.max(hero.w, hero.h));
  const ox = Math.floor((size - cell * hero.w) / 2), oy = Math.floor((size - cell * hero.h) / 2);
  const rgba = Buffer.alloc(size * size * 4);
  for (let y = 0; y < size; ++y)
    for (let x = 0; x < size; ++x) {
      const sx = Math.floor((x - ox) / cell), sy = Math.floor((y - oy) / cell);
      let c = ground;
      if (sx >= 0 && sy >= 0 && sx < hero.w && sy < hero.h) {
        const v = hero.at(sx, sy);
        if (v.length === 6 || v.slice(6) === "ff") c = [0, 2, 4].map((k) => parseInt(v.slice(k, k + 2), 16));
      }
      rgba.set([...c, 255], (y * size + x) * 4);
    }
  fs.writeFileSync(path.join(out, `icon-${size}.png`), png(size, size, rgba));
}

fs.writeFileSync(path.join(out, "manifest.webmanifest"), JSON.stringify({
  name: "Drevan",
  short_name: "Drevan",
  start_url: ".",
  scope: ".",
  display: "fullscreen",
  orientation: "portrait",
  theme_color: "#14110f",
  background_color: "#000000",
  icons: [192, 512].map((s) => ({ src: `icon-${s}.png`, sizes: `${s}x${s}`, type: "image/png", purpose: "any maskable" })),
}, null, 2) + "\n");

const files = ["index.html", "store.js", "app.js", "drevan.js", "drevan.wasm", "DejaVuSans.ttf", "manifest.webmanifest",
               "icon-192.png", "icon-512.png"];
const hash = crypto.createHash("sha256");
for (const f of files) hash.update(fs.readFileSync(path.join(out, f)));
const worker = fs.readFileSync(path.join(page, "sw.js"), "utf8")
  .replace("@VERSION@", hash.digest("hex").slice(0, 16))
  .replace("@FILES@", JSON.stringify(["./", ...files]));
fs.writeFileSync(path.join(out, "sw.js"), worker);
