// Keeps the whole site for offline play. The page registers it once its start screen can be
// tapped, so its downloads never compete with the first visit's: it fetches one file at a time,
// at low priority. Files with a content-hashed name never change, so it takes them as the page
// already fetched them (the browser's cache); the others (the page, its manifest, icons) it
// fetches anew from the server. Each version keeps its own cache; once a new version takes
// over, the old caches are deleted. The page itself is always asked of the server first, so a
// new deploy runs at the first reload; the copy answers only when the server cannot.
// The list and the version are written when the site is built.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const HASHED = new Set(@HASHED@);
const CACHE = 'pinpoint-' + VERSION;

async function keep(cache, file) {
  if (await cache.match(file)) return;
  const response = await fetch(file, { cache: HASHED.has(file) ? 'force-cache' : 'reload', priority: 'low' });
  if (!response.ok) throw new Error(`${file} answered ${response.status}`);
  await cache.put(file, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // One file that cannot be fetched (a missing picture) leaves the rest kept.
    for (const f of FILES) await keep(cache, f).catch((e) => console.warn(`Pinpoint: ${f} is not kept offline: ${e}`));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('pinpoint-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== location.origin) return;
  const file = url.pathname.slice(new URL(self.registration.scope).pathname.length) || './';
  if (HASHED.has(file)) {
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(file).then((hit) => hit || fetch(request).then((response) => {
      if (response.ok) cache.put(file, response.clone());
      return response;
    }))));
    return;
  }
  // The page, its manifest and icons: the server's answer (it revalidates them), else the kept copy.
  event.respondWith(fetch(request).catch(() => caches.open(CACHE)
    .then((cache) => cache.match(request.mode === 'navigate' ? './' : file, { ignoreSearch: true }))
    .then((hit) => hit || Response.error())));
});
