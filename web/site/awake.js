// The screen kept on while the countdown runs (the Screen Wake Lock API), so that a phone beside the
// console does not go dark in a long phase; let go when the run ends or stops. The browser lets go
// of it while the page is hidden: it is asked for again when the page is shown during the run. A
// browser without it, or one that refuses it, gets the line that says the screen may go dark.
import { testHooks } from './controls.js';
import { say } from './files.js';

const kMayGoDark = 'このブラウザでは、カウントダウン中に画面が消えることがあります';
let screenWanted = false;
let screenLock = null;       // the lock held, or the request for it under way
let darkSaid = false;

async function askForScreen() {
  if (screenLock || !screenWanted || document.visibilityState !== 'visible') return;
  if (!('wakeLock' in navigator)) return sayMayGoDark();
  screenLock = navigator.wakeLock.request('screen');
  try {
    const held = await screenLock;
    screenLock = held;
    testHooks.wakeLock = held;
    held.addEventListener('release', () => { if (screenLock === held) screenLock = null; });
    if (!screenWanted) held.release();
  } catch {
    screenLock = null;
    sayMayGoDark();
  }
}

function sayMayGoDark() {
  if (darkSaid) return;
  darkSaid = true;
  say(kMayGoDark);
}

// Called with the countdown's state at every drawing of it: the lock is asked for when it starts
// and let go when it stops.
export function keepScreenOn(on) {
  if (on === screenWanted) return;
  screenWanted = on;
  if (on) {
    darkSaid = false;
    askForScreen();
  } else if (screenLock && !(screenLock instanceof Promise)) {
    screenLock.release();
    screenLock = null;
  }
}

document.addEventListener('visibilitychange', askForScreen);
