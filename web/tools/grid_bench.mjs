// Times, in one run on this machine, the largest calibration grid (±60 seconds x ±1000 delays,
// 242,121 lines) with the calibration and the coin check: the native command line (its lines to a
// file), and the page in headless Chromium from the click to the event done with every line in the
// memo, by the page's clock, while a countdown runs; with the page's longest main-thread task (the
// browser's long-task entries) and the longest time the countdown's display stood still. The aims:
// the page within 2 times the native time, no task of 100 ms or more, the display never still for
// 100 ms.
//   node web/tools/grid_bench.mjs [RUNS]
import { spawnSync } from 'node:child_process';
import { mkdtempSync, openSync, closeSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { kLargestGrid, nativeProgram, openPage, runWatched, startCountdown, ui, watchMainThread }
  from '../tests/browser.mjs';

const runs = Number(process.argv[2] || 3);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (xs) => xs.map((x) => x.toFixed(0)).join(', ');
const tools = [
  { name: 'calibrate', button: 'CalibrateButton', fields: { ...kLargestGrid, CalFoundSeed: '0xFF98E459', CalFrameMax: '100' } },
  { name: 'coin-check', button: 'CoinCheckButton', fields: { ...kLargestGrid, CalFlips: 'THTTHHTTTTHTTHHTHHHT' } },
];

const session = await openPage({ watch: watchMainThread });
const { page } = session;
await startCountdown(page);
let ok = true;
for (const tool of tools) {
  const nativeMs = [];
  const dir = mkdtempSync(join(tmpdir(), 'rngcalc-grid-'));
  for (let i = 0; i < runs; i++) {
    const out = openSync(join(dir, 'out.txt'), 'w');
    const t0 = process.hrtime.bigint();
    const r = spawnSync(nativeProgram, [tool.name, ...Object.entries(tool.fields).flatMap(([k, v]) => ['--set', `${k}=${v}`])],
      { cwd: dir, stdio: ['ignore', out, 'inherit'] });
    nativeMs.push(Number(process.hrtime.bigint() - t0) / 1e6);
    closeSync(out);
    if (r.status !== 0) throw new Error(`the native ${tool.name} failed`);
  }
  rmSync(dir, { recursive: true, force: true });

  for (const [name, text] of Object.entries(tool.fields)) await ui.type(page, name, text);
  const pageMs = [], tasks = [], still = [];
  for (let i = 0; i < runs; i++) {
    const seen = await runWatched(page, tool.button);
    pageMs.push(seen.ms);
    tasks.push(seen.longestTask);
    still.push(seen.longestStill);
  }
  const ratio = median(pageMs) / median(nativeMs);
  console.log(`${tool.name}, the largest grid:`);
  console.log(`  native command line        ${fmt(nativeMs)} ms (median ${median(nativeMs).toFixed(0)})`);
  console.log(`  page in Chromium           ${fmt(pageMs)} ms (median ${median(pageMs).toFixed(0)}; ${ratio.toFixed(2)} times; aim: at most 2)`);
  console.log(`  longest main-thread task   ${fmt(tasks)} ms (aim: under 100)`);
  console.log(`  countdown display still    ${fmt(still)} ms at most (aim: under 100)`);
  ok = ok && ratio <= 2 && Math.max(...tasks) < 100 && Math.max(...still) < 100;
}
await session.close();
process.exit(ok ? 0 : 1);
