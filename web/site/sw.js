// The page's service worker: it keeps every file of one version of the site in a cache of its own
// and answers the page from there first, so that after one load the page opens with no network
// (a reload, a new tab, the installed app). The build writes the site's files into `site` below
// (web/tools/version-site.mjs): each as the page asks for it (FILE?v=HASH, the page itself as
// index.html) with the first 12 hex digits of its SHA-256, so that any new version of a file makes
// this script new too, which is how the browser finds a new version on the server.
//
// A new version is fetched whole, and checked against its hashes, in the background while the page
// runs on the old one (the browser retries an install that failed); it then waits until the page
// asks it to take over (the page offers a reload, offline.js), and once it has, the caches of the
// older versions are removed.
'use strict';
const site = { version: 'unbuilt', files: [] };
const cacheName = `rngcalc-${site.version}`;
const pagePath = 'index.html';

const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');

async function precache() {
  const cache = await caches.open(cacheName);
  await Promise.all(site.files.map(async ([path, hash]) => {
    // A versioned name always means the same bytes: one an older version kept is taken from its
    // cache. The page's own name says nothing of its version: it is asked of the server, not of
    // the browser's cache.
    const kept = path === pagePath ? null : await caches.match(path);
    if (kept) return cache.put(path, kept);
    const response = await fetch(path, { cache: path === pagePath ? 'no-cache' : 'default' });
    if (!response.ok) throw new Error(`${path}: ${response.status}`);
    const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
    // The server changed between this script and the file: this version cannot be had whole.
    if (!digest.startsWith(hash)) throw new Error(`${path}: not the version of this site`);
    await cache.put(path, response);
  }));
}

self.addEventListener('install', (event) => event.waitUntil(precache()));

self.addEventListener('activate', (event) => event.waitUntil((async () => {
  for (const name of await caches.keys()) {
    if (name.startsWith('rngcalc-') && name !== cacheName) await caches.delete(name);
  }
  await self.clients.claim();
})()));

// The page that offers the new version asks it to take over once the user chose to reload.
self.addEventListener('message', (event) => {
  if (event.data && event.data.type === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const inScope = url.pathname.slice(scope.pathname.length);
  // The page, whatever its address says after it (?lang=): the one of this version.
  const key = request.mode === 'navigate' && (inScope === '' || inScope === pagePath) ? pagePath : request;
  event.respondWith((async () => {
    const cached = await (await caches.open(cacheName)).match(key);
    return cached || fetch(request);
  })());
});
