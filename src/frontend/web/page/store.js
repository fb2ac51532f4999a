//# allFunctionsCalledOnLoad
// The browser's store behind the game's data folder: the files in IndexedDB, written by our
// own transactions, each of which ends in a completion, an error, an abort or the time limit,
// and nothing else. One tab owns the store at a time (a Web Lock); another shows that the
// game is open elsewhere, with a button that takes it over. Taking the store raises the
// owners' generation kept in it, and every write checks it in the same transaction, so a tab
// that lost the store can never put its older files over newer ones.
"use strict";
const DrevanStore = (function () {
  const DIR = "/data";
  const DB = "drevan", FILES = "files", OWNER = "owner", GENERATION = "generation";
  const LOCK = "drevan-store", TAKE = "take";
  // A save that has not ended by then has failed, and the next save moment tries again.
  const LIMIT_MS = 5000;
  // How long the owner may take to save and let go before its lock is taken from it.
  const HANDOVER_MS = 3000;
  const SUPERSEDED = new Error("another tab owns the store");

  const store = { owned: false, onLost: null, onOwned: null };
  let db = null;
  let generation = 0;  // the one this tab took the store with
  let readable = false;  // the store could be read when it was taken
  const stored = new Map();  // name -> bytes, what the store holds as far as this tab knows
  let release = null;  // lets go of the lock
  let firstOwned = null;
  let asked = false;
  let chain = Promise.resolve(), queued = null;
  const channel = "BroadcastChannel" in self ? new BroadcastChannel(LOCK) : null;
  if (channel) channel.onmessage = (e) => { if (e.data === TAKE) handOver(); };

  function connect() {
    if (db) return Promise.resolve(db);
    return new Promise((done, fail) => {
      const timer = setTimeout(() => fail(new DOMException("the store did not open", "TimeoutError")), LIMIT_MS);
      const request = indexedDB.open(DB, 1);
      request.onupgradeneeded = () => {
        request.result.createObjectStore(FILES);
        request.result.createObjectStore(OWNER);
      };
      request.onsuccess = () => {
        clearTimeout(timer);
        const opened = request.result;
        // The browser closes it when the site's data is cleared; a deletion waits for no one.
        opened.onversionchange = () => { opened.close(); if (db === opened) db = null; };
        opened.onclose = () => { if (db === opened) db = null; };
        db = opened;
        done(opened);
      };
      request.onerror = () => { clearTimeout(timer); fail(request.error); };
    });
  }

  async function transaction(mode) {
    try {
      return (await connect()).transaction([FILES, OWNER], mode);
    } catch (err) {
      // A connection that went under us: once more with a new one.
      db = null;
      return (await connect()).transaction([FILES, OWNER], mode);
    }
  }

  // The transaction's end: `complete` runs when it commits, even after the time limit.
  function ended(tx, complete) {
    return new Promise((done, fail) => {
      const timer = setTimeout(() => {
        try { tx.abort(); } catch (err) { /* already committing: its completion still counts */ }
        fail(new DOMException("the store did not answer", "TimeoutError"));
      }, LIMIT_MS);
      tx.oncomplete = () => { clearTimeout(timer); complete(); done(); };
      tx.onerror = () => { clearTimeout(timer); fail(tx.error); };
      tx.onabort = () => { clearTimeout(timer); fail(tx.error || new DOMException("aborted", "AbortError")); };
    });
  }

  function folder() {
    const files = new Map();
    for (const name of FS.readdir(DIR)) {
      const path = DIR + "/" + name;
      if (name !== "." && name !== ".." && FS.isFile(FS.stat(path).mode)) files.set(name, FS.readFile(path));
    }
    return files;
  }

  function fill(files) {
    for (const name of folder().keys()) FS.unlink(DIR + "/" + name);
    for (const [name, bytes] of files) FS.writeFile(DIR + "/" + name, bytes);
  }

  function same(a, b) {
    if (!a || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // A regular file's mode, as Emscripten's FS reads it; this runs before the game's code has come.
  const isFile = (mode) => (mode & 0o170000) === 0o100000;

  // The files the page kept before it had a store of its own (Emscripten's IDBFS at /data).
  function earlier() {
    return new Promise((done) => {
      const files = new Map();
      let request;
      try { request = indexedDB.open(DIR); } catch (err) { done(files); return; }
      // None there: the new, empty database is not kept.
      request.onupgradeneeded = () => request.transaction.abort();
      request.onerror = () => done(files);
      request.onsuccess = () => {
        const old = request.result;
        const found = () => { old.close(); done(files); };
        try {
          const tx = old.transaction("FILE_DATA", "readonly");
          tx.objectStore("FILE_DATA").openCursor().onsuccess = (e) => {
            const cursor = e.target.result;
            if (!cursor) return;
            const name = String(cursor.key).slice(DIR.length + 1);
            const value = cursor.value;
            if (String(cursor.key).startsWith(DIR + "/") && !name.includes("/") && value.contents && isFile(value.mode))
              files.set(name, new Uint8Array(value.contents));
            cursor.continue();
          };
          tx.oncomplete = found;
          tx.onabort = () => { files.clear(); found(); };
        } catch (err) {
          found();
        }
      };
    });
  }

  // Takes the store for this tab: reads every file and raises the generation in one
  // transaction, so the tab that owned it before writes nothing after this.
  async function claim() {
    const old = await earlier();
    const tx = await transaction("readwrite");
    const owners = tx.objectStore(OWNER), all = tx.objectStore(FILES);
    let before, keys, mine = 0, moved = false;
    const files = new Map();
    owners.get(GENERATION).onsuccess = (e) => {
      before = e.target.result;
      mine = (before || 0) + 1;
      owners.put(mine, GENERATION);
    };
    all.getAllKeys().onsuccess = (e) => { keys = e.target.result; };
    all.getAll().onsuccess = (e) => {
      e.target.result.forEach((bytes, i) => files.set(keys[i], bytes));
      if (before === undefined && files.size === 0 && old.size > 0) {
        for (const [name, bytes] of old) { all.put(bytes, name); files.set(name, bytes); }
        moved = true;
      }
    };
    await ended(tx, () => {});
    if (moved) indexedDB.deleteDatabase(DIR);
    return [mine, files];
  }

  // False when a store taken over from another tab could not be read: the button tries again.
  async function takeInto(taken, claimed = claim()) {
    try {
      const [mine, files] = await claimed;
      fill(files);
      stored.clear();
      for (const [name, bytes] of files) stored.set(name, bytes);
      generation = mine;
      readable = true;
    } catch (err) {
      console.warn("store:", err);
      if (taken) {
        letGo();
        showPanel();
        return false;
      }
      // Never written to, so the player is warned at every save; the game starts as on a first visit.
      fill(new Map());
      readable = false;
    }
    store.owned = true;
    hidePanel();
    return true;
  }

  // Asks for the lock ({ifAvailable}, {signal} or {steal}): true once it is this tab's, held
  // until it is let go or stolen; false when it is not to be had.
  function lock(how) {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise((granted) => {
      let held = false;
      navigator.locks.request(LOCK, how, (l) => {
        if (!l) return granted(false);
        held = true;
        granted(true);
        return new Promise((r) => { release = r; });
      }).catch(() => { if (held) lost(); else granted(false); });
    });
  }

  function letGo() {
    store.owned = false;
    if (release) release();
    release = null;
  }

  // Another tab took the store without this one handing it over.
  function lost() {
    if (!store.owned) return;
    letGo();
    if (store.onLost) store.onLost();
    showPanel();
  }

  // Another tab asks for the store: this one stops its game, writes what it holds and lets go.
  async function handOver() {
    if (!store.owned) return;
    if (store.onLost) store.onLost();
    await save();
    letGo();
    showPanel();
  }

  async function takeOver() {
    const panel = document.getElementById("elsewhere");
    if (panel) panel.querySelector("button").disabled = true;
    if (channel) channel.postMessage(TAKE);
    const waiting = new AbortController();
    const late = setTimeout(() => waiting.abort(), HANDOVER_MS);
    const ours = await lock({ signal: waiting.signal });
    clearTimeout(late);
    // An owner that does not answer (a phone may have frozen its tab) has the lock taken from it.
    if (!ours) await lock({ steal: true });
    if (!(await takeInto(true))) return;
    if (firstOwned) {
      firstOwned();
      firstOwned = null;
    } else if (store.onOwned) {
      store.onOwned();
    }
  }

  function text(which) { return Module.ccall("drevan_elsewhere_text", "string", ["number"], [which]); }

  function showPanel() {
    let panel = document.getElementById("elsewhere");
    if (!panel) {
      panel = document.createElement("div");
      panel.id = "elsewhere";
      panel.style.cssText = "position:fixed;inset:0;z-index:10;flex-direction:column;align-items:center;" +
        "justify-content:center;gap:32px;padding:32px;background:#14110f;color:#e8e0d0;" +
        "font:22px DejaVuSans,sans-serif;text-align:center";
      const button = document.createElement("button");
      button.style.cssText = "min-height:56px;padding:0 40px;font:inherit;color:inherit;background:#3a2f28;" +
        "border:1px solid #8a7560;border-radius:8px";
      button.addEventListener("click", takeOver);
      panel.append(document.createElement("p"), button);
      document.body.append(panel);
    }
    const [message, button] = panel.children;
    message.textContent = text(0);
    button.textContent = text(1);
    button.disabled = false;
    panel.style.display = "flex";
  }

  function hidePanel() {
    const panel = document.getElementById("elsewhere");
    if (panel) panel.style.display = "none";
  }

  // The store's files, only read, for the panel's language while another tab owns them.
  async function peek() {
    try {
      const tx = await transaction("readonly");
      const all = tx.objectStore(FILES);
      const files = new Map();
      let keys;
      all.getAllKeys().onsuccess = (e) => { keys = e.target.result; };
      all.getAll().onsuccess = (e) => e.target.result.forEach((bytes, i) => files.set(keys[i], bytes));
      await ended(tx, () => fill(files));
    } catch (err) {
      console.warn("store:", err);
    }
  }

  // Emscripten 3.1.6 keeps a file that a rename replaced in its table of names: once the
  // new file is deleted, the replaced one is found again by its name (a run deleted at the
  // hero's death came back), though the folder's listing no longer shows it.
  function mendRename() {
    const rename = FS.rename;
    FS.rename = (from, to) => {
      let replaced = null;
      try { replaced = FS.lookupPath(to).node; } catch (err) { /* nothing there */ }
      rename(from, to);
      if (replaced && replaced !== FS.lookupPath(to).node) FS.destroyNode(replaced);
    };
  }

  // The lock and the store's files are asked for while the game's code still comes; own()
  // puts them into the folder once it is there.
  const early = lock({ ifAvailable: true }).then((ours) => {
    const claimed = ours ? claim() : null;
    if (claimed) claimed.catch(() => {});  // takeInto hears of it
    return { ours, claimed };
  });

  // Resolves once this tab owns the store and the folder holds its files.
  store.own = async () => {
    mendRename();
    const { ours, claimed } = await early;
    if (ours) return takeInto(false, claimed);
    await peek();
    return new Promise((r) => { firstOwned = r; showPanel(); });
  };

  async function write(files) {
    const tx = await transaction("readwrite");
    const put = new Map(), gone = [];
    let superseded = false;
    tx.objectStore(OWNER).get(GENERATION).onsuccess = (e) => {
      const now = e.target.result;
      if (now !== undefined && now !== generation) {
        superseded = true;
        tx.abort();
        return;
      }
      // No generation: the site's data was cleared under us, so every file goes in again.
      const cleared = now === undefined;
      if (cleared) tx.objectStore(OWNER).put(generation, GENERATION);
      const all = tx.objectStore(FILES);
      for (const [name, bytes] of files)
        if (cleared || !same(stored.get(name), bytes)) { all.put(bytes, name); put.set(name, bytes); }
      for (const name of stored.keys()) if (!files.has(name)) { all.delete(name); gone.push(name); }
    };
    try {
      await ended(tx, () => {
        for (const [name, bytes] of put) stored.set(name, bytes);
        for (const name of gone) stored.delete(name);
      });
    } catch (err) {
      throw superseded ? SUPERSEDED : err;
    }
  }

  async function writeOnce() {
    if (!store.owned) return;
    if (!readable) { Module._drevan_store_synced(0); return; }
    try {
      await write(folder());
    } catch (err) {
      if (err === SUPERSEDED) { lost(); return; }
      console.warn("store:", err);
      Module._drevan_store_synced(err && err.name === "QuotaExceededError" ? 2 : 0);
      return;
    }
    Module._drevan_store_synced(1);
    // Once there is something to keep, the browser is asked not to clear it when space runs low.
    if (!asked && navigator.storage && navigator.storage.persist) {
      asked = true;
      navigator.storage.persist().catch((err) => console.warn("store:", err));
    }
  }

  // Writes the folder as it is when the write starts: a save asked for meanwhile joins it.
  function save() {
    if (!queued) queued = chain = chain.then(() => { queued = null; return writeOnce(); });
    return queued;
  }
  store.save = save;

  return store;
})();
