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
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.stack || e.message));
  if (process.env.RNGCALC_CONSOLE) page.on('console', (m) => console.log('console:', m.text()));
  const started = Date.now();
  await page.goto(url);
  await page.waitForSelector('body[data-ready="1"]');
  const loadMs = Date.now() - started;
  return {
    page, url, errors, loadMs, downloads,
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
  idle: (page, timeout = 120000) => page.waitForFunction(() => window.rngcalcIdle(), null, { timeout, polling: 20 }),
  async type(page, name, text) {
    await page.locator(`[name="${name}"]`).fill(text);
  },
  async pick(page, name, item) {
    await page.locator(`[data-name="${name}"] select`).selectOption(item);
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
