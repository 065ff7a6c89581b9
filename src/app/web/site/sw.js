// Keeps the whole site for offline play: every file of this version is fetched when the service
// worker installs, and answered from the cache from then on; a new version replaces the old
// cache when it takes over. The list and the version are written when the site is built.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'pinpoint-' + VERSION;

self.addEventListener('install', (event) => {
  // One file that cannot be fetched (a missing picture) leaves the rest kept.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((f) => cache.add(f).catch((e) => console.warn(`Pinpoint: ${f} is not kept offline: ${e}`)))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('pinpoint-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request).then((response) => {
      if (response.ok) cache.put(event.request, response.clone());
      return response;
    }))));
});
