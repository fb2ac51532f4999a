// The browser game's first visit on a slow phone (4x CPU, Chromium's Fast 3G, 360 x 640),
// again and again in fresh browser profiles: when the loading screen and the menu show, then
// the menu's start from the service worker. Prints each run and the medians; with --trace,
// the first visit's performance trace for chrome://tracing or the DevTools.
//   node bench/web/first_visit.js SITE_DIR [--runs N] [--trace FILE]
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { Browser } = require("../../tests/web/cdp.js");

const root = path.resolve(__dirname, "../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web/site"));
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const runs = Number(option("--runs", 3));
const traceFile = option("--trace", null);
const fast3g = { offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375 };

function serve() {
  const server = spawn(process.execPath, [path.join(root, "src/frontend/web/serve.js"), site, "0"],
                       { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve) => server.stdout.once("data", (d) => resolve([server, /http:\/\/\S+/.exec(String(d))[0]])));
}

// Records a trace of the page until `done` resolves, then writes it.
async function traced(browser, page, done) {
  const events = [];
  let complete;
  const finished = new Promise((r) => { complete = r; });
  browser.listeners.push((m) => {
    if (m.sessionId !== page.sessionId) return;
    if (m.method === "Tracing.dataCollected") events.push(...m.params.value);
    if (m.method === "Tracing.tracingComplete") complete();
  });
  await page.send("Tracing.start", { transferMode: "ReportEvents", traceConfig: {
    includedCategories: ["devtools.timeline", "disabled-by-default-devtools.timeline", "v8.execute", "v8", "blink",
                         "loading", "netlog", "disabled-by-default-v8.compile", "toplevel"] } });
  await done();
  await page.send("Tracing.end");
  await finished;
  fs.writeFileSync(traceFile, JSON.stringify({ traceEvents: events }));
  console.log(`trace: ${traceFile} (${events.length} events)`);
}

async function once(browser, url, trace) {
  const page = await browser.newPage(true);
  for (const domain of ["Page", "Runtime", "Network"]) await page.send(`${domain}.enable`);
  await page.send("Emulation.setDeviceMetricsOverride", { width: 360, height: 640, deviceScaleFactor: 2.625, mobile: true });
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  await page.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await page.send("Network.emulateNetworkConditions", fast3g);
  const visit = async () => {
    await page.send("Page.navigate", { url });
    await page.waitFor("window.drevanFirstFrame > 0", "the first frame", 60);
  };
  if (trace) await traced(browser, page, visit); else await visit();
  const [paint, menu, marks, wasm] = await page.evaluate(`[performance.getEntriesByName("first-contentful-paint")[0].startTime,
    window.drevanFirstFrame, Object.fromEntries(performance.getEntriesByType("mark").map((m) => [m.name, m.startTime])),
    performance.getEntriesByType("resource").find((e) => e.name.endsWith(".wasm")).toJSON()]`);
  await page.waitFor("navigator.serviceWorker.controller !== null && Module.audio", "the service worker", 60);
  await page.evaluate("window.drevanFirstFrame = 0");
  await page.send("Page.reload", { ignoreCache: false });
  await page.waitFor("window.drevanFirstFrame > 0", "the start from the service worker", 60);
  const fromWorker = await page.evaluate("window.drevanFirstFrame");
  await page.send("Target.closeTarget", { targetId: (await page.send("Target.getTargetInfo")).targetInfo.targetId })
    .catch(() => {});
  return { paint, menu, fromWorker, wasmStart: wasm.startTime, wasmEnd: wasm.responseEnd, runtime: marks["drevan-runtime"],
           store: marks["drevan-store"], texts: marks["drevan-texts"], started: marks["drevan-started"] };
}

async function main() {
  const [server, url] = await serve();
  const browser = await Browser.launch(process.env.CHROMIUM || "chromium");
  const seen = [];
  try {
    for (let i = 0; i < runs; ++i) {
      const r = await once(browser, url, traceFile && i === 0);
      seen.push(r);
      console.log(`run ${i + 1}: loading screen ${Math.round(r.paint)} ms, menu ${Math.round(r.menu)} ms, ` +
                  `from the service worker ${Math.round(r.fromWorker)} ms (load ${os.loadavg()[0].toFixed(1)})`);
      console.log(`  the first visit's steps: wasm asked ${Math.round(r.wasmStart)}, came ${Math.round(r.wasmEnd)}, runtime ` +
                  `${Math.round(r.runtime)}, store ${Math.round(r.store)}, texts ${Math.round(r.texts)}, game started ` +
                  `${Math.round(r.started)}, first frame ${Math.round(r.menu)}`);
    }
  } finally {
    server.kill();
    await browser.close();
  }
  const median = (key) => {
    const v = seen.map((r) => r[key]).sort((a, b) => a - b);
    return Math.round(v[Math.floor(v.length / 2)]);
  };
  console.log(`median of ${runs}: loading screen ${median("paint")} ms, menu ${median("menu")} ms, ` +
              `from the service worker ${median("fromWorker")} ms`);
}

main().then(() => process.exit(0), (err) => { console.error(err.stack || String(err)); process.exit(1); });
