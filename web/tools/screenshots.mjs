// Takes a picture of each tab of the page, as the browser draws it: FOLDER/web-<caption>.png; and of
// three tabs as a phone shows them (390 x 844, the first screen of each; the timer's at its
// countdown): FOLDER/web-phone-<caption>.png.
//   node web/tools/screenshots.mjs FOLDER [window|phone]     (both without the second argument)
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { openPage, ui } from '../tests/browser.mjs';

const folder = resolve(process.argv[2] || 'docs');
const only = process.argv[3] || null;
const kPhoneTabs = ['list', 'seed', 'timer'];
mkdirSync(folder, { recursive: true });

async function pictures({ name, options, tabs, take }) {
  const session = await openPage(options);
  try {
    const { page } = session;
    const all = await page.evaluate(() => window.rngcalcTestHooks.tables.controls.filter((r) => r.kind === 'tab').map((r) => r.caption));
    for (const caption of tabs || all) {
      await ui.tab(page, caption);
      const path = join(folder, `${name}${caption}.png`);
      await take(page, path);
      console.log(path);
    }
  } finally {
    await session.close();
  }
}

if (only !== 'phone') {
  await pictures({ name: 'web-', options: {}, take: (page, path) => page.locator('#window').screenshot({ path }) });
}
if (only !== 'window') {
  await pictures({
    name: 'web-phone-', tabs: kPhoneTabs,
    options: { viewport: { width: 390, height: 844 }, device: { isMobile: true, hasTouch: true, deviceScaleFactor: 1 } },
    // The timer tab scrolled to its countdown, as when it runs.
    take: async (page, path) => {
      const countdown = page.locator('[data-name="GroupCountdown"]');
      if (await countdown.isVisible()) await countdown.evaluate((el) => el.scrollIntoView({ block: 'end' }));
      await page.screenshot({ path });
    },
  });
}
