// The page: draws the window from the control table that the engine exports, wires every row of
// its event table, and carries out what the handlers do (memo lines, boxes, progress, written
// files). The engine runs in a worker (worker.js), so long runs leave the page responsive. The
// window is drawn at once from the tables that come with the page (tables.js, written by the
// engine when the site is built), while the engine starts; events wait for the engine.
//
// The window and the page speak the page's language (texts.js): the tables carry every caption
// and item in Japanese and in English, the page's own texts are written in Japanese and shown
// through tr(), and every event tells the engine the language to run in.
//
// Each part of the page is a module of its own, and this one starts them:
//   controls.js   the controls made, their inputs' states, the worker and the hooks of the tests
//   texts.js      the page's language and its texts
//   drawing.js    the window drawn from the control table
//   combos.js     the combos and their lists
//   engine.js     the events' queue to the engine, the state it holds, long runs, the handlers' ops
//   memo.js       the memos (a view of its own for a large one) and the boxes
//   files.js      the written files, their list and panel, dropped files, and the line beside the window
//   kept.js       the timer tab's fields, kept in this browser
//   timer.js      the timer tab's countdown (countdown.js)
//   awake.js      the screen kept on while the countdown runs
//   language.js   the choice of the language, and switching to it
//   offline.js    the service worker (sw.js) that keeps the site for use offline, and the line
//                 that offers a new version
import { mark, testHooks } from './controls.js';
import { makeCountdown } from './timer.js';
import { build, ensureBuilt } from './drawing.js';
import { engineReady, enqueue, listen, onEngineReady, queueIdle, running, wire } from './engine.js';
import { fileOpsWaiting, files, takeDrops } from './files.js';
import { restoreKept } from './kept.js';
import { drawPageTexts } from './language.js';
import { boxQueue, memoView } from './memo.js';
import { startOffline } from './offline.js';

testHooks.idle = () => queueIdle() && files.storageKnown && fileOpsWaiting === 0 && boxQueue.length === 0 &&
  memoView.drawing === 0;

// The window as the control table draws it, before the start-up actions, and the inputs' states
// then.
build(window.rngcalcTables, {
  wire,
  restMade: () => {
    restoreKept();
    makeCountdown();
  },
});
drawPageTexts();
const builtAt = performance.now();
mark('form built');
// The window is on the screen once the frame after its building is painted: a message posted in
// that frame's animation callback arrives after its paint. The instant is the browser's first
// paint with content when that came after the building (the window is what it painted), else the
// message's. The other tabs are made right after.
requestAnimationFrame(() => {
  const painted = new MessageChannel();
  painted.port1.onmessage = () => {
    const first = performance.getEntriesByName('first-contentful-paint')[0];
    testHooks.drawnAt = first && first.startTime >= builtAt ? first.startTime : performance.now();
    mark('form drawn', testHooks.drawnAt);
    setTimeout(ensureBuilt);
  };
  painted.port2.postMessage(0);
});

takeDrops({ ready: () => engineReady, running: () => running, enqueue });
onEngineReady.push(startOffline);
listen();
