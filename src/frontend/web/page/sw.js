// Keeps every file of the game, so after the first visit it starts with the network off.
// The files with a hash in their names never change, so the copies the page has just loaded
// serve; the few with fixed names are asked of the server again (an answer "not modified"
// costs no download), so a host's caching headers never keep an old build.
"use strict";
const CACHE = "drevan-@VERSION@";
const FILES = @FILES@;
const FIXED = @FIXED@;

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE)
    .then((c) => Promise.all(FILES.map((f) => fetch(f, { cache: FIXED.includes(f) ? "no-cache" : "default" }).then((r) => {
      if (!r.ok) throw new Error(`${f}: ${r.status}`);
      return c.put(f, r);
    }))))
    .then(() => self.skipWaiting()));
});

// The old build's files go; the saves live in the browser's store, apart from these.
self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("drevan-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  const wanted = e.request.mode === "navigate" ? "./" : e.request;
  e.respondWith(caches.open(CACHE).then((c) =>
    c.match(wanted, { ignoreSearch: true }).then((hit) => hit || fetch(e.request))));
});
