// What the "egg" tab's tools share: its memo, the held egg's fields and filter (egg-pid and
// egg-search), the picked-up egg's game, parents and filter (egg-ivs and egg-iv-search), the
// search's seeds and frames, and the lines that end a list.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/tool.h"
#include "app/tools/seed_tab.h"
#include "creatures/egg.h"
#include "searches/egg_search.h"

namespace app {

inline constexpr std::string_view kEggMemo = "EggMemo";
inline constexpr uint32_t kEggMemoRows = 1000;  // rows the lists show at most

// The held egg's settings and filter, in reading order: 国際孵化, ID, secret ID, gender ratio,
// nature, ability, gender, shiny only.
inline constexpr std::string_view kEggIdBox = "IDと裏IDは0から65535までです";
inline constexpr std::array<Field, 8> kHeldEggFields = {{
    {.control = "EggMasuda", .reader = Reader::Checked, .note = "parents of different languages (国際孵化)"},
    {.control = "EggTID", .reader = Reader::Int, .range = {0, 65535, kEggIdBox}},
    {.control = "EggSID", .reader = Reader::Int, .range = {0, 65535, kEggIdBox}},
    {.control = "EggGenderRatio", .reader = Reader::Index,
     .note = "the species' gender ratio; none chosen: the box 性別比を1つ選んでください"},
    {.control = "EggNatureFilter", .reader = Reader::Index,
     .note = "指定無し or the nature wanted; none chosen: the box 性格を1つ選んでください"},
    {.control = "EggAbilityFilter", .reader = Reader::Index,
     .note = "指定無し, 特性１ or 特性２; none chosen: the box 特性を1つ選んでください"},
    {.control = "EggGenderFilter", .reader = Reader::Index,
     .note = "指定無し, ♂ or ♀ (a fixed ratio passes neither); none chosen: the box 性別を1つ選んでください"},
    {.control = "EggShinyOnly", .reader = Reader::Checked, .note = "only PIDs shiny for the ID pair"},
}};
struct HeldEggQuery {
  engine::HeldEggSettings held;
  engine::HeldEggFilter filter;
};
HeldEggQuery ReadHeldEgg(Form& f);

// The picked-up egg's game, the parents' IVs (A, then B, each H A B C D S) and the IV filter
// (a least and a most per stat, H A B C D S; the hidden power's type and least power).
inline constexpr std::string_view kEggParentBox = "親の個体値は0から31までの数を入力してください";
inline constexpr std::string_view kEggIvRangeBox = "個体値の範囲は0から31まで、下限が上限以下になるように入力してください";
constexpr Field ParentField(std::string_view control) {
  return {.control = control, .reader = Reader::Int, .range = {0, 31, kEggParentBox}};
}
constexpr Field RangeField(std::string_view control) {
  return {.control = control, .reader = Reader::Int, .range = {0, 31, kEggIvRangeBox}};
}
inline constexpr std::array<Field, 27> kPickupFields = {{
    {.control = "EggIvGame", .reader = Reader::Index,
     .note = "ダイヤモンド・パール・プラチナ or ハートゴールド・ソウルシルバー; none chosen: the box ゲームを1つ選んでください"},
    ParentField("EggAHP"), ParentField("EggAAtk"), ParentField("EggADef"),
    ParentField("EggASAtk"), ParentField("EggASDef"), ParentField("EggASpe"),
    ParentField("EggBHP"), ParentField("EggBAtk"), ParentField("EggBDef"),
    ParentField("EggBSAtk"), ParentField("EggBSDef"), ParentField("EggBSpe"),
    RangeField("EggHPMin"), RangeField("EggHPMax"), RangeField("EggAtkMin"), RangeField("EggAtkMax"),
    RangeField("EggDefMin"), RangeField("EggDefMax"), RangeField("EggSAtkMin"), RangeField("EggSAtkMax"),
    RangeField("EggSDefMin"), RangeField("EggSDefMax"), RangeField("EggSpeMin"), RangeField("EggSpeMax"),
    {.control = "EggHiddenType", .reader = Reader::Index,
     .note = "指定無し or the hidden power's type; none chosen: the box めざめるパワーのタイプを1つ選んでください"},
    {.control = "EggHiddenPower", .reader = Reader::Int, .note = "the least hidden power",
     .range = {30, 70, "めざめるパワーの威力は30から70までの数を入力してください"}},
}};
struct PickupQuery {
  engine::EggGame game;
  engine::SixIvs a, b;
  engine::EggIvFilter filter;
};
PickupQuery ReadPickup(Form& f);

// The searches' seeds and frames: year, least and most delay, the last frame.
inline constexpr std::string_view kEggDelayBox = "遅延は0から65535までの範囲で、最小が最大以下になるように入力してください";
inline constexpr std::array<Field, 4> kEggSearchFields = {{
    {.control = "EggSearchYear", .reader = Reader::Int, .note = "the year of the start-up dates", .range = kGameYear,
     .clock = Clock::Year},
    {.control = "EggSearchDelayMin", .reader = Reader::Int, .note = "the least delay; 0 <= least <= most <= 65535"},
    {.control = "EggSearchDelayMax", .reader = Reader::Int, .note = "the most delay"},
    {.control = "EggSearchFrameMax", .reader = Reader::Int, .note = "frames 0 to this after each seed are searched",
     .range = {0, engine::kEggSearchFrameMax, "フレームは0から1000までの数を入力してください"}},
}};
struct EggSearchRange {
  engine::StartupSeeds seeds;
  int32_t frameMax;
};
EggSearchRange ReadEggSearchRange(Form& f);

// "一致 %d件", or "一致なし" when no row passed.
std::string EggCountLine(uint32_t rows);

// The end of a search as the memo and boxes say it.
void EndEggSearch(Form& f, engine::ListEnd end);

}  // namespace app
