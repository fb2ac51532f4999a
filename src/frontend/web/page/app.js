//# allFunctionsCalledOnLoad
// The page around the game: loads the browser's store and the font, runs the frames, and
// hands the game its pointer, touch and key events.
"use strict";
var Module = {
  canvas: document.getElementById("game"),
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
  // The code compiled while the page came in (index.html).
  instantiateWasm: (imports, receive) => {
    drevanLoad.code.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)));
    return {};
  },
};

(function () {
  const canvas = Module.canvas;
  const typing = document.getElementById("typing");
  // The steps of a start are marked for the page's performance timeline (bench/web).
  Module.onRuntimeInitialized = () => {
    performance.mark("drevan-runtime");
    // Under its own name for the page's scripts: the shortened glue keeps it only on Module.
    window.FS = Module.FS;
    start();
  };

  // Copies the data folder into the browser's store (store.js); the game learns whether it took it.
  // The first visit's files go in once the menu is on the screen (or the page is hidden), so
  // the copy does not hold up its first paint.
  let onScreen;
  const painted = new Promise((resolve) => { onScreen = resolve; });
  Module.dvSyncStore = () => painted.then(() => DrevanStore.save()).then(() => document.dispatchEvent(new Event("drevan-synced")));
  const newSeed = () => Math.floor(Math.random() * 2 ** 52);
  // A tab that hands the store to another stops its game, and starts it anew from the
  // store's files when it takes the store back.
  DrevanStore.onLost = () => Module._drevan_stop();
  DrevanStore.onOwned = () => Module._drevan_start(newSeed());

  async function start() {
    FS.mkdir("/data");
    // The panel of a game open in another tab speaks in these already.
    await handTexts(drevanLoad.guess).catch(() => {});
    await DrevanStore.own();
    performance.mark("drevan-store");
    try { document.fonts.add(await drevanLoad.font); } catch (err) { console.warn("font:", err); }
    const lang = language();
    if (!(await handTexts(lang).then(() => true, () => false))) {
      if (!(await handTexts(otherThan(lang)).then(() => true, () => false))) {
        drevanLoad.failed("The game's texts did not load. Check the connection and reload the page.\n" +
                          "Тексты игры не загрузились. Проверьте связь и обновите страницу.");
        return;
      }
      notMet(lang);
    }
    performance.mark("drevan-texts");
    Module._drevan_start(newSeed());
    performance.mark("drevan-started");
    keepLanguage();
    listen();
    frames();
    document.addEventListener("visibilitychange", () => {
      Module._drevan_away(document.hidden ? 1 : 0);
      nudge();
      if (document.hidden) { onScreen(); Module.dvSyncStore(); keepLanguage(); }
    });
    window.addEventListener("pagehide", () => { onScreen(); Module.dvSyncStore(); keepLanguage(); });
  }

  // The texts come one language at a time (index.html starts the first); a language's file
  // is copied into the game once.
  const handed = new Set();
  const otherThan = (lang) => (lang === "ru_RU" ? "en_US" : "ru_RU");
  const language = () => Module.ccall("drevan_language", "string", [], []);
  async function handTexts(lang) {
    if (handed.has(lang)) return;
    const bytes = new Uint8Array(await drevanLoad.texts(lang));
    if (handed.has(lang)) return;
    Module.HEAPU8.set(bytes, Module._drevan_texts_room(bytes.length));
    Module.ccall("drevan_texts", null, ["string"], [lang]);
    handed.add(lang);
    nudge();
  }
  // The next visit fetches this language's texts with the game.
  function keepLanguage() {
    try { localStorage.setItem("drevan-language", language()); } catch (err) { /* no storage */ }
  }
  // The player chose a language whose texts have not come: they are asked for again, and
  // when they still do not come the game says it goes on in the other language.
  let asking = false;
  function wantedTexts() {
    const lang = Module.ccall("drevan_texts_wanted", "string", [], []);
    if (!lang || asking) return;
    asking = true;
    handTexts(lang).catch(() => notMet(lang)).finally(() => { asking = false; keepLanguage(); });
  }
  function notMet(lang) {
    const russian = lang === "ru_RU";
    let notice = document.getElementById("notice");
    if (!notice) {
      notice = document.createElement("p");
      notice.id = "notice";
      notice.setAttribute("role", "status");
      notice.addEventListener("click", () => notice.remove());
      document.body.append(notice);
    }
    notice.textContent = (russian ? "The Russian texts did not load: shown in English for now." :
                                    "The English texts did not load: shown in Russian for now.") + "\n" +
                         (russian ? "Русские тексты не загрузились: пока игра на английском." :
                                    "Английские тексты не загрузились: пока игра на русском.");
    setTimeout(() => notice.remove(), 8000);
  }

  // Frames at 30 a second, as on the desktop; an event is answered at the next frame the
  // screen shows, so a finger's drag still follows at the screen's own pace.
  let nudged = true;
  const nudge = () => { nudged = true; };
  const kFrameMs = 1000 / 30 - 4;  // a little short of 33 ms, so every second frame of a 60 Hz screen
  function frames() {
    let last = performance.now();
    window.drevanFrames = 0;
    const frame = (now) => {
      requestAnimationFrame(frame);
      if (!nudged && now - last < kFrameMs) return;
      nudged = false;
      const seconds = Math.min(Math.max(now - last, 0) / 1000, 0.25);
      last = now;
      if (!Module._drevan_frame(seconds, window.innerWidth, window.innerHeight, window.devicePixelRatio || 1)) return;
      ++window.drevanFrames;
      if (!window.drevanFirstFrame) shown();
    };
    // The first without waiting for the screen: the menu shows as soon as it can.
    frame(last);
  }

  // The game is on the screen: the loading screen goes, and what can wait starts now.
  function shown() {
    window.drevanFirstFrame = performance.now();
    console.log("drevan: first frame shown after " + Math.round(window.drevanFirstFrame) + " ms");
    const loading = document.getElementById("loading");
    if (loading) loading.remove();
    // The frame is painted before the next one's callbacks end; a tab in the background paints none.
    requestAnimationFrame(() => setTimeout(onScreen));
    setTimeout(onScreen, 1000);
    if (window.requestIdleCallback) requestIdleCallback(sound, { timeout: 2000 }); else setTimeout(sound, 200);
    guardBack();
    // The other language, for a switch in the menu; the service worker, which keeps every
    // file, comes once the page has it and so takes the copy just loaded.
    handTexts(otherThan(language())).catch((err) => console.warn("texts:", err)).then(() => {
      if ("serviceWorker" in navigator)
        navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).catch((err) => console.warn("offline:", err));
    });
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
      nudge();
      e.preventDefault();
    });
    canvas.addEventListener("pointermove", (e) => {
      if (e.pointerId !== active && !(active === null && e.pointerType === "mouse")) return;
      Module._drevan_pointer(1, ...at(e));
      nudge();
    });
    canvas.addEventListener("pointerup", (e) => {
      if (e.pointerId !== active) return;
      active = null;
      Module._drevan_pointer(2, ...at(e));
      nudge();
      // A field that now takes text brings up the phone's keyboard.
      if (Module._drevan_editing()) editField(); else typing.blur();
      wantedTexts();
      e.preventDefault();
    });
    // A call, the notification shade or a system gesture took the finger: nothing is dropped.
    canvas.addEventListener("pointercancel", (e) => {
      if (e.pointerId !== active) return;
      active = null;
      Module._drevan_pointer_cancel();
      nudge();
    });
    // A wheel's notch is about 100 pixels of scrolling; the log moves a line for each.
    canvas.addEventListener("wheel", (e) => {
      const pixels = e.deltaMode === 0 ? e.deltaY / 100 : e.deltaMode === 1 ? e.deltaY / 3 : e.deltaY;
      Module._drevan_wheel(...at(e), -pixels);
      e.preventDefault();
    }, { passive: false });
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    document.addEventListener("gesturestart", (e) => e.preventDefault());
    window.addEventListener("keydown", (e) => {
      nudge();
      // While a field is edited its keyboard types into the copy below; the game takes only
      // the keys that end or leave the edit.
      if (Module._drevan_editing() && !["Enter", "Escape", "Tab"].includes(e.key)) {
        if (document.activeElement !== typing) editField();
        return;
      }
      if (Module.ccall("drevan_key", "number", ["string", "number"], [e.key, e.shiftKey ? 1 : 0])) e.preventDefault();
      if (Module._drevan_editing()) editField();
      else if (document.activeElement === typing) typing.blur();
      wantedTexts();
    });
    typing.addEventListener("input", typed);
  }

  // The phone's keyboard edits a copy of the field's text, and the game gets each change to
  // it: a word-at-a-time keyboard's composition is the field's text as it grows, and its
  // commit changes nothing more.
  let fieldText = "";
  const gameText = () => Module.ccall("drevan_field_text", "string", [], []);
  function editField() {
    fieldText = gameText();
    typing.value = fieldText;
    // Focused again, so a keyboard the player closed comes back.
    typing.blur();
    typing.focus();
    typing.setSelectionRange(typing.value.length, typing.value.length);
  }
  function typed(e) {
    if (!Module._drevan_editing()) return;
    const now = Array.from(typing.value), before = Array.from(fieldText);
    let same = 0;
    while (same < now.length && same < before.length && now[same] === before[same]) ++same;
    for (let i = same; i < before.length; ++i) Module.ccall("drevan_key", "number", ["string", "number"], ["Backspace", 0]);
    if (same < now.length) Module.ccall("drevan_text", null, ["string"], [now.slice(same).join("")]);
    fieldText = gameText();
    // A field that took less (its length is limited) shows the keyboard what it kept, once
    // no word is being composed.
    if (!e.isComposing && typing.value !== fieldText) typing.value = fieldText;
    nudge();
  }

  // The browser's back button or gesture closes the topmost panel, or pauses, and the page
  // stays: the entry it went back from is put back each time.
  function guardBack() {
    history.pushState({ drevan: true }, "");
    window.addEventListener("popstate", () => {
      Module._drevan_back();
      history.pushState({ drevan: true }, "");
      nudge();
    });
  }

  // The game's sound, synthesised by the game and pulled through Web Audio. The browser
  // plays it only after a touch or a key; it is held while the page is hidden. Making the
  // sounds takes a slow phone a third of a second at this rate (twice that at the device's
  // own), so it is done once the menu is up and the page is idle.
  const kSampleRate = 22050;
  function sound() {
    const Context = window.AudioContext || window.webkitAudioContext;
    let context;
    try { context = new Context({ sampleRate: kSampleRate }); } catch (err) {
      try { context = new Context(); } catch (err) { console.warn("sound:", err); return; }
    }
    Module._drevan_sound_start(context.sampleRate);
    const node = context.createScriptProcessor(1024, 1, 1);
    node.onaudioprocess = (e) => {
      const out = e.outputBuffer.getChannelData(0);
      const at = Module._drevan_sound_mix(out.length) >> 2;
      if (at) out.set(Module.HEAPF32.subarray(at, at + out.length)); else out.fill(0);
    };
    node.connect(context.destination);
    Module.audio = { context, node };
    const heard = () => Module._drevan_sound_heard(context.state === "running" && !document.hidden ? 1 : 0);
    context.onstatechange = heard;
    const wake = () => { if (!document.hidden && context.state !== "running") context.resume().catch(() => {}); };
    // The events a browser counts as the player's own.
    for (const type of ["pointerdown", "pointerup", "touchend", "keydown", "click"]) window.addEventListener(type, wake, true);
    document.addEventListener("visibilitychange", () => { if (document.hidden) context.suspend(); else wake(); });
    heard();
  }
})();
