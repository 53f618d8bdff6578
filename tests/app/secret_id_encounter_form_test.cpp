#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless_form.h"

namespace app {
namespace {

using Lines = std::vector<std::string>;

TEST(SecretIdForm, AppendsTheRangeAndSetsListSid) {
  HeadlessForm form;
  form.Preset("ListShinyTID", "8");
  form.Click("ListGetSID");
  form.Preset("ListShinyTID", "0");
  form.Preset("ListShinyPID", "0x100000000");  // 64-bit reading, low 32 bits: PID 0
  form.Click("ListGetSID");
  // The memo is not cleared: both lines stand below the memo's first text.
  EXPECT_EQ(form.MemoLines("ListMemo"),
            (Lines{"ListMemo", "計算終わり 裏IDは 00008～00015 ", "計算終わり 裏IDは 00000～00007 "}));
  EXPECT_EQ(form.Text("ListSID"), "0");
  EXPECT_EQ(form.Writes(), Lines{"ListSID"});
  EXPECT_TRUE(form.Boxes().empty());
}

TEST(SecretIdForm, TheTrainerIdIsReadFirstAndNothingIsWrittenOnAnError) {
  HeadlessForm form;
  form.Preset("ListShinyTID", "tid");
  form.Preset("ListShinyPID", "pid");
  form.Click("ListGetSID");
  EXPECT_EQ(form.Errors(), Lines{"'tid' は整数ではありません."});
  form.Preset("ListShinyTID", "70000");  // no range check on the trainer ID
  form.Click("ListGetSID");
  EXPECT_EQ(form.Errors().back(), "'pid' は整数ではありません.");
  EXPECT_EQ(form.MemoLines("ListMemo"), Lines{"ListMemo"});
  EXPECT_TRUE(form.Writes().empty());
}

TEST(EncounterForm, WorkedExampleClearsTheMemoFirst) {
  HeadlessForm form;
  form.Preset("ListEncountTarget", "10");
  form.Click("Button14");
  EXPECT_EQ(form.MemoLines("ListMemo"),
            (Lines{"目標回数は10 回ですが、最後に128歩歩いて調整する必要があるので 目標から手持ち分の3を引いた値 7 "
                   "を目標値とします。",
                   "発生させるエンカウント判定回数 : 6回"}));
  form.Preset("ListEncountTarget", "0x100000001");  // low 32 bits: 1, below the party size
  form.Click("Button14");
  EXPECT_EQ(form.MemoLines("ListMemo"),
            Lines{"乱数が目標を飛び越えてしまいます。値を小さめに設定して歩数で調整してみてください : 判定1回　乱数位置2"});
  EXPECT_TRUE(form.Writes().empty());
  EXPECT_TRUE(form.Boxes().empty());
}

TEST(EncounterForm, FieldsAreReadTargetSeedMysteryRateTerrainParty) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> fields;
    const char* error;  // nullptr: no error box
    Lines memo;
  };
  const Case cases[] = {
      {{{"ListEncountTarget", "t"}, {"ListEncountSeed", "s"}}, "'t' は整数ではありません.", {}},
      {{{"ListEncountSeed", "s"}, {"ListEncountValue1", "v1"}}, "'s' は整数ではありません.", {}},
      {{{"ListEncountValue1", "v1"}, {"ListEncountValue2", "v2"}}, "'v1' は整数ではありません.", {}},
      {{{"ListEncountValue2", "v2"}, {"ListEncountType", "波乗り"}}, "'v2' は整数ではありません.", {}},
      // An unknown terrain text ends the run before the party size is read.
      {{{"ListEncountType", "波乗り"}, {"ListEncounttemoti", "p"}}, nullptr, {"エラー"}},
      {{{"ListEncountType", "なみのり"}, {"ListEncounttemoti", "p"}}, "'p' は整数ではありません.", {}},
  };
  for (const Case& c : cases) {
    HeadlessForm form;
    for (const auto& [name, text] : c.fields) form.Preset(name, text);
    form.Click("Button14");
    if (c.error) EXPECT_EQ(form.Errors(), Lines{c.error}) << c.fields[0].first;
    else EXPECT_TRUE(form.Errors().empty()) << c.fields[0].first;
    EXPECT_EQ(form.MemoLines("ListMemo"), c.memo) << c.fields[0].first;
  }
}

TEST(EncounterForm, PickedTerrainIsUsed) {
  // Seed 0: the first check opens on its early roll; with every roll passing, its third roll
  // decides whether surfing costs one call more. Surfing ends one call later than grass here.
  HeadlessForm grass, surf;
  for (HeadlessForm* f : {&grass, &surf}) {
    f->Preset("ListEncountValue1", "100");
    f->Preset("ListEncountValue2", "100");
    f->Preset("ListEncounttemoti", "0");
    f->Preset("ListEncountTarget", "4");
  }
  surf.Pick("ListEncountType", 1);
  ASSERT_EQ(surf.Text("ListEncountType"), "なみのり");
  grass.Click("Button14");
  surf.Click("Button14");
  ASSERT_EQ(grass.MemoLines("ListMemo").size(), 2u);
  ASSERT_EQ(surf.MemoLines("ListMemo").size(), 2u);
  EXPECT_EQ(grass.MemoLines("ListMemo")[1], "発生させるエンカウント判定回数 : 1回");
  EXPECT_EQ(surf.MemoLines("ListMemo")[1],
            "乱数が目標を飛び越えてしまいます。値を小さめに設定して歩数で調整してみてください : 判定1回　乱数位置5");
}

TEST(EncounterForm, StopEndsTheRunWithTheStoppedLine) {
  HeadlessForm form;
  form.Preset("ListEncountTarget", "0xFFFFFFFF");
  form.stopRequested = [] { return true; };
  form.Click("Button14");
  const auto lines = form.MemoLines("ListMemo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "処理を中断しました。");
}

}  // namespace
}  // namespace app
