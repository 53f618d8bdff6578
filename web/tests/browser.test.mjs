// The web page in headless Chromium, driven as a user drives it, against the native program.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { download, kExamples, kOpenArgs, memoLines, native, nativeProgram, openPage, openShinySearch, pkmRecord,
  runExample, sha256, ui } from './browser.mjs';
import { closeSession } from './sessions.mjs';

let session;
before(async () => { session = await openPage(); });
after(() => closeSession(session));

describe('the window drawn from the control table', () => {
  test('every control stands at its place with its caption, and the start-up actions ran', async () => {
    const { page } = session;
    const tables = await page.evaluate(() => window.rngcalcTestHooks.tables);
    assert.equal(tables.width, 1000);
    assert.equal(tables.height, 779);
    const tabs = tables.controls.filter((r) => r.kind === 'tab');
    assert.deepEqual(tabs.map((t) => t.caption).slice(0, 3), ['list', 'pid', 'gomi']);
    const tabOf = (row) => {
      for (let r = row; r; r = tables.controls.find((c) => c.name === r.parent)) if (r.kind === 'tab') return r.name;
      return null;
    };
    const shown = [];
    const startState = await page.evaluate(() => window.rngcalcTestHooks.startState);
    for (const tab of tabs) {
      await ui.tab(page, tab.caption);
      const found = await page.evaluate(({ rows }) => rows.map((row) => {
        const el = document.querySelector(`#form1 .ctl[data-name="${row.name}"]`);
        if (!el) return { name: row.name, missing: true };
        const parent = el.parentElement.getBoundingClientRect();
        const box = el.getBoundingClientRect();
        const caption = {
          label: () => el.textContent,
          button: () => el.textContent,
          check: () => el.querySelector('span').textContent,
          group: () => el.querySelector('.legend').textContent,
        }[row.kind];
        return {
          name: row.name,
          place: [Math.round(box.left - parent.left), Math.round(box.top - parent.top), Math.round(box.width), Math.round(box.height)],
          visible: el.offsetParent !== null,
          caption: caption ? caption() : null,
          checked: row.kind === 'check' ? el.querySelector('input').checked : null,
          tabCaption: document.querySelector(`[data-tab="${row.tab}"]`).textContent,
        };
      }), { rows: tables.controls.filter((r) => r.kind !== 'tab' && tabOf(r) === tab.name).map((r) => ({ ...r, tab: tab.name })) });
      for (const f of found) {
        const row = tables.controls.find((r) => r.name === f.name);
        assert.ok(!f.missing, `${f.name} is on the page`);
        if (!row.visible) {
          assert.equal(f.visible, false, `${f.name} is hidden`);
          continue;
        }
        assert.deepEqual(f.place, [row.left, row.top, row.width, row.height], `${f.name} at its place`);
        if (f.caption !== null) assert.equal(f.caption, row.caption, `${f.name}'s caption`);
        if (f.checked !== null) assert.equal(f.checked, row.checked, `${f.name}'s start-up state`);
        // A field the start-up settings leave unused is drawn disabled, as in the window.
        if (['edit', 'combo', 'check'].includes(row.kind))
          assert.equal(await page.locator(`[name="${row.name}"]`).isDisabled(), row.unused, `${f.name} disabled`);
        const state = startState[row.name] || {};
        if (row.kind === 'combo' && !row.unused) {
          // Its list, opened by its button and closed by Escape: the table's items, or those of
          // a list that follows other settings.
          await page.locator(`[data-name="${row.name}"] .combo-open`).click();
          assert.deepEqual(await page.locator('#combo-list [role="option"]').allTextContents(), state.items || row.items,
                           `${f.name}'s items`);
          await page.keyboard.press('Escape');
          assert.equal(await page.locator('#combo-list').isVisible(), false);
        }
        assert.equal(f.tabCaption, tab.caption);
        shown.push(f.name);
      }
    }
    assert.ok(shown.length > 150, `controls checked: ${shown.length}`);

    // Edits and combos show the state after the start-up actions: their start-up text, or what
    // the actions wrote; some of those actions are checked by their effect.
    const start = await page.evaluate(() => window.rngcalcTestHooks.startState);
    for (const row of tables.controls.filter((r) => r.kind === 'edit' || r.kind === 'combo')) {
      const value = await ui.value(page, row.name);
      assert.equal(value, start[row.name].text, `${row.name} as the start-up actions left it`);
    }
    assert.equal(await ui.value(page, 'r4value'), '0x25A');
    assert.equal(await ui.value(page, 'ListSync'), tables.controls.find((r) => r.name === 'ListSync').items[13]);
    // The date fields come from the browser's clock.
    const now = await page.evaluate(() => { const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()]; });
    assert.equal(Number(await ui.value(page, 'Edityy')), now[0]);
    assert.equal(Number(await ui.value(page, 'Editmm')), now[1]);
    assert.equal(Number(await ui.value(page, 'Editdd')), now[2]);
  });
});

describe('a worked example on each tab, against the native program', () => {
  test('"list": STEP-1 finds the seed of IVs and a nature', async () => {
    const { page } = session;
    const want = await runExample(page, kExamples.step1);
    assert.ok((await ui.memo(page, 'ListMemo')).endsWith(memoLines(want).join('\n')));
    assert.equal(await ui.value(page, 'ListSeed'), '0x5C26D271');
    assert.ok(want.lines.includes('ListSeed=0x5C26D271'));
  });

  test('"pid": picking a nature recalculates the PIDs of the IVs', async () => {
    const { page } = session;
    await ui.tab(page, 'pid');
    await ui.pick(page, 'NatureList', 'おくびょう');
    await ui.idle(page);
    const want = native(['ivs-to-pid', '--set', 'NatureList=おくびょう']);
    assert.equal(memoLines(want).length, 3);
    assert.equal(await ui.memo(page, 'CheckMemo'), memoLines(want).join('\n'));
  });

  test('"gomi": the seed of a date and time', async () => {
    const { page } = session;
    await ui.tab(page, 'gomi');
    const fields = { Edityy: '2009', Editmm: '3', Editdd: '7', Edithh: '9', Editnn: '30', Editss: '15' };
    for (const [name, text] of Object.entries(fields)) await ui.type(page, name, text);
    await ui.click(page, 'Button11');
    await ui.idle(page);
    const want = native(['date-seed', ...Object.entries(fields).flatMap(([k, v]) => ['--set', `${k}=${v}`])]);
    assert.deepEqual(want.lines, ['ListSeed=0x42090263']);
    await ui.tab(page, 'list');
    assert.equal(await ui.value(page, 'ListSeed'), '0x42090263');
  });

  test('"seed": calibration marks the seed that leads to the found one', async () => {
    const { page } = session;
    const want = await runExample(page, kExamples.calibration);
    assert.ok(want.lines.includes('2009/03/07 09:30:16 遅延 605 (秒+1 遅延+3) 0x43090266 ← 25回目で一致'));
    assert.equal(await ui.memo(page, 'SeedMemo'), memoLines(want).join('\n'));
  });
});

describe('boxes, drops and files', () => {
  test('a field that holds no number ends in the error box, with its full stop', async () => {
    const { page } = session;
    await ui.tab(page, 'pid');
    await ui.type(page, 'GPID', 'abc');
    await ui.click(page, 'Button9');
    const box = page.locator('dialog#box[open]');
    await box.waitFor();
    assert.equal(await box.getAttribute('data-kind'), 'error');
    const want = native(['pid-to-ivs', '--set', 'GPID=abc']);
    assert.equal(want.status, 1);
    assert.equal(await box.locator('.box-text').textContent(), want.stderr.trimEnd());
    assert.ok(want.stderr.trimEnd().endsWith('.'));
    assert.deepEqual(await box.locator('button').allTextContents(), ['OK']);
    await box.locator('button').click();
    await ui.idle(page);
    assert.equal(await page.locator('dialog#box[open]').count(), 0);
    await ui.type(page, 'GPID', '2034429810');
    await ui.idle(page);
  });

  test('pkm files dropped on the page are checked in drop order, an unreadable one said so', async () => {
    const { page } = session;
    await ui.tab(page, 'gomi');  // a drop on any tab reaches the pid tab's memo
    await ui.click(page, 'Button17');  // clear the memo
    await ui.idle(page);
    const record = [...pkmRecord()];
    await page.evaluate(async (bytes) => {
      // A file that changed after it was picked can no longer be read.
      const root = await navigator.storage.getDirectory();
      const handle = await root.getFileHandle('gone.pkm', { create: true });
      const write = async (data) => { const w = await handle.createWritable(); await w.write(data); await w.close(); };
      await write(new Uint8Array(bytes));
      const gone = await handle.getFile();
      await write(new Uint8Array(10));
      const dt = new DataTransfer();
      dt.items.add(new File([new Uint8Array(bytes)], 'a.pkm'));
      dt.items.add(gone);
      dt.items.add(new File([new Uint8Array(bytes.slice(0, 40))], 'short.pkm'));
      const target = document.querySelector('[data-name="Button10"]');
      target.dispatchEvent(new DragEvent('dragover', { dataTransfer: dt, bubbles: true, cancelable: true }));
      target.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
    }, record);
    await ui.idle(page);
    const dir = mkdtempSync(join(tmpdir(), 'rngcalc-pkm-'));
    const { writeFileSync } = await import('node:fs');
    writeFileSync(join(dir, 'a.pkm'), pkmRecord());
    writeFileSync(join(dir, 'short.pkm'), pkmRecord().subarray(0, 40));
    const r = spawnSync(nativeProgram, ['check', 'a.pkm', 'gone.pkm', 'short.pkm'], { cwd: dir });
    rmSync(dir, { recursive: true, force: true });
    const want = r.stdout.toString('utf8').trimEnd();
    assert.ok(want.includes('gone.pkm\nファイルを開けませんでした\nshort.pkm'));
    assert.equal(await ui.memo(page, 'CheckMemo'), want);
    // "クリップボードにコピー" copies the memo's text.
    await ui.tab(page, 'pid');
    await ui.click(page, 'Button4');
    await ui.idle(page);
    assert.equal(await page.evaluate(() => window.rngcalcTestHooks.clipboard), want);
  });

  test('a written file downloads with the native program\'s bytes, and the filter file opens decoded', async () => {
    const { page } = session;
    await ui.tab(page, 'gomi');
    await ui.click(page, 'Button10');  // test: seed.txt of ListSeed
    await ui.idle(page);
    const want = native(['seed-dump', '--set', 'ListSeed=0x42090263']);
    const got = await download(session, 'seed.txt');
    assert.ok(readFileSync(got).equals(readFileSync(want.file('seed.txt'))));
    rmSync(want.dir, { recursive: true, force: true });

    await ui.tab(page, 'list');
    await ui.type(page, 'ListCount', '100000');
    await ui.click(page, 'Button16');  // リスト出力: a long run
    await ui.idle(page);
    const list = native(['iv-list', '--set', 'ListSeed=0x42090263', '--set', 'ListCount=100000']);
    for (const name of ['フィルタ.txt', '補正無しリスト Normal-DP.txt']) {
      const size = Number(await page.locator(`#file-list li[data-file="${name}"]`).getAttribute('data-size'));
      assert.equal(size, statSync(list.file(name)).size, name);
    }
    const filter = await download(session, 'フィルタ.txt');
    assert.ok(readFileSync(filter).equals(readFileSync(list.file('フィルタ.txt'))));
    const viewer = page.locator('dialog#viewer[open]');
    await viewer.waitFor();
    assert.equal(await viewer.locator('.viewer-name').textContent(), 'フィルタ.txt');
    const text = await viewer.locator('.viewer-text').textContent();
    assert.ok(text.startsWith(new TextDecoder('shift_jis').decode(readFileSync(list.file('フィルタ.txt')).subarray(0, 200)).slice(0, 50)));
    await viewer.locator('.viewer-close').click();
    rmSync(list.dir, { recursive: true, force: true });
  });
});

describe('long runs', () => {
  let full;  // the native out.csv of the search with every filter open
  before(() => { full = native(['shiny-search', ...kOpenArgs]); });
  after(() => rmSync(full.dir, { recursive: true, force: true }));

  test('Stop ends the run with whole lines of the native file and the stopped line', async () => {
    const { page } = session;
    await openShinySearch(page);
    await ui.click(page, 'Button5');
    const box = page.locator('dialog#box[open]');
    await box.waitFor();
    assert.equal(await box.getAttribute('data-kind'), 'confirm');
    assert.deepEqual(await box.locator('button').allTextContents(), ['OK', 'キャンセル']);
    // The Stop button is pressed once the bar shows 2 %: from inside the page, so that the press
    // comes in time on a fast machine too. Meanwhile the page answers and the inputs are disabled.
    await page.evaluate(() => {
      const bar = document.getElementById('run-progress');
      new MutationObserver((changes, observer) => {
        if (Number(bar.getAttribute('aria-valuenow')) < 20) return;
        observer.disconnect();
        window.disabledWhileRunning = document.querySelector('[name="TIDEdit"]').disabled;
        document.getElementById('run-stop').click();
      }).observe(bar, { attributes: true, attributeFilter: ['aria-valuenow'] });
    });
    await box.locator('button', { hasText: 'OK' }).click();
    await ui.idle(page);
    assert.equal(await page.evaluate(() => window.disabledWhileRunning), true);
    assert.equal(await page.locator('#run-stop').isVisible(), false);
    assert.equal(await page.locator('[name="TIDEdit"]').isDisabled(), false);
    const memo = (await ui.memo(page, 'CheckMemo')).split('\n');
    assert.equal(memo[memo.length - 1], '処理を中断しました。');
    const got = readFileSync(await download(session, 'out.csv'));
    const whole = statSync(full.file('out.csv')).size;
    assert.ok(got.length > 0 && got.length < whole, `stopped at ${got.length} of ${whole} bytes`);
    const prefix = Buffer.alloc(got.length);
    const { openSync, readSync, closeSync } = await import('node:fs');
    const fd = openSync(full.file('out.csv'), 'r');
    readSync(fd, prefix, 0, got.length, 0);
    closeSync(fd);
    assert.ok(got.equals(prefix), 'the stopped file is the start of the whole one');
    assert.equal(got.subarray(-2).toString('latin1'), '\r\n');
  });

  test('the search with every filter open: the native bytes, without holding them in page memory', async () => {
    const { page } = session;
    await openShinySearch(page);
    // The page's script heap, sampled while the search runs (garbage not yet collected included).
    await page.evaluate(() => {
      window.heapPeak = 0;
      window.heapSampler = setInterval(() => {
        window.heapPeak = Math.max(window.heapPeak, performance.memory.usedJSHeapSize);
      }, 10);
    });
    await ui.click(page, 'Button5');
    await page.locator('dialog#box[open] button', { hasText: 'OK' }).click();
    await ui.idle(page, 600000);
    const heapPeak = await page.evaluate(() => { clearInterval(window.heapSampler); return window.heapPeak; });
    const memo = (await ui.memo(page, 'CheckMemo')).split('\n');
    assert.equal(memo[memo.length - 1], '色違い性格値個体値計算処理終了。結果はout.csvに出力されました。');
    const whole = statSync(full.file('out.csv')).size;
    assert.ok(whole > 400e6);
    const size = Number(await page.locator('#file-list li[data-file="out.csv"]').getAttribute('data-size'));
    assert.equal(size, whole);
    // The engine's memory and the page's script heap each stay far below the file.
    // The pieces of the file pass through the page on their way to the browser's storage: the
    // page's heap holds a few of them and garbage not yet collected, never the whole file, and
    // lets go of all of it once the storage has it.
    const engineMemory = Number(await page.evaluate(() => window.rngcalcTestHooks.engineMemory));
    const heapAfter = await page.waitForFunction(() => {
      gc();
      const used = performance.memory.usedJSHeapSize;
      return used < 32e6 && used;
    }, null, { timeout: 20000, polling: 250 }).then((h) => h.jsonValue());
    console.log(`out.csv ${whole} bytes; engine memory ${engineMemory}, page heap at most ${heapPeak}, ${heapAfter} after`);
    assert.ok(engineMemory < 64e6, `engine memory ${engineMemory}`);
    assert.ok(heapPeak < whole / 2, `page heap at most ${heapPeak}`);
    const got = await download(session, 'out.csv');
    assert.equal(await sha256(got), await sha256(full.file('out.csv')));
    rmSync(got);
  });
});
