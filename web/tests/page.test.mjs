// The page around the engine, in headless Chromium: written files that stay each page's own and
// are not lost without a word, drops during a run, the run's controls in view, captions inside
// their controls, the keyboard and the names a screen reader reads, and how the site is served.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { get } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gunzipSync, brotliDecompressSync } from 'node:zlib';
import { before, describe, test } from 'node:test';
import { serve } from '../serve.mjs';
import { download, memoLines, native, nativeProgram, openShinySearch, pkmRecord, siteFolder, ui }
  from './browser.mjs';
import { pageSessions } from './sessions.mjs';

const session = pageSessions();

// What the native check says of pkm files, in this order.
function nativeCheck(files) {
  const dir = mkdtempSync(join(tmpdir(), 'rngcalc-pkm-'));
  for (const f of files) writeFileSync(join(dir, f.name), f.bytes);
  const r = spawnSync(nativeProgram, ['check', ...files.map((f) => f.name)], { cwd: dir });
  rmSync(dir, { recursive: true, force: true });
  return r.stdout.toString('utf8').trimEnd();
}

// Drops files on the page as a user's drag and drop does.
// Drops `files` on the window and waits until the page has read them and handed them on.
async function drop(page, files) {
  const taken = await page.evaluate(() => window.rngcalcTestHooks.dropsTaken);
  await page.evaluate((list) => {
    const dt = new DataTransfer();
    for (const f of list) dt.items.add(new File([new Uint8Array(f.bytes)], f.name));
    const target = document.querySelector('#form1');
    target.dispatchEvent(new DragEvent('dragover', { dataTransfer: dt, bubbles: true, cancelable: true }));
    target.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
  }, files.map((f) => ({ name: f.name, bytes: [...f.bytes] })));
  await page.waitForFunction((n) => window.rngcalcTestHooks.dropsTaken > n, taken);
}

// Starts a run that goes on until it is stopped (the encounter count towards a far target) and
// waits until it is under way.
async function startLongRun(page) {
  await ui.tab(page, 'list');
  await ui.type(page, 'ListEncountTarget', '4000000000');
  await ui.click(page, 'Button14');
  await page.locator('#run-stop').waitFor();
}
async function stopRun(page) {
  await page.locator('#run-stop').click();
  await ui.idle(page);
}

const sameBytes = (a, b) => readFileSync(a).equals(readFileSync(b));

describe('written files', () => {
  test('two pages write at once: each keeps its own files, the native bytes, and a gone page\'s folder is removed', async () => {
    const s = await session();
    const a = s.page;
    // Page A writes a file before page B opens.
    await ui.tab(a, 'list');
    await ui.type(a, 'ListSeed', '0x42090263');
    await ui.tab(a, 'gomi');
    await ui.click(a, 'Button10');  // test: seed.txt
    await ui.idle(a);
    const b = await s.newPage();
    const c = await s.newPage();
    // Both write lists at once, of other seeds and lengths, and B a seed.txt of its own.
    await ui.tab(b, 'list');
    await ui.type(b, 'ListSeed', '0x12345678');
    await ui.tab(b, 'gomi');
    await ui.click(b, 'Button10');
    await ui.idle(b);
    await ui.tab(a, 'list');
    await ui.type(a, 'ListCount', '60000');
    await ui.tab(b, 'list');
    await ui.type(b, 'ListCount', '30000');
    await Promise.all([ui.click(a, 'Button16'), ui.click(b, 'Button16')]);
    // A page opened and closed meanwhile touches neither.
    await c.close();
    await s.newPage().then((d) => d.close());
    await Promise.all([ui.idle(a), ui.idle(b)]);

    const nativeA = native(['seed-dump', '--set', 'ListSeed=0x42090263']);
    const listA = native(['iv-list', '--set', 'ListSeed=0x42090263', '--set', 'ListCount=60000']);
    const nativeB = native(['seed-dump', '--set', 'ListSeed=0x12345678']);
    const listB = native(['iv-list', '--set', 'ListSeed=0x12345678', '--set', 'ListCount=30000']);
    const kList = '補正無しリスト Normal-DP.txt';
    for (const [page, seed, list] of [[a, nativeA, listA], [b, nativeB, listB]]) {
      assert.ok(sameBytes(await download(s, 'seed.txt', page), seed.file('seed.txt')));
      for (const name of ['フィルタ.txt', kList]) {
        const got = await download(s, name, page);
        assert.ok(sameBytes(got, list.file(name)), name);
        // The size the list shows is the file's.
        const shown = Number(await page.locator(`#file-list li[data-file="${name}"]`).getAttribute('data-size'));
        assert.equal(shown, readFileSync(got).length, `${name}'s size in the list`);
      }
    }

    // A page that is gone leaves its folder until the next page starts, which removes it; the
    // folders of live pages stay.
    const folders = () => a.evaluate(async () => {
      const pages = await (await navigator.storage.getDirectory()).getDirectoryHandle('rngcalc-pages');
      const names = [];
      for await (const name of pages.keys()) names.push(name);
      return names.sort();
    });
    const idOf = (page) => ui.hooks(page, 'storageId');
    const [idA, idB] = [await idOf(a), await idOf(b)];
    assert.ok(idA && idB && idA !== idB);
    assert.ok((await folders()).includes(idB));
    await b.close();
    const e = await s.newPage();
    await ui.idle(e);
    const idE = await idOf(e);
    await a.waitForFunction(async (want) => {
      const pages = await (await navigator.storage.getDirectory()).getDirectoryHandle('rngcalc-pages');
      const names = [];
      for await (const name of pages.keys()) names.push(name);
      return names.sort().join() === want;
    }, [idA, idE].sort().join());
    assert.ok(sameBytes(await download(s, kList, a), listA.file(kList)), 'page A\'s files outlive page B');
    await e.close();
    for (const r of [nativeA, listA, nativeB, listB]) rmSync(r.dir, { recursive: true, force: true });
  });

  test('a stored file starts empty, whatever its name held before', async () => {
    const s = await session();
    const { page } = s;
    await ui.idle(page);  // its folder in the storage is open (the engine may be ready before)
    // The page's first stored file is "1": fill it with more than seed.txt's bytes beforehand.
    await page.evaluate(async (id) => {
      const pages = await (await navigator.storage.getDirectory()).getDirectoryHandle('rngcalc-pages');
      const handle = await (await pages.getDirectoryHandle(id)).getFileHandle('1', { create: true });
      const w = await handle.createWritable();
      await w.write(new Uint8Array(6 << 20).fill(0x41));
      await w.close();
    }, await ui.hooks(page, 'storageId'));
    await ui.tab(page, 'gomi');
    await ui.click(page, 'Button10');  // test: seed.txt of ListSeed 0
    await ui.idle(page);
    const want = native(['seed-dump']);
    assert.ok(sameBytes(await download(s, 'seed.txt'), want.file('seed.txt')));
    rmSync(want.dir, { recursive: true, force: true });
  });

  test('leaving or reloading during a run, or with a file not downloaded, asks first', async () => {
    const s = await session();
    const { page } = s;
    const prompts = [];
    page.on('dialog', (d) => {
      prompts.push(d.type());
      d.dismiss();
    });
    // A reload that the user cancels leaves the page as it was.
    const reload = () => page.reload({ timeout: 2000 }).catch(() => {});
    await startLongRun(page);
    await reload();
    assert.deepEqual(prompts, ['beforeunload']);
    assert.equal(await page.locator('body[data-running="1"]').count(), 1, 'the run goes on');
    await stopRun(page);
    await ui.tab(page, 'gomi');
    await ui.click(page, 'Button10');  // test: seed.txt
    await ui.idle(page);
    await reload();
    assert.deepEqual(prompts, ['beforeunload', 'beforeunload'], 'seed.txt is not downloaded yet');
    await download(s, 'seed.txt');
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    assert.equal(prompts.length, 2, 'nothing to lose: the page reloads without asking');
  });

  test('a file of a stopped run is marked 中断 in the list and in the line that names it', async () => {
    const s = await session();
    const { page } = s;
    await openShinySearch(page);
    await ui.click(page, 'Button5');
    // Stopped from inside the page once out.csv has grown, so that the stop comes in time.
    await page.evaluate(() => {
      new MutationObserver((changes, observer) => {
        const li = document.querySelector('#file-list li[data-file="out.csv"]');
        if (!li || li.dataset.done !== '0' || Number(li.dataset.size) < 1000000) return;
        observer.disconnect();
        document.getElementById('run-stop').click();
      }).observe(document.getElementById('file-list'), { subtree: true, attributes: true });
    });
    await page.locator('dialog#box[open] button', { hasText: 'OK' }).click();
    await ui.idle(page);
    assert.equal((await ui.memo(page, 'CheckMemo')).split('\n').pop(), '処理を中断しました。');
    const size = page.locator('#file-list li[data-file="out.csv"] .size');
    assert.match(await size.textContent(), /^[1-9][\d,]* バイト（中断）$/);
    assert.equal(await page.locator('#notice').textContent(), 'out.csv（中断） を書き出しました');

    // A run that ends whole names its file unmarked, also where a stopped one stood before.
    await ui.type(page, 'ShinyNatureFilter', 'おくびょう');
    await ui.type(page, 'ShinyIVHPFilter', '31');
    await ui.click(page, 'Button5');
    await page.locator('dialog#box[open] button', { hasText: 'OK' }).click();
    await ui.idle(page);
    assert.match(await size.textContent(), /^[1-9][\d,]* バイト$/);
    assert.equal(await page.locator('#notice').textContent(), 'out.csv を書き出しました');
  });

  test('the list shows the size of a file while it is written', async () => {
    const s = await session();
    const { page } = s;
    await openShinySearch(page);
    await page.evaluate(() => {
      window.sizesWhileWriting = [];
      new MutationObserver(() => {
        const li = document.querySelector('#file-list li[data-file="out.csv"]');
        if (li && li.dataset.done === '0') window.sizesWhileWriting.push(li.querySelector('.size').textContent);
      }).observe(document.getElementById('file-list'), { subtree: true, childList: true, characterData: true, attributes: true });
    });
    await ui.click(page, 'Button5');
    await page.locator('dialog#box[open] button', { hasText: 'OK' }).click();
    await ui.idle(page);
    const sizes = await page.evaluate(() => window.sizesWhileWriting);
    const growing = sizes.filter((t) => /^[1-9][\d,]* バイト（書き込み中）$/.test(t));
    assert.ok(growing.length >= 2, sizes.join(' / '));
    assert.match(await page.locator('#file-list li[data-file="out.csv"] .size').textContent(), /^431,763,761 バイト$/);
  });
});

describe('a run and what goes on around it', () => {
  test('pkm files dropped during a run are checked after it, in drop order', async () => {
    const s = await session();
    const { page } = s;
    const files = [{ name: 'a.pkm', bytes: pkmRecord() }, { name: 'short.pkm', bytes: pkmRecord().subarray(0, 40) }];
    const before = await ui.memo(page, 'CheckMemo');
    await startLongRun(page);
    await drop(page, [files[0]]);
    await drop(page, [files[1]]);
    assert.match(await page.locator('#notice').textContent(), /終わってからチェックします/);
    assert.equal(await ui.memo(page, 'CheckMemo'), before, 'not yet');
    await stopRun(page);
    assert.equal(await ui.memo(page, 'CheckMemo'), `${before}\n${nativeCheck(files)}`);
    assert.equal(await page.locator('#notice').isVisible(), false, 'the waiting is over');
  });

  test('at 800 x 600 the run\'s controls stay in view, focus goes to 中断 and back, and a written file is named in view', async () => {
    const s = await session({ viewport: { width: 800, height: 600 } });
    const { page } = s;
    await ui.tab(page, 'list');
    await ui.type(page, 'ListEncountTarget', '4000000000');
    const start = page.locator('[data-name="Button14"]');
    await start.focus();
    await page.keyboard.press('Enter');
    await page.locator('#run-stop').waitFor();
    assert.equal(await page.evaluate(() => document.activeElement.id), 'run-stop');
    const inView = (selector) => page.evaluate((sel) => {
      const r = document.querySelector(sel).getBoundingClientRect();
      return r.width > 0 && r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
    }, selector);
    const corners = [[0, 0], [10000, 10000], [0, 10000], [10000, 0]];
    for (const [x, y] of corners) {
      await page.evaluate(([sx, sy]) => window.scrollTo(sx, sy), [x, y]);
      assert.ok(await inView('#run-progress'), `progress in view at scroll ${x},${y}`);
      assert.ok(await inView('#run-stop'), `中断 in view at scroll ${x},${y}`);
    }
    assert.equal(await page.locator('body[data-running="1"]').count(), 1, 'measured during the run');
    await page.keyboard.press('Enter');  // 中断, which has the focus
    await ui.idle(page);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Button14');

    await ui.tab(page, 'gomi');
    await ui.click(page, 'Button10');  // test: seed.txt
    await ui.idle(page);
    const notice = page.locator('#notice');
    assert.equal(await notice.textContent(), 'seed.txt を書き出しました');
    for (const [x, y] of corners) {
      await page.evaluate(([sx, sy]) => window.scrollTo(sx, sy), [x, y]);
      assert.ok(await inView('#notice'), `the line in view at scroll ${x},${y}`);
    }
    const [dl] = await Promise.all([page.waitForEvent('download'), notice.locator('a').click()]);
    assert.equal(dl.suggestedFilename(), 'seed.txt');
  });

  test('at 1000 x 779 the window fits whole, with every control of every tab in view', async () => {
    const s = await session({ viewport: { width: 1000, height: 779 } });
    const { page } = s;
    const tabs = await page.evaluate(() => window.rngcalcTestHooks.tables.controls.filter((r) => r.kind === 'tab'));
    for (const tab of tabs) {
      await ui.tab(page, tab.caption);
      const outside = await page.evaluate(() => [...document.querySelectorAll('#form1 .ctl')]
        .filter((el) => el.offsetParent !== null)
        .filter((el) => {
          const r = el.getBoundingClientRect();
          return r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight;
        }).map((el) => el.dataset.name));
      assert.deepEqual(outside, [], tab.caption);
    }
    assert.deepEqual(await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]),
      [1000, 779], 'nothing to scroll');
  });
});

describe('fields the settings leave unused', () => {
  test('are disabled as in the window, follow the controls that decide them, and stay so after a run', async () => {
    const { page } = await session();
    await ui.idle(page);
    await ui.tab(page, 'gba');
    const disabled = (name) => page.locator(`[name="${name}"]`).isDisabled();
    const waitDisabled = (name, is) => page.waitForFunction(([n, d]) =>
      document.querySelector(`[name="${n}"]`).disabled === d, [name, is], { timeout: 5000 });
    // Emerald, 草むら, no lead at start-up.
    assert.equal(await disabled('GbaLead'), false);
    assert.equal(await disabled('GbaSyncNature'), true);
    assert.equal(await disabled('GbaSeedMin'), true);
    await ui.pick(page, 'GbaGame', 'ルビー・サファイア');
    await waitDisabled('GbaLead', true);
    assert.equal(await disabled('GbaSeedMin'), false);
    assert.equal(await disabled('GbaIdWantTID'), false);
    // A run disables every input and gives the unused ones back disabled.
    await ui.type(page, 'GbaSeedMax', '3');
    await ui.type(page, 'GbaFrameMax', '50');
    await ui.click(page, 'GbaSearchButton');
    await ui.idle(page);
    assert.equal(await disabled('GbaSeedMin'), false);
    assert.equal(await disabled('GbaLead'), true);
    assert.equal(await disabled('GbaSyncNature'), true);
    await ui.tab(page, 'wild');
    assert.equal(await disabled('WildLevelMin'), true);
    // The start-up place's table, then 手入力: the typed gender ratio instead of the place's conditions.
    assert.equal(await disabled('WildGenderRatio'), true);
    await ui.pick(page, 'WildPlace', '手入力');
    await waitDisabled('WildGenderRatio', false);
    assert.equal(await disabled('WildTime'), true);
    await ui.pick(page, 'WildKind', 'なみのり');
    await waitDisabled('WildLevelMin', false);
    assert.equal(await disabled('WildRate'), true);
  });
});

describe('captions, keyboard and names', () => {
  let s;
  const tabsOf = (page, language = 'ja') => page.evaluate((l) => window.rngcalcTestHooks.tables.controls
    .filter((r) => r.kind === 'tab').map((r) => (l === 'en' ? r.en : r).caption), language);

  before(async () => { s = await session(); });

  // In each language, drawn by the page's choice; every tab's faults are said at once.
  for (const language of ['ja', 'en']) test(`every caption lies inside its control and clear of every other control (${language})`, async () => {
    const { page } = s;
    await page.selectOption('#language', language);
    let measured = 0;
    const faultsByTab = {};
    try {
      for (const caption of await tabsOf(page, language)) {
        await ui.tab(page, caption);
        const found = await page.evaluate(() => {
          const faults = [];
          const inks = [];
          let count = 0;
          for (const el of [...document.querySelectorAll('#form1 .ctl')].filter((e) => e.offsetParent !== null)) {
            const box = el.getBoundingClientRect();
            const cap = el.querySelector(':scope > .caption, :scope > .legend');
            if (cap && cap.textContent.trim() !== '') {
              count++;
              const range = document.createRange();
              range.selectNodeContents(cap);
              const text = range.getBoundingClientRect();
              if (text.left < box.left - 0.5 || text.right > box.right + 0.5) {
                faults.push(`${el.dataset.name} "${cap.textContent}": text ${text.left}-${text.right}, box ${box.left}-${box.right}`);
              }
              // The glyphs' own height (the font's size) about the middle of the text's line.
              const middle = (text.top + text.bottom) / 2;
              const half = parseFloat(getComputedStyle(cap).fontSize) / 2;
              inks.push({ name: el.dataset.name, left: text.left, right: text.right, top: middle - half, bottom: middle + half, caption: true });
            }
            if (['edit', 'combo', 'button', 'memo'].includes(el.dataset.kind)) {
              inks.push({ name: el.dataset.name, left: box.left, right: box.right, top: box.top, bottom: box.bottom });
            }
          }
          const meet = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
          for (const a of inks.filter((i) => i.caption)) {
            for (const b of inks) if (b.name !== a.name && meet(a, b)) faults.push(`${a.name}'s caption runs into ${b.name}`);
          }
          return { faults, count };
        });
        if (found.faults.length) faultsByTab[caption] = found.faults;
        measured += found.count;
      }
    } finally {
      await page.selectOption('#language', 'ja');
    }
    assert.deepEqual(faultsByTab, {});
    assert.ok(measured > 100, `captions measured: ${measured}`);
  });

  test('combos open and choose from the keyboard, like the window\'s', async () => {
    const { page } = s;
    await ui.tab(page, 'pid');
    const items = await page.evaluate(() => window.rngcalcTestHooks.tables.controls.find((r) => r.name === 'NatureList').items);
    const input = page.locator('[name="NatureList"]');
    const checkMemo = async (nature) => {
      await ui.idle(page);
      assert.equal(await input.inputValue(), nature);
      assert.equal(await ui.memo(page, 'CheckMemo'), memoLines(native(['ivs-to-pid', '--set', `NatureList=${nature}`])).join('\n'));
    };
    await input.focus();
    const start = items.indexOf(await input.inputValue());
    // Alt+Down opens the list at the current item; Down twice and Enter pick the second after it.
    await page.keyboard.press('Alt+ArrowDown');
    assert.equal(await input.getAttribute('aria-expanded'), 'true');
    assert.equal(await page.locator('#combo-list [aria-selected="true"]').textContent(), items[start]);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.equal(await input.getAttribute('aria-expanded'), 'false');
    await checkMemo(items[start + 2]);
    // With the list closed, Up picks the item before.
    await page.keyboard.press('ArrowUp');
    await checkMemo(items[start + 1]);
    // F4 opens it too, and Escape closes it without a change; End and Enter pick the last item.
    await page.keyboard.press('F4');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#combo-list').isVisible(), false);
    assert.equal(await input.inputValue(), items[start + 1]);
    await page.keyboard.press('F4');
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    await checkMemo(items[items.length - 1]);
  });

  test('the wild tab\'s lists follow the game and kind, and a setting without effect is disabled', async () => {
    const { page } = s;
    await ui.tab(page, 'wild');
    await ui.idle(page);
    assert.equal(await ui.value(page, 'WildPlace'), 'Oreburgh Mine B1F');
    assert.equal(await page.locator('[name="WildRadio"]').isDisabled(), true);
    assert.equal(await page.locator('[name="WildRate"]').isDisabled(), true);
    // HeartGold/SoulSilver: its own places, the radio on, the radar off; the table of the place.
    await ui.pick(page, 'WildGame', 'ハートゴールド・ソウルシルバー');
    await ui.idle(page);
    assert.equal(await ui.value(page, 'WildPlace'), '29ばんどうろ');
    assert.equal(await page.locator('[name="WildRadio"]').isDisabled(), false);
    assert.equal(await page.locator('[name="WildRadar"]').isDisabled(), true);
    await ui.pick(page, 'WildRadio', 'ホウエンのおと');
    await ui.click(page, 'WildTableButton');
    await ui.idle(page);
    assert.equal(await ui.memo(page, 'WildMemo'), memoLines(native(['wild-table', '--set', 'WildGame=ハートゴールド・ソウルシルバー',
      '--set', 'WildPlace=29ばんどうろ', '--set', 'WildRadio=ホウエンのおと'])).join('\n'));
    // 手入力: the typed settings again.
    await ui.pick(page, 'WildPlace', '手入力');
    await ui.idle(page);
    assert.equal(await page.locator('[name="WildGenderRatio"]').isDisabled(), false);
    assert.equal(await page.locator('[name="WildRadio"]').isDisabled(), true);
  });

  test('リスト出力 opens the filter file where the page is, and Escape closes it', async () => {
    const viewport = await session({ viewport: { width: 1000, height: 600 } });
    const { page } = viewport;
    await ui.tab(page, 'list');
    await ui.type(page, 'ListCount', '100');
    await page.evaluate(() => window.scrollTo(0, 40));
    const button = page.locator('[data-name="Button16"]');
    await button.focus();
    await page.keyboard.press('Enter');
    await ui.idle(page);
    const viewer = page.locator('dialog#viewer[open]');
    await viewer.waitFor();
    assert.equal(await page.evaluate(() => window.scrollY), 40, 'the page did not scroll');
    const box = await viewer.boundingBox();
    assert.ok(box.y >= 0 && box.y + box.height <= 600, 'the viewer is in view');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('dialog#viewer[open]').count(), 0);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Button16');
  });

  test('every edit, combo, check box and memo has a name for a screen reader', async () => {
    const { page } = s;
    const cdp = await page.context().newCDPSession(page);
    let named = 0;
    for (const caption of await tabsOf(page)) {
      await ui.tab(page, caption);
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const inputs = nodes.filter((n) => !n.ignored && ['textbox', 'combobox', 'checkbox'].includes(n.role && n.role.value));
      const unnamed = inputs.filter((n) => !n.name || n.name.value.trim() === '');
      assert.deepEqual(unnamed.map((n) => n.backendDOMNodeId), [], `${caption}: inputs without a name`);
      named += inputs.length;
    }
    assert.ok(named > 100, `inputs named: ${named}`);
    // A field is named by its caption in the window, a check box by its own, a memo by its name.
    await ui.tab(page, 'list');
    for (const [role, name, control] of [['textbox', 'シード', 'ListSeed'], ['textbox', 'HP', 'ListHP'],
      ['combobox', '性格', 'ListNatureFilter'], ['textbox', 'ListMemo', 'ListMemo'], ['checkbox', '色違い', null]]) {
      const found = page.getByRole(role, { name, exact: true });
      assert.ok(await found.count() >= 1, `${role} "${name}"`);
      if (control) assert.equal(await found.first().getAttribute('name'), control);
    }
    // A field of a grid is named by its row and its column: the egg tab's parents' IVs.
    await ui.tab(page, 'egg');
    for (const [name, control] of [['親A H', 'EggAHP'], ['親A A', 'EggAAtk'], ['親B S', 'EggBSpe'], ['下限 B', 'EggDefMin']])
      assert.equal(await page.getByRole('textbox', { name, exact: true }).getAttribute('name'), control, name);
  });
});

describe('serving', () => {
  const fetch = (url, headers = {}) => new Promise((resolve, reject) => {
    get(url, { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });

  test('the engine goes compressed where the client accepts it, and a reload costs only validators', async () => {
    const server = await serve(siteFolder);
    const url = `http://127.0.0.1:${server.address().port}/rngcalc-engine.wasm`;
    try {
      const wasm = readFileSync(join(siteFolder, 'rngcalc-engine.wasm'));
      for (const [accept, encoding, decode] of [['gzip, deflate, br', 'br', brotliDecompressSync],
        ['gzip', 'gzip', gunzipSync], ['br;q=0, gzip', 'gzip', gunzipSync], ['', undefined, (b) => b]]) {
        const r = await fetch(url, { 'Accept-Encoding': accept });
        assert.equal(r.status, 200);
        assert.equal(r.headers['content-encoding'], encoding, accept);
        assert.ok(decode(r.body).equals(wasm), accept);
        if (encoding) assert.ok(r.body.length < wasm.length / 2, `${encoding}: ${r.body.length} of ${wasm.length} bytes`);
        assert.ok(r.headers.etag && r.headers['last-modified']);
        const again = await fetch(url, { 'Accept-Encoding': accept, 'If-None-Match': r.headers.etag });
        assert.equal(again.status, 304);
        assert.equal(again.body.length, 0);
      }
      const favicon = await fetch(`http://127.0.0.1:${server.address().port}/favicon.svg`);
      assert.equal(favicon.status, 200);
    } finally {
      server.close();
    }
  });

  test('the page names what it loads by version, kept for good; the page itself is asked for again', async () => {
    const server = await serve(siteFolder);
    const base = `http://127.0.0.1:${server.address().port}`;
    try {
      const page = await fetch(`${base}/`);
      assert.equal(page.headers['cache-control'], 'no-cache');
      const named = new Map();
      for (const file of ['index.html', 'worker.js', 'app.js', 'manifest-ja.webmanifest', 'manifest-en.webmanifest']) {
        const text = readFileSync(join(siteFolder, file), 'utf8');
        for (const [, name, version] of text.matchAll(/['"]([\w.-]+)\?v=([0-9a-f]+)['"]/g)) named.set(name, version);
      }
      assert.deepEqual([...named.keys()].sort(), ['app.js', 'apple-touch-icon.png', 'countdown.js', 'favicon.svg',
        'icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'manifest-en.webmanifest', 'manifest-ja.webmanifest',
        'rngcalc-engine.js', 'rngcalc-engine.wasm', 'style.css', 'tables.js', 'worker.js']);
      for (const [name, version] of named) {
        const bytes = readFileSync(join(siteFolder, name));
        assert.equal(version, createHash('sha256').update(bytes).digest('hex').slice(0, 12), name);
        const r = await fetch(`${base}/${name}?v=${version}`, { 'Accept-Encoding': '' });
        assert.equal(r.status, 200, name);
        assert.ok(r.body.equals(bytes), name);
        assert.equal(r.headers['cache-control'], 'public, max-age=31536000, immutable', name);
      }
    } finally {
      server.close();
    }
  });

  test('a load asks for each file once, by the version it has, the page\'s modules and what they import too', async () => {
    const asked = [];
    const { page } = await session({ watch: (p) => p.on('request', (r) => asked.push(new URL(r.url()))) });
    await ui.idle(page);
    const files = asked.filter((url) => url.pathname !== '/');
    const names = files.map((url) => url.pathname.slice(1));
    assert.deepEqual(names.filter((name, i) => names.indexOf(name) !== i), [], 'asked for twice');
    for (const url of files) {
      const bytes = readFileSync(join(siteFolder, url.pathname.slice(1)));
      assert.equal(url.searchParams.get('v'), createHash('sha256').update(bytes).digest('hex').slice(0, 12), url.pathname);
    }
    for (const name of ['app.js', 'countdown.js', 'tables.js', 'worker.js', 'rngcalc-engine.wasm']) {
      assert.ok(names.includes(name), name);
    }
  });

  test('an event sends the worker only the inputs changed since the last one', async () => {
    const { page } = await session();
    await page.evaluate(() => {
      window.sentStates = [];
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function (message, transfer) {
        if (message && message.type === 'event') window.sentStates.push(Object.keys(message.state));
        return post.call(this, message, transfer);
      };
    });
    // A megabyte in a field that fires nothing goes with the next event, and with no later one.
    await ui.tab(page, 'pid');
    await ui.type(page, 'GPID', '7'.repeat(1 << 20));
    await ui.type(page, 'GenderValue', '100');
    await ui.idle(page);
    await ui.type(page, 'GenderValue', '101');
    await ui.idle(page);
    const sent = await page.evaluate(() => window.sentStates);
    assert.deepEqual(sent.slice(-2).map((keys) => keys.sort()), [['GPID', 'GenderValue'].sort(), ['GenderValue']]);
    await ui.type(page, 'GPID', '2034429810');
  });
});
