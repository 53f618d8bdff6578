// Draws the app's icons from the one picture of the site (site/favicon.svg), in the sizes browsers
// ask for, with Debian's Chromium (the browser the tests drive): icon-192.png and icon-512.png for
// the manifest, icon-maskable-512.png (the picture within the middle 80 % on its own blue, so that
// a launcher's round or rounded mask cuts none of it) and apple-touch-icon.png (180 px).
//   node web/tools/make-icons.mjs PICTURE.svg OUT_FOLDER
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const [picture, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node make-icons.mjs PICTURE.svg OUT_FOLDER');
  process.exit(2);
}
const svg = `data:image/svg+xml;base64,${readFileSync(picture).toString('base64')}`;
const icons = [
  { name: 'icon-192.png', size: 192 },
  { name: 'icon-512.png', size: 512 },
  { name: 'apple-touch-icon.png', size: 180 },
  { name: 'icon-maskable-512.png', size: 512, maskable: true },
];
mkdirSync(out, { recursive: true });
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
});
try {
  const page = await browser.newPage();
  for (const { name, size, maskable } of icons) {
    await page.setViewportSize({ width: size, height: size });
    const inset = maskable ? size * 0.1 : 0;
    await page.setContent(`<body style="margin:0;background:${maskable ? '#36c' : 'transparent'}">` +
      `<img src="${svg}" style="position:absolute;left:${inset}px;top:${inset}px;width:${size - 2 * inset}px;height:${size - 2 * inset}px"></body>`);
    await page.locator('img').evaluate((img) => img.decode());
    await page.screenshot({ path: join(out, name), omitBackground: !maskable });
  }
} finally {
  await browser.close();
}
