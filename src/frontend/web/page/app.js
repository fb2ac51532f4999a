// The page around the game: loads the browser's store and the font, runs the frames, and
// hands the game its pointer, touch and key events.
"use strict";
var Module = {
  canvas: document.getElementById("game"),
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
};

(function () {
  const canvas = Module.canvas;
  const typing = document.getElementById("typing");
  let syncing = false, syncAgain = false;
  Module.onRuntimeInitialized = () => { start(); };

  // Copies the data folder into the browser's store; the game learns whether it took it.
  Module.dvSyncStore = () => {
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      const full = err && /quota/i.test(String(err.name || err.message || err));
      Module._drevan_store_synced(err ? (full ? 2 : 0) : 1);
      if (syncAgain) { syncAgain = false; Module.dvSyncStore(); }
      else document.dispatchEvent(new Event("drevan-synced"));
    });
  };

  async function start() {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    // A store that cannot be read starts the game as on a first visit.
    await new Promise((done) => FS.syncfs(true, (err) => { if (err) console.warn("store:", err); done(); }));
    const font = new FontFace("DejaVuSans", "url(DejaVuSans.ttf)");
    try { document.fonts.add(await font.load()); } catch (err) { console.warn("font:", err); }
    const seed = Math.floor(Math.random() * 2 ** 52);
    Module._drevan_start(seed);
    listen();
    let last = performance.now();
    const frame = (now) => {
      const seconds = Math.min(Math.max(now - last, 0) / 1000, 0.25);
      last = now;
      const drew = Module._drevan_frame(seconds, window.innerWidth, window.innerHeight, window.devicePixelRatio || 1);
      if (drew && !window.drevanFirstFrame) {
        window.drevanFirstFrame = performance.now();
        console.log("drevan: first frame shown after " + Math.round(window.drevanFirstFrame) + " ms");
      }
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    document.addEventListener("visibilitychange", () => {
      Module._drevan_away(document.hidden ? 1 : 0);
      last = performance.now();
      if (document.hidden) Module.dvSyncStore();
    });
    window.addEventListener("pagehide", () => Module.dvSyncStore());
  }

  function listen() {
    const at = (e) => { const r = canvas.getBoundingClientRect(); return [e.clientX - r.left, e.clientY - r.top]; };
    // One finger or the mouse plays; a second finger is ignored.
    let active = null;
    canvas.addEventListener("pointerdown", (e) => {
      if (active !== null || (e.pointerType === "mouse" && e.button !== 0)) return;
      active = e.pointerId;
      canvas.setPointerCapture(e.pointerId);
      Module._drevan_pointer(0, ...at(e));
      e.preventDefault();
    });
    canvas.addEventListener("pointermove", (e) => {
      if (e.pointerId === active || (active === null && e.pointerType === "mouse")) Module._drevan_pointer(1, ...at(e));
    });
    const up = (e) => {
      if (e.pointerId !== active) return;
      active = null;
      Module._drevan_pointer(2, ...at(e));
      // A field that now takes text brings up the phone's keyboard.
      if (Module._drevan_editing()) typing.focus(); else typing.blur();
      e.preventDefault();
    };
    canvas.addEventListener("pointerup", up);
    canvas.addEventListener("pointercancel", up);
    // A wheel's notch is about 100 pixels of scrolling; the log moves a line for each.
    canvas.addEventListener("wheel", (e) => {
      const pixels = e.deltaMode === 0 ? e.deltaY / 100 : e.deltaMode === 1 ? e.deltaY / 3 : e.deltaY;
      Module._drevan_wheel(...at(e), -pixels);
      e.preventDefault();
    }, { passive: false });
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    document.addEventListener("gesturestart", (e) => e.preventDefault());
    const key = (e) => {
      if (Module.ccall("drevan_key", "number", ["string", "number"], [e.key, e.shiftKey ? 1 : 0])) e.preventDefault();
      if (!Module._drevan_editing() && document.activeElement === typing) typing.blur();
    };
    window.addEventListener("keydown", (e) => {
      // Letters typed into a field arrive as input; the keys still steer it.
      if (Module._drevan_editing() && e.key.length === 1) { if (document.activeElement !== typing) typing.focus(); return; }
      key(e);
    });
    typing.addEventListener("input", () => {
      if (typing.value) Module.ccall("drevan_text", null, ["string"], [typing.value]);
      typing.value = "";
    });
  }

  if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch((err) => console.warn("offline:", err)));
  }
})();
