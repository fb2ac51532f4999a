// Lays out the folder to serve, and only that: the built game, the page's files, the font cut
// to the letters the game writes, the icons drawn from the hero's picture, the manifest,
// and the service worker with the list of every file. Files that may change between
// builds carry a hash of their bytes in their names, so no cache can hand out an old one;
// each compressible file has its .gz and .br beside it for the server to send instead.
// node pack.js SOURCE_DIR BUILD_DIR FONT SITE_DIR
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const crypto = require("crypto");
const { execFileSync } = require("child_process");

const [source, build, font, site] = process.argv.slice(2);
const page = path.join(source, "src/frontend/web/page");
fs.rmSync(site, { recursive: true, force: true });
fs.mkdirSync(site, { recursive: true });

const hashed = {};  // a file's plain name -> its name in the folder
function put(name, bytes) {
  const hash = crypto.createHash("sha256").update(bytes).digest("hex").slice(0, 10);
  const ext = path.extname(name);
  hashed[name] = `${path.basename(name, ext)}-${hash}${ext}`;
  fs.writeFileSync(path.join(site, hashed[name]), bytes);
}
// `text` with each quoted plain name replaced by its name in the folder.
function named(text) {
  for (const [plain, name] of Object.entries(hashed)) text = text.split(`"${plain}"`).join(`"${name}"`);
  return text;
}

// The font: every letter the texts and the code write, and the alphabets a hero's name is
// typed in.
const letters = new Set(" ");
const collect = (dir, ext) => {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const at = path.join(dir, entry.name);
    if (entry.isDirectory()) collect(at, ext);
    else if (ext.includes(path.extname(entry.name))) for (const c of fs.readFileSync(at, "utf8")) letters.add(c);
  }
};
collect(path.join(source, "data/text"), [".txt"]);
collect(path.join(source, "src"), [".cpp", ".h"]);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "drevan-pack-"));
fs.writeFileSync(path.join(scratch, "letters.txt"), [...letters].filter((c) => c >= " ").join(""));
execFileSync("pyftsubset", [font, `--text-file=${path.join(scratch, "letters.txt")}`,
  "--unicodes=U+0020-007E,U+00A0-00FF,U+0400-045F", "--flavor=woff2", "--no-hinting", "--desubroutinize", "--drop-tables+=FFTM",
  `--output-file=${path.join(scratch, "font.woff2")}`], { stdio: "inherit" });
put("DejaVuSans.woff2", fs.readFileSync(path.join(scratch, "font.woff2")));
fs.rmSync(scratch, { recursive: true, force: true });

// The glue's functions are nearly all called on the way to the menu: compiled while it downloads,
// not one by one at their first call.
put("drevan.js", "//# allFunctionsCalledOnLoad\n" + fs.readFileSync(path.join(build, "drevan.js"), "utf8"));
put("drevan.wasm", fs.readFileSync(path.join(build, "drevan.wasm")));
// The texts, a file for each language: the page fetches the player's with the game, and the
// other once the menu is up.
for (const f of fs.readdirSync(path.join(source, "data/text")).filter((f) => f.endsWith(".txt")).sort())
  put(f, fs.readFileSync(path.join(source, "data/text", f)));
const wasmBytes = fs.statSync(path.join(build, "drevan.wasm")).size;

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
const opaque = (v) => v.length === 6 || v.slice(6) === "ff";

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

// The hero on the game's dark ground, in whole pixels. A maskable icon keeps him inside the
// middle circle every launcher's mask leaves whole.
const hero = sprite(fs.readFileSync(path.join(source, "data/sprites/hero.txt"), "utf8"));
const ground = [0x14, 0x11, 0x0f];
const icons = [];
for (const [purpose, share] of [["any", 0.8], ["maskable", 0.5]])
  for (const size of [192, 512]) {
    const cell = Math.floor((size * share) / Math.max(hero.w, hero.h));
    const ox = Math.floor((size - cell * hero.w) / 2), oy = Math.floor((size - cell * hero.h) / 2);
    const rgba = Buffer.alloc(size * size * 4);
    for (let y = 0; y < size; ++y)
      for (let x = 0; x < size; ++x) {
        const sx = Math.floor((x - ox) / cell), sy = Math.floor((y - oy) / cell);
        let c = ground;
        if (sx >= 0 && sy >= 0 && sx < hero.w && sy < hero.h && opaque(hero.at(sx, sy)))
          c = [0, 2, 4].map((k) => parseInt(hero.at(sx, sy).slice(k, k + 2), 16));
        rgba.set([...c, 255], (y * size + x) * 4);
      }
    const name = purpose === "any" ? `icon-${size}.png` : `icon-maskable-${size}.png`;
    put(name, png(size, size, rgba));
    icons.push({ src: hashed[name], sizes: `${size}x${size}`, type: "image/png", purpose });
  }

// The hero for the loading screen, drawn before anything else has come: one path per colour.
const paths = {};
for (let y = 0; y < hero.h; ++y)
  for (let x = 0; x < hero.w; ++x)
    if (opaque(hero.at(x, y))) paths[hero.at(x, y).slice(0, 6)] = (paths[hero.at(x, y).slice(0, 6)] || "") + `M${x} ${y}h1v1h-1z`;
const heroSvg = `<svg viewBox="0 0 ${hero.w} ${hero.h}" shape-rendering="crispEdges" aria-hidden="true">` +
  Object.entries(paths).map(([c, d]) => `<path fill="#${c}" d="${d}"/>`).join("") + "</svg>";

// The screenshots a richer install prompt shows, made by the browser test (its --screenshot).
const screenshots = [];
for (const [file, form] of [["docs/web.png", "narrow"], ["docs/web-wide.png", "wide"]]) {
  const at = path.join(source, file);
  if (!fs.existsSync(at)) continue;
  const bytes = fs.readFileSync(at);
  put(`screenshot-${form}.png`, bytes);
  screenshots.push({ src: hashed[`screenshot-${form}.png`], sizes: `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`,
                     type: "image/png", form_factor: form });
}

fs.writeFileSync(path.join(site, "manifest.webmanifest"), JSON.stringify({
  id: "./",
  name: "Drevan",
  short_name: "Drevan",
  description: "Drevan, a skeleton, descends a hundred floors of a dungeon against the clock: fights, an evolution " +
               "tree, an inventory, an evil shop and cards with the guardians. Offline, in English and Russian.",
  start_url: ".",
  scope: ".",
  display: "fullscreen",
  orientation: "any",
  theme_color: "#14110f",
  background_color: "#14110f",
  categories: ["games"],
  icons,
  screenshots,
}, null, 2) + "\n");

// The page's scripts (each of them but the service worker), then the page naming them all.
for (const f of fs.readdirSync(page).filter((f) => f.endsWith(".js") && f !== "sw.js").sort())
  put(f, fs.readFileSync(path.join(page, f), "utf8"));
const html = named(fs.readFileSync(path.join(page, "index.html"), "utf8"))
  .replace("@WASM_BYTES@", String(wasmBytes))
  .replace("<!--hero-->", heroSvg);
fs.writeFileSync(path.join(site, "index.html"), html);

// Everything the game needs offline; the screenshots are only for the install prompt.
const fixed = ["./", "manifest.webmanifest"];
const files = [...fixed, ...Object.values(hashed).filter((f) => !f.startsWith("screenshot-")).sort()];
const version = crypto.createHash("sha256");
for (const f of files) version.update(fs.readFileSync(path.join(site, f === "./" ? "index.html" : f)));
const worker = fs.readFileSync(path.join(page, "sw.js"), "utf8")
  .replace("@VERSION@", version.digest("hex").slice(0, 16))
  .replace("@FILES@", JSON.stringify(files))
  .replace("@FIXED@", JSON.stringify(fixed));
fs.writeFileSync(path.join(site, "sw.js"), worker);

// Compressed once here at their best, so the server only picks one.
for (const f of fs.readdirSync(site).filter((f) => /\.(html|js|wasm|webmanifest|txt)$/.test(f))) {
  const bytes = fs.readFileSync(path.join(site, f));
  fs.writeFileSync(path.join(site, `${f}.gz`), zlib.gzipSync(bytes, { level: 9 }));
  fs.writeFileSync(path.join(site, `${f}.br`), zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }));
}
