// Takes a picture of each tab of the page, as the browser draws it: FOLDER/web-<caption>.png.
//   node web/tools/screenshots.mjs FOLDER
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { openPage, ui } from '../tests/browser.mjs';

const folder = resolve(process.argv[2] || 'docs');
mkdirSync(folder, { recursive: true });
const session = await openPage();
try {
  const { page } = session;
  const tabs = await page.evaluate(() => window.rngcalcTestHooks.tables.controls.filter((r) => r.kind === 'tab').map((r) => r.caption));
  for (const caption of tabs) {
    await ui.tab(page, caption);
    const path = join(folder, `web-${caption}.png`);
    await page.locator('#window').screenshot({ path });
    console.log(path);
  }
} finally {
  await session.close();
}
