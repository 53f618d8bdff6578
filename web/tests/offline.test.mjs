// The page as an installable app that works offline, in headless Chromium with its service worker
// (sw.js): every file of the site kept after one load; with the network cut a reload, a new tab and
// the installed app's start address all open it and run its tools as the native program does; a
// new version on the server offered by a line, taken only when the user asks and no countdown runs,
// the old version's cache removed then.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, describe, test } from 'node:test';
import { kExamples, memoLines, openPage, runExample, siteFolder, startCountdown, ui } from './browser.mjs';

const sessions = [];
const folders = [];
async function session(options) {
  const s = await openPage({ serviceWorkers: 'allow', ...options });
  sessions.push(s);
  return s;
}
after(async () => {
  for (const s of sessions) await s.close();
  for (const f of folders) rmSync(f, { recursive: true, force: true });
});
const tempFolder = () => {
  const f = mkdtempSync(join(tmpdir(), 'rngcalc-site-'));
  folders.push(f);
  return f;
};

// Once the page's service worker has taken it over (its files all in the worker's cache): the
// caches of the site, each with the addresses it keeps.
const kept = (page) => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 20));
  const all = {};
  for (const name of await caches.keys()) {
    all[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1) + new URL(r.url).search);
  }
  return all;
});
// What a site folder's service worker should keep: every file but itself, by its version.
function siteFiles(folder) {
  return readdirSync(folder).filter((name) => name !== 'sw.js').map((name) => {
    if (name === 'index.html') return name;
    return `${name}?v=${createHash('sha256').update(readFileSync(join(folder, name))).digest('hex').slice(0, 12)}`;
  }).sort();
}

async function cutNetwork(s) {
  await s.context.setOffline(true);
  s.server.close();
  s.server.closeAllConnections();
}

describe('offline', () => {
  test('after one load: installable, and with no network a reload, a new tab and the app\'s start run the tools', async () => {
    const s = await session();
    const { page } = s;
    const caches = await kept(page);
    assert.equal(Object.keys(caches).length, 1, 'one version kept');
    assert.deepEqual(Object.values(caches)[0].sort(), siteFiles(siteFolder));

    // Chromium finds the page installable, with a manifest in the page's language.
    const cdp = await s.context.newCDPSession(page);
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    const manifest = async () => JSON.parse((await cdp.send('Page.getAppManifest')).data);
    assert.equal((await manifest()).start_url, './?lang=ja');
    assert.equal((await manifest()).display, 'standalone');
    await page.locator('#language').selectOption('en');
    await page.waitForFunction(() => document.querySelector('link[rel="manifest"]').href.includes('manifest-en'));
    assert.equal((await manifest()).start_url, './?lang=en');
    await page.locator('#language').selectOption('ja');
    await ui.idle(page);

    await cutNetwork(s);
    // A reload, and a tool run on it.
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]', { state: 'attached' });
    const step1 = await runExample(page, kExamples.step1);
    assert.ok((await ui.memo(page, 'ListMemo')).endsWith(memoLines(step1).join('\n')));

    // A new tab at the English app's start address, and the calibration run there.
    const tab = await s.newPage(`${s.url}?lang=en`);
    assert.equal(await tab.evaluate(() => document.documentElement.lang), 'en');
    const calibrated = await runExample(tab, kExamples.calibration, { env: { ...process.env, RNGCALC_LANG: 'en' } });
    assert.equal(await ui.memo(tab, 'SeedMemo'), memoLines(calibrated).join('\n'));
    for (const run of [step1, calibrated]) rmSync(run.dir, { recursive: true, force: true });
    assert.deepEqual(s.errors, [], 'no script error and no failed request');
  });
});

// A second version of the site, as the build makes it: the page's sources with one change (its style
// sheet), beside the first version's engine, tables and icons, named by web/tools/version-site.mjs.
function secondVersion() {
  const folder = tempFolder();
  const sources = fileURLToPath(new URL('../site', import.meta.url));
  cpSync(sources, folder, { recursive: true });
  for (const name of readdirSync(siteFolder)) {
    if (/^(rngcalc-engine\.(js|wasm)|tables\.js|.*\.png)$/.test(name)) cpSync(join(siteFolder, name), join(folder, name));
  }
  appendFileSync(join(folder, 'style.css'), '/* the second version */\n');
  execFileSync(process.execPath, [fileURLToPath(new URL('../tools/version-site.mjs', import.meta.url)), folder]);
  return folder;
}
const styleVersion = (page) => page.evaluate(() => new URL(document.querySelector('link[rel="stylesheet"]').href).search);

describe('a new version', () => {
  test('offered by a line, never taken by itself nor during a countdown, and the old cache removed', async () => {
    const served = tempFolder();
    cpSync(siteFolder, served, { recursive: true });
    const next = secondVersion();
    const s = await session({ site: served });
    const { page } = s;
    const first = await kept(page);
    const before = await styleVersion(page);
    await page.evaluate(() => { window.sameDocument = true; });
    // Another tab of the site, open all along.
    const other = await s.newPage();
    await other.evaluate(() => { window.sameDocument = true; });
    await startCountdown(page);

    // The server gets the second version; the page looks for it (as it does when shown again, or
    // every hour).
    rmSync(served, { recursive: true, force: true });
    cpSync(next, served, { recursive: true });
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    const line = page.locator('#update');
    await line.waitFor();
    assert.equal(await line.textContent(), '新しい版があります — 再読み込み');
    const reload = page.locator('#update-reload');
    assert.equal(await reload.isDisabled(), true, 'no reload while the countdown runs');
    await page.waitForTimeout(600);
    assert.equal(await page.evaluate(() => window.sameDocument), true, 'the page did not reload by itself');
    assert.equal(await styleVersion(page), before);
    assert.equal((await page.evaluate(() => caches.keys())).length, 2, 'the new version kept beside the old one');
    // The countdown stopped, the reload is usable; a tap on it loads the second version.
    await ui.tab(page, 'timer');
    await ui.click(page, 'TimerStart');
    await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'スタート');
    await page.waitForFunction(() => !document.getElementById('update-reload').disabled);
    await Promise.all([page.waitForEvent('load'), reload.click()]);
    await page.waitForSelector('body[data-ready="1"]', { state: 'attached' });
    assert.equal(await page.evaluate(() => window.sameDocument), undefined);
    assert.notEqual(await styleVersion(page), before);
    const now = await kept(page);
    assert.equal(Object.keys(now).length, 1, 'the old version\'s cache removed');
    assert.notDeepEqual(Object.keys(now), Object.keys(first));
    assert.deepEqual(Object.values(now)[0].sort(), siteFiles(served));
    assert.equal(await line.isHidden(), true);
    // The other tab, now served by the new version's worker, stays as it was and offers the reload.
    await other.locator('#update').waitFor();
    assert.equal(await other.evaluate(() => window.sameDocument), true, 'the other tab did not reload by itself');
    assert.equal(await styleVersion(other), before);
    assert.deepEqual(s.errors, [], 'no script error and no refused request');
  });
});
