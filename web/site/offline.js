// The page as an app that works offline (sw.js keeps every file of the site's version in a cache
// and answers from there), and the line that offers a new version: the page never reloads by
// itself, and its reload waits while a run or a countdown goes on.
import { running } from './engine.js';
import { countdownRunning } from './timer.js';

const updateLine = document.getElementById('update');
const updateReload = document.getElementById('update-reload');
const kCheckEveryMs = 60 * 60 * 1000;

// The page's manifest in its language, so that an app installed from it opens in that language.
export function showManifest(language) {
  document.querySelector('link[rel="manifest"]').href = window.rngcalcStart.manifests[language];
}

let workerRegistration = null;
let reloadAsked = false;
let lineRedraw = 0;

// The reload is offered while a new version waits (or has taken over from another page), and
// usable when no run or countdown would be lost.
function drawUpdateLine() {
  updateReload.disabled = running || countdownRunning();
}
function offerUpdate() {
  if (!updateLine.hidden) return;
  updateLine.hidden = false;
  drawUpdateLine();
  lineRedraw = setInterval(drawUpdateLine, 500);
}

updateReload.addEventListener('click', () => {
  if (running || countdownRunning()) return;
  clearInterval(lineRedraw);
  reloadAsked = true;
  // The new version takes over, then this page loads it; one that took over already is loaded.
  if (workerRegistration && workerRegistration.waiting) workerRegistration.waiting.postMessage({ type: 'take-over' });
  else location.reload();
});

// Registered once the engine is ready, so that fetching the site's files into the cache never
// competes with the page's own load (most of them come from the browser's cache then).
export async function startOffline() {
  if (!('serviceWorker' in navigator)) return;
  const workers = navigator.serviceWorker;
  const wasControlled = workers.controller !== null;
  workers.addEventListener('controllerchange', () => {
    if (reloadAsked) location.reload();
    // Another page took the new version: this one offers it still.
    else if (wasControlled) offerUpdate();
  });
  try {
    workerRegistration = await workers.register('sw.js');
  } catch {
    workerRegistration = null;
  }
  // No service worker here (a browser that refuses them): the page runs as without.
  if (!workerRegistration) return;
  const waitFor = (worker) => worker.addEventListener('statechange', () => {
    if (worker.state === 'installed' && workers.controller) offerUpdate();
  });
  if (workerRegistration.waiting && workers.controller) offerUpdate();
  if (workerRegistration.installing) waitFor(workerRegistration.installing);
  workerRegistration.addEventListener('updatefound', () => waitFor(workerRegistration.installing));
  // The browser looks for a new version at each load; a page kept open (beside the console) looks
  // every hour, and when it is shown again.
  const check = () => workerRegistration.update().catch(() => {});
  setInterval(check, kCheckEveryMs);
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'visible') check(); });
}
