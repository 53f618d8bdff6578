// The memos, and the three boxes that the handlers show.
import { controls, testHooks, worker } from './controls.js';
import { tr } from './texts.js';

// A memo of up to kMemoAreaChars characters is its text area, as in the window. Past that a text
// area would lay out all of its text again on every append (seconds for the 15 MB of the largest
// calibration grid, with the page frozen), so the memo's text moves to a view of its own: the text
// is kept as the engine sent it, UTF-8 in pieces of whole lines, with the start of every line, and
// only the lines in view (and kMemoSpareLines on either side) are decoded and put in the page,
// each a row of kMemoLinePx; a sizer gives the scroll bars the whole text's extent. An append costs
// a search for its line ends and one drawing in the next frame, whatever the memo holds. The view
// is read-only; Ctrl+A selects its whole text, which a copy then takes, and a selection of lines in
// view copies as it reads. Clearing the memo brings the text area back.
const kMemoAreaChars = 1 << 16;
const kMemoLinePx = 14;       // the view's row height (style.css)
const kMemoSpareLines = 100;  // lines drawn beyond the view on either side, so a selection survives a scroll
const kMemoMaxPx = 8e6;       // the sizer's height at most (browsers cap an element's height)
const utf8Text = new TextDecoder();
const utf8Bytes = new TextEncoder();
// The lines of a large memo, in the pieces they came in.
class MemoLines {
  constructor() {
    this.pieces = [];    // {bytes, starts (of its lines, in bytes), first (its first line's number)}
    this.count = 0;
    this.longest = -1;   // the most bytes of a line so far
  }
  // Adds `bytes`, lines joined by '\n'. Returns the text of its longest line when that is longer
  // (in bytes) than every line before, else null.
  add(bytes) {
    const starts = [0];
    let longest = -1, longestLine = 0;
    for (let at = bytes.indexOf(10); ; at = bytes.indexOf(10, at + 1)) {
      const end = at < 0 ? bytes.length : at;
      if (end - starts[starts.length - 1] > longest) {
        longest = end - starts[starts.length - 1];
        longestLine = starts.length - 1;
      }
      if (at < 0) break;
      starts.push(at + 1);
    }
    const piece = { bytes, starts, first: this.count };
    this.pieces.push(piece);
    this.count += starts.length;
    if (longest <= this.longest) return null;
    this.longest = longest;
    return this.lineOf(piece, longestLine);
  }
  lineOf({ bytes, starts }, i) {
    return utf8Text.decode(bytes.subarray(starts[i], i + 1 < starts.length ? starts[i + 1] - 1 : bytes.length));
  }
  // Lines [from, to) as texts.
  slice(from, to) {
    const out = [];
    let lo = 0, hi = this.pieces.length - 1;
    while (lo < hi) {  // the last piece whose first line is at most `from`
      const mid = (lo + hi + 1) >> 1;
      if (this.pieces[mid].first <= from) lo = mid;
      else hi = mid - 1;
    }
    for (let p = lo, line = from; line < to && p < this.pieces.length; p++) {
      const piece = this.pieces[p];
      for (let i = line - piece.first; i < piece.starts.length && line < to; i++, line++) out.push(this.lineOf(piece, i));
    }
    return out;
  }
  text() { return this.pieces.map((p) => utf8Text.decode(p.bytes)).join('\n'); }
}
export const memoView = {
  // `pieces`: UTF-8 bytes, each lines joined by '\n'.
  append(c, pieces) {
    if (!c.view) {
      const area = c.input;
      let bytes = 0;
      for (const piece of pieces) bytes += piece.length;
      // A character takes at most 3 bytes of UTF-8 (4 for two UTF-16 units): more than
      // 3 * kMemoAreaChars bytes are surely too many for the text area.
      const texts = bytes > 3 * kMemoAreaChars ? null
        : pieces.map((p) => utf8Text.decode(p));
      let chars = area.value.length;
      if (texts) for (const text of texts) chars += text.length + 1;
      if (texts && chars <= kMemoAreaChars) {
        area.value = (area.value === '' ? '' : area.value + '\n') + texts.join('\n');
        area.scrollTop = area.scrollHeight;
        return;
      }
      this.open(c);
    }
    for (const piece of pieces) this.add(c, piece);
    c.sizer.style.height = `${Math.min(c.lines.count * kMemoLinePx, kMemoMaxPx)}px`;
    this.redraw(c);
  },
  // Adds whole lines; the sizer is as wide as the widest line measured so far.
  add(c, bytes) {
    const longest = c.lines.add(bytes);
    if (longest !== null) this.widen(c, Math.ceil(c.ruler.measureText(longest).width));
  },
  widen(c, width) {
    if (width <= c.width) return;
    c.width = width;
    c.sizer.style.width = `${width}px`;
  },
  drawing: 0,  // memos waiting for their next drawing
  // Draws the memo in the next frame (once, however many appends and scrolls come before it).
  redraw(c) {
    if (c.drawing) return;
    this.drawing++;
    c.drawing = requestAnimationFrame(() => {
      c.drawing = null;
      this.drawing--;
      if (c.view) this.draw(c);
    });
  },
  // Puts the lines around the view in the page, the last ones while the view follows the end (as
  // it does until the user scrolls away from it). Past kMemoMaxPx the scroll position maps to a
  // line by its share of the whole.
  draw(c) {
    const view = c.view;
    if (c.follow) {
      view.scrollTop = view.scrollHeight;
      c.scrolledTo = view.scrollTop;
    }
    const count = c.lines.count;
    const inView = Math.ceil(view.clientHeight / kMemoLinePx) + 1;
    const exact = count * kMemoLinePx <= kMemoMaxPx;
    const range = Math.max(1, view.scrollHeight - view.clientHeight);
    const top = exact ? Math.floor(view.scrollTop / kMemoLinePx)
      : Math.round(Math.min(1, view.scrollTop / range) * Math.max(0, count - inView + 1));
    // Drawn lines that still cover the view with some spare stay as they are (and so does a
    // selection among them).
    if (c.drawn && c.drawn.count === count && c.drawn.from <= Math.max(0, top - kMemoSpareLines / 2)
        && c.drawn.to >= Math.min(count, top + inView + kMemoSpareLines / 2) && exact) return;
    const from = Math.max(0, top - kMemoSpareLines);
    const to = Math.min(count, top + inView + kMemoSpareLines);
    const rows = c.lines.slice(from, to).map((line) => {
      const row = document.createElement('div');
      row.textContent = line;
      return row;
    });
    c.shown.replaceChildren(...rows);
    c.shown.style.top = `${exact ? from * kMemoLinePx : view.scrollTop - (top - from) * kMemoLinePx}px`;
    c.drawn = { from, to, count };
    // A line wider than those measured (a narrow line of many bytes was measured instead) widens
    // the sizer once it is drawn, read when the page is idle and its layout done.
    if (!c.widening) {
      c.widening = requestIdleCallback(() => {
        c.widening = null;
        if (c.view) this.widen(c, c.shown.scrollWidth);
      });
    }
    testHooks.memoDrawnAt = performance.now();
  },
  // Moves the memo's text from its text area into a view of its own.
  open(c) {
    const area = c.input;
    const view = document.createElement('div');
    view.className = 'memo-view ctl';
    view.style.cssText = area.style.cssText;
    view.dataset.memo = c.row.name;
    view.tabIndex = 0;
    view.setAttribute('role', 'textbox');
    view.setAttribute('aria-multiline', 'true');
    view.setAttribute('aria-readonly', 'true');
    view.setAttribute('aria-label', area.getAttribute('aria-label') || c.row.name);
    c.sizer = document.createElement('div');
    c.sizer.className = 'memo-sizer';
    c.shown = document.createElement('div');
    c.shown.className = 'memo-lines';
    view.append(c.sizer, c.shown);
    c.view = view;
    c.lines = new MemoLines();
    c.width = 0;
    c.drawn = null;
    c.allSelected = false;
    c.ruler = document.createElement('canvas').getContext('2d');
    area.after(view);
    c.ruler.font = getComputedStyle(c.shown).font;
    c.follow = true;
    view.addEventListener('scroll', () => {
      // The view's own move to the end keeps it following; the user's scroll follows only to the end.
      if (view.scrollTop !== c.scrolledTo) c.follow = view.scrollTop + view.clientHeight >= view.scrollHeight - kMemoLinePx;
      this.redraw(c);
    });
    view.addEventListener('keydown', (e) => {
      if ((e.ctrlKey || e.metaKey) && e.key === 'a') {
        e.preventDefault();
        this.selectAll(c);
      }
    });
    view.addEventListener('pointerdown', () => { c.allSelected = false; });
    view.addEventListener('copy', (e) => {
      if (!c.allSelected) return;
      e.preventDefault();
      e.clipboardData.setData('text/plain', c.lines.text());
    });
    const old = area.value;
    area.value = '';
    area.hidden = true;
    if (old !== '') this.add(c, utf8Bytes.encode(old));
  },
  // The whole text selected: what is drawn shows it, a copy takes all of it.
  selectAll(c) {
    c.allSelected = true;
    getSelection().selectAllChildren(c.shown);
  },
  clear(c) {
    if (c.view) {
      if (c.drawing) {
        cancelAnimationFrame(c.drawing);
        c.drawing = null;
        this.drawing--;
      }
      if (c.widening) cancelIdleCallback(c.widening);
      c.widening = null;
      c.view.remove();
      c.view = c.lines = c.sizer = c.shown = c.drawn = c.ruler = null;
      c.input.hidden = false;
    }
    c.input.value = '';
  },
  text: (c) => (c.view ? c.lines.text() : c.input.value),
};
testHooks.memoText = (name) => memoView.text(controls.get(name));

export function copyMemo(c) {
  if (c.view) memoView.selectAll(c);
  else c.input.select();
  const text = memoView.text(c);
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).catch(() => document.execCommand('copy'));
  } else {
    document.execCommand('copy');
  }
  testHooks.clipboard = text;
}

// The three boxes, modal, with the window's texts and buttons.
export const boxQueue = [];  // the boxes to answer, the first one open
export function showBox(id, kind, message) {
  boxQueue.push({ id, kind, message });
  if (boxQueue.length === 1) openNextBox();
}
function openNextBox() {
  const { id, kind, message } = boxQueue[0];
  const dialog = document.getElementById('box');
  dialog.dataset.kind = kind;
  dialog.querySelector('.box-text').textContent = message;
  const icon = dialog.querySelector('.box-icon');
  icon.className = 'box-icon ' + kind;
  icon.textContent = kind === 'error' ? '✕' : kind === 'confirm' ? '?' : '';
  dialog.setAttribute('aria-label', tr(kind === 'confirm' ? '確認' : kind === 'error' ? 'エラー' : '情報'));
  const buttons = dialog.querySelector('.box-buttons');
  buttons.replaceChildren();
  const answer = (ok) => {
    dialog.close();
    boxQueue.shift();
    worker.postMessage({ type: 'box-answer', id, ok });
    testHooks.lastAnswerAt = performance.now();
    if (boxQueue.length) openNextBox();
  };
  const add = (text, ok) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = text;
    b.addEventListener('click', () => answer(ok));
    buttons.append(b);
    return b;
  };
  const ok = add('OK', true);
  if (kind === 'confirm') add(tr('キャンセル'), false);
  // Escape answers with the box's escape button: キャンセル for a confirmation, OK otherwise.
  dialog.oncancel = (e) => {
    e.preventDefault();
    answer(kind !== 'confirm');
  };
  dialog.showModal();
  ok.focus();
}
