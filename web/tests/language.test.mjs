// The page's language, in headless Chromium: ?lang=en and the choice beside the tab strip draw the
// window and the page's own texts in English, the choice is kept in the browser, a switch keeps
// what is typed and picked, and the engine runs in the language chosen.
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { kEngineCode, memoLines, native, openPage, ui } from './browser.mjs';
import { closeSession } from './sessions.mjs';

let session;
before(async () => { session = await openPage(); });
after(() => closeSession(session));

// Kana, CJK ideographs and full-width forms: what English never shows.
const kJapaneseScript = /[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff00-\uffef]/;

async function load(page, query = '') {
  await page.goto(session.url + query);
  await page.waitForSelector('body[data-ready="1"]');
  await ui.idle(page);
}

const choose = (page, language) => page.selectOption('#language', language);
const tables = (page) => ui.hooks(page, 'tables');
const rowTexts = (row, language) => (language === 'en' ? row.en : row);
// The text of a combo's item in a language, found by its Japanese.
const item = (tables, name, japanese, language) => {
  const row = tables.controls.find((r) => r.name === name);
  return rowTexts(row, language).items[row.items.indexOf(japanese)];
};

// What the page shows of its window: the tabs' captions, every caption and every combo's text
// with its item.
const shownWindow = (page) => page.evaluate(() => ({
  tabs: [...document.querySelectorAll('.tab-strip [role="tab"]')].map((b) => b.textContent),
  captions: Object.fromEntries([...document.querySelectorAll('#form1 .ctl')]
    .map((el) => [el.dataset.name, el.querySelector(':scope > .caption')?.textContent])
    .filter(([, caption]) => caption !== undefined)),
}));

// Every text of the page outside the window that a user reads or a screen reader says: the bar
// on the tab strip's line, the list of written files, the viewer and the drop hint, with their
// names. The language choice names each language in its own words, so that a reader of either
// finds it; it is left out.
const chromeTexts = (page) => page.evaluate(() => {
  const parts = ['#run-bar', '#files', '#viewer', '#drop-hint'].map((s) => document.querySelector(s));
  const texts = [];
  for (const part of parts) {
    const walker = document.createTreeWalker(part, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let node = walker.currentNode; node; node = walker.nextNode()) {
      if (node.nodeType === Node.TEXT_NODE) {
        if (!node.parentElement.closest('#language') && node.textContent.trim()) texts.push(node.textContent);
      } else if (node.hasAttribute('aria-label')) {
        texts.push(node.getAttribute('aria-label'));
      }
    }
  }
  return texts;
});

// The countdown writes these itself.
const kCountdownTexts = new Set(['TimerDisplay', 'TimerPhase', 'TimerUpcoming', 'TimerAudioNote']);

async function expectDrawnIn(page, language) {
  const t = await tables(page);
  assert.equal(await page.getAttribute('html', 'lang'), language);
  assert.equal(await page.inputValue('#language'), language);
  const shown = await shownWindow(page);
  assert.deepEqual(shown.tabs, t.controls.filter((r) => r.kind === 'tab').map((r) => rowTexts(r, language).caption));
  for (const [name, caption] of Object.entries(shown.captions)) {
    if (kCountdownTexts.has(name)) continue;
    assert.equal(caption, rowTexts(t.controls.find((r) => r.name === name), language).caption, name);
  }
  const texts = await chromeTexts(page);
  assert.ok(texts.length >= 8, `the page's own texts: ${texts}`);
  if (language === 'en') assert.deepEqual(texts.filter((t) => kJapaneseScript.test(t)), [], 'English page texts');
  return texts;
}

describe('the language of the page', () => {
  test('?lang=en draws the window and the page in English, and wins over the choice kept', async () => {
    const { page } = session;
    const japanese = await expectDrawnIn(page, 'ja');
    assert.ok(japanese.includes('書き出したファイル'), 'the Japanese page as it was');

    await load(page, '?lang=en');
    const texts = await expectDrawnIn(page, 'en');
    for (const text of ['Written files', 'Stop', 'Drop pkm files here to check them']) assert.ok(texts.includes(text), text);
    // A combo's list holds its items in English.
    const t = await tables(page);
    await ui.tab(page, 'pid');
    await page.locator('[data-name="NatureList"] .combo-open').click();
    const listed = await page.locator('#combo-list [role="option"]').allTextContents();
    assert.deepEqual(listed, t.controls.find((r) => r.name === 'NatureList').en.items);
    assert.deepEqual(listed.slice(0, 3), ['Any', 'Hardy', 'Lonely']);
    await page.keyboard.press('Escape');
    // The query does not change the choice kept in the browser; a query it does not know is left aside.
    assert.equal(await page.evaluate(() => localStorage.getItem('rngcalc-language')), null);
    await load(page, '?lang=fr');
    await expectDrawnIn(page, 'ja');

    await page.evaluate(() => localStorage.setItem('rngcalc-language', 'en'));
    await load(page, '?lang=ja');
    await expectDrawnIn(page, 'ja');
    await load(page);
    await expectDrawnIn(page, 'en');
    await page.evaluate(() => localStorage.removeItem('rngcalc-language'));
  });

  test('a switch applies at once, keeps what is typed and each combo\'s item, and is kept', async () => {
    const { page } = session;
    await load(page, '?lang=ja');
    const t = await tables(page);
    await ui.tab(page, 'list');
    await ui.type(page, 'ListHP', '12');
    await ui.pick(page, 'ListIVNature', 'おくびょう');
    // A combo's text typed that is no item stays as typed.
    await ui.tab(page, 'pid');
    await ui.type(page, 'ShinyNatureFilter', 'xyz');
    // A combo of the timer tab, kept in the browser as its item's text.
    await ui.tab(page, 'timer');
    await ui.pick(page, 'TimerConsole', 'カスタム');
    await ui.idle(page);
    const keptConsole = () => page.evaluate(() => localStorage.getItem('rngcalc-kept-timer/TimerConsole'));
    assert.equal(await keptConsole(), JSON.stringify('カスタム'));

    await choose(page, 'en');
    await expectDrawnIn(page, 'en');
    assert.equal(await ui.value(page, 'ListHP'), '12');
    assert.equal(await ui.value(page, 'ListIVNature'), 'Timid');
    assert.equal(await ui.value(page, 'ShinyNatureFilter'), 'xyz');
    // A combo still at its start-up text shows it in English.
    assert.equal(await ui.value(page, 'ShinyAbilityFilter'), item(t, 'ShinyAbilityFilter', '指定無し', 'en'));
    // The same item in the other language is no change to keep.
    assert.equal(await ui.value(page, 'TimerConsole'), item(t, 'TimerConsole', 'カスタム', 'en'));
    assert.equal(await keptConsole(), JSON.stringify('カスタム'));
    // The choice is kept, and the address's ?lang= follows it.
    assert.equal(await page.evaluate(() => localStorage.getItem('rngcalc-language')), 'en');
    assert.equal(new URL(page.url()).searchParams.get('lang'), 'en');
    await load(page, '');
    await expectDrawnIn(page, 'en');
    assert.equal(await ui.value(page, 'TimerConsole'), item(t, 'TimerConsole', 'カスタム', 'en'), 'kept in Japanese, shown in English');

    await ui.tab(page, 'list');
    await ui.pick(page, 'ListIVNature', 'Jolly');
    await choose(page, 'ja');
    await expectDrawnIn(page, 'ja');
    assert.equal(await ui.value(page, 'ListIVNature'), 'ようき');
    assert.equal(await page.evaluate(() => localStorage.getItem('rngcalc-language')), 'ja');
  });

  test('a switch while the engine starts: the start-up actions and what waits for them run in the language chosen', async () => {
    // A page whose engine code is held back until the switch is made.
    const page = await session.context.newPage();
    page.on('pageerror', (e) => session.errors.push(e.stack || e.message));
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await session.context.route(kEngineCode, async (route) => {
      await held;
      await route.continue();
    });
    try {
      await page.goto(session.url + '?lang=ja', { waitUntil: 'domcontentloaded' });
      await page.waitForSelector('#form1 [data-name="ListMemo"]');
      const t = await tables(page);
      await ui.tab(page, 'list');
      await ui.pick(page, 'ListIVNature', 'おくびょう');
      await choose(page, 'en');
      await ui.type(page, 'ListHP', '12');
      await ui.tab(page, 'timer');
      await ui.click(page, 'Timer4Button');
      assert.equal(await page.locator('body[data-ready="1"]').count(), 0, 'the engine is not ready yet');
      release();
      await page.waitForSelector('body[data-ready="1"]');
      await ui.idle(page);
      await expectDrawnIn(page, 'en');
      assert.equal(await ui.value(page, 'ListIVNature'), item(t, 'ListIVNature', 'おくびょう', 'en'));
      assert.equal(await ui.value(page, 'ListHP'), '12');
      // The fields left alone show what the start-up actions wrote (the date from the clock).
      const start = await ui.hooks(page, 'startState');
      for (const name of ['Editmm', 'Editdd']) assert.equal(await ui.value(page, name), start[name].text, name);
      // The click waited for the engine and ran once, in English.
      const run = native(['timer4'], { env: { ...process.env, RNGCALC_LANG: 'en' } });
      assert.equal(await ui.memo(page, 'TimerMemo'), memoLines(run).join('\n'));
      rmSync(run.dir, { recursive: true, force: true });
    } finally {
      release();
      await session.context.unroute(kEngineCode);
      await page.close();
    }
  });

  test('a run in English: the engine writes as the native program in English, the page speaks English', async () => {
    const { page } = session;
    await load(page, '?lang=en');
    const t = await tables(page);

    // The engine's memo lines: the native program's with the same language chosen.
    await ui.tab(page, 'timer');
    await ui.click(page, 'Timer4Button');
    await ui.idle(page);
    const run = native(['timer4'], { env: { ...process.env, RNGCALC_LANG: 'en' } });
    assert.equal(await ui.memo(page, 'TimerMemo'), memoLines(run).join('\n'));
    rmSync(run.dir, { recursive: true, force: true });

    // The countdown's texts, and its button, in English; a switch draws them again.
    await ui.click(page, 'TimerStart');
    await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'Stop');
    const display = () => page.evaluate(() => ['TimerPhase', 'TimerUpcoming']
      .map((n) => document.querySelector(`[data-name="${n}"] .caption`).textContent));
    const [phase, upcoming] = await display();
    assert.match(phase, /^Phase 1 \/ 2$/);
    assert.match(upcoming, /^Then \d+\.\d{3}$/);
    await choose(page, 'ja');
    assert.equal(await page.locator('[data-name="TimerStart"]').textContent(), 'ストップ');
    assert.match((await display())[0], /^フェーズ 1 \/ 2$/);
    await choose(page, 'en');
    await ui.click(page, 'TimerStart');
    await page.waitForFunction((caption) => document.querySelector('[data-name="TimerStart"]').textContent === caption,
      t.controls.find((r) => r.name === 'TimerStart').en.caption);

    // A written file is named in English, with its size.
    await ui.tab(page, 'gomi');
    await ui.click(page, 'Button10');  // seed.txt of ListSeed
    await ui.idle(page);
    const notice = await page.locator('#notice').textContent();
    assert.match(notice, / written$/);
    assert.doesNotMatch(notice, kJapaneseScript);
    assert.match(await page.locator('#file-list li .size').first().textContent(), /^[\d,]+ bytes$/);
    assert.equal(await page.locator('#files-toggle').textContent(), 'Written files (1)');

    // A confirmation box with English buttons; Escape answers Cancel. The filters are picked from
    // their lists, so the engine gets each item as its language has it.
    await ui.tab(page, 'pid');
    await ui.pick(page, 'ShinyNatureFilter', item(t, 'ShinyNatureFilter', '指定無し', 'en'));
    await ui.pick(page, 'ShinyAbilityFilter', item(t, 'ShinyAbilityFilter', '指定無し', 'en'));
    for (const name of ['ShinyGenderFilter', 'ShinyIVHPFilter', 'ShinyIVAtkFilter', 'ShinyIVDefFilter',
      'ShinyIVAgiFilter', 'ShinyIVSAtkFilter', 'ShinyIVSDefFilter']) await ui.type(page, name, '0');
    await ui.click(page, 'Button2');  // every pattern
    await ui.idle(page);
    await ui.click(page, 'Button5');
    const box = page.locator('dialog#box[open]');
    await box.waitFor();
    assert.equal(await box.getAttribute('data-kind'), 'confirm');
    assert.equal(await box.getAttribute('aria-label'), 'Confirm');
    assert.deepEqual(await box.locator('button').allTextContents(), ['OK', 'Cancel']);
    await page.keyboard.press('Escape');
    await ui.idle(page);
    assert.equal(await page.locator('dialog#box[open]').count(), 0);
  });
});
