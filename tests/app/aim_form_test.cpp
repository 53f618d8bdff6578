// "この行を狙う" on the seed tab, from each search kind's row to the fields it fills: the
// calibration aimed at the plan's date and delay finds the row's seed, and the timer counts down
// to the row's delay (or, for a GBA row, its frame).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless_form.h"
#include "timing/timer.h"

namespace app {
namespace {

struct Case {
  const char* tool;
  const char* seed;
  const char* frame;
  std::vector<std::pair<const char*, const char*>> more;  // the row's tab settings
  int delay;                                              // the row's delay
};

TEST(AimForm, EachSearchKindsRowFillsTheTimerAndTheCalibrationThatFindsItsSeed) {
  const Case cases[] = {
      {"target-search", "390902AF", "560", {}, 661},
      {"wild-search", "000E03BB", "111", {{"WildGame", "ハートゴールド・ソウルシルバー"}}, 929},
      {"egg-search", "000602E7", "0", {{"AimPickupSeed", "00040343"}, {"AimPickupFrame", "21"}}, 717},
      {"egg-iv-search", "00040343", "21", {{"EggIvGame", "ハートゴールド・ソウルシルバー"}}, 809},
      {"id-search", "320413A5", "0", {}, 5003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    HeadlessForm form;
    form.Preset("AimTool", c.tool);
    form.Preset("AimSeed", c.seed);
    form.Preset("AimFrame", c.frame);
    form.Preset("AimYear", "2026");
    form.Preset("AimFrom", "2026/05/01");
    for (const auto& [name, text] : c.more) form.Preset(name, text);
    form.Click("AimButton");
    ASSERT_TRUE(form.Boxes().empty()) << form.Boxes()[0];
    EXPECT_EQ(form.Text("TimerTargetDelay"), std::to_string(c.delay));
    EXPECT_EQ(form.Text("CalDelay"), std::to_string(c.delay));
    EXPECT_EQ(form.Text("TimerTargetSecond"), form.Text("CalSecond"));
    EXPECT_EQ(form.MemoLines("SeedMemo")[0].rfind(std::string("狙う行 ") + c.tool + " seed 0x" + c.seed, 0), 0u);

    // The calibration's grid shrunk to the aim itself: its one seed is the row's.
    form.Preset("CalSecondRange", "0");
    form.Preset("CalDelayRange", "0");
    form.Preset("CalFoundSeed", c.seed);
    form.Click("CalibrateButton");
    const std::vector<std::string> cal = form.MemoLines("SeedMemo");
    ASSERT_EQ(cal.size(), 2u);
    EXPECT_NE(cal[0].find(std::string("0x") + c.seed + " ← 0回目で一致"), std::string::npos) << cal[0];

    // The timer's phases: the second one is the delay less the calibration.
    form.Click("Timer4Button");
    engine::Gen4Timer t;
    t.targetDelay = c.delay;
    t.targetSecond = std::stoi(form.Text("TimerTargetSecond"));
    const engine::TimerResult<engine::TimerPhases> phases = engine::Gen4Phases(t);
    ASSERT_TRUE(phases.ok());
    EXPECT_EQ(form.MemoLines("TimerMemo")[1], "フェーズ2 " + std::to_string(phases.value.ms[1]) + " ms");
  }
}

TEST(AimForm, GbaRowFillsTheThirdGenerationsFrame) {
  HeadlessForm form;
  form.Preset("AimTool", "gba-search");
  form.Preset("GbaGame", "ルビー・サファイア");
  form.Preset("AimSeed", "5169");
  form.Preset("AimFrame", "5654");
  form.Preset("AimYear", "2005");
  form.Preset("AimFrom", "2005/01/01");
  const std::string delay = form.Text("TimerTargetDelay");
  form.Click("AimButton");
  ASSERT_TRUE(form.Boxes().empty());
  EXPECT_EQ(form.Text("TimerTargetFrame"), "5654");
  EXPECT_EQ(form.Text("TimerTargetDelay"), delay);  // the fourth generation's timer is left alone
  const std::vector<std::string> plan = form.MemoLines("SeedMemo");
  EXPECT_NE(std::find(plan.begin(), plan.end(), "2005/01/09 12:51"), plan.end());  // rs-seed-times' first
}

TEST(AimForm, BadInputEndsInItsBoxWithNothingWritten) {
  const std::pair<std::vector<std::pair<const char*, const char*>>, const char*> cases[] = {
      {{{"AimFrom", "2026/02/30"}}, "開始日は2000年から2099年の実在する日付を年/月/日の形で入力してください"},
      {{{"AimFrom", "tomorrow"}}, "開始日は2000年から2099年の実在する日付を年/月/日の形で入力してください"},
      {{{"AimTool", "gba-search"}, {"AimSeed", "5169"}}, "エメラルドの初期seedはいつも0です"},
      {{{"AimTool", "gba-search"}, {"GbaGame", "ルビー・サファイア"}, {"AimSeed", "15169"}},
       "seedは0からFFFFまでの16進数を入力してください"},
      {{{"AimFrame", "1000001"}}, "DSの行の回数は0から1000000までです"},
  };
  for (const auto& [fields, box] : cases) {
    HeadlessForm form;
    form.Preset("AimYear", "2026");
    for (const auto& [name, text] : fields) form.Preset(name, text);
    const std::string delay = form.Text("TimerTargetDelay"), cal = form.Text("CalYear");
    form.Click("AimButton");
    EXPECT_EQ(form.Boxes(), std::vector<std::string>{box});
    EXPECT_EQ(form.Text("TimerTargetDelay"), delay);
    EXPECT_EQ(form.Text("CalYear"), cal);
  }
  // Full-width digits and a blank first day (the year's first) are read.
  HeadlessForm form;
  form.Preset("AimSeed", "390902AF");
  form.Preset("AimYear", "2026");
  form.Preset("AimFrom", "２０２６／３／１");
  form.Click("AimButton");
  EXPECT_TRUE(form.Boxes().empty());
  EXPECT_EQ(form.Text("CalMonth"), "3");
  form.Preset("AimFrom", "");
  form.Click("AimButton");
  EXPECT_EQ(form.Text("CalMonth"), "1");
}

}  // namespace
}  // namespace app
