/*
 * Drives the window's PID tools as a user does, by clicking buttons and by sending drag events,
 * and compares the texts that appear in the memo, the edits and the clipboard. The tests look
 * controls up by name, and each test builds its own window. Within a test, however, the steps
 * build on one another, since a click reads the fields and memo lines that earlier steps left. A
 * drop takes a drag enter, the drop itself and then a round of event processing before its result
 * can be read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/window/main_window.h"

namespace app {
namespace {

// An empty memo gives a list holding one empty string, so a size of 1 does not tell an empty memo
// from a one-line one.
QStringList MemoLines(TForm1& w) {
  return qobject_cast<QPlainTextEdit*>(w.control("CheckMemo"))->toPlainText().split('\n');
}

void Click(TForm1& w, const char* button) {
  QTest::mouseClick(qobject_cast<QPushButton*>(w.control(button)), Qt::LeftButton);
}

TEST(PidToolsWindow, ButtonsRunTheirTools) {
  TForm1 w;
  Click(w, "Button9");
  QStringList lines = MemoLines(w);
  ASSERT_EQ(lines.size(), 16);
  // The values follow from the start-up PID 2034429810 = 0x7942EF72: modulo 25 it leaves 10 (0A),
  // and its low byte 0x72 is 114.
  EXPECT_EQ(lines[0], QString::fromUtf8("性格値 2034429810 , 0A(おくびょう)  ,特性１ , 性別値 114"));

  qobject_cast<QLineEdit*>(w.control("Edit1"))->setText("1000");
  Click(w, "Button1");
  // 1000 is 31 * 32 + 8, so the lowest five bits give HP 8 and the next five give the attack of 31
  // seen in the memo below.
  EXPECT_EQ(qobject_cast<QLineEdit*>(w.control("GIVHP"))->text(), "8");
  Click(w, "Button15");
  EXPECT_EQ(qobject_cast<QLineEdit*>(w.control("Edit1"))->text(), "0x000003E8");

  Click(w, "z");
  lines = MemoLines(w);
  EXPECT_EQ(lines[0], QString::fromUtf8("個体値 = 000003E8, HP 8, 攻撃 31, 防御 0, 特攻 0, 特防 0, 素早さ 0, ID:8554  裏ID:506D"));
  Click(w, "checkIV");
  // The check appends two lines below the existing ones, so the old line count is the index of its
  // first line.
  EXPECT_EQ(MemoLines(w).size(), lines.size() + 2);
  EXPECT_EQ(MemoLines(w)[lines.size()], QString::fromUtf8("個体値 = 000003E8 , 性格値 = 7942EF72"));
  Click(w, "Button7");
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(w.control("CheckMemo"))->toPlainText(), "");
}

TEST(PidToolsWindow, DroppedFilesAreCheckedInOrder) {
  std::string tmpl = (std::filesystem::path(testing::TempDir()) / "window_drop_XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const std::filesystem::path dir = tmpl;
  const std::string name = (dir / "ポケモン 'a' \"b\".pkm").string();
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the drop. Read with the low byte first they are 7942EF72.
  std::ofstream(name, std::ios::binary) << std::string("\x72\xEF\x42\x79", 4);  // the start-up creature

  TForm1 w;
  auto* mime = new QMimeData;
  // The second URL is the directory itself: it exists but cannot be read as a file, which brings
  // out the error line after the good result.
  mime->setUrls({QUrl::fromLocalFile(QString::fromStdString(name)), QUrl::fromLocalFile(QString::fromStdString(dir.string()))});
  // As a drag does it: the enter makes the window the drop target, then the drop.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &drop);
  QCoreApplication::processEvents();  // the window handles a drop once the drag has been released
  const QStringList lines = MemoLines(w);
  EXPECT_EQ(lines, (QStringList{QString::fromUtf8("pkmファイルを放り込むとチェックします"), QString::fromStdString(name),
                                QString::fromUtf8("個体値 = FFFFFFFF , 性格値 = 7942EF72"), " Normal GBA/DP",
                                QString::fromStdString(dir.string()), QString::fromUtf8("ファイルを開けませんでした")}));
  Click(w, "Button4");
  EXPECT_EQ(QApplication::clipboard()->text(), lines.join('\n'));
  delete mime;
  std::filesystem::remove_all(dir);
}

TEST(PidToolsWindow, FilesDroppedOnTheMemoOrAnEditAreCheckedNotInserted) {
  TForm1 w;
  auto* memo = qobject_cast<QPlainTextEdit*>(w.control("CheckMemo"));
  for (QWidget* target : {memo->viewport(), w.control("GPID")}) {
    // Resets the memo, so that both targets start from the same single line.
    memo->setPlainText("x");
    QMimeData mime;  // as file managers give it: the URL also as text
    mime.setUrls({QUrl::fromLocalFile("/nonexistent/a.pkm")});
    mime.setText("file:///nonexistent/a.pkm");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    EXPECT_EQ(MemoLines(w), (QStringList{"x", "/nonexistent/a.pkm", QString::fromUtf8("ファイルを開けませんでした")}));
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.control("GPID"))->text(), "2034429810");
  }
}

}  // namespace
}  // namespace app
