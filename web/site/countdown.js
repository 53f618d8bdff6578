// The countdown of the timer tab, run by the page: the engine (web/engine.cpp) hands over the runs,
// the new phases and the stops; the page counts down on its own clock and beeps through Web Audio.
//
// Every instant is counted from the one start instant of a run (performance.now(), in whole
// microseconds), so nothing builds up from phase to phase; the display reads the schedule at the
// instant it draws (requestAnimationFrame). The beeps do not depend on drawing: all of a run's
// beeps are scheduled at its start on the audio context's clock, and again when new phases come,
// so a busy or background page still beeps on time. Each is started at the context time that the
// output plays at its instant (not at the context time of its instant, which is heard one output
// latency later), and placed again if the output's clock moves against the page's.
//
// The schedule and the texts are the engine's (timing/countdown.*), written again here; the
// browser tests hold the texts against the engine's own.
//
// The texts are in the page's language: `pageTexts` is { tr, formatText } of the page (texts.js),
// given by the timer tab (timer.js), so that this file, which the page loads on its own beside
// app.js, shares no module with it.
let pageTexts = null;
export function usePageTexts(texts) {
  pageTexts = texts;
}

// The instants of a run: the phase ends and the beeps, absolute, in µs. Each phase gets `beeps`
// beeps `intervalMs` apart, the last one at its end; a beep at or before its phase's start is
// dropped.
function countdownSchedule(startUs, phasesMs, beeps, intervalMs) {
  const ends = [];
  const beepsUs = [];
  let phaseStart = startUs;
  for (const p of phasesMs) {
    const end = phaseStart + p * 1000;
    ends.push(end);
    for (let k = beeps - 1; k >= 0; k--) {
      const at = end - k * intervalMs * 1000;
      if (at > phaseStart) beepsUs.push(at);
    }
    phaseStart = end;
  }
  return { startUs, phasesMs: [...phasesMs], ends, beepsUs, beeps, intervalMs };
}

// The state at `nowUs`: before the start, the state at the start; at a phase end the next phase
// has begun.
function countdownState(s, nowUs) {
  const n = s.phasesMs.length;
  if (n === 0) return { phase: 0, phaseCount: 0, leftUs: 0, finished: false, upcomingMs: [] };
  const t = Math.max(nowUs, s.startUs);
  let i = 0;
  while (i < n && s.ends[i] <= t) i++;
  if (i === n) return { phase: n - 1, phaseCount: n, leftUs: 0, finished: true, upcomingMs: [] };
  return { phase: i, phaseCount: n, leftUs: s.ends[i] - t, finished: false, upcomingMs: s.phasesMs.slice(i + 1) };
}

// "12.345", rounded up to the millisecond.
function countdownTimeText(leftUs) {
  const ms = leftUs <= 0 ? 0 : Math.floor((leftUs + 999) / 1000);
  return `${Math.floor(ms / 1000)}.${String(ms % 1000).padStart(3, '0')}`;
}
// "フェーズ 1 / 2"; empty without phases.
const countdownPhaseText = (st) =>
  (st.phaseCount === 0 ? '' : pageTexts.formatText(pageTexts.tr('フェーズ %zu / %zu'), st.phase + 1, st.phaseCount));
// "このあと 15.679 → 3.000"; empty when no phase comes after this one.
const countdownUpcomingText = (st) =>
  st.upcomingMs.length === 0 ? ''
    : pageTexts.tr('このあと ') + st.upcomingMs.map((ms) => countdownTimeText(ms * 1000)).join(' → ');

// The three texts of a run of `phasesMs` at `atUs` after its start.
function countdownTexts(phasesMs, atUs) {
  const st = countdownState(countdownSchedule(0, phasesMs, 0, 50), atUs);
  return { time: countdownTimeText(st.leftUs), phase: countdownPhaseText(st), upcoming: countdownUpcomingText(st) };
}
// The browser tests hold them against the engine's by this name in the page.
window.countdownTexts = countdownTexts;

// Said once under the display when there is no sound.
const kCountdownSilentText = '音声出力がないため、音なしでカウントします';
// One beep: a sine burst with a linear fade in and out, as the window's.
const kBeep = { frequencyHz: 880, lengthMs: 50, fadeMs: 5, amplitude: 0.5 };
// How far off the beeps may come to be heard, as the output's clock moves, before they are placed
// again.
const kMovedMs = 2;
// How much a context's output has played, in seconds, before its timestamp is taken.
const kSettledS = 0.05;

const nowUs = () => Math.round(performance.now() * 1000);

// The countdown's part of the page. `ui` holds the display's three texts, the note and the button
// as setters: { time(t), phase(t), upcoming(t), note(t), button(running) }. `hooks` receives what
// the browser tests read: the run's start instant and each scheduling of the beeps.
export class PageCountdown {
  constructor(ui, hooks) {
    this.ui = ui;
    this.hooks = hooks;
    this.phasesMs = [];
    this.run = null;        // the schedule of the run started, until stopped or replaced
    this.frame = 0;         // the animation frame asked for, while running
    this.muted = false;
    this.audio = null;      // { ctx, gain, buffer } once made; false when there is no sound
    this.sources = [];      // the beeps scheduled of the current run
    this.anchor = null;     // the clocks as the beeps were placed by (heardAnchor)
    this.following = 0;     // the check of the output's clock, while beeps are to come
    this.followMs = 200;    // how often it checks (0: never, for tests of the placings alone)
    this.noteSaid = false;
  }

  // Started and not yet past the last phase end.
  running(at = nowUs()) {
    return this.run !== null && at < this.run.ends[this.run.ends.length - 1];
  }

  // Part of the click on スタート, in the user's gesture: the audio context may only start so.
  // Making it costs nothing audible, so a click that turns out to stop or to fail makes it too.
  prepareAudio() {
    if (this.audio === false) return;
    try {
      if (!this.audio) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) throw new Error('no Web Audio');
        const ctx = new Context();
        const gain = ctx.createGain();
        gain.connect(ctx.destination);
        this.audio = { ctx, gain, buffer: beepBuffer(ctx) };
      }
      if (this.audio.ctx.state !== 'running') this.audio.ctx.resume().catch(() => {});
    } catch {
      this.audio = false;
    }
  }

  // What the engine sent: { start: request } | { phases: [...] } | { stop: true }.
  take(what) {
    if (what.start) this.start(what.start);
    else if (what.phases) this.setPhases(what.phases);
    else if (what.stop) this.stop();
  }

  start({ phasesMs, beeps, intervalMs, sound }) {
    this.phasesMs = [...phasesMs];
    this.run = countdownSchedule(nowUs(), this.phasesMs, beeps, intervalMs);
    this.hooks.countdownStartMs = this.run.startUs / 1000;
    this.setMuted(!sound);
    this.scheduleBeeps();
    this.draw();
  }

  // New phases from 計算 or 補正: a running run goes on from its same start instant; a finished
  // one gives way to the new phases shown in full.
  setPhases(phasesMs) {
    this.phasesMs = [...phasesMs];
    if (this.run && !this.running()) this.run = null;
    if (this.run) {
      this.run = countdownSchedule(this.run.startUs, this.phasesMs, this.run.beeps, this.run.intervalMs);
      this.scheduleBeeps();
    }
    this.draw();
  }

  stop() {
    this.run = null;
    this.cancelBeeps();
    this.draw();
  }

  setMuted(muted) {
    this.muted = muted;
    if (this.audio) this.audio.gain.gain.value = muted ? 0 : 1;
    this.hooks.beepsMuted = muted;
  }

  // Draws the state of now, and asks for the next frame while the run counts down.
  draw() {
    const at = nowUs();
    const st = this.run ? countdownState(this.run, at) : countdownState(countdownSchedule(0, this.phasesMs, 0, 50), 0);
    if (st.phaseCount > 0) {
      this.ui.time(countdownTimeText(st.leftUs));
      this.ui.phase(countdownPhaseText(st));
      this.ui.upcoming(countdownUpcomingText(st));
    }
    const running = this.run !== null && !st.finished;
    this.ui.button(running);
    if (running && !this.frame) {
      this.frame = requestAnimationFrame(() => {
        this.frame = 0;
        this.draw();
      });
    } else if (!running && this.frame) {
      cancelAnimationFrame(this.frame);
      this.frame = 0;
    }
  }

  // Schedules every beep still to come of the current run at its instant on the audio clock,
  // in place of those scheduled before. Without sound the run goes on silent, said once.
  // `moved`: the output's clock has moved against the page's (see followOutput); the beeps
  // already sounding play on, and the placing is not one the run's start or new phases asked for.
  scheduleBeeps(moved = null) {
    const sounding = moved === null ? [] : this.sources.filter((s) => s.startTime <= this.audio.ctx.currentTime);
    this.cancelBeeps(sounding);
    if (!this.run) return;
    const audio = this.audio;
    if (!audio) {
      this.saySilent();
      return;
    }
    const run = this.run;
    const place = () => {
      if (this.run !== run || audio.ctx.state !== 'running') return;
      const anchor = heardAnchor(audio.ctx);
      const at = Math.round(anchor.performanceMs * 1000);
      const when = [];
      for (const beepUs of run.beepsUs) {
        if (beepUs <= at || sounding.some((s) => s.beepUs === beepUs)) continue;
        const source = audio.ctx.createBufferSource();
        source.buffer = audio.buffer;
        source.connect(audio.gain);
        // Started at the context time that is heard at the beep's instant.
        const t = anchor.contextTime + (beepUs - at) / 1e6;
        source.start(t);
        Object.assign(source, { beepUs, startTime: t });
        this.sources.push(source);
        when.push(t);
      }
      this.anchor = anchor;
      if (moved === null) this.hooks.beepSchedules.push({ anchor, when });
      this.hooks.beepsPlaced = { anchor, when, moved };
      this.followOutput(run);
    };
    if (audio.ctx.state === 'running' && outputSettled(audio.ctx)) {
      place();
    } else {
      // The context is still starting (resumed by the click), or its output has only just begun:
      // the beeps are placed once it plays. One that does not run within a second leaves the run
      // silent.
      waitForOutput(audio.ctx).then((ok) => {
        if (ok) place();
        else if (this.run === run) this.saySilent();
      });
    }
  }

  // While the run's beeps are to come, checks a few times a second where the output plays: when
  // its clock has moved against the page's (the output fell behind, as a busy machine makes it) or
  // its timestamp has come to stand in for the latency the beeps were placed by, and the beeps
  // would be heard more than kMovedMs off, they are placed again.
  followOutput(run) {
    clearInterval(this.following);
    if (!this.followMs) return;
    this.following = setInterval(() => {
      if (this.run !== run || !this.running() || this.sources.length === 0) clearInterval(this.following);
      else this.checkOutput();
    }, this.followMs);
  }

  checkOutput() {
    if (!this.anchor || !this.audio) return;
    const now = heardAnchor(this.audio.ctx);
    if (now.by !== 'timestamp') return;
    const movedMs = (now.contextTime - this.anchor.contextTime) * 1000 - (now.performanceMs - this.anchor.performanceMs);
    if (Math.abs(movedMs) > kMovedMs) this.scheduleBeeps(movedMs);
  }

  // Takes back the beeps scheduled, but those in `keep`.
  cancelBeeps(keep = []) {
    for (const source of this.sources) {
      if (keep.includes(source)) continue;
      try {
        source.stop();
      } catch {
        // already over
      }
    }
    this.sources = [...keep];
    if (keep.length === 0) clearInterval(this.following);
  }

  saySilent() {
    if (this.noteSaid) return;
    this.noteSaid = true;
    this.ui.note(pageTexts.tr(kCountdownSilentText));
  }

  // Draws every text again, in the page's language as it is now.
  redraw() {
    this.draw();
    if (this.noteSaid) this.ui.note(pageTexts.tr(kCountdownSilentText));
  }
}

// The two clocks read together: the context time heard at a performance time (ms). What the
// context renders at a time is heard one output latency later, so a beep started at the context
// time of its instant would sound that much late. The output's own timestamp says which context
// time it plays when; until it has one (a context just started) or where the browser gives none,
// the context's current time less its output latency stands in (outputLatency, or baseLatency
// where that is all the browser gives).
function heardAnchor(ctx) {
  const ts = typeof ctx.getOutputTimestamp === 'function' ? ctx.getOutputTimestamp() : null;
  if (ts && ts.contextTime >= kSettledS && ts.performanceTime > 0) {
    return { contextTime: ts.contextTime, performanceMs: ts.performanceTime, by: 'timestamp' };
  }
  return { contextTime: ctx.currentTime - outputLatency(ctx), performanceMs: performance.now(), by: 'latency' };
}

// Whether the output has played long enough for its timestamp to hold (the first ones of a
// context just started are some milliseconds off), or gives none.
const outputSettled = (ctx) => typeof ctx.getOutputTimestamp !== 'function' ||
  ctx.getOutputTimestamp().contextTime >= kSettledS;

// Resolves true once the context runs and its output has settled, or runs after a second (its
// latency stands in for the timestamp); false if it does not run within a second.
function waitForOutput(ctx) {
  ctx.resume().catch(() => {});
  const since = performance.now();
  return new Promise((resolve) => {
    const check = () => {
      const running = ctx.state === 'running';
      if (running && outputSettled(ctx)) resolve(true);
      else if (performance.now() - since >= 1000) resolve(running);
      else setTimeout(check, 10);
    };
    check();
  });
}

// The time in seconds between the context rendering a sample and the sample being heard, as the
// browser reports it (0 where it reports none).
function outputLatency(ctx) {
  for (const latency of [ctx.outputLatency, ctx.baseLatency]) {
    if (typeof latency === 'number' && Number.isFinite(latency) && latency > 0) return latency;
  }
  return 0;
}

// One beep's samples at the context's rate (the engine's RenderBeep): half a sample into the wave,
// so that the first sample is already not silent.
function beepBuffer(ctx) {
  const rate = ctx.sampleRate;
  const length = Math.floor(kBeep.lengthMs * rate / 1000);
  const fade = Math.max(1, kBeep.fadeMs * rate / 1000);
  const buffer = ctx.createBuffer(1, length, rate);
  const data = buffer.getChannelData(0);
  for (let k = 0; k < length; k++) {
    const envelope = Math.min(1, (k + 1) / fade, (length - k) / fade);
    data[k] = kBeep.amplitude * envelope * Math.sin(2 * Math.PI * kBeep.frequencyHz * (k + 0.5) / rate);
  }
  return buffer;
}
