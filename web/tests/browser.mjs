// Debian's Chromium, headless, on the page served from a site folder: what the browser tests,
// the screenshots and the benchmark share, and the tests' runs of the native program. Nothing is
// downloaded: playwright-core drives the browser that is installed (/usr/bin/chromium, or
// CHROMIUM).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { createReadStream, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const root = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const siteFolder = resolve(process.env.RNGCALC_SITE || join(root, 'build-web/site'));
export const nativeProgram = resolve(process.env.RNGCALC_BIN || join(root, 'build/rngcalc'));

// `watch`, when given, is called with the first page before it loads; what it returns (or the
// promise it returns gives) is the session's `watched`. The page's service worker, which keeps the
// site for use offline, is refused unless `serviceWorkers` is 'allow': with it, a second page would
// take its files from the worker's cache, past the routes by which tests hold them back. `site`:
// the folder to serve. `device`: the browser's emulation of a phone or a tablet (isMobile, hasTouch,
// deviceScaleFactor).
export async function openPage({ viewport = { width: 1040, height: 1000 }, watch: extraWatch = null,
  serviceWorkers = 'block', site = siteFolder, device = {} } = {}) {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'rngcalc-chromium-'));
  const downloads = mkdtempSync(join(tmpdir(), 'rngcalc-downloads-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      // Containers often have a small /dev/shm.
      '--disable-dev-shm-usage',
      // performance.memory as it is, not rounded and cached; gc() to measure what stays.
      '--enable-precise-memory-info', '--js-flags=--expose-gc'],
    viewport,
    ...device,
    serviceWorkers,
    acceptDownloads: true,
    downloadsPath: downloads,
  });
  const errors = [];
  // Script errors, and requests the server refused or that failed, on every page of the session.
  const watch = (page) => {
    page.on('pageerror', (e) => errors.push(e.stack || e.message));
    page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`); });
    page.on('requestfailed', (r) => { if (!r.url().startsWith('blob:')) errors.push(`failed ${r.url()}`); });
    if (process.env.RNGCALC_CONSOLE) page.on('console', (m) => console.log('console:', m.text()));
    return page;
  };
  const ready = async (page, address = url) => {
    await page.goto(address);
    // Attached, not visible: a wait for visibility would lay the page out at each of its polls
    // while the page starts, and the body is in view anyway.
    await page.waitForSelector('body[data-ready="1"]', { state: 'attached' });
    return page;
  };
  const page = watch(context.pages()[0] || (await context.newPage()));
  const watched = extraWatch ? await extraWatch(page) : null;
  const started = Date.now();
  await ready(page);
  const loadMs = Date.now() - started;
  return {
    page, url, errors, loadMs, downloads, context, watched, server,
    // Another page of the site in the same browser (another tab), ready for use.
    async newPage(address = url) { return ready(watch(await context.newPage()), address); },
    async close() {
      await context.close();
      if (server.listening) server.close();
      rmSync(profile, { recursive: true, force: true });
      rmSync(downloads, { recursive: true, force: true });
    },
  };
}

// What a user does, and waiting until the page has done all of it.
export const ui = {
  idle: (page, timeout = 120000) =>
    page.waitForFunction(() => window.rngcalcTestHooks.idle(), null, { timeout, polling: 20 }),
  hooks: (page, name) => page.evaluate((n) => window.rngcalcTestHooks[n], name),
  async type(page, name, text) {
    await page.locator(`[name="${name}"]`).fill(text);
  },
  // Picks a combo's item from its list, opened by its button.
  async pick(page, name, item) {
    await page.locator(`[data-name="${name}"] .combo-open`).click();
    await page.locator('#combo-list [role="option"]', { hasText: new RegExp(`^${item}$`) }).click();
  },
  async click(page, name) {
    await page.locator(`[data-name="${name}"]`).click();
  },
  // Brings a tab to the front by its caption.
  async tab(page, caption) {
    await page.locator('.tab-strip button', { hasText: new RegExp(`^${caption}$`) }).click();
  },
  // A memo's whole text, also once it is too large for its text area.
  memo: (page, name) => page.evaluate((n) => window.rngcalcTestHooks.memoText(n), name),
  value: (page, name) => page.locator(`[name="${name}"]`).inputValue(),
};

// ---- the native program, and what the tests do on the page ----------------------------------------

// `--set NAME=TEXT` for each field.
export const setArgs = (fields) => Object.entries(fields).flatMap(([k, v]) => ['--set', `${k}=${v}`]);

// Worked examples: on `tab`, the `fields` typed and the combos' items picked (`picks`), then
// `button` clicked; the native program's `tool` with the same fields writes the same lines.
export const kExamples = {
  // STEP-1 of "list": the seed of IVs and a nature.
  step1: { tab: 'list', button: 'Button19', tool: 'seed-from-ivs', memo: 'ListMemo',
    fields: { ListHP: '12', ListAtk: '18', ListDef: '25', ListSAtk: '18', ListSDef: '10', ListAgi: '29' },
    picks: { ListIVNature: 'まじめ' } },
  // The calibration of "seed": the seed that leads to the one found.
  calibration: { tab: 'seed', button: 'CalibrateButton', tool: 'calibrate', memo: 'SeedMemo',
    fields: { CalYear: '2009', CalMonth: '3', CalDay: '7', CalHour: '9', CalMinute: '30', CalSecond: '15',
      CalDelay: '602', CalDelayRange: '3', CalFoundSeed: '0xFF98E459', CalFrameMax: '100' }, picks: {} },
};
// Runs a worked example on the page (`click` taps or clicks its button), and the native program
// with the environment `env`; returns the native run.
export async function runExample(page, example, { env = process.env, click = ui.click } = {}) {
  await ui.tab(page, example.tab);
  for (const [name, text] of Object.entries(example.fields)) await ui.type(page, name, text);
  for (const [name, item] of Object.entries(example.picks)) await ui.pick(page, name, item);
  await click(page, example.button);
  await ui.idle(page);
  return native([example.tool, ...setArgs({ ...example.fields, ...example.picks })], { env });
}

// Runs the native program in a fresh folder (with the environment `env`, when given); returns its
// stdout lines and that folder.
export function native(args, { env = process.env } = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'rngcalc-native-'));
  const r = spawnSync(nativeProgram, args, { cwd: dir, env, maxBuffer: 1 << 30 });
  assert.equal(r.error, undefined);
  const lines = r.stdout.toString('utf8').split('\n');
  lines.pop();
  return { lines, status: r.status, stderr: r.stderr.toString('utf8'), dir, file: (name) => join(dir, name) };
}
// The memo lines of a native run: its stdout without the NAME=TEXT lines of the fields it wrote.
export const memoLines = (run) => run.lines.filter((l) => !/^[A-Za-z0-9]+=/.test(l));

export async function sha256(path) {
  const hash = createHash('sha256');
  for await (const chunk of createReadStream(path)) hash.update(chunk);
  return hash.digest('hex');
}

// The pkm record of the command-line identity test: PID 0x7942EF72 with the IVs 26/30/9/11/0/16.
export function pkmRecord() {
  const b = Buffer.alloc(136, 0);
  b.writeUInt32LE(0x7942ef72, 0);
  b.writeUInt16LE(34132, 12);
  b.writeUInt16LE(20589, 14);
  b.writeUInt32LE((26 | (30 << 5) | (9 << 10) | (16 << 15) | (11 << 20)) >>> 0, 0x38);
  return b;
}

export const kOpenFilters = { ShinyNatureFilter: '指定無し', ShinyAbilityFilter: '指定無し', ShinyGenderFilter: '0',
  ShinyIVHPFilter: '0', ShinyIVAtkFilter: '0', ShinyIVDefFilter: '0', ShinyIVAgiFilter: '0', ShinyIVSAtkFilter: '0',
  ShinyIVSDefFilter: '0' };
export const kOpenArgs = [...Object.entries(kOpenFilters).flatMap(([k, v]) => ['--set', `${k}=${v}`]), '--yes',
  ...[1, 2, 3, 4, 5, 6, 7, 8].flatMap((n) => ['--check', `ShinyCheck${n}`])];

// Sets the shiny search's filters open and ticks every pattern, as a user would on the "pid" tab.
export async function openShinySearch(page) {
  await ui.tab(page, 'pid');
  for (const [name, text] of Object.entries(kOpenFilters)) await ui.type(page, name, text);
  await ui.click(page, 'Button2');  // 全部
  await ui.idle(page);
}

// Downloads a written file from the list of written files (opened by its button where it does
// not stand beside the window).
export async function download(session, name, page = session.page) {
  const toggle = page.locator('#files-toggle');
  if (await toggle.isVisible() && (await toggle.getAttribute('aria-expanded')) !== 'true') await toggle.click();
  const link = page.locator(`#file-list li[data-file="${name}"][data-done="1"] a`);
  const [dl] = await Promise.all([page.waitForEvent('download'), link.click()]);
  const path = join(session.downloads, `${Date.now()}-${Math.random()}-${name}`);
  await dl.saveAs(path);
  return path;
}

// ---- the page's main thread during a long run ------------------------------------------------------

// Before the page loads: every long task of the page (the browser's long-task entries) and every
// change of the countdown's display, with their times.
export const watchMainThread = (page) => page.addInitScript(() => {
  window.longTasks = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.longTasks.push({ start: e.startTime, duration: e.duration });
  }).observe({ type: 'longtask', buffered: true });
  window.displayChanges = [];
  addEventListener('DOMContentLoaded', () => {
    const inDisplay = (node) => (node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement)
      ?.closest('[data-name="TimerDisplay"]');
    new MutationObserver((records) => {
      if (records.some((r) => inDisplay(r.target))) window.displayChanges.push(performance.now());
    }).observe(document.getElementById('form1'), { subtree: true, characterData: true, childList: true });
  });
});

// The largest calibration grid: ±60 seconds and ±1000 delays around 2009/03/07 09:30:15, delay 1000
// (242,121 lines).
// The engine's code as the page asks for it (by its version: rngcalc-engine.wasm?v=…), for routes.
export const kEngineCode = /\/rngcalc-engine\.wasm(\?|$)/;

export const kLargestGrid = { CalYear: '2009', CalMonth: '3', CalDay: '7', CalHour: '9', CalMinute: '30',
  CalSecond: '15', CalDelay: '1000', CalSecondRange: '60', CalDelayRange: '1000' };

// Starts a countdown of a minute on the timer tab, and brings the seed tab to the front.
export async function startCountdown(page) {
  await ui.tab(page, 'timer');
  await ui.pick(page, 'TimerConsole', 'カスタム');
  await ui.type(page, 'TimerFps', '1000');
  await ui.type(page, 'TimerPreTimer', '60000');
  await ui.type(page, 'TimerTargetFrame', '400');
  await ui.click(page, 'Timer3Button');
  await ui.idle(page);
  await ui.click(page, 'TimerStart');
  await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'ストップ');
  await ui.tab(page, 'seed');
}

// Clicks a long tool's button (with 中断 once the progress reaches `stopAt` permille, when given)
// and waits for the run's end, on a page watched by watchMainThread. Returns, from the click to
// the end: the time, the progress shown (permille, in order), the longest main-thread task, and
// the longest time the countdown's display went without a change (a running countdown changes it
// every frame).
export async function runWatched(page, button, { stopAt = null } = {}) {
  // 中断 is pressed in the page, as soon as the progress shows.
  await page.evaluate((stop) => {
    window.progressSeen = [];
    // Whether 中断 showed while the run reported progress: a run stopped at once may end before the
    // driver's next look at the button.
    window.stopShown = false;
    const bar = document.getElementById('run-progress');
    const stopButton = document.getElementById('run-stop');
    new MutationObserver(() => {
      const permille = Number(bar.getAttribute('aria-valuenow'));
      window.progressSeen.push(permille);
      if (stopButton.getBoundingClientRect().width > 0) window.stopShown = true;
      if (stop !== null && permille >= stop && !window.stopPressed) {
        window.stopPressed = true;
        document.getElementById('run-stop').click();
      }
    }).observe(bar, { attributes: true, attributeFilter: ['aria-valuenow'] });
  }, stopAt);
  // The run is timed from the page's own click event, not from the driver's request to click.
  await page.evaluate(() => {
    window.clickAt = null;
    document.addEventListener('click', (e) => { window.clickAt = e.timeStamp; }, { capture: true, once: true });
  });
  await ui.click(page, button);
  const from = await page.evaluate(() => window.clickAt);
  const stopVisible = await page.locator('#run-stop').isVisible();
  assert.equal(stopVisible || (await page.evaluate(() => window.stopShown)), true, 'a long run, with 中断');
  await ui.idle(page);
  if (stopAt !== null) assert.equal(await page.evaluate(() => window.stopPressed), true, '中断 pressed');
  return page.evaluate((t0) => {
    const t1 = Math.max(window.rngcalcTestHooks.lastDoneAt, window.rngcalcTestHooks.memoDrawnAt || 0);
    const tasks = window.longTasks.filter((e) => e.start + e.duration >= t0);
    const changes = [t0, ...window.displayChanges.filter((t) => t >= t0 && t <= t1), t1];
    let still = 0;
    for (let i = 1; i < changes.length; i++) still = Math.max(still, changes[i] - changes[i - 1]);
    return { ms: t1 - t0, progress: window.progressSeen, longestTask: Math.max(0, ...tasks.map((e) => e.duration)),
      longestStill: still };
  }, from);
}
