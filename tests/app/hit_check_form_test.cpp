// "捕まえた個体から" on the headless form: a creature of the wild tab's list found back at its seed,
// delay and frame, the hit into the timer's correction, what would match when nothing does, the
// boxes of the caught creature's fields, and a stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_form.h"

namespace app {
namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// Aimed at 2010/05/17 12:30:00, delay 602, frame 20 (start-up ranges: 1 second, 10 delays, 10
// frames); caught: frame 22 of the seed of delay 600 (0x730C0262), Platinum grass without a lead,
// as the wild tab's list shows it: PID 92AB142B, ずぶとい, H17 A23 B1 C24 D31 S28, slot 5.
const Settings kCaught = {{"CalYear", "2010"}, {"CalMonth", "5"}, {"CalDay", "17"},   {"CalHour", "12"},
                          {"CalMinute", "30"}, {"CalSecond", "0"}, {"CalDelay", "602"}, {"HitFrame", "20"},
                          {"HitHP", "17"},     {"HitAtk", "23"},   {"HitDef", "1"},     {"HitSAtk", "24"},
                          {"HitSDef", "31"},   {"HitSpe", "28"}};
constexpr int kZubutoi = 5;

// The creature met with the wild tab's typed settings (手入力), then `more`.
HeadlessForm Caught(const Settings& more = {}) {
  HeadlessForm form;
  form.Preset("WildPlace", "手入力");
  for (const auto& [name, text] : kCaught) form.Preset(name, text);
  for (const auto& [name, text] : more) form.Preset(name, text);
  form.Preset("TimerDelayHit", "keep");
  return form;
}

TEST(HitCheckForm, TheCaughtCreatureGivesItsSeedDelayAndFrame) {
  HeadlessForm form = Caught();
  form.SetItemIndex("HitNature", kZubutoi);
  form.Click("HitCheckButton");
  EXPECT_EQ(form.MemoLines("SeedMemo"),
            (Lines{"2010/05/17 12:30:00 遅延 600 (秒+0 遅延-2) 0x730C0262 フレーム 22 (フレーム+2) 性格値 92AB142B スロット 5",
                   "当たった遅延 600 をタイマーの補正に入れました"}));
  EXPECT_EQ(form.Text("TimerDelayHit"), "600");
  EXPECT_TRUE(form.Boxes().empty());
}

// STEP-2's list of the same seed (シンクロ有り, ようき; the target search lists its row 8 with
// H23 A21 B23 C22 D13 S19 and again at rows 11, 16 and 19): every one of those rows within the
// frames tried, nearest first.
TEST(HitCheckForm, TheListTabsRowsAsTheTargetSearchListsThem) {
  HeadlessForm form = Caught({{"HitFrame", "10"}, {"HitHP", "23"}, {"HitAtk", "21"}, {"HitDef", "23"},
                              {"HitSAtk", "22"}, {"HitSDef", "13"}, {"HitSpe", "19"}});
  form.SetItemIndex("HitNature", 13);  // ようき
  form.SetItemIndex("HitSource", 1);
  form.Click("HitCheckButton");
  const std::string seed = "2010/05/17 12:30:00 遅延 600 (秒+0 遅延-2) 0x730C0262 ";
  EXPECT_EQ(form.MemoLines("SeedMemo"), (Lines{seed + "フレーム 11 (フレーム+1) 性格値 192AED1D",
                                                seed + "フレーム 8 (フレーム-2) 性格値 192AED1D",
                                                seed + "フレーム 16 (フレーム+6) 性格値 192AED1D",
                                                seed + "フレーム 19 (フレーム+9) 性格値 192AED1D",
                                                "当たった遅延 600 をタイマーの補正に入れました"}));
  EXPECT_EQ(form.Text("TimerDelayHit"), "600");
  // An unknown type ends as the target search's does.
  HeadlessForm unknown = Caught({{"ListType", "x"}});
  unknown.SetItemIndex("HitSource", 1);
  unknown.Click("HitCheckButton");
  EXPECT_EQ(unknown.MemoLines("SeedMemo"), Lines{"処理失敗"});
}

// At a place of the grass a frame makes the calls of the typed grass: the same match, the same
// correction.
TEST(HitCheckForm, AtAPlaceTheFrameMatchesAsWithTheTypedSettings) {
  HeadlessForm manual = Caught(), placed = Caught({{"WildPlace", "201ばんどうろ"}});
  manual.Click("HitCheckButton");
  placed.Click("HitCheckButton");
  ASSERT_FALSE(manual.MemoLines("SeedMemo").empty());
  EXPECT_EQ(placed.MemoLines("SeedMemo"), manual.MemoLines("SeedMemo"));
  EXPECT_EQ(placed.Text("TimerDelayHit"), manual.Text("TimerDelayHit"));
}

TEST(HitCheckForm, SeveralSeedsOrNoneLeaveTheCorrectionAlone) {
  // Only the nature known: many frames fit, of many seeds.
  HeadlessForm several = Caught({{"HitHP", ""}, {"HitAtk", ""}, {"HitDef", ""}, {"HitSAtk", ""}, {"HitSDef", ""}, {"HitSpe", " "}});
  several.SetItemIndex("HitNature", kZubutoi);
  several.Click("HitCheckButton");
  ASSERT_GE(several.MemoLines("SeedMemo").size(), 2u);
  EXPECT_NE(several.MemoLines("SeedMemo").back().find("コイン・ペラップ・電話で絞り込んでください"), std::string::npos);
  EXPECT_EQ(several.Text("TimerDelayHit"), "keep");

  // Checked as met in HeartGold/SoulSilver: nothing, and the game it was met in matches; at a
  // place of that game no other game or kind is tried (the table is the place's). A male caught
  // where the creature is female: the gender is named.
  for (const std::string place : {"手入力", "29ばんどうろ"}) {
    HeadlessForm other = Caught({{"WildPlace", place}});
    other.SetItemIndex("HitNature", kZubutoi);
    other.SetItemIndex("WildGame", 2);
    other.Click("HitCheckButton");
    const Lines memo = other.MemoLines("SeedMemo");
    ASSERT_FALSE(memo.empty()) << place;
    EXPECT_EQ(memo.front(), "一致なし（捕まえた個体・狙ったフレーム・範囲を確かめてください）") << place;
    const bool otherGame = std::find(memo.begin(), memo.end(), "ゲームが「プラチナ」なら 1件一致します") != memo.end();
    EXPECT_EQ(otherGame, place == "手入力") << place;
    if (place != "手入力") {
      for (const std::string& line : memo) EXPECT_FALSE(line.starts_with("種類が")) << line;
    }
    EXPECT_EQ(other.Text("TimerDelayHit"), "keep") << place;
  }
  HeadlessForm male = Caught();
  male.SetItemIndex("HitNature", kZubutoi);
  male.SetItemIndex("HitGender", 1);
  male.Click("HitCheckButton");
  EXPECT_EQ(male.MemoLines("SeedMemo"), (Lines{"一致なし（捕まえた個体・狙ったフレーム・範囲を確かめてください）",
                                                "性別・特性を指定しなければ 1件一致します"}));
}

TEST(HitCheckForm, BadFieldsEndInTheirBoxesAndAStopKeepsNoHit) {
  const struct {
    Settings settings;
    std::string box;
  } bad[] = {
      {{{"HitHP", "32"}}, "個体値は0から31までの数を入力してください（分からない個体値は空欄）"},
      {{{"HitSpe", "-1"}}, "個体値は0から31までの数を入力してください（分からない個体値は空欄）"},
      {{{"HitFrameRange", "101"}}, "フレームの範囲は0から100までの数を入力してください"},
      {{{"HitFrame", "1000001"}}, "フレームは0から1000000までの数を入力してください"},
      {{{"CalDay", "32"}}, "日時が正しくありません"},
  };
  for (const auto& b : bad) {
    HeadlessForm f = Caught(b.settings);
    f.Click("HitCheckButton");
    EXPECT_EQ(f.Boxes(), std::vector<std::string>{b.box}) << b.box;
    EXPECT_TRUE(f.MemoLines("SeedMemo").empty());
    EXPECT_EQ(f.Text("TimerDelayHit"), "keep");
  }
  HeadlessForm letters = Caught({{"HitDef", "x"}});
  letters.Click("HitCheckButton");
  EXPECT_EQ(letters.Errors(), std::vector<std::string>{"'x' は整数ではありません."});

  HeadlessForm stopped = Caught();
  stopped.SetItemIndex("HitNature", kZubutoi);
  stopped.stopRequested = [] { return true; };
  stopped.Click("HitCheckButton");
  EXPECT_EQ(stopped.MemoLines("SeedMemo"), Lines{"処理を中断しました。"});
  EXPECT_EQ(stopped.Text("TimerDelayHit"), "keep");
}

}  // namespace
}  // namespace app
