/*
 * Shows a long, growing list of UTF-8 text lines, read only, and lets the user select whole lines
 * and copy them. Text is held in chunks, with the start offset of each line kept beside them, so
 * painting decodes just the lines on screen. Appending extends the chunks and offsets, then
 * refreshes the scroll ranges. The vertical scroll bar counts lines and the horizontal one pixels;
 * hit testing, painting and scrolling all start from the vertical value as the first visible line.
 * A selection is the pair anchor_ and current_, in either order, with a negative anchor_ meaning
 * none.
 */
#include "app/window/large_memo_view.h"

#include <QApplication>
#include <QByteArrayView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace app {

LargeMemoView::LargeMemoView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setCursor(Qt::IBeamCursor);
  updateScrollBars();
}

const LargeMemoView::Chunk& LargeMemoView::chunkOf(qsizetype line) const {
  const auto after = std::upper_bound(chunks_.begin(), chunks_.end(), line,
                                      [](qsizetype l, const Chunk& c) { return l < c.firstLine; });
  return *(after - 1);
}

// Offset just past the line's last byte within its chunk, newline excluded. A chunk's last line
// has no newline after it, so it ends with the text; other lines end one byte before the next
// start. The following chunk is reached by address, so chunks must lie next to each other in
// memory.
qsizetype LargeMemoView::lineEnd(qsizetype index) const {
  const Chunk& chunk = chunkOf(index);
  const bool lastOfChunk = &chunk == &chunks_.back() ? index + 1 == lineCount() : index + 1 == (&chunk + 1)->firstLine;
  return lastOfChunk ? chunk.text.size() : lineStart(index + 1) - 1;
}

QString LargeMemoView::line(qsizetype index) const {
  if (index < 0 || index >= lineCount()) return {};
  const qsizetype start = lineStart(index);
  return QString::fromUtf8(QByteArrayView(chunkOf(index).text).sliced(start, lineEnd(index) - start));
}

QByteArray LargeMemoView::joinLines(qsizetype first, qsizetype last) const {
  QByteArray out;
  for (qsizetype i = first; i <= last;) {
    const Chunk& chunk = chunkOf(i);
    const qsizetype next = &chunk == &chunks_.back() ? lineCount() : (&chunk + 1)->firstLine;
    const qsizetype to = std::min(last, next - 1);
    // The newline between two chunks is stored in neither, so it is put back here.
    if (i > first) out += '\n';
    out += QByteArrayView(chunk.text).sliced(lineStart(i), lineEnd(to) - lineStart(i));
    i = to + 1;
  }
  return out;
}

QByteArray LargeMemoView::text() const { return lineCount() == 0 ? QByteArray() : joinLines(0, lineCount() - 1); }

void LargeMemoView::appendLines(const QByteArray& joined) {
  // Read before the ranges grow; afterwards a view that stood at the end would no longer count as
  // being there.
  const bool follow = atEnd();
  // Must precede the append: if the longest line is the last one, its end is the end of the
  // chunk's text, which is about to move. The -1 lets even an empty first line become the longest.
  qsizetype longest = longest_ < 0 ? -1 : lineEnd(longest_) - lineStart(longest_);  // before the append
  const qsizetype longestBefore = longest_;
  qsizetype from = 0;
  // Small appends share a chunk, so adding line after line does not create a chunk for each.
  if (!chunks_.empty() && chunks_.back().text.size() + joined.size() < kJoinBelow) {
    QByteArray& last = chunks_.back().text;
    last += '\n';
    from = last.size();
    last += joined;
  } else {
    chunks_.push_back({joined, lineCount()});
  }
  const QByteArray& text = chunks_.back().text;
  // Records each new line's offset. Appending "a\nbcd" to a chunk holding "xy" gives from = 3 and
  // starts 3 and 5. An empty append still adds one empty line, and a trailing newline adds an
  // empty last line.
  for (qsizetype start = from;;) {
    const qsizetype end = text.indexOf('\n', start);
    const qsizetype length = (end < 0 ? text.size() : end) - start;
    if (length > longest) {
      longest = length;
      // The line's start is not pushed yet, so the count is the index it will get.
      longest_ = lineCount();
    }
    starts_.push_back(start);
    if (end < 0) break;
    start = end + 1;
  }
  // The line of the most bytes is measured (once per append at most); the others are
  // measured as they are drawn, so a line of wide characters widens the range when it shows.
  if (longest_ != longestBefore) measure(longest_);
  updateScrollBars();
  if (follow) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  viewport()->update();
}

qsizetype LargeMemoView::selectionFirst() const { return anchor_ < 0 ? -1 : std::min(anchor_, current_); }
qsizetype LargeMemoView::selectionLast() const { return anchor_ < 0 ? -1 : std::max(anchor_, current_); }

void LargeMemoView::selectLines(qsizetype anchor, qsizetype current) {
  if (lineCount() == 0) return;
  anchor_ = std::clamp<qsizetype>(anchor, 0, lineCount() - 1);
  current_ = std::clamp<qsizetype>(current, 0, lineCount() - 1);
  ensureVisible(current_);
  viewport()->update();
}

void LargeMemoView::selectAll() {
  if (lineCount() == 0) return;
  anchor_ = 0;
  current_ = lineCount() - 1;
  viewport()->update();
}

// The selected lines joined by newlines, without one after the last.
QString LargeMemoView::selectedText() const {
  return anchor_ < 0 ? QString() : QString::fromUtf8(joinLines(selectionFirst(), selectionLast()));
}

void LargeMemoView::copy() const {
  if (anchor_ >= 0) QApplication::clipboard()->setText(selectedText());
}

qsizetype LargeMemoView::firstVisibleLine() const { return verticalScrollBar()->value(); }
bool LargeMemoView::atEnd() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }

// Clamped to the scroll range, so any index past the maximum shows the last page.
void LargeMemoView::scrollToLine(qsizetype index) {
  verticalScrollBar()->setValue(static_cast<int>(std::clamp<qsizetype>(index, 0, verticalScrollBar()->maximum())));
}

QRect LargeMemoView::lineRect(qsizetype index) const {
  const int h = lineHeight();
  return {0, kMargin + static_cast<int>(index - firstVisibleLine()) * h, viewport()->width(), h};
}

int LargeMemoView::lineHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

// Counts whole lines only; a line cut off at the bottom is painted but not counted.
int LargeMemoView::visibleLines() const { return std::max(1, (viewport()->height() - kMargin) / lineHeight()); }

qsizetype LargeMemoView::lineAt(int y) const {
  const int offset = y - kMargin;
  const int h = lineHeight();
  // Rounds down above the first row too, where plain division would round towards zero: with a
  // height of 20, an offset of -5 gives row -1, not 0.
  const qsizetype rows = offset >= 0 ? offset / h : -((-offset + h - 1) / h);
  return std::clamp<qsizetype>(firstVisibleLine() + rows, 0, std::max<qsizetype>(0, lineCount() - 1));
}

void LargeMemoView::measure(qsizetype index) {
  const int width = fontMetrics().horizontalAdvance(line(index));
  if (width > widest_) widest_ = width;
}

void LargeMemoView::updateScrollBars() {
  const int shown = visibleLines();
  QScrollBar* v = verticalScrollBar();
  v->setRange(0, static_cast<int>(std::max<qsizetype>(0, lineCount() - shown)));
  v->setPageStep(shown);
  v->setSingleStep(1);
  QScrollBar* h = horizontalScrollBar();
  const int width = viewport()->width();
  h->setRange(0, std::max(0, widest_ + 2 * kMargin - width));
  h->setPageStep(width);
  h->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
}

void LargeMemoView::ensureVisible(qsizetype index) {
  const qsizetype first = firstVisibleLine();
  const int shown = visibleLines();
  if (index < first) scrollToLine(index);
  else if (index >= first + shown) scrollToLine(index - shown + 1);
}

void LargeMemoView::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const QFontMetrics metrics = fontMetrics();
  const int x = kMargin - horizontalScrollBar()->value();
  const int bottom = viewport()->height();
  const qsizetype first = selectionFirst(), last = selectionLast();
  const int widestBefore = widest_;
  for (qsizetype i = firstVisibleLine(); i < lineCount(); ++i) {
    const QRect place = lineRect(i);
    if (place.top() >= bottom) break;
    const QString text = line(i);
    // Without a selection both ends are -1, which matches no line.
    const bool selected = i >= first && i <= last;
    if (selected) p.fillRect(place, palette().highlight());
    p.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    p.drawText(x, place.top() + metrics.ascent(), text);
    widest_ = std::max(widest_, metrics.horizontalAdvance(text));
  }
  // A line drawn wider than the range: the range grows after this paint.
  if (widest_ != widestBefore) QMetaObject::invokeMethod(this, [this] { updateScrollBars(); }, Qt::QueuedConnection);
}

void LargeMemoView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  const bool follow = atEnd();
  updateScrollBars();
  if (follow) scrollToLine(lineCount());
}

// The vertical distance is in lines, not pixels, so everything is redrawn instead of shifting the
// pixels.
void LargeMemoView::scrollContentsBy(int, int) { viewport()->update(); }

void LargeMemoView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  // Old widths belong to the old font. The longest line is chosen by bytes, so it still holds and
  // is measured anew.
  widest_ = 0;
  if (longest_ >= 0) measure(longest_);
  updateScrollBars();
  viewport()->update();
}

void LargeMemoView::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) {
    copy();
    return;
  }
  if (event == QKeySequence::SelectAll) {
    selectAll();
    return;
  }
  QScrollBar* v = verticalScrollBar();
  QScrollBar* h = horizontalScrollBar();
  const bool control = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Up: v->triggerAction(QScrollBar::SliderSingleStepSub); break;
    case Qt::Key_Down: v->triggerAction(QScrollBar::SliderSingleStepAdd); break;
    case Qt::Key_PageUp: v->triggerAction(QScrollBar::SliderPageStepSub); break;
    case Qt::Key_PageDown: v->triggerAction(QScrollBar::SliderPageStepAdd); break;
    case Qt::Key_Left: h->triggerAction(QScrollBar::SliderSingleStepSub); break;
    case Qt::Key_Right: h->triggerAction(QScrollBar::SliderSingleStepAdd); break;
    case Qt::Key_Home: (control ? v : h)->triggerAction(QScrollBar::SliderToMinimum); break;
    case Qt::Key_End: (control ? v : h)->triggerAction(QScrollBar::SliderToMaximum); break;
    // Returns before the accept below, leaving the base class to decide whether the key was
    // handled.
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  event->accept();
}

void LargeMemoView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || lineCount() == 0) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  const qsizetype at = lineAt(event->position().toPoint().y());
  // Shift keeps the anchor and moves only the other end; a plain click selects the single line
  // under the pointer.
  const bool extend = (event->modifiers() & Qt::ShiftModifier) && anchor_ >= 0;
  selectLines(extend ? anchor_ : at, at);
}

void LargeMemoView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || anchor_ < 0) {
    QAbstractScrollArea::mouseMoveEvent(event);
    return;
  }
  // Dragged above or below the view: it scrolls a line towards the pointer.
  const int y = event->position().toPoint().y();
  if (y < 0) scrollToLine(firstVisibleLine() - 1);
  else if (y >= viewport()->height()) scrollToLine(firstVisibleLine() + 1);
  selectLines(anchor_, lineAt(y));
}

void LargeMemoView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) event->accept();  // the selection was made as it went
  else QAbstractScrollArea::mouseReleaseEvent(event);
}

void LargeMemoView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  // The words of a read-only QPlainTextEdit's menu.
  const auto words = [](const char* text) { return QCoreApplication::translate("QWidgetTextControl", text); };
  QAction* copyLines = menu.addAction(words("&Copy"), this, [this] { copy(); });
  copyLines->setShortcut(QKeySequence::Copy);
  copyLines->setEnabled(anchor_ >= 0);
  menu.addSeparator();
  QAction* all = menu.addAction(words("Select All"), this, [this] { selectAll(); });
  all->setShortcut(QKeySequence::SelectAll);
  all->setEnabled(lineCount() > 0);
  menu.exec(event->globalPos());
}

}  // namespace app
