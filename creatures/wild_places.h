// The game tables as the "wild" tab uses them: the version a game and its version setting stand
// for, the table kind of an encounter kind, which conditions a game and kind read, the names of
// places, species and static encounters in a language, and the resolved table shown as text
// ("出現テーブル").
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/lang.h"
#include "core/sink.h"
#include "creatures/game_data.h"
#include "creatures/wild_frame.h"

namespace engine {

// The item that keeps the typed levels, ratio and rate (and for 固定シンボル no species).
inline constexpr std::string_view kWildManualName = "手入力";
// The time list's items (TimeOfDay's order), the second slot's (SecondSlot's) and the radio's (Radio's).
inline constexpr std::array<std::string_view, 3> kWildTimeNames = {"朝", "昼", "夜"};
inline constexpr std::array<std::string_view, 6> kWildSecondSlotNames = {"なし",       "ルビー",         "サファイア",
                                                                         "エメラルド", "ファイアレッド", "リーフグリーン"};
inline constexpr std::array<std::string_view, 3> kWildRadioNames = {"なし", "ホウエンのおと", "シンオウのおと"};
// HeartGold/SoulSilver's walking Pokémon by its friendship, and the bite bonus each gives
// (getFriendshipBoostToFishingBiteRate).
inline constexpr std::array<std::string_view, 5> kWildFollowerNames = {"なし", "なつき100～149", "なつき150～199",
                                                                       "なつき200～249", "なつき250以上"};
inline constexpr std::array<int32_t, 5> kWildFollowerBonus = {0, 20, 30, 40, 50};
// The two versions of a game (Platinum: one), in the order of the version setting's items.
inline constexpr std::array<std::array<std::string_view, 2>, 3> kWildVersionNames = {
    {{"ダイヤモンド", "パール"}, {"プラチナ", "プラチナ"}, {"ハートゴールド", "ソウルシルバー"}}};

// The version of the game: `second` picks Pearl or SoulSilver; Platinum has one.
GameVersion WildGameVersion(WildGame game, bool second);
// The table kind of a wild kind (not 固定シンボル).
TableKind WildTableKind(WildKind kind);

// Which of the place's conditions the game reads for the kind (a setting the others leave alone).
struct WildConditionUse {
  bool time = false, swarm = false, radar = false, secondSlot = false, radio = false;
  bool follower = false;  // HeartGold/SoulSilver's rods: the walking Pokémon's bonus
};
WildConditionUse WildConditionsUsed(WildGame game, WildKind kind);

// The names shown, in a language: a place's, a species', and a static encounter's ("species
// (place, Lv. n)").
std::string_view PlaceName(const Place& p, rng::Language language);
std::string_view SpeciesName(int species, rng::Language language);
std::string StaticName(const StaticEncounter& e, rng::Language language);

// The static encounters the tab makes: those met on the field (Method J / K) and those made by
// Method 1, in the data's order.
std::vector<const StaticEncounter*> WildStatics(GameVersion version);

// The species of the settings' slots, each once, in slot order (none without a place).
std::vector<int> WildSpeciesOf(const WildSettings& s);

// The 出現テーブル lines of the settings' place table: the header, one line per slot (its share,
// species and level "n" or "n-m"), then the place's rate, and the rate the frames use where the
// lead changes it.
void ListWildTable(const WildSettings& s, rng::LineSink& out);

}  // namespace engine
