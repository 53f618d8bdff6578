// The window's side of the fields that are not always used (app/setting_use.h) and of a settings
// store that cannot be written: the fields follow their rules as the user changes the controls
// the rules read, a run leaves them as they were, and a store that refuses is said once.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "app/headless_form.h"
#include "app/setting_use.h"
#include "app/window/kept_fields.h"
#include "app/window/main_window.h"
#include "tests/window/window_test_util.h"

namespace app {
namespace {

bool Enabled(const TForm1& w, std::string_view name) { return w.control(name)->isEnabled(); }

// Every field with a rule is enabled exactly when its rule says used, in the window's state.
void ExpectFollowsRules(TForm1& w, const std::string& where) {
  for (const UseRule& rule : UseRules())
    EXPECT_EQ(Enabled(w, rule.control), rule.used(w)) << where << ": " << rule.control;
}

TEST(SettingUseWindow, AFieldIsEnabledWhileTheSettingsUseItAsTheUserChangesThem) {
  TForm1 w;
  ExpectFollowsRules(w, "start-up");
  // Emerald, 草むら, no lead at start-up: no synchronize nature, no rock smash rate, no seeds.
  EXPECT_TRUE(Enabled(w, "GbaLead"));
  EXPECT_FALSE(Enabled(w, "GbaSyncNature"));
  EXPECT_FALSE(Enabled(w, "GbaSeedMin"));
  EXPECT_FALSE(Enabled(w, "WildLevelMin"));

  auto* game = qobject_cast<QComboBox*>(w.control("GbaGame"));
  game->setFocus();
  QTest::keyClick(game, Qt::Key_Up);  // a pick: ルビー・サファイア
  ASSERT_EQ(w.ItemIndex("GbaGame"), 0);
  EXPECT_FALSE(Enabled(w, "GbaLead"));
  EXPECT_TRUE(Enabled(w, "GbaSeedMin"));
  EXPECT_TRUE(Enabled(w, "GbaIdWantTID"));
  ExpectFollowsRules(w, "Ruby/Sapphire");
  QTest::keyClick(game, Qt::Key_Down);  // エメラルド again
  auto* lead = qobject_cast<QComboBox*>(w.control("GbaLead"));
  lead->setFocus();
  QTest::keyClick(lead, Qt::Key_Down);  // シンクロ
  EXPECT_TRUE(Enabled(w, "GbaSyncNature"));
  ExpectFollowsRules(w, "Emerald, シンクロ");

  // The start-up place's table, then 手入力: the typed gender ratio instead of the place's conditions.
  EXPECT_TRUE(Enabled(w, "WildTime"));
  EXPECT_FALSE(Enabled(w, "WildGenderRatio"));
  auto* place = qobject_cast<QComboBox*>(w.control("WildPlace"));
  place->setFocus();
  QTest::keyClick(place, Qt::Key_Up);  // 手入力
  ASSERT_EQ(w.ItemIndex("WildPlace"), 0);
  EXPECT_TRUE(Enabled(w, "WildGenderRatio"));
  EXPECT_FALSE(Enabled(w, "WildTime"));
  ExpectFollowsRules(w, "手入力");
  auto* kind = qobject_cast<QComboBox*>(w.control("WildKind"));
  kind->setFocus();
  QTest::keyClick(kind, Qt::Key_Down);  // なみのり
  ASSERT_EQ(w.ItemIndex("WildKind"), 2);
  EXPECT_TRUE(WaitFor([&] { return Enabled(w, "WildLevelMin"); }));
  EXPECT_FALSE(Enabled(w, "WildRate"));
  ExpectFollowsRules(w, "なみのり");
}

TEST(SettingUseWindow, ALongRunDisablesEveryInputAndLeavesTheUnusedFieldsDisabledAfter) {
  TForm1 w;
  ASSERT_TRUE(w.RunLong([](Context&) {}));
  EXPECT_FALSE(Enabled(w, "WildTID"));
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_TRUE(Enabled(w, "WildTID"));
  EXPECT_FALSE(Enabled(w, "WildLevelMin"));
  ExpectFollowsRules(w, "after a run");
}

// The settings store at a path where no file can be written: a folder of that name.
class UnwritableStore : public testing::Test {
 protected:
  void SetUp() override {
    before_ = qgetenv("RNGCALC_SETTINGS");
    ASSERT_TRUE(QDir(folder_.path()).mkdir("rngcalc.ini"));
    path_ = folder_.path() + "/rngcalc.ini";
    qputenv("RNGCALC_SETTINGS", path_.toUtf8());
  }
  void TearDown() override { qputenv("RNGCALC_SETTINGS", before_); }
  QTemporaryDir folder_;
  QString path_;
  QByteArray before_;
};

TEST_F(UnwritableStore, TheWindowSaysOnceThatItKeepsNothingAndGoesOn) {
  TForm1 w;
  Boxes boxes;
  boxes.Attach(w);
  const std::vector<std::string_view> fields = FieldsOfTab(kKeptTab);
  ASSERT_GE(fields.size(), 2u);
  auto* first = qobject_cast<QLineEdit*>(w.control("TimerCalDelay"));
  ASSERT_NE(first, nullptr);
  first->setText("501");
  ASSERT_TRUE(WaitFor([&] { return !boxes.texts.empty(); }));
  const std::string said = "information:" + CannotKeepText(path_);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{said});
  EXPECT_NE(said.find(QDir::toNativeSeparators(path_).toStdString()), std::string::npos);
  EXPECT_NE(said.find("同じ名前のフォルダがあります"), std::string::npos);
  // Said once: more changes, the language chosen and the close say nothing more.
  first->setText("502");
  EXPECT_TRUE(w.ChooseLanguage(rng::Language::English));
  EXPECT_TRUE(w.ChooseLanguage(rng::Language::Japanese));
  w.close();
  QTest::qWait(20);
  EXPECT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(w.Text("TimerCalDelay"), "502");  // the window goes on
}

}  // namespace
}  // namespace app
