// The language of the window and the page, chosen beside the tab strip.
import { closeComboList } from './combos.js';
import { controls, form1, inputState, isInput, sameState, worker } from './controls.js';
import { countdown } from './timer.js';
import { drawnState, ensureBuilt, nameInputs } from './drawing.js';
import { engineReady } from './engine.js';
import { drawNotice, files } from './files.js';
import { keepAcrossSwitch, sayCannotKeep } from './kept.js';
import { languageKey, pageLanguage, rowTexts, setPageLanguage, tr } from './texts.js';
import { showManifest } from './offline.js';

// The choice beside the tab strip: it applies at once to the window and the page's texts, keeps
// what is typed and each combo's item, and is kept in this browser (a ?lang= in the address
// follows it, so a reload shows what was chosen). The engine takes it with the next event.
const languageChoice = document.getElementById('language');
languageChoice.value = pageLanguage;
languageChoice.addEventListener('change', () => {
  try {
    localStorage.setItem(languageKey, languageChoice.value);
  } catch {
    sayCannotKeep();  // the choice lasts as long as the page
  }
  const address = new URL(location.href);
  if (address.searchParams.has('lang')) {
    address.searchParams.set('lang', languageChoice.value);
    history.replaceState(history.state, '', address);
  }
  switchLanguage(languageChoice.value);
  showManifest(languageChoice.value);
});

// The texts of the page's markup, by their Japanese as written there: [data-tr] elements' text,
// [data-tr-label] elements' aria-label.
const markupTexts = [
  ...[...document.querySelectorAll('[data-tr]')].map((el) => [el.textContent, (t) => { el.textContent = t; }]),
  ...[...document.querySelectorAll('[data-tr-label]')].map((el) =>
    [el.getAttribute('aria-label'), (t) => el.setAttribute('aria-label', t)]),
  [form1.dataset.loading, (t) => { form1.dataset.loading = t; }],
];

// The page's own texts in the page's language.
export function drawPageTexts() {
  for (const [japanese, show] of markupTexts) show(tr(japanese));
  for (const c of controls.values()) if (c.opener) c.opener.setAttribute('aria-label', tr('項目の一覧'));
  files.drawTexts();
  drawNotice();
}

function switchLanguage(language) {
  if (language === pageLanguage) return;
  ensureBuilt();
  const before = pageLanguage;
  const keptStill = keepAcrossSwitch();
  // Before the engine is ready: the start-up actions run in the language chosen, and the fields
  // left alone take what they write.
  const untouched = engineReady ? [] :
    [...controls.values()].filter((c) => isInput(c) && sameState(inputState(c), drawnState.get(c.row.name)));
  if (!engineReady) worker.postMessage({ type: 'language', language });
  setPageLanguage(language);
  closeComboList();
  for (const c of controls.values()) {
    const was = rowTexts(c.row, before);
    const now = rowTexts(c.row);
    switch (c.row.kind) {
      case 'tab': c.tabButton.textContent = now.caption; break;
      case 'group':
        c.caption.textContent = now.caption;
        c.el.setAttribute('aria-label', now.caption || c.row.name);
        break;
      // A label another part of the page writes (the countdown's) keeps what it shows.
      case 'label':
      case 'display':
        if (c.caption.textContent === was.caption) c.caption.textContent = now.caption;
        break;
      case 'check':
      case 'button': c.caption.textContent = now.caption; break;
      // What is typed stays; a start-up text still shown changes language.
      case 'edit':
      case 'memo':
        if (!c.view && c.input.value === was.caption) c.input.value = now.caption;
        break;
      case 'combo':
        if (c.ownItems) break;  // the engine's list: it comes again in the new language below
        c.items = now.items;
        if (c.index >= 0) c.input.value = c.items[c.index];
        else if (c.input.value === was.caption) c.input.value = now.caption;
        break;
    }
  }
  nameInputs();
  for (const c of controls.values()) if (c.view) c.view.setAttribute('aria-label', c.input.getAttribute('aria-label'));
  drawPageTexts();
  if (countdown) countdown.redraw();
  keptStill();
  for (const c of untouched) drawnState.set(c.row.name, inputState(c));
  // The lists the engine fills (they follow other settings) come again in the new language: the
  // change of one of them, as the user would make it, has the engine fill them anew.
  const followed = engineReady && [...controls.values()].find((c) => c.ownItems && c.fire);
  if (followed) followed.fire();
}
