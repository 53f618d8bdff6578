// The page's start, in headless Chromium: the window is drawn from the tables that come with the
// page while the engine is still starting, and is the window the engine then runs; what a user
// does before the engine is ready waits for it and is not lost.
import assert from 'node:assert/strict';
import { after, test } from 'node:test';
import { kEngineCode, memoLines, native, openPage, ui } from './browser.mjs';

let session;
after(async () => {
  assert.deepEqual(session.errors, [], 'no script error on the pages');
  await session.close();
});

// Every control of the window as the page shows it: place, caption, state, and whether it can be
// used; and the tab strip.
const snapshot = (page) => page.evaluate(() => ({
  controls: [...document.querySelectorAll('#form1 [data-name]')].map((el) => {
    const kind = el.dataset.kind || 'tab';
    const input = el.matches('input, textarea') ? el : kind === 'combo' || kind === 'check' ? el.querySelector('input') : null;
    return {
      name: el.dataset.name,
      kind,
      place: [el.style.left, el.style.top, el.style.width, el.style.height],
      hidden: el.hidden,
      caption: el.querySelector(':scope > .caption')?.textContent ?? null,
      value: input ? input.value : null,
      checked: input && input.type === 'checkbox' ? input.checked : null,
      disabled: el.disabled || (input ? input.disabled || input.readOnly : false),
      label: input ? input.getAttribute('aria-label') : null,
    };
  }),
  tabs: [...document.querySelectorAll('.tab-strip [role="tab"]')].map((b) => [b.textContent, b.getAttribute('aria-selected')]),
}));

test('the window drawn before the engine is ready is the one it runs, and what is done meanwhile waits for it', async () => {
  // A second page of the site, whose engine code is held back until the test lets it go.
  session = await openPage();
  const page = await session.context.newPage();
  page.on('pageerror', (e) => session.errors.push(e.stack || e.message));
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  let asked = false;
  await session.context.route(kEngineCode, async (route) => {
    asked = true;
    await held;
    await route.continue();
  });
  await page.goto(session.url, { waitUntil: 'domcontentloaded' });
  await page.waitForSelector('#form1 [data-name="ListMemo"]');
  // The tab in front is drawn first, the others right after it is on the screen.
  await page.waitForFunction(() => window.rngcalcTestHooks.startMarks.some(([what]) => what === 'every tab built'));
  assert.equal(await page.locator('body[data-ready="1"]').count(), 0, 'the engine is not ready yet');
  assert.equal(await page.locator('#form1').getAttribute('aria-busy'), 'true');
  const drawn = await snapshot(page);
  const tables = await ui.hooks(page, 'tables');
  const memoAtStart = drawn.controls.find((c) => c.name === 'ListMemo').value;

  // Drawn as the table says: every control, with its designer text and state.
  const rows = new Map(tables.controls.map((r) => [r.name, r]));
  const sorted = (names) => [...names].sort();
  assert.deepEqual(sorted(drawn.controls.map((c) => c.name)), sorted(tables.controls.map((r) => r.name)));
  for (const c of drawn.controls) {
    const row = rows.get(c.name);
    if (row.kind === 'edit' || row.kind === 'memo') assert.equal(c.value, row.caption, `${c.name} before the start-up`);
    if (row.kind === 'check') assert.equal(c.checked, row.checked, `${c.name} before the start-up`);
    // Every field can be used but those the start-up settings leave unused (app/setting_use.h).
    if (row.kind !== 'tab') assert.equal(c.disabled, row.unused === true, `${c.name} can be used`);
  }

  // What a user does before the engine is ready: the IVs of the "list" tab's STEP-1, its nature,
  // a click on STEP-1, and a year on the "gomi" tab (a field the start-up actions fill from the
  // clock).
  const fields = { ListHP: '12', ListAtk: '18', ListDef: '25', ListSAtk: '18', ListSDef: '10', ListAgi: '29' };
  for (const [name, text] of Object.entries(fields)) await ui.type(page, name, text);
  await ui.pick(page, 'ListIVNature', 'まじめ');
  await ui.click(page, 'Button19');
  await ui.tab(page, 'gomi');
  await ui.type(page, 'Edityy', '2009');
  await ui.tab(page, 'list');
  assert.equal(await ui.memo(page, 'ListMemo'), memoAtStart, 'nothing has run yet');
  assert.ok(asked, 'the engine code was asked for');

  release();
  await page.waitForSelector('body[data-ready="1"]');
  await ui.idle(page);
  const ready = await snapshot(page);
  const start = await ui.hooks(page, 'startState');

  // The click ran once, on the fields typed before it.
  const want = native(['seed-from-ivs', ...Object.entries(fields).flatMap(([k, v]) => ['--set', `${k}=${v}`]),
    '--set', 'ListIVNature=まじめ']);
  assert.equal(await ui.memo(page, 'ListMemo'), [memoAtStart, ...memoLines(want)].join('\n'));

  // The window is the same but for the fields the start-up actions wrote (those typed meanwhile
  // keep what was typed) and those the click wrote, as the native program writes them.
  const typed = { ...fields, ListIVNature: 'まじめ', Edityy: '2009' };
  const wrote = Object.fromEntries(want.lines.map((l) => l.match(/^([A-Za-z0-9]+)=(.*)$/)).filter(Boolean)
    .map(([, name, text]) => [name, text]));
  assert.equal(wrote.ListSeed, '0x5C26D271');
  const startWrote = [];
  for (const [i, c] of drawn.controls.entries()) {
    const now = ready.controls[i];
    if (c.name === 'ListMemo') continue;
    const { value, ...rest } = now;
    const { value: drawnValue, ...drawnRest } = c;
    assert.deepEqual(rest, drawnRest, `${c.name} as drawn`);
    let expected = drawnValue;
    if (c.name in wrote) expected = wrote[c.name];
    else if (c.name in typed) expected = typed[c.name];
    else if (start[c.name] && 'text' in start[c.name]) expected = start[c.name].text;
    if (expected !== drawnValue && !(c.name in typed) && !(c.name in wrote)) startWrote.push(c.name);
    assert.equal(value, expected, `${c.name}'s text`);
  }
  assert.deepEqual(ready.tabs, drawn.tabs);
  for (const name of ['r4value', 'Editmm', 'Editdd']) assert.ok(startWrote.includes(name), `${name} from the start-up`);

  // The tables that came with the page are those the engine exports.
  const [worker] = page.workers();
  assert.deepEqual(JSON.parse(await worker.evaluate(() => engine.ccall('rng_tables', 'string', [], []))), tables);
  await session.context.unroute(kEngineCode);
  await page.close();
});
