// Railshot's service worker: keeps this build's files for offline play. app/web/site.py fills in
// the build's version and the hashed file names it precaches.
"use strict";
const VERSION = /*railshot-version*/"";
const PRECACHE = /*railshot-precache*/[];
const CACHE = "railshot-" + VERSION;

self.addEventListener("install", (event) => {
  // The page has just loaded these files, so they come from the browser's HTTP cache.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(PRECACHE)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith("railshot-") && key !== CACHE)
                                    .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  if (request.mode === "navigate") {
    // The page from the network when there is one, so a new build plays as soon as it is out
    // (its new file names miss the cache and load); offline, this build's page.
    event.respondWith(fetch(request).catch(() =>
      caches.open(CACHE).then((cache) => cache.match("./")).then((page) => page || Response.error())));
    return;
  }
  // Hashed names never change content: the cached copy is the file.
  event.respondWith(caches.match(request).then((hit) => hit || fetch(request)));
});
