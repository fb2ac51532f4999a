// The browser's store as players meet it: two tabs of the game (the second waits in the
// player's language, takes the store over, and neither ever puts older progress over newer,
// with or without Web Locks), a store that fails (full, or never answering: the warning is
// shown, the newest state stays in memory and the next save lands), and the site's data
// cleared while the game is open.
//   node tests/web/store_test.js BUILD_DIR
"use strict";
const { spawn } = require("child_process");
const path = require("path");
const { Browser } = require("./cdp.js");

const root = path.resolve(__dirname, "../..");
const out = path.resolve(process.argv[2] || path.join(root, "build/web/site"));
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

// The files as a tab's folder and as the store hold them, each as "name: bytes" lines.
const FOLDER = `(() => FS.readdir("/data").filter((f) => FS.isFile(FS.stat("/data/" + f).mode))
  .map((f) => f + ": " + FS.readFile("/data/" + f).join(",")).sort().join("\\n"))()`;
// Opens nothing that is not there: a cleared store reads as empty.
const STORE = `new Promise((done, fail) => {
  const r = indexedDB.open("drevan");
  r.onupgradeneeded = () => r.transaction.abort();
  r.onerror = () => done("");
  r.onsuccess = () => {
    const lines = [], tx = r.result.transaction("files");
    tx.objectStore("files").openCursor().onsuccess = (e) => {
      const c = e.target.result;
      if (c) { lines.push(c.key + ": " + Array.from(c.value).join(",")); c.continue(); }
    };
    tx.oncomplete = () => { r.result.close(); done(lines.sort().join("\\n")); };
    tx.onabort = () => fail(tx.error);
  };
})`;
const run = (files) => (/^MySaveData\.dat: .*$/m.exec(files) || [""])[0];

async function main() {
  const [server, url] = await serve();
  const origin = new URL(url).origin;
  const browser = await Browser.launch(process.env.CHROMIUM || "chromium");
  try {
    // A tab of the game; `before` runs in it ahead of the page's own scripts.
    const tab = async (context, { locale = "en-US", before = "" } = {}) => {
      const p = await browser.newPage(context);
      for (const domain of ["Page", "Runtime"]) await p.send(`${domain}.enable`);
      await p.send("Emulation.setLocaleOverride", { locale });
      const { userAgent } = await p.send("Browser.getVersion");
      await p.send("Emulation.setUserAgentOverride", { userAgent, acceptLanguage: locale });
      await p.send("Page.addScriptToEvaluateOnNewDocument", { source: `(() => {
        window.persistAsked = 0;
        const ask = navigator.storage.persist.bind(navigator.storage);
        navigator.storage.persist = () => { ++window.persistAsked; return ask(); };
        ${before}
      })()` });
      await p.send("Page.navigate", { url });
      await p.waitFor("typeof FS !== 'undefined' && FS.analyzePath('/data').exists", "the page");
      return p;
    };
    const started = (p) => p.waitFor("window.drevanFirstFrame > 0", "the first frame");
    const probe = async (p, name) =>
      JSON.parse(await p.evaluate(`Module.ccall("drevan_probe", "string", ["string"], [${JSON.stringify(name)}])`));
    const shown = async (p, name) => { const o = await probe(p, name); return o && o.shown ? o : null; };
    const click = async (p, x, y) => {
      for (const type of ["mousePressed", "mouseReleased"])
        await p.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 });
      await sleep(60);
    };
    const tap = async (p, name) => {
      const o = await shown(p, name);
      if (!o) throw new Error(`no shown ${name} to tap`);
      await click(p, o.x, o.y);
    };
    const advance = (p, seconds) => p.evaluate(
      `for (let i = 0; i < ${seconds * 10}; ++i) Module._drevan_frame(0.1, innerWidth, innerHeight, devicePixelRatio)`);
    const panel = (p) => p.evaluate(`(() => {
      const e = document.getElementById("elsewhere");
      return e && e.style.display !== "none" ? e.innerText : null;
    })()`);
    // Rounds by the player's presses; each ends at one of the game's save moments.
    const play = async (p, rounds) => {
      if (await shown(p, "PlayButton")) {
        await tap(p, "PlayButton");
        await p.waitFor(`Module.ccall("drevan_probe", "string", ["string"], ["PlayerLog"]) !== "null"`, "the game scene");
      }
      for (let taken = 0, until = Date.now() + 60000; taken < rounds && Date.now() < until;) {
        if (await panel(p)) break;  // the tab stood aside
        else if (await shown(p, "TutorialNext")) await tap(p, "TutorialNext");
        else if (await shown(p, "DeathButton")) await tap(p, "DeathButton");
        else if (await shown(p, "FightButton")) await tap(p, "FightButton");
        else if (await shown(p, "Button1")) { await tap(p, "Button1"); ++taken; }
        else if (await shown(p, "Resume")) await tap(p, "Resume");
        else if (await shown(p, "PlayButton")) await tap(p, "PlayButton");
        else await advance(p, 1);
      }
    };
    const synced = (p) => p.evaluate(`new Promise((r) => { document.addEventListener("drevan-synced", r, {once: true}); Module.dvSyncStore(); })`);
    const takeOver = async (p) => {
      const at = await p.evaluate(`(() => { const r = document.querySelector("#elsewhere button").getBoundingClientRect();
                                            return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
      await click(p, ...at);
    };
    // The save warning's text while it is shown, else null.
    const notice = async (p) => {
      await advance(p, 0.1);
      return (await shown(p, "SaveNotice")) ? (await probe(p, "SaveNoticeText")).text : null;
    };

    // Two tabs with Web Locks: the first owns the store, the second waits.
    {
      const context = await browser.newContext();
      const first = await tab(context);
      await started(first);
      await tap(first, "RussianButton");
      await play(first, 2);
      await synced(first);
      check((await first.evaluate(STORE)) === (await first.evaluate(FOLDER)), "the first tab's saves are in the store");
      check((await first.evaluate("window.persistAsked")) === 1, "the browser is asked once to keep the store");

      const second = await tab(context);
      await second.waitFor(`document.getElementById("elsewhere")`, "the second tab's notice");
      const told = await panel(second);
      check(/другой вкладке/.test(told) && !(await second.evaluate("window.drevanFirstFrame > 0")),
            `the second tab says, in the player's language (Russian over its English browser), that the game is open elsewhere: ${JSON.stringify(told)}`);

      // Taking over: the first tab writes what it holds, stops and says so; the second goes on from there.
      await advance(first, 3);
      const handed = await first.evaluate(FOLDER);
      await takeOver(second);
      await started(second);
      check(await panel(first), "the first tab hands over and says the game is open elsewhere");
      check((await probe(first, "PlayButton")) === null, "the first tab's game is stopped");
      check(run(await second.evaluate(FOLDER)) === run(handed) && run(handed) !== "",
            "the second tab goes on from the first tab's last state");

      await play(second, 3);
      await synced(second);
      const newer = await second.evaluate(FOLDER);
      check(run(newer) !== run(handed), "the second tab makes progress");
      // The first tab is brought back and hidden again, as a phone does: it writes nothing.
      await first.send("Page.bringToFront");
      await first.evaluate(`FS.writeFile("/data/MySaveData.dat", new Uint8Array([1, 2, 3]))`);
      await synced(first);
      await first.evaluate(`window.dispatchEvent(new Event("pagehide"))`);
      await sleep(300);
      check((await second.evaluate(STORE)) === newer, "the tab that handed over cannot overwrite the newer progress");

      await takeOver(first);
      await first.waitFor(`(() => { const p = JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["PlayButton"])); return p && p.shown; })()`, "the game again");
      const [back, left] = [await first.evaluate(FOLDER), await second.evaluate(FOLDER)];
      check(run(back) === run(left) && (await panel(second)),
            "taking it back brings the newest progress, and the other tab stands aside");

      // A tab the phone froze cannot answer: its lock is taken from it. Frozen as it was
      // hidden, its last save may still hold the store: the button then comes back, and the
      // second press, once the tab thawed, takes the store over.
      const before = await first.evaluate(FOLDER);
      await first.send("Page.setWebLifecycleState", { state: "frozen" });
      await takeOver(second);
      const playing = `(() => { const p = JSON.parse(Module.ccall("drevan_probe", "string", ["string"], ["PlayButton"])); return p && p.shown; })()`;
      const again = `!document.querySelector("#elsewhere button").disabled`;
      const held = await second.waitFor(`${playing} ? "played" : ${again} ? "held" : ""`, "the game or the button again", 20);
      await first.send("Page.setWebLifecycleState", { state: "active" });
      await first.waitFor(`(() => { const e = document.getElementById("elsewhere"); return e && e.style.display !== "none"; })()`, "the thawed tab's notice");
      if (held === "held") {
        check((await probe(second, "PlayButton")) === null, "a store held by a frozen tab is not played on from an empty folder");
        await takeOver(second);
        await second.waitFor(playing, "the game in the second tab");
      }
      await synced(first);
      check(run(before) && run(await second.evaluate(FOLDER)) === run(before), "the store is taken from a frozen tab with its last state");
      check((await second.evaluate(STORE)) === (await second.evaluate(FOLDER)), "the thawed tab stands aside and writes nothing");
    }

    // Without Web Locks both tabs start; the generation in the store still refuses the older one.
    {
      const context = await browser.newContext();
      const noLocks = "Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });";
      const older = await tab(context, { before: noLocks });
      await started(older);
      await play(older, 2);
      await synced(older);
      const newerTab = await tab(context, { before: noLocks });
      await started(newerTab);
      await play(newerTab, 3);
      await synced(newerTab);
      await play(older, 1);
      await synced(older);
      check(run(await older.evaluate(FOLDER)) !== run(await newerTab.evaluate(FOLDER)), "the older tab holds other progress");
      check((await older.evaluate(STORE)) === (await newerTab.evaluate(FOLDER)) && (await panel(older)),
            "without Web Locks the older tab cannot overwrite newer progress, and it stands aside");
    }

    // A store that fails: the warning, the state kept in memory, and the next save lands.
    const cases = [
      // As a full disk does: the transaction aborts after the files were handed to it.
      { what: "an aborting store", reason: /written/,
        fail: (p) => p.evaluate(`window.put = IDBObjectStore.prototype.put;
          IDBObjectStore.prototype.put = function (...a) { const r = put.apply(this, a); this.transaction.abort(); return r; };
          true`),
        mend: (p) => p.evaluate("IDBObjectStore.prototype.put = put, true") },
      { what: "a store that never answers", reason: /written/,
        fail: (p) => p.evaluate(`window.answers = {};
          for (const k of ["oncomplete", "onerror", "onabort"]) {
            answers[k] = Object.getOwnPropertyDescriptor(IDBTransaction.prototype, k);
            Object.defineProperty(IDBTransaction.prototype, k, { configurable: true, get: () => null, set: () => {} });
          }
          true`),
        mend: (p) => p.evaluate(`for (const k in answers) Object.defineProperty(IDBTransaction.prototype, k, answers[k]); true`) },
    ];
    for (const c of cases) {
      const p = await tab(true);
      await started(p);
      await play(p, 1);
      await synced(p);
      const before = await p.evaluate(STORE);
      await c.fail(p);
      await play(p, 2);
      await synced(p);
      const warning = await notice(p);
      check(warning && c.reason.test(warning), `${c.what} shows the save warning (${warning})`);
      const held = await p.evaluate(FOLDER);
      check(run(held) !== run(before), `${c.what}: the newest state stays in memory`);
      await c.mend(p);
      await play(p, 1);
      await synced(p);
      const now = await p.evaluate(FOLDER);
      check((await p.evaluate(STORE)) === now && !(await notice(p)), `${c.what}: the next save lands and the warning goes`);
      await p.send("Page.reload", {});
      await started(p);
      check(run(now) && run(await p.evaluate(FOLDER)) === run(now), `${c.what}: a reload finds the newest run`);
    }

    // The site's data cleared while the game is open: the next save puts every file back.
    {
      const p = await tab(true);
      await started(p);
      await play(p, 2);
      await synced(p);
      // The game replaces a file by renaming a new one over it, and deletes the run at a death.
      check(await p.evaluate(`(() => {
        for (let i = 0; i < 2; ++i) { FS.writeFile("/data/t.tmp", new Uint8Array([i])); FS.rename("/data/t.tmp", "/data/t"); }
        FS.unlink("/data/t");
        return !FS.analyzePath("/data/t").exists;
      })()`), "a file replaced and then deleted stays deleted");
      await p.send("Storage.clearDataForOrigin", { origin, storageTypes: "indexeddb" });
      check((await p.evaluate(STORE)) === "", "the store is cleared under the open game");
      await play(p, 1);
      await synced(p);
      const now = await p.evaluate(FOLDER);
      check((await p.evaluate(STORE)) === now && /PlayerData\.dat/.test(now) && !(await notice(p)),
            "the next save puts every file back, with no warning left");
      await p.send("Page.reload", {});
      await started(p);
      check(run(now) && run(await p.evaluate(FOLDER)) === run(now), "a reload finds the run");

      // Progress kept by the page before it had a store of its own (Emscripten's IDBFS) moves into it.
      const files = await p.evaluate(`FS.readdir("/data").filter((f) => FS.isFile(FS.stat("/data/" + f).mode))
        .map((f) => [f, Array.from(FS.readFile("/data/" + f))])`);
      const context = await browser.newContext();
      const site = await browser.newPage(context);
      await site.send("Page.navigate", { url: url + "manifest.webmanifest" });
      await site.waitFor("document.readyState === 'complete'", "a page of the site");
      await site.evaluate(`new Promise((done) => {
        const r = indexedDB.open("/data", 21);
        r.onupgradeneeded = () => r.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp");
        r.onsuccess = () => {
          const tx = r.result.transaction("FILE_DATA", "readwrite"), old = tx.objectStore("FILE_DATA");
          old.put({ timestamp: new Date(), mode: 0o40777 }, "/data");
          for (const [name, bytes] of ${JSON.stringify(files)})
            old.put({ timestamp: new Date(), mode: 0o100666, contents: new Uint8Array(bytes) }, "/data/" + name);
          tx.oncomplete = () => { r.result.close(); done(); };
        };
      })`);
      const moved = await tab(context);
      await started(moved);
      await moved.waitFor(`indexedDB.databases().then((all) => !all.some((d) => d.name === "/data"))`, "the old store's deletion");
      check(run(await moved.evaluate(STORE)) === run(now), "the older page's files move into the store, and its own store goes");
    }
  } finally {
    server.kill();
    await browser.close();
  }
}

main().then(() => process.exit(0), (err) => { console.error(err.stack || String(err)); process.exit(1); });
