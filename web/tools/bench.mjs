// Times, in one run on this machine:
//  1. the shiny search with every filter open and all eight patterns ticked (TID 34132, SID 20589;
//     out.csv of about 430 MB): the native command line, and the page in headless Chromium from
//     the answer OK to its confirmation until the event is done with the whole file in the
//     browser's storage (produced, not downloaded), by the page's clock; and their ratio (the
//     aim: at most 3);
//  2. the page's load from a local server (web/serve.mjs) until it is usable (the aim: under
//     300 ms), in a fresh browser profile each time: navigation to the window on the screen and
//     taking input (what is typed and clicked before the engine is ready runs once it is), as the
//     browser reports the frame that shows it presented (Element Timing); then a reload of the
//     same page (the aim: under 150 ms), which finds everything in the browser's cache; beside
//     each, the page's own mark of the window drawn (the end of the frame that drew it, or the
//     browser's first paint with content when that showed the window), and the engine ready too
//     (start-up actions run, events answered at once);
//     for both, the median instant of each step of the start (the page's and the worker's marks,
//     by the page's clock); beside them, in turn, the native window's start-up to its window
//     shown (on the X display RNGCALC_DISPLAY, when given);
//  3. the bytes the page's load transfers (bodies as sent, compressed, and headers), and those of
//     a reload, which asks whether each file changed.
//   node web/tools/bench.mjs [RUNS] [--load]     --load: parts 2 and 3 only
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { nativeProgram, openPage, ui } from '../tests/browser.mjs';

const loadOnly = process.argv.includes('--load');
const runs = Number(process.argv.slice(2).find((a) => !a.startsWith('--')) || 3);
const filters = { ShinyNatureFilter: '指定無し', ShinyAbilityFilter: '指定無し', ShinyGenderFilter: '0',
  ShinyIVHPFilter: '0', ShinyIVAtkFilter: '0', ShinyIVDefFilter: '0', ShinyIVAgiFilter: '0', ShinyIVSAtkFilter: '0',
  ShinyIVSDefFilter: '0', ShinyIVHiddenPowerTypeFilter: '指定無し', ShinyIVHiddenPowerValueFilter: '0' };
const args = ['shiny-search', '--yes', ...Object.entries(filters).flatMap(([k, v]) => ['--set', `${k}=${v}`]),
  ...[1, 2, 3, 4, 5, 6, 7, 8].flatMap((n) => ['--check', `ShinyCheck${n}`])];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const nativeMs = [];
let bytes = 0;
for (let i = 0; i < (loadOnly ? 0 : runs); i++) {
  const dir = mkdtempSync(join(tmpdir(), 'rngcalc-bench-'));
  const t0 = process.hrtime.bigint();
  const r = spawnSync(nativeProgram, args, { cwd: dir, stdio: 'ignore' });
  nativeMs.push(Number(process.hrtime.bigint() - t0) / 1e6);
  if (r.status !== 0) throw new Error('the native search failed');
  bytes = statSync(join(dir, 'out.csv')).size;
  rmSync(dir, { recursive: true, force: true });
}

// The native window from its start until X maps "Form1", in ms.
function nativeStartup(display) {
  const t0 = process.hrtime.bigint();
  const child = spawn(nativeProgram, [], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
  try {
    for (;;) {
      const r = spawnSync('xwininfo', ['-display', display, '-name', 'Form1'], { encoding: 'utf8' });
      if (r.status === 0 && r.stdout.includes('IsViewable')) return Number(process.hrtime.bigint() - t0) / 1e6;
      if (child.exitCode !== null) throw new Error('the native window program ended before its window was shown');
      if (Number(process.hrtime.bigint() - t0) > 20e9) throw new Error('no native window after 20 s');
    }
  } finally {
    child.kill();
  }
}

// When the browser presented the window (Element Timing): the page's first tab button is marked for
// it as it is put in the page, before any paint shows it. The page's own mark of its drawing is
// the end of the frame that drew it; the frame is on the screen once it is presented.
const markWindow = () => {
  new MutationObserver((records, observer) => {
    const tab = document.querySelector('#form1 .tab-strip [role="tab"]');
    if (!tab) return;
    tab.setAttribute('elementtiming', 'window');
    observer.disconnect();
  }).observe(document, { childList: true, subtree: true });
};
async function windowPresented(page) {
  const at = await page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list) => {
      const shown = list.getEntries().filter((e) => e.identifier === 'window');
      if (shown.length) resolve(Math.min(...shown.map((e) => e.renderTime || e.loadTime)));
    }).observe({ type: 'element', buffered: true });
    setTimeout(() => resolve(null), 2000);
  }));
  if (at === null) throw new Error('the browser reported no paint of the window (Element Timing)');
  return at;
}

// The bytes a load of the page transfers: every response's headers and body as sent.
function countTransfers(page) {
  const counted = { bytes: 0, requests: 0, waiting: [] };
  page.on('requestfinished', (request) => {
    counted.waiting.push(request.sizes().then((sizes) => {
      counted.bytes += sizes.responseHeadersSize + sizes.responseBodySize;
      counted.requests++;
    }));
  });
  return counted;
}

const loads = [];
const reloads = [];
const engineLoads = [];
const presentedLoads = [];
const presentedReloads = [];
const engineReloads = [];
const startups = [];
const webMs = [];
let webBytes = 0;
let firstLoad = null;
let reload = null;
// The steps of one start of the page: what -> ms after navigation, by the page's clock.
const steps = (page) => page.evaluate(() => {
  const nav = performance.getEntriesByType('navigation')[0];
  return [['page answered', nav.responseEnd], ...(window.rngcalcTestHooks.startMarks || [])];
});
const loadSteps = [];
const reloadSteps = [];
for (let i = 0; i < runs; i++) {
  if (process.env.RNGCALC_DISPLAY) startups.push(nativeStartup(process.env.RNGCALC_DISPLAY));
  const session = await openPage({ watch: async (page) => {
    await page.addInitScript(markWindow);
    return i === 0 ? countTransfers(page) : null;
  } });
  const { page } = session;
  loads.push(await page.evaluate(() => window.rngcalcTestHooks.drawnAt));
  presentedLoads.push(await windowPresented(page));
  engineLoads.push(await page.evaluate(() => window.rngcalcTestHooks.readyAt));
  loadSteps.push([...await steps(page), ['window presented', presentedLoads.at(-1)]]);
  if (i === 0) {
    firstLoad = session.watched;
    await Promise.all(firstLoad.waiting);
    firstLoad = { ...firstLoad };
    reload = countTransfers(page);
  }
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]', { state: 'attached' });
  reloads.push(await page.evaluate(() => window.rngcalcTestHooks.drawnAt));
  presentedReloads.push(await windowPresented(page));
  engineReloads.push(await page.evaluate(() => window.rngcalcTestHooks.readyAt));
  reloadSteps.push([...await steps(page), ['window presented', presentedReloads.at(-1)]]);
  if (i === 0) await Promise.all(reload.waiting);
  if (i === 0 && !loadOnly) {
    await ui.tab(page, 'pid');
    for (const [name, text] of Object.entries(filters)) await ui.type(page, name, text);
    await ui.click(page, 'Button2');
    await ui.idle(page);
    for (let j = 0; j < runs; j++) {
      await ui.click(page, 'Button5');
      const ok = page.locator('dialog#box[open] button', { hasText: 'OK' });
      await ok.waitFor();
      await ok.click();
      await ui.idle(page, 600000);
      // The page's own clock: from the answer to the confirmation until the event is done, its
      // file whole in the browser's storage.
      webMs.push(await page.evaluate(() => window.rngcalcTestHooks.lastDoneAt - window.rngcalcTestHooks.lastAnswerAt));
      webBytes = Number(await page.locator('#file-list li[data-file="out.csv"]').getAttribute('data-size'));
    }
  }
  await session.close();
}

// Each step's median instant over the runs, in the order of those instants.
function stepTable(runsSteps) {
  const at = new Map();
  for (const list of runsSteps) for (const [what, ms] of list) at.set(what, [...(at.get(what) || []), ms]);
  return [...at].map(([what, ms]) => [what, median(ms)]).sort((a, b) => a[1] - b[1])
    .map(([what, ms]) => `    ${ms.toFixed(0).padStart(5)} ms  ${what}`).join('\n');
}

const fmt = (xs) => xs.map((x) => x.toFixed(0)).join(', ');
const loadOk = median(presentedLoads) < 300 && median(presentedReloads) < 150;
let searchOk = true;
if (!loadOnly) {
  const ratio = median(webMs) / median(nativeMs);
  searchOk = ratio <= 3 && webBytes === bytes;
  console.log(`shiny search, every filter open: ${bytes} bytes (page: ${webBytes})`);
  console.log(`  native command line  ${fmt(nativeMs)} ms (median ${median(nativeMs).toFixed(0)})`);
  console.log(`  page in Chromium     ${fmt(webMs)} ms (median ${median(webMs).toFixed(0)})`);
  console.log(`  ratio ${ratio.toFixed(2)} (aim: at most 3)`);
}
console.log(`page load to usable (the window presented): ${fmt(presentedLoads)} ms (median ${median(presentedLoads).toFixed(0)}; aim: under 300)`);
console.log(`  the window drawn, by the page's mark: ${fmt(loads)} ms (median ${median(loads).toFixed(0)})`);
console.log(`  and the engine ready: ${fmt(engineLoads)} ms (median ${median(engineLoads).toFixed(0)})`);
console.log(stepTable(loadSteps));
console.log(`page reload to usable (the window presented): ${fmt(presentedReloads)} ms (median ${median(presentedReloads).toFixed(0)}; aim: under 150)`);
console.log(`  the window drawn, by the page's mark: ${fmt(reloads)} ms (median ${median(reloads).toFixed(0)})`);
console.log(`  and the engine ready: ${fmt(engineReloads)} ms (median ${median(engineReloads).toFixed(0)})`);
console.log(stepTable(reloadSteps));
if (startups.length) console.log(`native window start-up to shown: ${fmt(startups)} ms (median ${median(startups).toFixed(0)})`);
console.log(`page load transferred ${firstLoad.bytes} bytes in ${firstLoad.requests} requests; a reload ${reload.bytes} bytes in ${reload.requests}`);
process.exit(searchOk && loadOk ? 0 : 1);
