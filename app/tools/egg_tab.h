// What the "egg" tab's tools share: its memo, the held egg's fields and filter (egg-pid and
// egg-search), the picked-up egg's game, parents and filter (egg-ivs and egg-iv-search), the
// search's seeds and frames, and the lines that end a list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/tool.h"
#include "app/tools/frame_filter_fields.h"
#include "app/tools/seed_tab.h"
#include "app/tools/startup_search_fields.h"
#include "creatures/egg.h"
#include "searches/egg_search.h"

namespace app {

inline constexpr std::string_view kEggMemo = "EggMemo";
inline constexpr uint32_t kEggMemoRows = 1000;  // rows the lists show at most

// The held egg's settings, in reading order: 国際孵化, ID, secret ID, gender ratio; then its filter
// (nature, ability, gender, shiny only), read as the frame tabs read theirs.
inline constexpr std::string_view kEggIdBox = "IDと裏IDは0から65535までです";
inline constexpr std::string_view kEggGenderRatioBox = "性別比を1つ選んでください";
inline constexpr Field kEggMasudaField{.control = "EggMasuda", .reader = Reader::Checked,
                                       .note = "parents of different languages (国際孵化)"};
inline constexpr Field kEggTidField{.control = "EggTID", .reader = Reader::Int, .range = {0, 65535, kEggIdBox}};
inline constexpr Field kEggSidField{.control = "EggSID", .reader = Reader::Int, .range = {0, 65535, kEggIdBox}};
inline constexpr Field kEggGenderRatioField = ComboField(
    "EggGenderRatio", engine::kEggGenderNames, kEggGenderRatioBox,
    "the species' gender ratio; ニドラン♀・イルミーゼ: bit 15 of the PID set gives the male species");
inline constexpr std::array<Field, 4> kHeldEggSettingFields = {kEggMasudaField, kEggTidField, kEggSidField,
                                                               kEggGenderRatioField};
inline constexpr FrameFilterFields kHeldEggFilter = MakeFrameFilterFields(
    {.nature = "EggNatureFilter",
     .ability = "EggAbilityFilter",
     .gender = "EggGenderFilter",
     .ivMin = {},
     .ivMax = {},
     .hiddenType = {},
     .hiddenPower = {},
     .slots = {},
     .shinyOnly = "EggShinyOnly"});
inline constexpr auto kHeldEggFields = Fields(kHeldEggSettingFields, kHeldEggFilter.List<4>());
struct HeldEggQuery {
  engine::HeldEggSettings held;
  engine::HeldEggFilter filter;
};
HeldEggQuery ReadHeldEgg(Form& f);

// The picked-up egg's game and the parents' IVs (A, then B, each H A B C D S); then its filter (a
// least and a most per stat, H A B C D S, the hidden power's type and least power), read as the
// frame tabs read theirs.
inline constexpr std::string_view kEggParentBox = "親の個体値は0から31までの数を入力してください";
constexpr Field ParentField(std::string_view control) {
  return {.control = control, .reader = Reader::Int, .range = {0, 31, kEggParentBox}};
}
inline constexpr Field kEggIvGameField =
    ComboField("EggIvGame", engine::kEggGameNames, "ゲームを1つ選んでください",
               "ダイヤモンド・パール・プラチナ or ハートゴールド・ソウルシルバー");
// A parent's six IV fields, H A B C D S.
inline constexpr std::array<Field, 6> kEggParentAFields = {ParentField("EggAHP"),   ParentField("EggAAtk"),
                                                           ParentField("EggADef"),  ParentField("EggASAtk"),
                                                           ParentField("EggASDef"), ParentField("EggASpe")};
inline constexpr std::array<Field, 6> kEggParentBFields = {ParentField("EggBHP"),   ParentField("EggBAtk"),
                                                           ParentField("EggBDef"),  ParentField("EggBSAtk"),
                                                           ParentField("EggBSDef"), ParentField("EggBSpe")};
inline constexpr std::array<Field, 13> kPickupSettingFields =
    Fields(Fields(std::array{kEggIvGameField}, kEggParentAFields), kEggParentBFields);
inline constexpr FrameFilterFields kPickupFilter = MakeFrameFilterFields(
    {.nature = {},
     .ability = {},
     .gender = {},
     .ivMin = {"EggHPMin", "EggAtkMin", "EggDefMin", "EggSAtkMin", "EggSDefMin", "EggSpeMin"},
     .ivMax = {"EggHPMax", "EggAtkMax", "EggDefMax", "EggSAtkMax", "EggSDefMax", "EggSpeMax"},
     .hiddenType = "EggHiddenType",
     .hiddenPower = "EggHiddenPower",
     .slots = {},
     .shinyOnly = {}});
inline constexpr auto kPickupFields = Fields(kPickupSettingFields, kPickupFilter.List<14>());
struct PickupQuery {
  engine::EggGame game;
  engine::SixIvs a, b;
  engine::EggIvFilter filter;
};
PickupQuery ReadPickup(Form& f);

// The searches' seeds and frames: year, least and most delay, the last frame.
inline constexpr StartupSearchFields kEggSearchFields =
    MakeStartupSearchFields({.year = "EggSearchYear", .delayMin = "EggSearchDelayMin", .delayMax = "EggSearchDelayMax",
                             .frameMax = "EggSearchFrameMax",
                             .frames = {0, engine::kEggSearchFrameMax, "フレームは0から1000までの数を入力してください"}});

// An egg search's first steps: the memo emptied, then the seeds and frames read into its settings.
template <class Settings>
Settings StartEggSearch(Form& f) {
  f.MemoClear(kEggMemo);
  Settings s;
  const StartupSearchInput range = ReadStartupSearch(f, kEggSearchFields);
  s.seeds = range.seeds;
  s.frameMax = range.frameMax;
  return s;
}

// "一致 %d件", or "一致なし" when no row passed (in the current language).
std::string EggCountLine(uint32_t rows);

// An egg list's first steps: the memo emptied, then its seed and last frame read.
struct EggListStart {
  uint32_t seed, frameMax;
};
EggListStart StartEggList(Form& f, const Field& seed, const Field& frameMax);

// An egg list's rows in the memo: the first kEggMemoRows that pass, then the count line.
class EggMemoRows {
 public:
  explicit EggMemoRows(Form& f) : f_(f) {}
  // A row that passed; `append(row)` writes it, for the first kEggMemoRows only.
  template <class Append>
  void Passed(Append&& append) {
    if (rows_++ >= kEggMemoRows) return;
    row_.clear();
    append(row_);
    f_.MemoAppend(kEggMemo, row_);
  }
  void End() { f_.MemoAppend(kEggMemo, EggCountLine(rows_)); }

 private:
  Form& f_;
  uint32_t rows_ = 0;
  std::string row_;
};

}  // namespace app
