// The countdown of the timer tab (countdown.js), made with the tab: its display is the tab's
// labels, its button the tab's スタート.
import { controls, testHooks } from './controls.js';
import { PageCountdown, usePageTexts } from './countdown.js';
import { formatText, rowTexts, tr } from './texts.js';
import { keepScreenOn } from './awake.js';

usePageTexts({ tr, formatText });

// The timer tab's countdown: the engine's handlers start it, give it new phases and stop it
// through their ops, and hear with every event whether it still runs.
export let countdown = null;
export const countdownRunning = () => (countdown ? countdown.running() : false);

// Made with the timer tab.
export function makeCountdown() {
  const start = controls.get('TimerStart');
  if (!start) return;
  const caption = (name) => (text) => { controls.get(name).caption.textContent = text; };
  countdown = new PageCountdown({
    time: caption('TimerDisplay'),
    phase: caption('TimerPhase'),
    upcoming: caption('TimerUpcoming'),
    note: caption('TimerAudioNote'),
    button: (isRunning) => {
      start.caption.textContent = isRunning ? tr('ストップ') : rowTexts(start.row).caption;
      keepScreenOn(isRunning);
    },
  }, testHooks);
  // The audio context may start only in the user's gesture: in the click itself, before the engine
  // has decided anything.
  start.el.addEventListener('click', () => countdown.prepareAudio());
  // Muting takes effect at once, also on the beeps of a run under way.
  const sound = controls.get('TimerSound');
  if (sound) sound.input.addEventListener('change', () => countdown.setMuted(!sound.input.checked));
}

// Leaving the page stops it.
window.addEventListener('pagehide', () => { if (countdown) countdown.stop(); });

// The browser tests reach the countdown by this name in the page.
Object.defineProperty(window, 'countdown', { get: () => countdown });
