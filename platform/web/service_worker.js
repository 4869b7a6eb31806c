// The game kept for starts without a network: pack.mjs puts kCache (named after the game's
// version and the files' contents) and kFiles (the page and what it loads) before this.
// Everything is served from the cache first. A new version installs beside the old one and
// takes over only when no page of the old one is open, so a running game never changes under
// the player: the next start is the new version.
"use strict";

self.addEventListener("install", (event) => {
  // The versioned files may come from the browser's cache (their names never change content);
  // the page and the manifest are asked for afresh.
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles.map((file) =>
      new Request(file, {cache: file.includes("?v=") ? "default" : "no-cache"})))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
      .filter((name) => name.startsWith("kitbash-") && name !== kCache)
      .map((name) => caches.delete(name)))));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  // The page under either of its addresses.
  const scope = new URL(self.registration.scope).pathname;
  const page = request.mode === "navigate" && (url.pathname === scope || url.pathname === scope + "index.html");
  event.respondWith(caches.open(kCache)
      .then((cache) => cache.match(page ? "index.html" : request.url, {ignoreVary: true}))
      .then((kept) => kept || fetch(request)));
});
