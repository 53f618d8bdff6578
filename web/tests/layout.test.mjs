// The page on a phone (390 x 844, touch, as a phone's browser lays it out) and on a tablet
// (768 x 1024, touch), in both languages: on every tab nothing wider than the screen and no page
// scrolling sideways, no two controls over each other, every control focusable and at least 40 px
// high; a tool run by taps, a countdown started and stopped by taps, and the language choice and
// 中断 in view wherever the page is scrolled.
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { after, describe, test } from 'node:test';
import { kExamples, memoLines, openPage, openShinySearch, runExample, ui } from './browser.mjs';

const kScreens = [
  { name: 'phone', viewport: { width: 390, height: 844 }, device: { isMobile: true, hasTouch: true, deviceScaleFactor: 3 } },
  { name: 'tablet', viewport: { width: 768, height: 1024 }, device: { hasTouch: true } },
];
const tap = (page, name) => page.locator(`[data-name="${name}"]`).tap();

// What breaks a layout on the tab in front: elements reaching past the screen's width (what a strip
// or a memo scrolls within it aside), pairs of controls over each other, controls lower than a
// finger or that take no focus.
const layoutFaults = (page) => page.evaluate(() => {
  const faults = [];
  const width = document.documentElement.clientWidth;
  if (document.documentElement.scrollWidth > width) faults.push(`the page scrolls sideways (${document.documentElement.scrollWidth} > ${width})`);
  const shown = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
  const scrolled = (el) => el.closest('.tab-strip, .memo-view, textarea, #combo-list, dialog, #files');
  for (const el of document.querySelectorAll('#app *')) {
    if (!shown(el) || (scrolled(el) && !el.matches('.tab-strip, .memo-view, textarea'))) continue;
    const r = el.getBoundingClientRect();
    if (r.left < -0.5 || r.right > width + 0.5) faults.push(`${el.dataset.name || el.id || el.className || el.tagName} at ${r.left}..${r.right}`);
  }
  const tab = document.querySelector('.tab:not([hidden])');
  const ctls = [...tab.querySelectorAll('.ctl')].filter(shown);
  const boxes = ctls.map((el) => el.getBoundingClientRect());
  for (let i = 0; i < ctls.length; i++) {
    for (let j = i + 1; j < ctls.length; j++) {
      if (ctls[i].contains(ctls[j]) || ctls[j].contains(ctls[i])) continue;
      const a = boxes[i], b = boxes[j];
      const x = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const y = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (x > 0.5 && y > 0.5) faults.push(`${ctls[i].dataset.name} over ${ctls[j].dataset.name}`);
    }
  }
  const targets = [...tab.querySelectorAll('.ctl[data-kind="edit"], .ctl[data-kind="combo"], .ctl[data-kind="button"], .ctl[data-kind="check"]'),
    ...document.querySelectorAll('.tab-strip button, #run-bar button, #language')].filter(shown);
  for (const el of targets) {
    if (el.getBoundingClientRect().height < 40) faults.push(`${el.dataset.name || el.id || el.textContent} lower than 40 px`);
  }
  for (const el of tab.querySelectorAll('.ctl input, .ctl button, input.ctl, button.ctl, textarea.ctl')) {
    if (!shown(el) || el.disabled) continue;
    el.focus();
    if (document.activeElement !== el) faults.push(`${el.name || el.closest('.ctl').dataset.name} takes no focus`);
  }
  return faults;
});

// The language choice and, given, 中断 in view at the top and at the bottom of the scrolled page.
async function barInView(page, ids) {
  const seen = [];
  for (const y of [0, 1e6]) {
    await page.evaluate((to) => window.scrollTo(0, to), y);
    seen.push(await page.evaluate((names) => names.map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth && r.height > 0;
    }), ids));
  }
  await page.evaluate(() => window.scrollTo(0, 0));
  return seen;
}

const sessions = [];
after(async () => {
  for (const s of sessions) {
    assert.deepEqual(s.errors, [], 'no script error on the pages');
    await s.close();
  }
});

for (const screen of kScreens) {
  describe(`on a ${screen.name} (${screen.viewport.width} x ${screen.viewport.height})`, () => {
    let session;
    test('every tab in both languages: within the screen, nothing over anything, every control focusable and 40 px high', async () => {
      session = await openPage({ viewport: screen.viewport, device: screen.device });
      sessions.push(session);
      const { page } = session;
      const tabs = await page.evaluate(() => window.rngcalcTestHooks.tables.controls.filter((r) => r.kind === 'tab').map((r) => r.name));
      for (const language of ['ja', 'en']) {
        await page.locator('#language').selectOption(language);
        for (const tab of tabs) {
          await page.locator(`.tab-strip [data-tab="${tab}"]`).tap();
          assert.deepEqual(await layoutFaults(page), [], `${tab} in ${language}`);
          assert.deepEqual(await barInView(page, ['language']), [[true], [true]], `the language choice on ${tab}`);
        }
      }
      await page.locator('#language').selectOption('ja');
      await ui.idle(page);
      // A combo's items are as high, in its list opened by a tap on its button.
      await ui.tab(page, 'list');
      await page.locator('[data-name="ListIVNature"] .combo-open').tap();
      const items = await page.locator('#combo-list [role="option"]').evaluateAll((els) => els.map((el) => el.getBoundingClientRect().height));
      assert.ok(items.length > 0 && items.every((h) => h >= 40), `the items ${Math.min(...items)} px high`);
      await page.locator('#combo-list [role="option"]', { hasText: /^まじめ$/ }).tap();
      assert.equal(await ui.value(page, 'ListIVNature'), 'まじめ');
    });

    test('a tool run by a tap, a countdown by taps, and 中断 in view during a long run', async () => {
      const { page } = session;
      const want = await runExample(page, kExamples.step1, { click: tap });
      assert.ok((await ui.memo(page, 'ListMemo')).endsWith(memoLines(want).join('\n')));
      rmSync(want.dir, { recursive: true, force: true });

      await ui.tab(page, 'timer');
      await ui.type(page, 'TimerPreTimer', '60000');
      await ui.type(page, 'TimerTargetFrame', '400');
      await tap(page, 'Timer3Button');
      await ui.idle(page);
      await tap(page, 'TimerStart');
      await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'ストップ');
      const shown = await page.locator('[data-name="TimerDisplay"]').textContent();
      await page.waitForFunction((was) => document.querySelector('[data-name="TimerDisplay"]').textContent !== was, shown);
      // The screen kept on while it runs, let go when it stops; the figures large on the screen.
      await page.waitForFunction(() => window.rngcalcTestHooks.wakeLock?.released === false);
      assert.equal(await page.evaluate(() => window.rngcalcTestHooks.wakeLock.type), 'screen');
      const figures = await page.evaluate(() => ['TimerDisplay', 'TimerPhase'].map((n) =>
        parseFloat(getComputedStyle(document.querySelector(`[data-name="${n}"]`)).fontSize)));
      assert.ok(figures[0] >= 64 && figures[1] >= 24, `the countdown's figures at ${figures} px`);
      await tap(page, 'TimerStart');
      await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'スタート');
      assert.equal(await page.evaluate(() => window.rngcalcTestHooks.wakeLock.released), true);
      assert.equal(await page.locator('#notice').isVisible(), false, 'nothing said of the screen');

      // The search with every filter open, scrolled to the bottom of the page once its progress
      // shows: 中断 and the language choice are in view there, and 中断 ends it (pressed from inside
      // the page, so that it comes in time on a fast machine too).
      await openShinySearch(page);
      await page.evaluate(() => {
        const bar = document.getElementById('run-progress');
        new MutationObserver((changes, observer) => {
          if (Number(bar.getAttribute('aria-valuenow')) < 10) return;
          observer.disconnect();
          window.scrollTo(0, 1e6);
          window.inViewDuringRun = ['language', 'run-stop'].map((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth && r.height >= 40;
          });
          document.getElementById('run-stop').click();
        }).observe(bar, { attributes: true, attributeFilter: ['aria-valuenow'] });
      });
      await tap(page, 'Button5');
      await page.locator('dialog#box[open] button', { hasText: 'OK' }).tap();
      await ui.idle(page);
      assert.deepEqual(await page.evaluate(() => window.inViewDuringRun), [true, true]);
      const memo = (await ui.memo(page, 'CheckMemo')).split('\n');
      assert.equal(memo[memo.length - 1], '処理を中断しました。');
    });
  });
}

test('a window turned from narrow to the window\'s width and back is the window exactly as drawn', async () => {
  const s = await openPage({ viewport: { width: 1000, height: 779 } });
  sessions.push(s);
  const { page } = s;
  await ui.idle(page);
  const markup = () => page.evaluate(() => document.getElementById('form1').innerHTML);
  const places = () => page.evaluate(() => [...document.querySelectorAll('#form1 .tab:not([hidden]) .ctl')].map((el) => {
    const r = el.getBoundingClientRect();
    return [el.dataset.name, r.left, r.top, r.width, r.height];
  }));
  const wide = { markup: await markup(), places: await places() };
  // The page hears of the new width once the browser has laid the page out again.
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForSelector('#form1 .pair', { state: 'attached' });
  assert.notDeepEqual(await places(), wide.places);
  await page.setViewportSize({ width: 1000, height: 779 });
  await page.waitForFunction(() => !document.querySelector('#form1 .pair'));
  assert.equal(await markup(), wide.markup);
  assert.deepEqual(await places(), wide.places);
});

describe('the screen during a countdown', () => {
  test('kept on until a run ends by itself; a browser without the wake lock says the screen may go dark', async () => {
    const s = await openPage({ viewport: kScreens[0].viewport, device: kScreens[0].device });
    sessions.push(s);
    const { page } = s;
    const run = async (target) => {
      await ui.tab(page, 'timer');
      await ui.pick(page, 'TimerConsole', 'カスタム');
      await ui.type(page, 'TimerFps', '1000');
      await ui.type(page, 'TimerPreTimer', '600');
      await ui.type(page, 'TimerTargetFrame', target);
      await tap(page, 'Timer3Button');
      await ui.idle(page);
      await tap(page, 'TimerStart');
      await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'ストップ');
    };
    await run('400');
    await page.waitForFunction(() => window.rngcalcTestHooks.wakeLock?.released === false);
    await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'スタート',
      null, { timeout: 10000 });
    await page.waitForFunction(() => window.rngcalcTestHooks.wakeLock.released === true);

    // Without the API the countdown runs, and the line says so.
    await page.addInitScript(() => { delete Navigator.prototype.wakeLock; });
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]', { state: 'attached' });
    await run('400');
    await page.locator('#notice', { hasText: 'このブラウザでは、カウントダウン中に画面が消えることがあります' }).waitFor();
    assert.equal(await page.evaluate(() => window.rngcalcTestHooks.wakeLock), null);
  });
});
