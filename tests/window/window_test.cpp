#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/window/main_window.h"

namespace app {
namespace {

QStringList MemoLines(TForm1& w, const char* memo) {
  return qobject_cast<QPlainTextEdit*>(w.control(memo))->toPlainText().split('\n');
}

TEST(Window, TypingIntoGenderValueRecalculates) {
  TForm1 w;
  auto* gender = qobject_cast<QLineEdit*>(w.control("GenderValue"));
  ASSERT_NE(gender, nullptr);
  gender->clear();  // an empty text reads as 0: the full list
  QTest::keyClicks(gender, "255");
  const QStringList lines = MemoLines(w, "CheckMemo");
  ASSERT_GE(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("個体値 = 3FFFFFFF")));
  for (qsizetype i = 1; i < lines.size(); ++i) EXPECT_TRUE(lines[i].contains(QString::fromUtf8("性別値:255")));
  gender->clear();
  EXPECT_EQ(MemoLines(w, "CheckMemo").size(), 17);
}

TEST(Window, BadIvShowsTheErrorBoxAndTheWindowGoesOn) {
  TForm1 w;
  std::vector<std::string> boxes;
  w.boxSeam = [&](std::string_view kind, std::string_view message) {
    boxes.push_back(std::string(kind) + ":" + std::string(message));
    return true;
  };
  qobject_cast<QLineEdit*>(w.control("GIVHP"))->setText("abc");
  QTest::mouseClick(qobject_cast<QPushButton*>(w.control("Vorlisk")), Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "error:'abc' は整数ではありません.");
  qobject_cast<QLineEdit*>(w.control("GIVHP"))->setText("31");
  QTest::mouseClick(qobject_cast<QPushButton*>(w.control("Button3")), Qt::LeftButton);
  EXPECT_EQ(MemoLines(w, "CheckMemo").size(), 53);
  EXPECT_EQ(boxes.size(), 1u);
}

TEST(Window, StartUpState) {
  TForm1 w;
  EXPECT_EQ(qobject_cast<QComboBox*>(w.control("ListSync"))->currentIndex(), 13);
  auto* filter = qobject_cast<QComboBox*>(w.control("ListNatureFilter"));
  EXPECT_EQ(filter->currentIndex(), -1);
  EXPECT_EQ(filter->currentText(), QString::fromUtf8("ようき"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(w.control("r4value"))->text(), "0x25A");
  EXPECT_EQ(MemoLines(w, "CheckMemo"), QStringList{QString::fromUtf8("pkmファイルを放り込むとチェックします")});
}

}  // namespace
}  // namespace app
