// Keeps the page's files so that the second start needs no network. The list and its version
// come from files.json, which the build writes; a new build brings a new version, whose files
// replace the old ones. Requests are answered from the kept copy first.
'use strict';
const PREFIX = 'palace-';

async function fileList() {
  const response = await fetch('files.json', {cache: 'no-store'});
  return response.json();
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const files = await fileList();
    const cache = await caches.open(PREFIX + files.version);
    // The big files (the game and its data) are put there by the page once it has downloaded
    // them, so that a first visit fetches them once.
    await cache.addAll(['./', 'files.json', ...files.keep.filter((f) => !files.big.includes(f))]);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const files = await fileList().catch(() => null);
    if (files) {
      for (const name of await caches.keys())
        if (name.startsWith(PREFIX) && name !== PREFIX + files.version) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) return;
  event.respondWith((async () => {
    // The page itself and its list are asked for fresh when the network is there (a new build
    // shows at once); everything else from the kept copy.
    const fresh = url.pathname.endsWith('/') || url.pathname.endsWith('.html') || url.pathname.endsWith('files.json');
    const key = url.pathname.endsWith('/') || url.pathname.endsWith('index.html') ? './' : event.request;
    if (fresh) {
      try {
        const response = await fetch(event.request);
        if (response.ok) return response;
      } catch (e) { /* offline: the kept copy */ }
      const kept = await caches.match(key, {ignoreSearch: true});
      return kept || Response.error();
    }
    const kept = await caches.match(event.request, {ignoreSearch: true});
    if (kept) return kept;
    const response = await fetch(event.request);
    const name = url.pathname.split('/').pop();
    const files = await fileList().catch(() => null);
    if (response.ok && files && files.keep.includes(name)) {
      const cache = await caches.open(PREFIX + files.version);
      await cache.put(event.request, response.clone());
    }
    return response;
  })());
});
