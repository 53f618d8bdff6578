// Debian's Chromium, headless, on the page served from a site folder: what the browser tests,
// the screenshots and the benchmark share. Nothing is downloaded: playwright-core drives the
// browser that is installed (/usr/bin/chromium, or CHROMIUM).
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const root = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const siteFolder = resolve(process.env.RNGCALC_SITE || join(root, 'build-web/site'));
export const nativeProgram = resolve(process.env.RNGCALC_BIN || join(root, 'build/rngcalc'));

export async function openPage({ viewport = { width: 1040, height: 1000 } } = {}) {
  const server = await serve(siteFolder);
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
  const ready = async (page) => {
    await page.goto(url);
    await page.waitForSelector('body[data-ready="1"]');
    return page;
  };
  const page = watch(context.pages()[0] || (await context.newPage()));
  const started = Date.now();
  await ready(page);
  const loadMs = Date.now() - started;
  return {
    page, url, errors, loadMs, downloads, context,
    // Another page of the site in the same browser (another tab), ready for use.
    async newPage() { return ready(watch(await context.newPage())); },
    async close() {
      await context.close();
      server.close();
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
  memo: (page, name) => page.locator(`[name="${name}"]`).inputValue(),
  value: (page, name) => page.locator(`[name="${name}"]`).inputValue(),
};
