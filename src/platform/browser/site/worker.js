// The service worker: it keeps every file of the site, so that after the first visit the game starts and plays
// with no network. The build puts two constants in front of this script: `files`, each file of the site with the
// SHA-256 of its bytes, and `version`, made of them all, so that a change to any file makes a new worker.
//
// A new version is fetched whole beside the one in use and waits; it takes over only when no page of the old one
// is open, or when a page starts and asks it to (app.js), never in the middle of play. The saved game lives in
// IndexedDB, which this worker never touches.
'use strict';

const site = new URL('./', self.location).href;
/** The caches of this site; another site on the same host has its own. */
const cachePrefix = `pocketmoss ${site} `;
const cacheName = cachePrefix + version;

/** The hexadecimal SHA-256 of the bytes. */
async function digest(bytes) {
  const sum = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(sum, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

/**
 * The file as this version has it: from the cache of an earlier version when the file has not changed, else
 * from the browser's own cache, where the page's first visit has just put it, else from the server. Whatever
 * differs from the build's digest is not taken, so a server that is halfway through an update cannot mix two
 * versions.
 */
async function fetchFile(name, sha256) {
  const url = new URL(name, site).href;
  const sources = [
    () => caches.match(url),
    () => fetch(url, {cache: 'force-cache'}),
    () => fetch(url, {cache: 'reload'}),
  ];
  for (const source of sources) {
    const response = await source().catch(() => undefined);
    if (!response || !response.ok) continue;
    const bytes = await response.arrayBuffer();
    if ((await digest(bytes)) !== sha256) continue;
    // The length of what is kept, which the loading bar reads, whatever encoding the server used.
    const headers = {'Content-Length': String(bytes.byteLength)};
    const type = response.headers.get('Content-Type');
    if (type) headers['Content-Type'] = type;
    return new Response(bytes, {headers});
  }
  throw new Error(`${name} could not be had as version ${version} has it.`);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    try {
      // One file after another: the largest are tens of megabytes.
      for (const [name, sha256] of Object.entries(files)) {
        await cache.put(new URL(name, site).href, await fetchFile(name, sha256));
      }
    } catch (fault) {
      await caches.delete(cacheName);
      throw fault;  // The browser tries again at a later visit.
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(cachePrefix) && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// A page that starts while this version waits asks it to take over, and then starts again on it.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  // What the page wants fresh is the network's alone: the web date, which fails with no network, as it does
  // on the desktop, and is never an old one.
  if (request.method !== 'GET' || request.cache === 'no-store' || !request.url.startsWith(site)) return;
  event.respondWith(answer(request));
});

async function answer(request) {
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  // The site's folder is its index.html, with or without ?playtest.
  if (request.mode === 'navigate' && url.href === site) url.href = new URL('index.html', site).href;
  const kept = await caches.open(cacheName).then((cache) => cache.match(url.href));
  return kept || fetch(request);
}
