// The "wild" tab with the games' places: 出現テーブル (wild-table) against the games' tables read
// by hand, the rows of a place and of a static encounter, and the boxes of the place settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/control_table.h"
#include "app/events.h"
#include "app/headless_form.h"
#include "app/setting_use.h"
#include "core/lang.h"
#include "creatures/game_data.h"
#include "creatures/wild_places.h"
#include "tests/support/cli_run.h"
#include "tests/support/file_checks.h"
#include "tests/support/form_settings.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::Apply;
using testing_support::FileLines;
using testing_support::Settings;
using Lines = std::vector<std::string>;

const std::string kHgss = "ハートゴールド・ソウルシルバー";

Lines Table(const Settings& settings) {
  HeadlessForm form;
  Apply(form, settings);
  form.Click("WildTableButton");
  EXPECT_TRUE(form.Boxes().empty()) << (form.Boxes().empty() ? "" : form.Boxes()[0]);
  return form.MemoLines("WildMemo");
}

// The slot lines n.. of a table.
Lines Slots(const Lines& table, std::initializer_list<size_t> slots) {
  Lines out;
  for (size_t s : slots) out.push_back(table.at(s + 1));
  return out;
}

// Platinum's Route 201 in the morning, and what each condition puts in its slots.
TEST(WildTable, PlatinumRoute201UnderEachCondition) {
  const Settings route = {{"WildPlace", "201ばんどうろ"}};
  const Lines morning = Table(route);
  EXPECT_EQ(morning, (Lines{"スロット,確率,ポケモン,レベル", "0,20%,ムックル,2", "1,20%,ビッパ,2", "2,10%,ムックル,3",
                            "3,10%,コロボーシ,3", "4,10%,ムックル,3", "5,10%,ビッパ,3", "6,5%,ムックル,3", "7,5%,ビッパ,3",
                            "8,4%,ムックル,2", "9,4%,ビッパ,2", "10,1%,ムックル,2", "11,1%,ビッパ,2", "エンカウント率 30"}));
  const auto with = [&](Settings more) {
    more.insert(more.begin(), route.begin(), route.end());
    return Table(more);
  };
  EXPECT_EQ(Slots(with({{"WildTime", "昼"}}), {2, 3}), (Lines{"2,10%,ムックル,3", "3,10%,ビッパ,3"}));
  EXPECT_EQ(Slots(with({{"WildTime", "夜"}}), {2, 3}), (Lines{"2,10%,コロボーシ,3", "3,10%,ビッパ,3"}));
  EXPECT_EQ(Slots(with({{"WildSwarm", "1"}}), {0, 1}), (Lines{"0,20%,ドードー,2", "1,20%,ドードー,2"}));
  EXPECT_EQ(Slots(with({{"WildRadar", "1"}}), {4, 5, 10, 11}),
            (Lines{"4,10%,ニドラン♂,3", "5,10%,ニドラン♀,3", "10,1%,ニドラン♂,2", "11,1%,ニドラン♀,2"}));
  EXPECT_EQ(Slots(with({{"WildSecondSlot", "ファイアレッド"}}), {8, 9}), (Lines{"8,4%,ガーディ,2", "9,4%,ガーディ,2"}));
  // Conditions the kind does not read change nothing: the radio in Platinum, all of them on the water.
  EXPECT_EQ(with({{"WildRadio", "ホウエンのおと"}}), morning);
  const Settings surf = {{"WildKind", "なみのり"}, {"WildPlace", "Canalave City"}};
  Settings surfAtNight = surf;
  surfAtNight.insert(surfAtNight.end(), {{"WildTime", "夜"}, {"WildSwarm", "1"}, {"WildRadar", "1"}});
  EXPECT_EQ(Table(surfAtNight), Table(surf));
}

// Three places of each game, each against its lines in the games' tables (data/*.tsv).
TEST(WildTable, ThreePlacesOfEachGame) {
  const struct {
    const char* what;
    Settings settings;
    Lines table;
  } cases[] = {
      // Diamond, Route 201, night: the night pair (399 399) in slots 2-3.
      {"Diamond Route 201 night",
       {{"WildGame", "ダイヤモンド・パール"}, {"WildPlace", "201ばんどうろ"}, {"WildTime", "夜"}},
       {"スロット,確率,ポケモン,レベル", "0,20%,ムックル,2", "1,20%,ビッパ,2", "2,10%,ビッパ,3", "3,10%,ビッパ,3",
        "4,10%,ムックル,3", "5,10%,ビッパ,3", "6,5%,ムックル,3", "7,5%,ビッパ,3", "8,4%,ムックル,2", "9,4%,ビッパ,2",
        "10,1%,ムックル,2", "11,1%,ビッパ,2", "エンカウント率 30"}},
      // Pearl, Route 201, day with swarm (84 84), radar (Pearl's 32 32 29 29) and Emerald (396 396).
      {"Pearl Route 201 day, swarm, radar, Emerald",
       {{"WildGame", "ダイヤモンド・パール"},
        {"WildVersion", "パール"},
        {"WildPlace", "201ばんどうろ"},
        {"WildTime", "昼"},
        {"WildSwarm", "1"},
        {"WildRadar", "1"},
        {"WildSecondSlot", "エメラルド"}},
       {"スロット,確率,ポケモン,レベル", "0,20%,ドードー,2", "1,20%,ドードー,2", "2,10%,ムックル,3", "3,10%,ビッパ,3",
        "4,10%,ニドラン♂,3", "5,10%,ニドラン♂,3", "6,5%,ムックル,3", "7,5%,ビッパ,3", "8,4%,ムックル,2",
        "9,4%,ムックル,2", "10,1%,ニドラン♀,2", "11,1%,ニドラン♀,2", "エンカウント率 30"}},
      // Pearl, Canalave City, super rod: 130/30/40 457/30/40 120/20/40 457/20/50 457/20/50, rate 75.
      {"Pearl Canalave City super rod",
       {{"WildGame", "ダイヤモンド・パール"}, {"WildVersion", "Pearl"}, {"WildKind", "すごいつりざお"},
        {"WildPlace", "Canalave City"}, {"WildLead", "きゅうばん・ねんちゃく"}},
       {"スロット,確率,ポケモン,レベル", "0,40%,ギャラドス,30-40", "1,40%,ネオラント,30-40", "2,15%,ヒトデマン,20-40",
        "3,4%,ネオラント,20-50", "4,1%,ネオラント,20-50", "釣れる確率 75%"}},
      // Platinum, Canalave City, surf: 72/20/30 422/20/30 73/20/40 73/20/40 423/20/40, rate 10.
      {"Platinum Canalave City surf",
       {{"WildKind", "なみのり"}, {"WildPlace", "Canalave City"}},
       {"スロット,確率,ポケモン,レベル", "0,60%,メノクラゲ,20-30", "1,30%,カラナクシ,20-30", "2,5%,ドククラゲ,20-40",
        "3,4%,ドククラゲ,20-40", "4,1%,トリトドン,20-40", "エンカウント率 10"}},
      // Platinum, Route 205 (south), good rod: 129/15/20 456/15/20 129/10/25 456/10/25 456/10/25, rate 50;
      // きゅうばん・ねんちゃく does not raise it in Platinum.
      {"Platinum Route 205 south good rod",
       {{"WildKind", "いいつりざお"}, {"WildPlace", "205ばんどうろ (south)"}, {"WildLead", "きゅうばん・ねんちゃく"}},
       {"スロット,確率,ポケモン,レベル", "0,40%,コイキング,15-20", "1,40%,ケイコウオ,15-20", "2,15%,コイキング,10-25",
        "3,4%,ケイコウオ,10-25", "4,1%,ケイコウオ,10-25", "釣れる確率 50%"}},
      // HeartGold, Route 29, morning with ホウエンのおと (311 312 in slots 2-3 and 4-5).
      {"HeartGold Route 29 Hoenn Sound",
       {{"WildGame", kHgss}, {"WildVersion", "ハートゴールド"}, {"WildPlace", "29ばんどうろ"}, {"WildRadio", "ホウエンのおと"}},
       {"スロット,確率,ポケモン,レベル", "0,20%,ポッポ,2", "1,20%,オタチ,3", "2,10%,プラスル,2", "3,10%,プラスル,3",
        "4,10%,マイナン,3", "5,10%,マイナン,3", "6,5%,オタチ,2", "7,5%,オタチ,2", "8,4%,コラッタ,4", "9,4%,ポッポ,4",
        "10,1%,コラッタ,4", "11,1%,ポッポ,4", "エンカウント率 25"}},
      // SoulSilver, Route 12, super rod at night with the fishing swarm (369 in every slot), rate 75.
      {"SoulSilver Route 12 super rod, night, swarm",
       {{"WildGame", kHgss}, {"WildVersion", "ソウルシルバー"}, {"WildKind", "すごいつりざお"}, {"WildPlace", "Route 12"},
        {"WildTime", "夜"}, {"WildSwarm", "1"}},
       {"スロット,確率,ポケモン,レベル", "0,40%,ジーランス,40", "1,30%,ジーランス,40", "2,15%,ジーランス,40",
        "3,10%,ジーランス,40", "4,5%,ジーランス,40", "釣れる確率 75%"}},
      // HeartGold, Dark Cave (route 31 side), いわくだき: 206/4/8 74/8/14, rate 50, doubled by the lead.
      {"HeartGold Dark Cave rock smash",
       {{"WildGame", kHgss}, {"WildVersion", "ハートゴールド"}, {"WildKind", "いわくだき"},
        {"WildPlace", "Dark Cave (route 31 side)"}, {"WildLead", "ありじごく・はっこう・ノーガード"}},
       {"スロット,確率,ポケモン,レベル", "0,80%,ノコッチ,4-8", "1,20%,イシツブテ,8-14", "いわくだきで出る確率 50%",
        "先頭のポケモンの特性で 100%"}},
      // The walking Pokémon's bonus on the place's rate, then the lead's doubling: (25 + 20) x 2.
      {"HeartGold Route 12 old rod, a walking Pokémon",
       {{"WildGame", kHgss}, {"WildKind", "ボロいつりざお"}, {"WildPlace", "12ばんどうろ"}, {"WildFollower", "なつき100～149"},
        {"WildLead", "きゅうばん・ねんちゃく"}},
       {"スロット,確率,ポケモン,レベル", "0,40%,コイキング,10", "1,30%,コイキング,10", "2,15%,コイキング,10",
        "3,10%,メノクラゲ,10", "4,5%,メノクラゲ,10", "釣れる確率 25%", "連れ歩きのポケモンと先頭のポケモンの特性で 90%"}},
      // The night species in the good rod's slot 3 (Route 12: 72).
      {"HeartGold Route 12 good rod at night",
       {{"WildGame", kHgss}, {"WildKind", "いいつりざお"}, {"WildPlace", "12ばんどうろ"}, {"WildTime", "夜"},
        {"WildLead", "きゅうばん・ねんちゃく"}},
       {"スロット,確率,ポケモン,レベル", "0,40%,コイキング,20", "1,30%,メノクラゲ,20", "2,15%,メノクラゲ,20",
        "3,10%,メノクラゲ,20", "4,5%,メノクラゲ,20", "釣れる確率 50%", "先頭のポケモンの特性で 100%"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Table(c.settings), c.table);
  }
}

// The start-up place is the first of Platinum's grass, as the games' tables list them.
TEST(WildTable, StartsAtTheFirstPlaceOfPlatinumsGrass) {
  HeadlessForm form;
  const std::vector<const engine::Place*> places = engine::Places(engine::GameVersion::Platinum, engine::TableKind::Grass);
  ASSERT_FALSE(places.empty());
  EXPECT_EQ(form.Text("WildPlace"), places[0]->ja);
  EXPECT_EQ(form.Text("WildStatic"), "手入力");
  EXPECT_EQ(form.Text("WildSpecies"), "指定無し");
}

// The lists the window and the page show follow the game, kind, place and conditions, keep a
// choice still in the new list, and the settings that do not apply are unused (app/setting_use.h:
// disabled in the window and the page).
TEST(WildTabLists, FollowTheGameKindPlaceAndConditions) {
  HeadlessForm f;
  RefreshWildTab(f);
  const Lines places = f.Items("WildPlace");
  ASSERT_EQ(places.size(), 1 + engine::Places(engine::GameVersion::Platinum, engine::TableKind::Grass).size());
  EXPECT_EQ(places[0], "手入力");
  EXPECT_EQ(f.ItemIndex("WildPlace"), 1);
  EXPECT_EQ(f.Items("WildSpecies"), (Lines{"指定無し", "イシツブテ", "ズバット", "イワーク"}));
  const auto enabled = [&f] {
    std::string on;
    for (const char* name : {"WildVersion", "WildPlace", "WildStatic", "WildTime", "WildSwarm", "WildRadar",
                             "WildSecondSlot", "WildRadio", "WildFollower", "WildGenderRatio", "WildLevelMin", "WildRate",
                             "WildSpecies"})
      if (SettingUsed(f, name)) on += std::string(on.empty() ? "" : " ") + name;
    return on;
  };
  EXPECT_EQ(enabled(), "WildPlace WildTime WildSwarm WildRadar WildSecondSlot WildSpecies");

  f.Type("WildPlace", "201ばんどうろ");
  f.Pick("WildGame", 0);  // Diamond/Pearl: Route 201 is there too, kept
  EXPECT_EQ(f.Text("WildPlace"), "201ばんどうろ");
  EXPECT_EQ(f.Items("WildVersion"), (Lines{"ダイヤモンド", "パール"}));
  EXPECT_TRUE(SettingUsed(f, "WildVersion"));
  f.Pick("WildGame", 2);  // HeartGold/SoulSilver: no Route 201, the first place
  EXPECT_EQ(f.Text("WildPlace"), "29ばんどうろ");
  EXPECT_EQ(f.Items("WildVersion"), (Lines{"ハートゴールド", "ソウルシルバー"}));
  EXPECT_EQ(enabled(),
            "WildVersion WildPlace WildTime WildSwarm WildRadio WildSpecies");
  f.Type("WildSpecies", "オタチ");
  f.Pick("WildTime", 2);  // night: Hoothoot and Rattata, no Sentret
  EXPECT_EQ(f.Items("WildSpecies"), (Lines{"指定無し", "ホーホー", "コラッタ"}));
  EXPECT_EQ(f.Text("WildSpecies"), "指定無し");
  f.Pick("WildKind", 5);  // super rod: the place is not a fishing place; the time still counts
  EXPECT_NE(f.Text("WildPlace"), "29ばんどうろ");
  EXPECT_EQ(enabled(), "WildVersion WildPlace WildTime WildSwarm WildFollower WildSpecies");
  f.Pick("WildPlace", 0);  // 手入力: the typed settings, no table of a version
  EXPECT_EQ(enabled(), "WildPlace WildGenderRatio WildLevelMin WildRate");
  f.Pick("WildKind", 0);  // 固定シンボル: the static encounters of the version
  EXPECT_EQ(f.Items("WildStatic").size(), 1 + engine::WildStatics(engine::GameVersion::HeartGold).size());
  f.Pick("WildStatic", 1);
  EXPECT_EQ(enabled(), "WildVersion WildStatic WildSpecies");
  {
    const rng::ScopedLanguage english(rng::Language::English);
    RefreshWildTab(f);  // a language change: the same choices in the other language
    EXPECT_EQ(f.Items("WildStatic")[0], "Manual");
    EXPECT_EQ(f.ItemIndex("WildStatic"), 1);
  }
}

class WildPlaceRows : public testing_support::InTempFolder {};

// A place's rows: the slot's species and its ability, the level of the slot or drawn in its
// range, the gender by the species (♂ or ♀ for one gender, - for none); the typed levels, ratio
// and rate are not read; the species filter.
TEST_F(WildPlaceRows, TheSlotGivesSpeciesLevelAndGender) {
  HeadlessForm form;
  Apply(form, {{"WildKind", "なみのり"}, {"WildPlace", "Canalave City"}, {"WildSeed", "0x1234"}, {"WildCount", "12"},
               {"WildLead", "メロメロボディ（先頭♀）"}, {"WildLevelMin", "x"}, {"WildRate", "-5"}});
  form.Click("WildListButton");
  EXPECT_TRUE(form.Boxes().empty());
  const Lines lines = FileLines("野生リスト.csv");
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0],
            "回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,色違い,持ち物,電話,"
            "ペラップ,ポケモン,特性");
  // Frames 1 and 3: メロメロボディ's PIDs without a search (150 + nature), the lead female.
  EXPECT_EQ(lines[1], "0,○,0,22,FD2EBAB3,きまぐれ,2,179,♂,1,4,10,12,20,1,どく,32,-,50%,K,M,メノクラゲ,ヘドロえき");
  EXPECT_EQ(lines[2], "1,○,1,21,000000A8,てれや,1,168,♂,30,13,26,19,29,16,でんき,43,-,なし,K,L,カラナクシ,ねんちゃく");
  EXPECT_EQ(lines[4], "3,○,4,23,000000AE,きまぐれ,1,174,♂,29,20,14,0,20,13,どく,32,-,50%,K,H,トリトドン,ねんちゃく");

  // One-gender and genderless species: Route 201's Nidoran by the radar, Giratina.
  fs::remove("野生リスト.csv");
  HeadlessForm radar;
  Apply(radar, {{"WildPlace", "201ばんどうろ"}, {"WildRadar", "1"}, {"WildCount", "400"},
                {"WildSpecies", "ニドラン♀"}, {"WildGenderFilter", "♀"}});
  radar.Click("WildListButton");
  const Lines memo = radar.MemoLines("WildMemo");
  ASSERT_GT(memo.size(), 1u);
  for (size_t i = 0; i + 1 < memo.size(); ++i) {
    EXPECT_NE(memo[i].find(",♀,"), std::string::npos) << memo[i];
    EXPECT_TRUE(memo[i].ends_with(",ニドラン♀,どくのトゲ") || memo[i].ends_with(",ニドラン♀,とうそうしん")) << memo[i];
  }
  radar.Preset("WildGenderFilter", "♂");
  radar.Click("WildListButton");
  EXPECT_EQ(radar.MemoLines("WildMemo").size(), 1u) << "no male Nidoran♀";
  HeadlessForm giratina;
  Apply(giratina, {{"WildKind", "固定シンボル"}, {"WildStatic", "ギラティナ (Turnback Cave, Lv. 47)"}, {"WildCount", "2"}});
  giratina.Click("WildListButton");
  EXPECT_EQ(giratina.MemoLines("WildMemo")[0],
            "0,○,-,47,D3C5AA89,がんばりや,2,137,-,10,31,16,22,0,25,どく,42,-,-,E,L,ギラティナ,プレッシャー");
}

// A static encounter made by Method 1: the PID from two calls, its low half first (seed 0: the
// calls 0x0000, 0xE97E), then the IVs from the next two; no lead acts.
TEST_F(WildPlaceRows, Method1StaticEncounter) {
  for (const char* lead : {"なし", "シンクロ", "メロメロボディ（先頭♂）"}) {
    SCOPED_TRACE(lead);
    HeadlessForm form;
    Apply(form, {{"WildKind", "固定シンボル"}, {"WildStatic", "ヒコザル (Lake Verity / Route 201, Lv. 5)"},
                 {"WildCount", "2"}, {"WildLead", lead}, {"WildSyncNature", "ようき"}});
    form.Click("WildListButton");
    EXPECT_EQ(form.MemoLines("WildMemo"),
              (Lines{"0,○,-,5,E97E0000,むじゃき,1,0,♀,17,19,20,13,12,16,いわ,31,-,-,E,L,ヒコザル,もうか",
                     "1,○,-,5,5271E97E,やんちゃ,1,126,♂,16,13,12,18,3,2,ほのお,65,-,-,P,ML,ヒコザル,もうか",
                     "野生リスト.csvに2行を出力しました。フィルタを通ったのは2行です。"}));
  }
}

// Each bad place setting shows its box, where the settings read it; a setting that does not
// apply is not looked at.
TEST_F(WildPlaceRows, EachBadPlaceSettingShowsItsBox) {
  const struct {
    const char* what;
    Settings settings;
    std::string box;  // empty: none
  } cases[] = {
      {"no such place", {{"WildPlace", "Route 999"}}, "場所を1つ選んでください"},
      {"a place without the kind", {{"WildPlace", "201ばんどうろ"}, {"WildKind", "なみのり"}}, "場所を1つ選んでください"},
      {"a version of no game", {{"WildGame", "ダイヤモンド・パール"}, {"WildVersion", "x"}}, "バージョンを1つ選んでください"},
      {"no static encounter", {{"WildKind", "固定シンボル"}, {"WildStatic", "x"}}, "固定シンボルを1つ選んでください"},
      {"no time", {{"WildTime", ""}}, "時間帯を1つ選んでください"},
      {"no second slot", {{"WildSecondSlot", ""}}, "2番目のスロットのゲームを1つ選んでください"},
      {"no radio", {{"WildGame", kHgss}, {"WildPlace", "Route 29"}, {"WildRadio", ""}}, "ラジオの番組を1つ選んでください"},
      {"no walking Pokémon",
       {{"WildGame", kHgss}, {"WildKind", "いいつりざお"}, {"WildPlace", "Route 12"}, {"WildFollower", ""}},
       "連れ歩きのポケモンのなつきを1つ選んでください"},
      // A text that names no item of a condition's list is quoted with the items.
      {"a time of no list", {{"WildTime", "x"}}, "'x' は時間帯の項目にありません（朝 / 昼 / 夜）"},
      {"a species not in the table", {{"WildSpecies", "ピカチュウ"}}, "フィルタのポケモンを1つ選んでください"},
      // Not read: the version in Platinum, the radio in Platinum, the time on the water, anything
      // of a place with 手入力.
      {"Platinum: no version", {{"WildVersion", "x"}, {"WildRadio", "x"}, {"WildFollower", "x"}}, ""},
      {"surf: no time", {{"WildKind", "なみのり"}, {"WildPlace", "Canalave City"}, {"WildTime", "x"}}, ""},
      {"手入力", {{"WildPlace", "手入力"}, {"WildTime", "x"}, {"WildSpecies", "x"}, {"WildGame", "ダイヤモンド・パール"},
                  {"WildVersion", "x"}}, ""},
      {"English names", {{"WildGame", kHgss}, {"WildVersion", "SoulSilver"}, {"WildPlace", "Route 29"}, {"WildSpecies", "Sentret"}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessForm form;
    Apply(form, c.settings);
    form.Preset("WildCount", "3");
    form.Click("WildListButton");
    EXPECT_TRUE(form.Errors().empty());
    EXPECT_EQ(form.Boxes(), c.box.empty() ? Lines{} : Lines{c.box});
  }
  HeadlessForm manual;
  Apply(manual, {{"WildPlace", "手入力"}});
  manual.Click("WildTableButton");
  EXPECT_EQ(manual.Boxes(), Lines{"出現テーブルは場所を選んでから出してください"});
}

}  // namespace
}  // namespace app
