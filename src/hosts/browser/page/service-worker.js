// The page offline: every file it loads is cached on the first visit and served from the
// cache from then on, with or without a network. The cache's name changes with the files,
// so a new build is fetched whole, and the old cache goes once the new one is ready.
const CACHE = 'vrbol-@VERSION@';
const FILES = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((name) => new Request(name, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('vrbol-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const page = event.request.mode === 'navigate' ? './' : event.request;
    return (await cache.match(page, { ignoreSearch: true })) || fetch(event.request);
  })());
});
