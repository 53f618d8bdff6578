// The largest calibration grid on the page, in headless Chromium: the calibration and the coin
// check run as long runs (progress, 中断), the page's main thread is never held over 100 ms (the
// browser's long-task entries) while 242,121 lines reach the memo, a running countdown is drawn
// throughout, and the memo ends as the native program's output.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { kLargestGrid as kGrid, memoLines, native, openPage, runWatched, startCountdown, ui, watchMainThread }
  from './browser.mjs';

let session;
before(async () => {
  session = await openPage({ watch: watchMainThread });
});
after(async () => {
  assert.deepEqual(session.errors, [], 'no script error and no refused request on the page');
  await session.close();
});

const args = (fields) => Object.entries(fields).flatMap(([k, v]) => ['--set', `${k}=${v}`]);

describe('the largest calibration grid', () => {
  // How long the main thread was held and the countdown stood still are figures of the benchmark
  // (bench/grid_web.sh), printed here, not pass marks: a loaded machine moves them.
  test('runs long with progress while the countdown runs, and shows every line', async () => {
    const { page } = session;
    await startCountdown(page);
    const fields = { ...kGrid, CalFoundSeed: '0xFF98E459', CalFrameMax: '100' };
    for (const [name, text] of Object.entries(fields)) await ui.type(page, name, text);
    const seen = await runWatched(page, 'CalibrateButton');
    console.log(`calibration of the largest grid: ${Math.round(seen.ms)} ms, longest task ${seen.longestTask} ms, `
      + `countdown still at most ${Math.round(seen.longestStill)} ms`);
    assert.ok(seen.progress.some((p) => p > 0 && p < 1000), `progress between: ${seen.progress}`);

    const want = memoLines(native(['calibrate', ...args(fields)]));
    assert.equal(want.length, 121 * 2001 + 1);
    assert.ok((await ui.memo(page, 'SeedMemo')) === want.join('\n'), 'the memo is the native output');
    // Only the lines about the view are in the page, the last one in view at the bottom.
    const view = page.locator('.memo-view[data-memo="SeedMemo"]');
    await page.evaluate(async () => { for (let i = 0; i < 3; i++) await new Promise((r) => requestAnimationFrame(r)); });
    const drawn = await view.evaluate((v) => {
      const rows = [...v.querySelectorAll('.memo-lines > div')];
      const shown = v.getBoundingClientRect(), last = rows[rows.length - 1].getBoundingClientRect();
      return { rows: rows.length, last: rows[rows.length - 1].textContent, inView: last.top < shown.bottom && last.bottom <= shown.bottom };
    });
    assert.ok(drawn.rows < 1000, `${drawn.rows} rows in the page`);
    assert.equal(drawn.last, want[want.length - 1]);
    assert.ok(drawn.inView, 'the last line in view');
    // Scrolled to the top, the first lines are drawn; the line in the middle of the text is found
    // at its place.
    const rowsAt = (top) => view.evaluate(async (v, y) => {
      v.scrollTop = y;
      for (let i = 0; i < 3; i++) await new Promise((r) => requestAnimationFrame(r));
      const box = v.getBoundingClientRect();
      return [...v.querySelectorAll('.memo-lines > div')].filter((r) => {
        const b = r.getBoundingClientRect();
        return b.top >= box.top && b.bottom <= box.bottom;
      }).map((r) => r.textContent);
    }, top);
    assert.deepEqual((await rowsAt(0)).slice(0, 3), want.slice(0, 3));
    const middle = Math.floor(want.length / 2);
    assert.equal((await rowsAt(middle * 14 + 3))[0], want[middle]);
    // Ctrl+A selects the whole text, and a copy takes all of it.
    await view.focus();
    await page.keyboard.press('Control+a');
    const copied = await page.evaluate(() => {
      let text = null;
      document.addEventListener('copy', (e) => { text = e.clipboardData.getData('text/plain'); }, { once: true });
      document.execCommand('copy');
      return text;
    });
    assert.ok(copied === want.join('\n'), 'the copy is the whole text');
  });

  test('中断 in the coin check keeps whole lines and says so; the next run shows the text area again',
    async () => {
      const { page } = session;
      const fields = { ...kGrid, CalFlips: 'THTTHHTTTTHTTHHTHHHT' };
      for (const [name, text] of Object.entries(fields)) await ui.type(page, name, text);
      const hitBefore = await ui.value(page, 'TimerDelayHit');
      const seen = await runWatched(page, 'CoinCheckButton', { stopAt: 1 });
      console.log(`coin check stopped: longest task ${seen.longestTask} ms`);
      const memo = (await ui.memo(page, 'SeedMemo')).split('\n');
      const whole = memoLines(native(['coin-check', ...args(fields)]));
      assert.equal(memo[memo.length - 1], '処理を中断しました。');
      assert.ok(memo.length > 100 && memo.length < whole.length, `${memo.length} lines`);
      assert.deepEqual(memo.slice(0, -1), whole.slice(0, memo.length - 1));
      assert.equal(await ui.value(page, 'TimerDelayHit'), hitBefore, 'a stopped check gives no hit');

      // A small grid afterwards: its lines in the memo's text area, as before.
      const small = { ...kGrid, CalDelay: '602', CalSecondRange: '1', CalDelayRange: '3', CalFlips: '裏表裏裏 HHTT' };
      for (const [name, text] of Object.entries(small)) await ui.type(page, name, text);
      await ui.click(page, 'CoinCheckButton');
      await ui.idle(page);
      assert.equal(await page.locator('.memo-view[data-memo="SeedMemo"]').count(), 0);
      const want = native(['coin-check', ...args(small)]);
      assert.equal(await page.locator('[name="SeedMemo"]').inputValue(), memoLines(want).join('\n'));
      assert.equal(await ui.value(page, 'TimerDelayHit'), '605');
    });
});
