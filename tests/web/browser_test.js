// The game in a real browser with a phone's screen and touch: loads the page, types a name
// with a phone keyboard's composition, taps Play, plays some rounds at 30 frames a second,
// hears the sound, drags an item and has a drag cancelled by the system, goes back with the
// browser's back, reloads and finds the run continued from the stored files, then reloads
// with the network off from the service worker. On a plain host that lets browsers keep
// files for ten minutes it checks that each file is fetched once and that a new build
// arrives with the save kept. Ends with the figures of the download and of the speed on a
// slowed phone, and writes the README's screenshots.
//   node tests/web/browser_test.js SITE_DIR [--screenshot FILE]   (FILE-wide.png: the landscape one)
"use strict";
const { spawn, execFileSync } = require("child_process");
const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { Browser } = require("./cdp.js");

const root = path.resolve(__dirname, "../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web/site"));
const shotAt = process.argv.indexOf("--screenshot");
const screenshot = shotAt > 0 ? process.argv[shotAt + 1] : null;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Chromium's own "Fast 3G", on a phone about a desktop core slowed four times.
const fast3g = { offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375 };

function check(ok, what) {
  if (!ok) throw new Error(`failed: ${what}`);
  console.log(`ok: ${what}`);
}

function serve() {
  const server = spawn(process.execPath, [path.join(root, "src/frontend/web/serve.js"), site, "0"],
                       { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve) => server.stdout.once("data", (d) => resolve([server, /http:\/\/\S+/.exec(String(d))[0]])));
}

// A plain host as many are: no compression, every file kept by browsers for ten minutes,
// "not modified" for a file asked again. It counts the files it sent whole.
function plainHost(folder) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".woff2": "font/woff2",
                  ".png": "image/png", ".webmanifest": "application/manifest+json", ".txt": "text/plain" };
  const host = { folder, sent: {} };
  host.server = http.createServer((req, res) => {
    let name = new URL(req.url, "http://x").pathname;
    if (name.endsWith("/")) name += "index.html";
    const file = path.join(host.folder, path.normalize(name));
    if (!file.startsWith(host.folder + path.sep) || !fs.existsSync(file)) { res.writeHead(404).end(); return; }
    const data = fs.readFileSync(file);
    const tag = `"${crypto.createHash("sha1").update(data).digest("hex")}"`;
    const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "max-age=600", ETag: tag };
    if (req.headers["if-none-match"] === tag) { res.writeHead(304, headers).end(); return; }
    host.sent[name] = (host.sent[name] || 0) + 1;
    res.writeHead(200, headers).end(data);
  });
  return new Promise((resolve) => host.server.listen(0, "127.0.0.1", () => {
    host.url = `http://127.0.0.1:${host.server.address().port}/`;
    resolve(host);
  }));
}

// A second build of the page: the same game with a page that says it is the second.
function secondBuild() {
  const source = fs.mkdtempSync(path.join(os.tmpdir(), "drevan-build2-"));
  const page = path.join(source, "src/frontend/web/page");
  fs.mkdirSync(page, { recursive: true });
  for (const f of fs.readdirSync(path.join(root, "src/frontend/web/page")))
    fs.copyFileSync(path.join(root, "src/frontend/web/page", f), path.join(page, f));
  fs.appendFileSync(path.join(page, "app.js"), "window.drevanBuild = 2;\n");
  for (const d of ["data", "docs"]) fs.symlinkSync(path.join(root, d), path.join(source, d));
  const out = path.join(source, "site");
  const font = /^DREVAN_WEB_FONT:FILEPATH=(.*)$/m.exec(fs.readFileSync(path.join(site, "../CMakeCache.txt"), "utf8"))[1];
  execFileSync(process.execPath, [path.join(root, "src/frontend/web/pack.js"), source, path.join(site, ".."), font, out],
               { stdio: "inherit" });
  return { source, out };
}

async function main() {
  const [server, url] = await serve();
  const browser = await Browser.launch(process.env.CHROMIUM || "chromium");
  try {
    // A phone of `width` x `height` CSS pixels, touch, the browser's language.
    const phone = async (locale, width = 412, height = 915) => {
      const p = await browser.newPage(true);
      for (const domain of ["Page", "Runtime", "Network"]) await p.send(`${domain}.enable`);
      await p.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 2.625, mobile: true });
      await p.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
      await p.send("Emulation.setLocaleOverride", { locale });
      const { userAgent } = await p.send("Browser.getVersion");
      await p.send("Emulation.setUserAgentOverride", { userAgent, acceptLanguage: locale });
      return p;
    };
    const probeOf = (p) => async (name) =>
      JSON.parse(await p.evaluate(`Module.ccall("drevan_probe", "string", ["string"], [${JSON.stringify(name)}])`));
    const playText = async (p) => {
      await p.send("Page.navigate", { url });
      await p.waitFor("window.drevanFirstFrame > 0", "the first frame");
      return (await probeOf(p)("PlayText")).text;
    };
    // The first start speaks the browser's language.
    const russian = await playText(await phone("ru-RU"));
    // A language whose texts do not come: the game speaks the other one, and says so.
    const cut = await phone("ru-RU");
    await cut.send("Network.setBlockedURLs", { urls: ["*ru_RU-*"] });
    const fallback = await playText(cut);
    const cutNotice = await cut.evaluate(`(document.getElementById("notice") || {}).textContent || ""`);
    let page = await phone("en-US");

    let probe = probeOf(page);
    const shown = async (name) => { const p = await probe(name); return p && p.shown ? p : null; };
    const touch = (type, x, y) =>
      page.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" || type === "touchCancel" ? [] : [{ x, y }] });
    const tap = async (name) => {
      const p = await shown(name);
      if (!p) throw new Error(`no shown ${name} to tap`);
      await touch("touchStart", p.x, p.y);
      await sleep(30);
      await touch("touchEnd");
      await sleep(80);
    };
    // A finger from one object's middle towards another's, in small steps.
    const drag = async (a, b, steps = 12) => {
      await touch("touchStart", a.x, a.y);
      for (let i = 1; i <= steps; ++i) { await touch("touchMove", a.x + ((b.x - a.x) * i) / 12, a.y + ((b.y - a.y) * i) / 12); await sleep(16); }
    };
    // Game time passes faster than the clock's, frame by frame as the page's own frames pass it.
    const advance = (seconds) => page.evaluate(
      `for (let i = 0; i < ${seconds * 10}; ++i) Module._drevan_frame(0.1, innerWidth, innerHeight, devicePixelRatio)`);
    const started = async () => {
      await page.waitFor("window.drevanFirstFrame > 0", "the first frame");
      await page.evaluate("new Promise((r) => setTimeout(r, 100))");
    };
    const load = async () => { await page.send("Page.navigate", { url }); await started(); };
    const reload = async () => {
      await page.evaluate("window.drevanFirstFrame = 0");
      await page.send("Page.reload", { ignoreCache: false });
      await started();
    };
    const back = async () => {
      const { currentIndex, entries } = await page.send("Page.getNavigationHistory");
      await page.send("Page.navigateToHistoryEntry", { entryId: entries[currentIndex - 1].id });
      await sleep(200);
    };

    await load();
    check(await shown("PlayButton"), "the menu is shown in the phone's viewport");
    // The caption is drawn, not only set: its letters stand several pixels tall on the screen.
    const play = await shown("PlayButton");
    const litRows = await page.evaluate(`(() => {
      const c = document.getElementById("game"), r = devicePixelRatio;
      const w = Math.round(60 * r), h = Math.round(20 * r);
      const d = c.getContext("2d").getImageData(Math.round(${play.x} * r) - w, Math.round(${play.y} * r) - h, 2 * w, 2 * h).data;
      let rows = 0;
      for (let y = 0; y < 2 * h; ++y) {
        let lit = false;
        for (let x = 0; x < 2 * w && !lit; ++x) { const i = 4 * (y * 2 * w + x); lit = d[i] + d[i + 1] + d[i + 2] > 540; }
        rows += lit;
      }
      return rows; })()`);
    check(litRows >= 6, `the menu's captions are drawn (${litRows} lit rows across Play)`);
    check(await page.evaluate(`!document.getElementById("loading")`), "the loading screen has gone");
    // The first start's files reach the browser's store by themselves, once the menu is up.
    const storedNames = () => page.evaluate(`new Promise((r) => { const q = indexedDB.open("drevan");
      q.onsuccess = () => { const k = q.result.transaction("files").objectStore("files").getAllKeys();
        k.onsuccess = () => { q.result.close(); r(k.result.map(String)); }; }; })`);
    let names = await storedNames();
    for (let i = 0; i < 30 && !names.some((n) => /preferences/.test(n)); ++i) { await sleep(100); names = await storedNames(); }
    check(names.some((n) => /preferences/.test(n)), `the first start's files are in the browser's store (${names})`);
    const english = (await probe("PlayText")).text;
    check(/[а-я]/i.test(russian) && !/[а-я]/i.test(english), `the first start speaks the browser's language (${english}, ${russian})`);
    check(fallback === english && /Russian texts did not load/.test(cutNotice),
          `without its texts a Russian start speaks English and says so (${fallback})`);
    // Once they can come, the next touch fetches them and the menu is built again in Russian.
    await cut.send("Network.setBlockedURLs", { urls: [] });
    for (const type of ["touchStart", "touchEnd"])
      await cut.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x: 206, y: 160 }] });
    await cut.waitFor(`/[а-я]/i.test(JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["PlayText"])).text)`,
                      "the Russian menu");
    check(true, "the Russian texts, when they come later, rebuild the menu in Russian");
    // Only the player's language comes before the menu; the other follows it.
    const before = await page.evaluate(`performance.getEntriesByType("resource").filter((e) =>
      /\\.txt$/.test(e.name) && e.startTime < window.drevanFirstFrame).map((e) => e.name.split("/").pop())`);
    check(before.length === 1 && before[0].startsWith("en_US-"), `the menu waits for its own language's texts only (${before})`);
    await page.waitFor(`performance.getEntriesByType("resource").some((e) => /ru_RU-\\w+\\.txt$/.test(e.name))`, "the other texts");
    check(true, "the other language's texts come after the menu");
    check(await page.evaluate("navigator.maxTouchPoints > 0"), "the page is touched, not clicked");
    // The manifest, as the browser reads it for an install.
    const { errors, data } = await page.send("Page.getAppManifest");
    const manifest = JSON.parse(data);
    const purposes = manifest.icons.map((i) => i.purpose).sort().join();
    check(errors.length === 0 && manifest.id && manifest.description && manifest.screenshots.length > 0 &&
          purposes === "any,any,maskable,maskable" && manifest.orientation === "any",
          "the manifest has its id, a description, screenshots, icons any and maskable apart, either orientation");

    // Nothing plays before the first touch, and the settings do not say it does.
    await page.waitFor("Module.audio", "the sound");
    check(await page.evaluate(`Module.audio.context.state !== "running"`), "the sound waits for a touch");
    await page.evaluate(`(() => {
      const p = JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["SettingsButton"]));
      Module._drevan_pointer(0, p.x, p.y); Module._drevan_pointer(2, p.x, p.y);
    })()`);
    check((await probe("MuteText")).text === "Off", "before it the settings say the sound is off");
    await tap("SettingsClose");
    await page.waitFor(`Module.audio.context.state === "running"`, "the sound");
    check(true, "a touch starts the sound");
    await tap("SettingsButton");
    check((await probe("MuteText")).text === "On", "and then the settings say it is on");
    // What the game plays reaches the output: a button's sound, and nothing before it.
    const peak = (ms) => page.evaluate(`new Promise((done) => {
      const { context, node } = Module.audio;
      const meter = context.createAnalyser();
      node.connect(meter);
      const samples = new Float32Array(meter.fftSize);
      let peak = 0;
      const look = setInterval(() => { meter.getFloatTimeDomainData(samples); for (const v of samples) peak = Math.max(peak, Math.abs(v)); }, 5);
      setTimeout(() => { clearInterval(look); node.disconnect(meter); done(peak); }, ${ms});
    })`);
    await sleep(500);
    check((await peak(300)) === 0, "the output is silent while nothing is played");
    const heard = peak(800);
    await tap("VolumeUp");
    check((await heard) > 0.01, "a button's sound reaches the output");
    await page.evaluate(`Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
                         document.dispatchEvent(new Event("visibilitychange"))`);
    await page.waitFor(`Module.audio.context.state === "suspended"`, "the sound held");
    check(true, "the sound is held while the page is hidden");
    await page.evaluate(`delete document.hidden; document.dispatchEvent(new Event("visibilitychange"))`);
    await tap("SettingsClose");

    // The name field brings up the keyboard, and a word composed on it is typed once.
    await tap("NameField");
    check(await page.evaluate(`document.activeElement === document.getElementById("typing")`),
          "a tap on the name field gives the keyboard the focus");
    for (const part of ["B", "Bo", "Bon", "Bone"])
      await page.send("Input.imeSetComposition", { text: part, selectionStart: part.length, selectionEnd: part.length });
    await page.send("Input.insertText", { text: "Bone" });
    await sleep(50);
    check((await probe("NameField")).text === "Bone", `a composed word is typed once (${(await probe("NameField")).text})`);
    await page.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8 });
    await page.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8 });
    await page.send("Input.insertText", { text: "e" });
    check((await probe("NameField")).text === "Bone", "the keyboard's backspace takes one letter");
    await tap("SetNameButton");
    check((await probe("NameField")).placeholder === "Bone", "the name is set");
    check(await page.evaluate(`document.activeElement !== document.getElementById("typing")`), "the keyboard goes");

    await tap("PlayButton");
    await page.waitFor(`Module.ccall("drevan_probe", "string", ["string"], ["PlayerLog"]) !== "null"`, "the game scene");
    check(true, "Play opens the game");

    // The guide, then rounds: fights fought, ways taken, until the hero carries an item.
    const itemsOf = (slot) => slot.children.filter((c) => /^Item\d+$/.test(c));
    const slotsWithItems = async () => {
      const full = [];
      for (let k = 0; k < 10; ++k) {
        const s = await probe(`Slot${k}`);
        if (s && itemsOf(s).length) full.push(k);
      }
      return full;
    };
    let rounds = 0, walkingFrames = 0;
    const until = Date.now() + 90000;
    while (Date.now() < until && (rounds < 4 || (await slotsWithItems()).length === 0)) {
      if (await shown("TutorialNext")) await tap("TutorialNext");
      else if (await shown("DeathButton")) await tap("DeathButton");
      else if (await shown("FightButton")) await tap("FightButton");
      else if (await shown("Button1")) {
        await tap("Button1");
        // The round walks: frames as the desktop draws them, not as many as the screen shows.
        if (++rounds === 2) walkingFrames = await page.evaluate(`new Promise((done) => {
          const from = drevanFrames;
          setTimeout(() => done(drevanFrames - from), 1000);
        })`);
      } else if (await shown("Resume")) await tap("Resume");
      // A hero dead within the first rounds (the seed is the page's own) starts again.
      else if (await shown("PlayButton")) await tap("PlayButton");
      else await advance(1);
    }
    if (rounds < 4) {
      const shot = await page.send("Page.captureScreenshot", { format: "png" });
      fs.writeFileSync("/tmp/web-stuck.png", Buffer.from(shot.data, "base64"));
    }
    check(rounds >= 4, `played ${rounds} rounds by touch`);
    check(walkingFrames >= 24 && walkingFrames <= 32, `a walking round draws 30 frames a second (${walkingFrames})`);
    const floorBefore = (await probe("CFloor")).text;

    const full = await slotsWithItems();
    check(full.length > 0, "the hero carries an item");
    // A guide page the last round brought up is read first: it lies over the buttons.
    for (let k = 0; k < 10 && (await shown("TutorialNext")); ++k) await tap("TutorialNext");
    await tap("InventoryButton");
    check(await shown("InventoryPanel"), "the inventory opens");
    // Into an empty slot, or, with none, onto another item, which it swaps with.
    const from = full[0];
    let to = full.length > 1 ? full[1] : -1;
    for (let k = 0; k < 10; ++k) if (!full.includes(k)) { to = k; break; }
    const a = await probe(`Slot${from}`), b = await probe(`Slot${to}`);
    const moved = itemsOf(a)[0];
    await drag(a, b);
    await touch("touchEnd");
    await sleep(150);
    check(itemsOf(await probe(`Slot${to}`)).includes(moved) && !itemsOf(await probe(`Slot${from}`)).includes(moved),
          `a finger drags the item from slot ${from} to slot ${to}`);
    // Over the bin the system takes the finger (a call comes): the item stays.
    await drag(await probe(`Slot${to}`), await probe("RemoveButton"));
    await touch("touchCancel");
    await sleep(150);
    check(itemsOf(await probe(`Slot${to}`)).includes(moved), "a cancelled drag over the bin puts the item back");

    // The browser's back closes the inventory, then pauses, and never leaves the game.
    const address = await page.evaluate("location.href");
    await back();
    check(!(await shown("InventoryPanel")), "back closes the inventory");
    await back();
    check(await shown("PausePanel"), "back again pauses the game");
    await back();
    check(await shown("PausePanel") && (await page.evaluate("location.href")) === address, "and once more leaves it paused, on the page");
    await tap("PauseResume");
    check(!(await shown("PausePanel")), "Resume goes on");
    if (screenshot) {
      await sleep(300);
      const shot = await page.send("Page.captureScreenshot", { format: "png" });
      fs.writeFileSync(screenshot, Buffer.from(shot.data, "base64"));
      console.log(`screenshot: ${screenshot}`);
    }

    // The store holds the files once the page is hidden; a reload continues the run.
    await page.evaluate(`new Promise((r) => { document.addEventListener("drevan-synced", r, {once: true}); Module.dvSyncStore(); })`);
    const files = await page.evaluate(`FS.readdir("/data").filter((f) => f.endsWith(".dat"))`);
    check(files.includes("PlayerData.dat") && files.includes("MySaveData.dat"), `the store holds ${files.join(", ")}`);
    const bytes = {};
    for (const f of ["PlayerData.dat", "MySaveData.dat"])
      bytes[f] = Buffer.from(await page.evaluate(`Array.from(FS.readFile("/data/${f}"))`));
    await reload();
    check(await shown("PlayButton"), "the reloaded page shows the menu");
    check((await probe("NameField")).placeholder === "Bone", "with the name typed before");
    await tap("PlayButton");
    await page.waitFor(`(() => { const p = JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["CFloor"])); return p && p.shown && p.text; })()`, "the continued run");
    const floorAfter = (await probe("CFloor")).text;
    check(floorAfter === floorBefore, `the run continues on its floor (${floorAfter})`);

    // A store that refuses the files is a save that failed, to the player too.
    const banner = (result) => page.evaluate(`(() => {
      Module._drevan_store_synced(${result});
      Module._drevan_frame(0.02, innerWidth, innerHeight, devicePixelRatio);
      return JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["SaveNotice"])).shown;
    })()`);
    check(await banner(2), "a full store shows the save warning");
    check(!(await banner(1)), "and it goes once the store takes the files");

    // The desktop game reads the browser's files, and the browser the desktop's.
    const build = path.join(root, "build/check");
    if (fs.existsSync(path.join(build, "drevan-save")) && fs.existsSync(path.join(build, "drevan"))) {
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), "drevan-web-"));
      for (const [f, b] of Object.entries(bytes)) {
        fs.writeFileSync(path.join(dir, f), b);
        execFileSync(path.join(build, "drevan-save"), ["check", path.join(dir, f)], { stdio: "pipe" });
      }
      check(true, "the desktop's save tool reads both files the browser wrote");
      // The desktop game goes on with them, ten floors down, and hands them back.
      const presses = ["--press", "PlayButton", "--frames", "30", "--press", "DevButton", "--press", "GoTo10", "--frames", "30"];
      execFileSync(path.join(build, "drevan"), ["--headless", "--dev", "--data-dir", dir, "--seed", "5", "--frames", "5", ...presses],
                   { stdio: "pipe" });
      for (const f of Object.keys(bytes)) {
        const data = JSON.stringify(Array.from(fs.readFileSync(path.join(dir, f))));
        await page.evaluate(`FS.writeFile("/data/${f}", new Uint8Array(${data}))`);
      }
      fs.rmSync(dir, { recursive: true, force: true });
      await page.evaluate(`new Promise((r) => { document.addEventListener("drevan-synced", r, {once: true}); Module.dvSyncStore(); })`);
      await reload();
      await tap("PlayButton");
      await page.waitFor(`(() => { const p = JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["CFloor"])); return p && p.shown && p.text; })()`, "the desktop's run");
      const kept = await page.evaluate(`FS.readdir("/data").filter((f) => /unreadable|repaired/.test(f))`);
      const floor = (await probe("CFloor")).text;
      check(kept.length === 0 && floor !== floorAfter, `the browser goes on with the desktop's run (${floor})`);
    } else {
      console.log(`skipped: the desktop's side of the files (no ${build}/drevan and drevan-save)`);
    }

    // Offline: the server goes and the network is cut; the service worker serves the page.
    await page.waitFor("navigator.serviceWorker.controller !== null", "the service worker");
    server.kill();
    await page.send("Network.emulateNetworkConditions", { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await reload();
    check(await shown("PlayButton"), "with the network off the page starts from the service worker");
    // The other language, kept by the service worker, is a tap away offline too.
    await tap("RussianButton");
    await page.waitFor(`/[а-я]/i.test(JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["PlayText"])).text)`,
                       "the Russian menu");
    check(true, `offline the menu switches to Russian (${(await probe("PlayText")).text})`);
    await tap("EnglishButton");
    check((await probe("PlayText")).text === english, "and back to English");

    // Turned to landscape the game fills the screen (the README's second screenshot).
    if (screenshot) {
      await page.send("Emulation.setDeviceMetricsOverride", { width: 915, height: 412, deviceScaleFactor: 2.625, mobile: true,
                                                              screenOrientation: { type: "landscapePrimary", angle: 90 } });
      await sleep(400);
      const shot = await page.send("Page.captureScreenshot", { format: "png" });
      const wide = screenshot.replace(/\.png$/, "") + "-wide.png";
      fs.writeFileSync(wide, Buffer.from(shot.data, "base64"));
      console.log(`screenshot: ${wide}`);
    }

    // On a plain host: each file comes once, and a new build arrives with the save kept.
    const host = await plainHost(site);
    page = await phone("en-US", 360, 640);
    probe = probeOf(page);
    await page.send("Page.navigate", { url: host.url });
    await started();
    await page.waitFor("navigator.serviceWorker.controller !== null", "the service worker");
    const twice = Object.entries(host.sent).filter(([, n]) => n > 1).map(([f]) => f);
    check(twice.length === 0 && host.sent["/sw.js"] === 1, `each file is fetched once (${Object.keys(host.sent).length} files)`);
    await tap("PlayButton");
    await page.waitFor(`(() => { const p = JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["CFloor"])); return p && p.shown && p.text; })()`, "a run");
    await page.evaluate(`new Promise((r) => { document.addEventListener("drevan-synced", r, {once: true}); Module.dvSyncStore(); })`);
    const runFloor = (await probe("CFloor")).text;
    const second = secondBuild();
    host.folder = second.out;
    // The browser looks for a new service worker at each start; it takes over in the
    // background, and the start after that runs the new build.
    const settled = `navigator.serviceWorker.getRegistration().then((r) => r && !r.installing && !r.waiting)`;
    let arrived = false;
    for (let i = 0; i < 4 && !arrived; ++i) {
      await page.evaluate("window.drevanFirstFrame = 0");
      await page.send("Page.reload", { ignoreCache: false });
      await started();
      await sleep(1000);
      await page.waitFor(settled, "the service worker's update");
      arrived = await page.evaluate("window.drevanBuild === 2");
    }
    if (!arrived) console.log(`the host sent: ${JSON.stringify(host.sent)}`);
    check(arrived, "a new build arrives through the browser's cache");
    await tap("PlayButton");
    await page.waitFor(`(() => { const p = JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["CFloor"])); return p && p.shown && p.text; })()`, "the run");
    check((await probe("CFloor")).text === runFloor, `and the save is kept: the run goes on (${runFloor})`);
    host.server.close();
    fs.rmSync(second.source, { recursive: true, force: true });

    // Figures, at 360 x 640: a first visit on a slow line and a slow phone, then a start from the service worker.
    const [server2, url2] = await serve();
    try {
      page = await phone("en-US", 360, 640);
      probe = probeOf(page);
      await page.send("Emulation.setCPUThrottlingRate", { rate: 4 });
      await page.send("Network.emulateNetworkConditions", fast3g);
      await page.send("Page.navigate", { url: url2 });
      await started();
      const [paint, firstVisit] = await page.evaluate(
        `[performance.getEntriesByName("first-contentful-paint")[0].startTime, window.drevanFirstFrame]`);
      // Once the first visit has settled (its sounds made), the next start comes from the service worker.
      await page.waitFor("navigator.serviceWorker.controller !== null && Module.audio", "the service worker", 60);
      await reload();
      const fromWorker = await page.evaluate("window.drevanFirstFrame");
      // The busiest scene: the game with the inventory open over it.
      await tap("PlayButton");
      await page.waitFor(`(() => { const p = JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["InventoryButton"])); return p && p.shown; })()`, "the game");
      if (await shown("TutorialNext")) await tap("TutorialNext");
      await tap("InventoryButton");
      await sleep(300);
      // Each in a frame of the screen's own, as the page's frames come.
      const frameMs = await page.evaluate(`(async () => {
        const times = [];
        for (let i = 0; i < 40; ++i) {
          await new Promise(requestAnimationFrame);
          Module._drevan_away(0);  // the whole picture is drawn again
          const t = performance.now();
          Module._drevan_frame(1 / 30, innerWidth, innerHeight, devicePixelRatio);
          times.push(performance.now() - t);
        }
        times.sort((a, b) => a - b);
        return times[Math.floor(times.length / 2)];
      })()`);
      await page.send("Emulation.setCPUThrottlingRate", { rate: 1 });
      let compressed = 0;
      for (const f of JSON.parse(/const FILES = (.*);/.exec(fs.readFileSync(path.join(site, "sw.js"), "utf8"))[1])) {
        const bytes = fs.readFileSync(path.join(site, f === "./" ? "index.html" : f));
        compressed += /\.(png|woff2)$/.test(f) ? bytes.length : zlib.gzipSync(bytes, { level: 9 }).length;
      }
      console.log(`figures: download ${Math.round(compressed / 1000)} KB gzipped; at 4x CPU on fast 3G the loading ` +
                  `screen after ${Math.round(paint)} ms and the menu after ${Math.round(firstVisit)} ms on the first visit, ` +
                  `${Math.round(fromWorker)} ms from the service worker; a full frame of the game scene ${frameMs.toFixed(2)} ms`);
      check(compressed < 400e3, "the download is under 400 KB gzipped");
    } finally {
      server2.kill();
    }
  } finally {
    server.kill();
    await browser.close();
  }
}

main().then(() => process.exit(0), (err) => { console.error(err.stack || String(err)); process.exit(1); });
