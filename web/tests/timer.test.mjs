// The timer tab's countdown on the page, in headless Chromium: real runs of short phases, the beeps
// as scheduled on the audio clock, Stop, new phases during a run, the button during a long run, a
// page without Web Audio, when the beeps are heard, and the tab's fields kept across a reload and
// between two pages.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { memoLines, native, ui } from './browser.mjs';
import { pageSessions } from './sessions.mjs';

const session = pageSessions();

// Every AudioBufferSourceNode.start(when) and stop() of the page, in window.beepLog.
const kRecordBeeps = `(() => {
  window.beepLog = [];
  const start = AudioBufferSourceNode.prototype.start;
  const stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.start = function (when, ...rest) {
    this.logEntry = { when, stopped: false };
    window.beepLog.push(this.logEntry);
    return start.call(this, when, ...rest);
  };
  AudioBufferSourceNode.prototype.stop = function (...args) {
    if (this.logEntry) this.logEntry.stopped = true;
    return stop.call(this, ...args);
  };
})()`;

async function timerPage(initScript = kRecordBeeps, { followOutput = false } = {}) {
  const s = await session({ watch: (page) => page.addInitScript(initScript) });
  await ui.tab(s.page, 'timer');
  // The beeps are placed only as a run starts and as new phases come, not again as the output's
  // clock moves (which a busy machine makes it do at any time): the placings are the tests'.
  if (!followOutput) await s.page.evaluate(() => { countdown.followMs = 0; });
  return s;
}

// Third generation phases on a console of 1000 fps (a frame is 1 ms): the pre-timer, then the
// target frame, with `beeps` beeps `interval` ms apart.
async function gen3(page, { pre, frame, beeps = 3, interval = 100 }) {
  await ui.pick(page, 'TimerConsole', 'カスタム');
  await ui.type(page, 'TimerFps', '1000');
  await ui.type(page, 'TimerPreTimer', String(pre));
  await ui.type(page, 'TimerTargetFrame', String(frame));
  await ui.type(page, 'TimerBeeps', String(beeps));
  await ui.type(page, 'TimerBeepInterval', String(interval));
  await ui.click(page, 'Timer3Button');
  await ui.idle(page);
}

const shown = (page) => page.evaluate(() => Object.fromEntries(['TimerDisplay', 'TimerPhase', 'TimerUpcoming',
  'TimerAudioNote', 'TimerStart'].map((n) => [n, document.querySelector(`[data-name="${n}"]`).textContent])));

// The beeps of phases from a start instant, in ms: `beeps` beeps `interval` apart ending at each
// phase end, none at or before its phase's start.
function expectedBeeps(startMs, phases, beeps, interval) {
  const out = [];
  let phaseStart = startMs;
  for (const p of phases) {
    const end = phaseStart + p;
    for (let k = beeps - 1; k >= 0; k--) if (end - k * interval > phaseStart) out.push(end - k * interval);
    phaseStart = end;
  }
  return out;
}

// Each start time of a placing against the instants it was due, by the clocks the page read
// together (the context time heard at a performance time): within 1 ms of audio time.
function assertPlacedAt(placing, dueMs) {
  const { anchor, when } = placing;
  const future = dueMs.filter((ms) => ms > anchor.performanceMs);
  assert.equal(when.length, future.length, `${when.length} beeps placed for ${future.length} to come`);
  future.forEach((ms, i) => {
    const due = anchor.contextTime + (ms - anchor.performanceMs) / 1000;
    assert.ok(Math.abs(when[i] - due) <= 0.001, `beep ${i} at ${when[i]} s, due at ${due} s`);
  });
}

describe('the countdown', () => {
  test('the page\'s texts are the engine\'s', async () => {
    const { page } = await session();
    await page.waitForSelector('body[data-ready="1"]');
    const [worker] = page.workers();
    const cases = [
      [[34521, 15679], [0, 1, 999, 1000, 1001, 34520001, 34521000, 34521001, 50199999, 50200000, 99999999]],
      [[1, 600000, 3000, 14000], [0, 500, 1000, 1001, 300000000, 601000000, 604000001, 618000999]],
      [[5000], [-5, 0, 4999999, 5000000]],
    ];
    for (const [phases, instants] of cases) {
      for (const at of instants) {
        const engine = JSON.parse(await worker.evaluate(([p, t]) =>
          engine.ccall('rng_countdown_texts', 'string', ['string', 'number'], [p.join(','), t]), [phases, at]));
        const mine = await page.evaluate(([p, t]) => countdownTexts(p, t), [phases, at]);
        assert.deepEqual(mine, engine, `${phases} at ${at} µs`);
      }
    }
  });

  test('a run of two short phases: the display counts each down and ends, the beeps are placed at the phase ends, and スタート runs again', async () => {
    const { page } = await timerPage();
    // Phase 2 is shorter than the beeps: its first beep would come before it starts, and is left out.
    await gen3(page, { pre: 600, frame: 150, beeps: 3, interval: 100 });
    assert.equal(await ui.memo(page, 'TimerMemo'), memoLines(native(['timer3', '--set', 'TimerConsole=カスタム',
      '--set', 'TimerFps=1000', '--set', 'TimerPreTimer=600', '--set', 'TimerTargetFrame=150'])).join('\n'));
    assert.deepEqual(await shown(page), { TimerDisplay: '0.600', TimerPhase: 'フェーズ 1 / 2',
      TimerUpcoming: 'このあと 0.150', TimerAudioNote: '', TimerStart: 'スタート' });

    // Every text the display shows, with the instant it was drawn.
    await page.evaluate(() => {
      window.drawn = [];
      const time = document.querySelector('[data-name="TimerDisplay"] .caption');
      const phase = document.querySelector('[data-name="TimerPhase"] .caption');
      new MutationObserver(() => window.drawn.push({ at: performance.now(), time: time.textContent,
        phase: phase.textContent })).observe(document.querySelector('[data-name="GroupCountdown"]'),
        { subtree: true, childList: true, characterData: true });
    });
    await ui.click(page, 'TimerStart');
    await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'ストップ');
    await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'スタート',
      null, { timeout: 5000 });
    const startMs = await ui.hooks(page, 'countdownStartMs');
    const drawn = await page.evaluate(() => window.drawn);
    const seconds = (t) => Number(t) * 1000;
    for (const d of drawn) {
      // What each frame shows is the time left in its phase, within a display frame of the
      // instant it was seen.
      const phaseEnd = d.phase === 'フェーズ 1 / 2' ? startMs + 600 : startMs + 750;
      if (d.time !== '0.000') assert.ok(Math.abs(seconds(d.time) - (phaseEnd - d.at)) <= 16, JSON.stringify(d));
    }
    assert.ok(drawn.some((d) => d.phase === 'フェーズ 2 / 2' && d.time !== '0.000'), 'phase 2 was shown counting');
    const last = drawn[drawn.length - 1];
    assert.equal(last.time, '0.000');
    assert.ok(last.at >= startMs + 750, 'the run ends at its end, not before');
    assert.deepEqual(await shown(page), { TimerDisplay: '0.000', TimerPhase: 'フェーズ 2 / 2',
      TimerUpcoming: '', TimerAudioNote: '', TimerStart: 'スタート' });

    const placings = await ui.hooks(page, 'beepSchedules');
    assert.equal(placings.length, 1);
    const due = expectedBeeps(startMs, [600, 150], 3, 100);
    assert.deepEqual(due.map((ms) => Math.round(ms - startMs)), [400, 500, 600, 650, 750]);
    assertPlacedAt(placings[0], due);
    const log = await page.evaluate(() => window.beepLog);
    assert.deepEqual(log.map((b) => b.when), placings[0].when, 'the sources started at the times placed');
    assert.ok(log.every((b) => !b.stopped));
    assert.equal(await page.evaluate(() => countdown.audio.gain.gain.value), 1);

    // The run ended on the page's clock: the next click starts a new run (it does not "stop").
    await ui.click(page, 'TimerStart');
    await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'ストップ');
    await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'スタート',
      null, { timeout: 5000 });
    assert.equal((await ui.hooks(page, 'beepSchedules')).length, 2);
  });

  test('Stop, muting, and new phases from 補正 during a run, counted from the same start', async () => {
    const { page } = await timerPage();
    await gen3(page, { pre: 20000, frame: 400, beeps: 4, interval: 500 });
    // Unticked: the run is muted, and ticking it during the run lets the rest sound.
    await page.locator('[name="TimerSound"]').uncheck();
    await ui.click(page, 'TimerStart');
    await page.waitForFunction(() => window.rngcalcTestHooks.beepSchedules.length === 1);
    assert.equal(await page.evaluate(() => countdown.audio.gain.gain.value), 0);
    await page.locator('[name="TimerSound"]').check();
    assert.equal(await page.evaluate(() => countdown.audio.gain.gain.value), 1);

    // 補正 with a frame hit 100 short: the calibration grows by 100 ms and so does phase 2.
    const startMs = await ui.hooks(page, 'countdownStartMs');
    await ui.type(page, 'TimerFrameHit', '300');
    await ui.click(page, 'Timer3CalibrateButton');
    await ui.idle(page);
    assert.equal(await ui.value(page, 'TimerCalibration'), '100');
    const shownNow = await shown(page);
    assert.equal(shownNow.TimerUpcoming, 'このあと 0.500');
    assert.equal(shownNow.TimerStart, 'ストップ');
    assert.equal(await ui.hooks(page, 'countdownStartMs'), startMs, 'the run keeps its start instant');
    const placings = await ui.hooks(page, 'beepSchedules');
    assert.equal(placings.length, 2);
    const before = expectedBeeps(startMs, [20000, 400], 4, 500);
    const now = expectedBeeps(startMs, [20000, 500], 4, 500);
    assertPlacedAt(placings[0], before);
    assertPlacedAt(placings[1], now);
    // Phase 2 moved its end (and its one beep: 500 ms before it is its start) by 100 ms.
    assert.deepEqual(now.map((ms) => Math.round(ms - startMs)), [18500, 19000, 19500, 20000, 20500]);
    // The beeps of the old phases are all taken back; the new ones stand.
    const log = await page.evaluate(() => window.beepLog);
    assert.equal(log.length, before.length + now.length);
    assert.ok(log.slice(0, before.length).every((b) => b.stopped));
    assert.ok(log.slice(before.length).every((b) => !b.stopped));

    // ストップ: back to the phases in full, every beep to come taken back.
    await ui.click(page, 'TimerStart');
    await ui.idle(page);
    assert.deepEqual(await shown(page), { TimerDisplay: '20.000', TimerPhase: 'フェーズ 1 / 2',
      TimerUpcoming: 'このあと 0.500', TimerAudioNote: '', TimerStart: 'スタート' });
    assert.ok((await page.evaluate(() => window.beepLog)).every((b) => b.stopped));

    // Leaving the page stops a run.
    await ui.click(page, 'TimerStart');
    await page.waitForFunction(() => window.rngcalcTestHooks.beepSchedules.length === 3);
    await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
    assert.equal((await shown(page)).TimerStart, 'スタート');
    assert.ok((await page.evaluate(() => window.beepLog)).every((b) => b.stopped));
  });

  test('during a long run スタート and ストップ still work, and its box does not wait', async () => {
    const { page } = await timerPage();
    await gen3(page, { pre: 30000, frame: 400 });
    await ui.tab(page, 'list');
    await ui.type(page, 'ListEncountTarget', '4000000000');
    await ui.click(page, 'Button14');
    await page.locator('#run-stop').waitFor();
    await ui.tab(page, 'timer');
    assert.equal(await page.locator('[data-name="Timer3Button"]').isDisabled(), true);

    await ui.click(page, 'TimerStart');
    await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'ストップ');
    const first = (await shown(page)).TimerDisplay;
    await page.waitForFunction((t) => document.querySelector('[data-name="TimerDisplay"]').textContent !== t, first);
    await ui.click(page, 'TimerStart');
    await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'スタート');
    assert.equal((await shown(page)).TimerDisplay, '30.000');

    // A beep count out of range, set before the run: the click's box comes while the run goes on.
    await page.locator('#run-stop').click();
    await ui.idle(page);
    await ui.type(page, 'TimerBeeps', '21');
    await ui.tab(page, 'list');
    await ui.click(page, 'Button14');
    await page.locator('#run-stop').waitFor();
    await ui.tab(page, 'timer');
    await ui.click(page, 'TimerStart');
    await page.locator('#box[open]').waitFor();
    assert.equal(await page.locator('#box .box-text').textContent(), 'ビープ数は0から20までの数を入力してください');
    await page.locator('#box button', { hasText: 'OK' }).click();
    assert.equal(await page.locator('#run-stop').isVisible(), true, 'the long run goes on');
    assert.equal((await shown(page)).TimerStart, 'スタート');
    await page.locator('#run-stop').click();
    await ui.idle(page);
  });

  test('each beep is heard at its instant: by the output\'s own timestamps, within 5 ms', async (t) => {
    const { page } = await timerPage(kRecordBeeps, { followOutput: true });
    await gen3(page, { pre: 1500, frame: 300, beeps: 3, interval: 200 });
    for (const run of [0, 1]) {
      await ui.click(page, 'TimerStart');
      await page.waitForFunction((n) => window.rngcalcTestHooks.beepSchedules.length === n, run + 1);
      await page.waitForTimeout(300);
      const startMs = await ui.hooks(page, 'countdownStartMs');
      // Where the output plays, as the browser reports it (the context time it plays at a
      // performance time), and the beeps as placed by then: the page's own check of the output
      // goes first, as its timer does a few times a second, so that a stall of the output on a
      // busy machine since the last check is no part of the measure.
      const { placing, ts } = await page.evaluate(() => {
        countdown.checkOutput();
        return { placing: window.rngcalcTestHooks.beepsPlaced, ts: countdown.audio.ctx.getOutputTimestamp() };
      });
      assert.equal(placing.anchor.by, 'timestamp');
      const due = expectedBeeps(startMs, [1500, 300], 3, 200).filter((ms) => ms > placing.anchor.performanceMs);
      assert.equal(placing.when.length, due.length);
      const offsets = placing.when.map((when, i) => ts.performanceTime + (when - ts.contextTime) * 1000 - due[i]);
      const said = `run ${run}: heard ${offsets.map((o) => o.toFixed(2)).join(' ')} ms from the instants` +
        (placing.moved === null ? '' : ` (placed again, the output had moved ${placing.moved.toFixed(2)} ms)`);
      t.diagnostic(said);
      for (const ms of offsets) assert.ok(Math.abs(ms) < 5, said);
      await ui.click(page, 'TimerStart');
      await ui.idle(page);
    }
  });

  test('reloading during a countdown asks first; once it is over the page reloads without asking', async () => {
    const { page } = await timerPage();
    const prompts = [];
    page.on('dialog', (d) => {
      prompts.push(d.type());
      d.dismiss();
    });
    await gen3(page, { pre: 60000, frame: 100 });
    await ui.click(page, 'TimerStart');
    await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'ストップ');
    await page.reload({ timeout: 2000 }).catch(() => {});  // the prompt is dismissed: the page stays
    assert.deepEqual(prompts, ['beforeunload']);
    assert.equal((await shown(page)).TimerStart, 'ストップ', 'the countdown goes on');
    await ui.click(page, 'TimerStart');
    await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'スタート');
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    assert.deepEqual(prompts, ['beforeunload'], 'nothing runs: no prompt');
  });

  test('without Web Audio the run counts down silent and says so once', async () => {
    const { page } = await timerPage('delete window.AudioContext; delete window.webkitAudioContext;');
    await gen3(page, { pre: 300, frame: 200 });
    for (let run = 0; run < 2; run++) {
      await ui.click(page, 'TimerStart');
      await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'ストップ');
      await page.waitForFunction(() => document.querySelector('[data-name="TimerStart"]').textContent === 'スタート',
        null, { timeout: 5000 });
      const now = await shown(page);
      assert.equal(now.TimerAudioNote, '音声出力がないため、音なしでカウントします');
      assert.equal(now.TimerDisplay, '0.000');
    }
    assert.deepEqual(await ui.hooks(page, 'beepSchedules'), []);
  });
});

describe('the timer tab\'s fields', () => {
  test('are kept across a reload, typed or written by a tool, and the other tabs\' are not', async () => {
    const { page } = await timerPage();
    await ui.pick(page, 'TimerConsole', 'GBA');
    await ui.type(page, 'TimerTargetDelay', '700');
    await ui.type(page, 'TimerDelayHit', '690');
    await ui.click(page, 'Timer4CalibrateButton');  // writes TimerCalDelay, empties TimerDelayHit
    await ui.idle(page);
    const calDelay = await ui.value(page, 'TimerCalDelay');
    assert.notEqual(calDelay, '500');
    await page.locator('[name="TimerSound"]').uncheck();
    await ui.tab(page, 'list');
    await ui.type(page, 'ListSeed', '0x12345678');
    const listSeedAtStart = (await ui.hooks(page, 'startState')).ListSeed.text;

    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    assert.equal(await ui.value(page, 'TimerConsole'), 'GBA');
    assert.equal(await ui.value(page, 'TimerTargetDelay'), '700');
    assert.equal(await ui.value(page, 'TimerCalDelay'), calDelay);
    assert.equal(await ui.value(page, 'TimerDelayHit'), '');
    assert.equal(await page.locator('[name="TimerSound"]').isChecked(), false);
    assert.equal(await ui.value(page, 'ListSeed'), listSeedAtStart);

    // The engine computes on the kept values, as the native program does on the same fields.
    await ui.tab(page, 'timer');
    await ui.click(page, 'Timer4Button');
    await ui.idle(page);
    const run = native(['timer4', '--set', 'TimerConsole=GBA', '--set', 'TimerTargetDelay=700',
      '--set', `TimerCalDelay=${calDelay}`]);
    assert.equal(await ui.memo(page, 'TimerMemo'), memoLines(run).join('\n'));
  });

  test('two pages: each writes only what changed on it, and takes what the other changed unless it is being edited', async () => {
    const s = await session();
    const a = s.page;
    const b = await s.newPage();
    for (const p of [a, b]) await ui.tab(p, 'timer');
    const value = (p, name) => p.locator(`[name="${name}"]`).inputValue();
    const waitValue = (p, name, text) => p.waitForFunction(([n, t]) =>
      document.querySelector(`[name="${n}"]`).value === t, [name, text], { timeout: 5000 });

    // a calibrates; b, open since before and not being edited, takes it.
    await ui.type(a, 'TimerDelayHit', '590');
    await ui.click(a, 'Timer4CalibrateButton');
    await ui.idle(a);
    assert.equal(await value(a, 'TimerCalDelay'), '493');
    await waitValue(b, 'TimerCalDelay', '493');

    // b's user is in TimerCalDelay: a's change of it waits until the focus leaves it.
    await b.locator('[name="TimerCalDelay"]').focus();
    await ui.type(a, 'TimerCalDelay', '480');
    await ui.type(a, 'TimerCalSecond', '30');
    await waitValue(b, 'TimerCalSecond', '30');
    assert.equal(await value(b, 'TimerCalDelay'), '493');
    await b.locator('[name="TimerTargetDelay"]').focus();
    await waitValue(b, 'TimerCalDelay', '480');

    // Typed over while a changed it: b's typing is the latest change, and a takes it.
    await b.locator('[name="TimerCalDelay"]').focus();
    await ui.type(a, 'TimerCalDelay', '470');
    await a.locator('[name="TimerTargetDelay"]').focus();
    await ui.type(b, 'TimerCalDelay', '475');
    await b.locator('[name="TimerTargetDelay"]').focus();
    await waitValue(a, 'TimerCalDelay', '475');
    assert.equal(await value(b, 'TimerCalDelay'), '475');

    // b changes one field of its own and closes last: what a changed stays.
    await ui.type(b, 'TimerBeeps', '4');
    await a.close();
    await b.close();
    const c = await s.newPage();
    assert.equal(await value(c, 'TimerCalDelay'), '475');
    assert.equal(await value(c, 'TimerCalSecond'), '30');
    assert.equal(await value(c, 'TimerBeeps'), '4');
    assert.equal(await value(c, 'TimerDelayHit'), '');
  });

  test('storage that refuses to keep them is said once, and the page goes on', async () => {
    const { page } = await timerPage(`Storage.prototype.setItem = function () {
      throw new DOMException('full', 'QuotaExceededError');
    };`);
    const notice = page.locator('#notice');
    await ui.type(page, 'TimerCalDelay', '480');
    await notice.waitFor();
    const said = 'このブラウザの保存領域に書き込めません。timerタブの値と言語の選択は保存されません';
    assert.equal(await notice.textContent(), said);
    // Once: a text said since stays, more changes say nothing again.
    await page.evaluate(() => { document.getElementById('notice').textContent = 'other'; });
    await ui.type(page, 'TimerCalDelay', '470');
    await ui.type(page, 'TimerBeeps', '4');
    assert.equal(await notice.textContent(), 'other');
    await ui.click(page, 'Timer4Button');
    await ui.idle(page);
    assert.equal(await ui.value(page, 'TimerCalDelay'), '470');
    assert.notEqual(await ui.memo(page, 'TimerMemo'), '');
  });

  test('the whole tab kept in one entry, as earlier pages kept it, is carried over field by field', async () => {
    const { page } = await timerPage();
    await page.evaluate(() => {
      for (const key of Object.keys(localStorage)) if (key.startsWith('rngcalc-kept-')) localStorage.removeItem(key);
      localStorage.setItem('rngcalc-kept-timer', JSON.stringify({ TimerCalDelay: '480', TimerSound: false,
        TimerConsole: 'GBA', TimerBeeps: 7 }));  // a number is no text of an edit: left out
    });
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    assert.equal(await ui.value(page, 'TimerCalDelay'), '480');
    assert.equal(await ui.value(page, 'TimerConsole'), 'GBA');
    assert.equal(await page.locator('[name="TimerSound"]').isChecked(), false);
    assert.equal(await ui.value(page, 'TimerBeeps'), (await ui.hooks(page, 'startState')).TimerBeeps.text);
    const kept = await page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
      .filter((k) => k.startsWith('rngcalc-kept-')).map((k) => [k, localStorage.getItem(k)])));
    assert.deepEqual(kept, { 'rngcalc-kept-timer/TimerCalDelay': '"480"', 'rngcalc-kept-timer/TimerSound': 'false',
      'rngcalc-kept-timer/TimerConsole': '"GBA"' });
  });
});
