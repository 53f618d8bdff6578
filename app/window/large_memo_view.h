// A memo too large for a QPlainTextEdit: its lines in one string, only the visible ones drawn.
//
// A memo of the window stays a QPlainTextEdit while its text is small. The largest calibration
// grid writes 242,121 lines (about 15 MB); a text document lays out and stores every line as a
// block, which costs microseconds a line and holds the GUI thread for seconds. This view keeps
// the texts appended as they come, in UTF-8 (lines joined by '\n', small ones put together), with
// the start of each line: an append costs a scan of its bytes and no copy of what was there
// before, and a paint decodes and draws the few lines that show.
//
// It is read-only. It scrolls as the memo does (the vertical scroll bar always on, one line a
// step; the horizontal one in pixels, as wide as the widest line drawn or appended), with the
// keyboard (arrows, Page Up/Down, Home/End, Ctrl+Home/End) and the wheel. Whole lines are
// selected with the mouse (press and drag, Shift+click) or Ctrl+A, and Ctrl+C copies the selected
// lines' text joined by '\n'; the context menu offers both, as a read-only QPlainTextEdit's does,
// in Qt's own words. While lines are appended the last line stays in view if the view
// was at its end; scrolled up, it stays where it is.
#pragma once

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QRect>
#include <QString>
#include <vector>

namespace app {

class LargeMemoView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit LargeMemoView(QWidget* parent = nullptr);

  // Appends lines given in UTF-8 joined by '\n' (a text without '\n' is one line), with one update
  // of the view.
  void appendLines(const QByteArray& joined);
  // Every line joined by '\n', in UTF-8.
  QByteArray text() const;
  qsizetype lineCount() const { return static_cast<qsizetype>(starts_.size()); }
  QString line(qsizetype index) const;

  // The selected lines, from first to last (both -1 when none is selected).
  qsizetype selectionFirst() const;
  qsizetype selectionLast() const;
  // Selects the lines from anchor to current (either order); the view shows current.
  void selectLines(qsizetype anchor, qsizetype current);
  void selectAll();
  // The selected lines joined by '\n'; empty with none selected.
  QString selectedText() const;
  // Puts the selected lines on the clipboard (nothing happens with none selected).
  void copy() const;

  // The first line shown at the top, and whether the last line is in view.
  qsizetype firstVisibleLine() const;
  bool atEnd() const;
  // Shows the line index at the top (or as near as the end allows).
  void scrollToLine(qsizetype index);
  // Where the line is drawn in the viewport (it may lie outside it).
  QRect lineRect(qsizetype index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  static constexpr int kMargin = 4;  // as a QPlainTextEdit's document margin
  // An append joins the last text while both together stay below this many characters.
  static constexpr qsizetype kJoinBelow = 1 << 16;

  // A text appended: lines joined by '\n', the first of them the line firstLine.
  struct Chunk {
    QByteArray text;
    qsizetype firstLine;
  };
  const Chunk& chunkOf(qsizetype line) const;
  // Where the line starts and ends in its chunk's text.
  qsizetype lineStart(qsizetype index) const { return starts_[static_cast<size_t>(index)]; }
  qsizetype lineEnd(qsizetype index) const;
  // The lines first to last joined by '\n'.
  QByteArray joinLines(qsizetype first, qsizetype last) const;
  int lineHeight() const;
  int visibleLines() const;  // the lines that fit whole (at least 1)
  qsizetype lineAt(int y) const;  // the line under the viewport's y, within the lines
  void measure(qsizetype index);  // widens the horizontal range for that line
  void updateScrollBars();
  void ensureVisible(qsizetype index);

  std::vector<Chunk> chunks_;
  std::vector<qsizetype> starts_;  // where each line starts in its chunk's text
  qsizetype longest_ = -1;         // the line of the most bytes, measured
  int widest_ = 0;                 // the widest line measured, in pixels
  qsizetype anchor_ = -1, current_ = -1;  // the selection's ends (-1: none)
};

}  // namespace app
