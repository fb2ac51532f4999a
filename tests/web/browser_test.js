// The game in a real browser with a phone's screen and touch: loads the page, taps Play,
// plays some rounds, drags an item, reloads and finds the run continued from the stored
// files, then reloads with the network off from the service worker. Writes the figures of
// the download's size and the speed at 4x CPU throttling, and the README's screenshot.
//   node tests/web/browser_test.js BUILD_DIR [--screenshot FILE]
"use strict";
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { Browser } = require("./cdp.js");

const root = path.resolve(__dirname, "../..");
const out = path.resolve(process.argv[2] || path.join(root, "build/web"));
const shotAt = process.argv.indexOf("--screenshot");
const screenshot = shotAt > 0 ? process.argv[shotAt + 1] : null;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function check(ok, what) {
  if (!ok) throw new Error(`failed: ${what}`);
  console.log(`ok: ${what}`);
}

function serve() {
  const server = spawn(process.execPath, [path.join(root, "src/frontend/web/serve.js"), out, "0"],
                       { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve) => server.stdout.once("data", (d) => resolve([server, /http:\/\/\S+/.exec(String(d))[0]])));
}

async function main() {
  const [server, url] = await serve();
  const browser = await Browser.launch(process.env.CHROMIUM || "chromium");
  try {
    // A phone: 412 x 915 CSS pixels at 2.625 pixels each, touch, the browser's language.
    const phone = async (locale) => {
      const p = await browser.newPage(true);
      for (const domain of ["Page", "Runtime", "Network"]) await p.send(`${domain}.enable`);
      await p.send("Emulation.setDeviceMetricsOverride", { width: 412, height: 915, deviceScaleFactor: 2.625, mobile: true });
      await p.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
      await p.send("Emulation.setLocaleOverride", { locale });
      const { userAgent } = await p.send("Browser.getVersion");
      await p.send("Emulation.setUserAgentOverride", { userAgent, acceptLanguage: locale });
      return p;
    };
    const playText = async (p) => {
      await p.send("Page.navigate", { url });
      await p.waitFor("window.drevanFirstFrame > 0", "the first frame");
      return JSON.parse(await p.evaluate(`Module.ccall("drevan_probe", "string", ["string"], ["PlayText"])`)).text;
    };
    // The first start speaks the browser's language.
    const russian = await playText(await phone("ru-RU"));
    const page = await phone("en-US");

    const probe = async (name) =>
      JSON.parse(await page.evaluate(`Module.ccall("drevan_probe", "string", ["string"], [${JSON.stringify(name)}])`));
    const shown = async (name) => { const p = await probe(name); return p && p.shown ? p : null; };
    const touch = (type, x, y) =>
      page.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y }] });
    const tap = async (name) => {
      const p = await shown(name);
      if (!p) throw new Error(`no shown ${name} to tap`);
      await touch("touchStart", p.x, p.y);
      await sleep(30);
      await touch("touchEnd");
      await sleep(60);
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

    await load();
    check(await shown("PlayButton"), "the menu is shown in the phone's viewport");
    const english = (await probe("PlayText")).text;
    check(/[а-я]/i.test(russian) && !/[а-я]/i.test(english), `the first start speaks the browser's language (${english}, ${russian})`);
    check(await page.evaluate("navigator.maxTouchPoints > 0"), "the page is touched, not clicked");
    await tap("PlayButton");
    await page.waitFor(`Module.ccall("drevan_probe", "string", ["string"], ["PlayerLog"]) !== "null"`, "the game scene");
    check(true, "Play opens the game");

    // The guide, then rounds: fights fought, ways taken, until the hero carries an item.
    const itemsOf = (slot) => slot.children.filter((c) => /^Item\d+$/.test(c));
    const items = (slot) => itemsOf(slot).length;
    const slotsWithItems = async () => {
      const full = [];
      for (let k = 0; k < 10; ++k) {
        const s = await probe(`Slot${k}`);
        if (s && items(s)) full.push(k);
      }
      return full;
    };
    let rounds = 0;
    const until = Date.now() + 90000;
    while (Date.now() < until && (rounds < 4 || (await slotsWithItems()).length === 0)) {
      if (await shown("TutorialNext")) await tap("TutorialNext");
      else if (await shown("DeathButton")) await tap("DeathButton");
      else if (await shown("FightButton")) await tap("FightButton");
      else if (await shown("Button1")) { await tap("Button1"); ++rounds; }
      else if (await shown("Resume")) await tap("Resume");
      else await advance(1);
    }
    if (rounds < 4) {
      const shot = await page.send("Page.captureScreenshot", { format: "png" });
      fs.writeFileSync("/tmp/web-stuck.png", Buffer.from(shot.data, "base64"));
    }
    check(rounds >= 4, `played ${rounds} rounds by touch`);
    const floorBefore = (await probe("CFloor")).text;

    const full = await slotsWithItems();
    check(full.length > 0, "the hero carries an item");
    await tap("InventoryButton");
    check(await shown("InventoryPanel"), "the inventory opens");
    // Into an empty slot, or, with none, onto another item, which it swaps with.
    const from = full[0];
    let to = full.length > 1 ? full[1] : -1;
    for (let k = 0; k < 10; ++k) if (!full.includes(k)) { to = k; break; }
    const a = await probe(`Slot${from}`), b = await probe(`Slot${to}`);
    const moved = itemsOf(a)[0];
    // A finger drags the item across in small steps.
    await touch("touchStart", a.x, a.y);
    for (let i = 1; i <= 12; ++i) { await touch("touchMove", a.x + ((b.x - a.x) * i) / 12, a.y + ((b.y - a.y) * i) / 12); await sleep(16); }
    await touch("touchEnd");
    await sleep(150);
    check(itemsOf(await probe(`Slot${to}`)).includes(moved) && !itemsOf(await probe(`Slot${from}`)).includes(moved),
          `a finger drags the item from slot ${from} to slot ${to}`);
    if (screenshot) {
      await tap("InventoryClose");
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
      const dir = fs.mkdtempSync(path.join(require("os").tmpdir(), "drevan-web-"));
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

    // Figures: a mid-range phone is about a desktop core slowed four times.
    await page.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await reload();
    const first = await page.evaluate("window.drevanFirstFrame");
    // The busiest scene: the game with the inventory open over it.
    await tap("PlayButton");
    await page.waitFor(`(() => { const p = JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["InventoryButton"])); return p && p.shown; })()`, "the game");
    if (await shown("TutorialNext")) await tap("TutorialNext");
    await tap("InventoryButton");
    await sleep(300);
    const frameMs = await page.evaluate(`(() => {
      const times = [];
      for (let i = 0; i < 40; ++i) {
        Module._drevan_away(0);  // the whole picture is drawn again
        const t = performance.now();
        Module._drevan_frame(1 / 60, innerWidth, innerHeight, devicePixelRatio);
        times.push(performance.now() - t);
      }
      times.sort((a, b) => a - b);
      return times[Math.floor(times.length / 2)];
    })()`);
    await page.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    let compressed = 0;
    for (const f of JSON.parse(/const FILES = (.*);/.exec(fs.readFileSync(path.join(out, "sw.js"), "utf8"))[1]))
      if (f !== "./") compressed += zlib.gzipSync(fs.readFileSync(path.join(out, f)), { level: 9 }).length;
    console.log(`figures: download ${(compressed / 1e6).toFixed(2)} MB gzipped; at 4x CPU throttling ` +
                `first frame ${Math.round(first)} ms after the page starts, a full frame of the game scene ${frameMs.toFixed(2)} ms`);
    check(compressed < 3e6, "the download is under 3 MB compressed");
  } finally {
    server.kill();
    await browser.close();
  }
}

main().then(() => process.exit(0), (err) => { console.error(err.stack || String(err)); process.exit(1); });
