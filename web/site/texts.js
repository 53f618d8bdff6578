// The page's language, "ja" or "en", as index.html chose it (rngcalcStart: ?lang=, else the choice
// kept in this browser, else Japanese), and its texts in it. The page keeps its texts in Japanese
// and shows them through tr(), which takes their English from the catalogue's entries that
// tables.js carries (rngcalcPageTexts); the control table carries every caption and item in both.
export let pageLanguage = window.rngcalcStart.language;
// Where this browser keeps the language chosen.
export const languageKey = window.rngcalcStart.languageKey;

export function setPageLanguage(language) {
  pageLanguage = language;
  document.documentElement.lang = language;
}

export function tr(japanese) {
  const texts = pageLanguage === 'en' && window.rngcalcPageTexts;
  return texts && Object.prototype.hasOwnProperty.call(texts, japanese) ? texts[japanese] : japanese;
}

// A text of tr() with its printf conversions (%d, %s, %zu) filled in order.
export function formatText(format, ...values) {
  let i = 0;
  return format.replace(/%(zu|d|s)/g, () => String(values[i++]));
}

// A control's caption and items in a language: {caption, items}.
export const rowTexts = (row, language = pageLanguage) => (language === 'en' ? row.en : row);
