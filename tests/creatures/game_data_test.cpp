/*
 * Checks the built-in encounter, species, ability and static-encounter tables in two ways. The
 * first tests look up a few known places and species and compare them with values written here.
 * The regeneration tests run the Python generator on the source data through RunGenerator, then
 * compare its files, its log or its resolved tables with what the program holds. They are skipped
 * when the data folder or python3 is absent, so a passing run may not have covered them.
 */
#include "creatures/game_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace engine {
namespace {

namespace fs = std::filesystem;

const Place& PlaceNamed(GameVersion version, TableKind kind, std::string_view en) {
  for (const Place* p : Places(version, kind))
    if (p->en == en) return *p;
  // ADD_FAILURE marks the test as failed but does not stop it, so something must still be
  // returned. The static place outlives the call, which keeps the reference valid.
  ADD_FAILURE() << "no place " << en;
  static const Place none{-1, "", ""};
  return none;
}

// The pointer is used unchecked, so the number must be one that FindSpecies knows, from 1 to 493.
std::string_view Ja(int species) { return FindSpecies(species)->ja; }

// The slots' species in Japanese, and their levels as "n" or "n-m".
std::vector<std::string> Described(const EncounterTable& t, std::initializer_list<int> slots) {
  std::vector<std::string> out;
  for (int i : slots) {
    // at() throws on a slot the table does not have, so a short table ends the test instead of
    // reading past its end.
    const Slot& s = t.slots.at(i);
    std::string level = std::to_string(s.minLevel);
    if (s.maxLevel != s.minLevel) {
      level += '-';
      level += std::to_string(s.maxLevel);
    }
    out.push_back(std::string(Ja(s.species)) + " " + level);
  }
  return out;
}

using V = std::vector<std::string>;

TEST(GameData, PlatinumRoute201GrassUnderEachCondition) {
  const Place& route = PlaceNamed(GameVersion::Platinum, TableKind::Grass, "Route 201");
  EXPECT_EQ(route.ja, "201ばんどうろ");
  // The lambda returns the table by value, so each call yields an independent copy that can be
  // compared later.
  auto table = [&](Conditions c) { return *ResolvedTable(GameVersion::Platinum, route.id, TableKind::Grass, c); };
  const EncounterTable morning = table({});
  EXPECT_EQ(morning.rate, 30);
  EXPECT_EQ(Described(morning, {0, 1, 2, 3}), (V{"ムックル 2", "ビッパ 2", "ムックル 3", "コロボーシ 3"}));
  // Default conditions mean morning with nothing else active, and for this place they resolve to
  // exactly the stored table.
  EXPECT_EQ(morning, *PlaceTable(GameVersion::Platinum, route.id, TableKind::Grass));
  EXPECT_EQ(Described(table({.time = TimeOfDay::Day}), {2, 3}), (V{"ムックル 3", "ビッパ 3"}));
  EXPECT_EQ(Described(table({.time = TimeOfDay::Night}), {2, 3}), (V{"コロボーシ 3", "ビッパ 3"}));
  EXPECT_EQ(Described(table({.swarm = true}), {0, 1}), (V{"ドードー 2", "ドードー 2"}));
  // The radar replaces slots 4, 5, 10 and 11 and keeps each slot's level: 3 for the first pair, 2
  // for the second.
  EXPECT_EQ(Described(table({.radar = true}), {4, 5, 10, 11}),
            (V{"ニドラン♂ 3", "ニドラン♀ 3", "ニドラン♂ 2", "ニドラン♀ 2"}));
  EXPECT_EQ(Described(table({.secondSlot = SecondSlot::FireRed}), {8, 9}), (V{"ガーディ 2", "ガーディ 2"}));
  // Every replacement at once touches only its own slots; levels never change.
  const EncounterTable all = table({.time = TimeOfDay::Night, .swarm = true, .radar = true,
                                    .secondSlot = SecondSlot::FireRed, .radio = Radio::Hoenn});
  // Slots 0-1 come from the swarm, 2-3 from the night, 4-5 and 10-11 from the radar and 8-9 from
  // the second cartridge. Slots 6-7 keep their stored species. The radio setting changes nothing
  // in this game.
  EXPECT_EQ(Described(all, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
            (V{"ドードー 2", "ドードー 2", "コロボーシ 3", "ビッパ 3", "ニドラン♂ 3", "ニドラン♀ 3", "ムックル 3",
               "ビッパ 3", "ガーディ 2", "ガーディ 2", "ニドラン♂ 2", "ニドラン♀ 2"}));
  // Surf and the rods have no replacements in these games, and Route 201 has no water.
  EXPECT_FALSE(ResolvedTable(GameVersion::Platinum, route.id, TableKind::Surf, {}));
}

TEST(GameData, EmeraldRoutes101And102) {
  const Place& r101 = PlaceNamed(GameVersion::Emerald, TableKind::Grass, "Route 101");
  EXPECT_EQ(r101.ja, "101ばんどうろ");
  EXPECT_EQ(Described(*ResolvedTable(GameVersion::Emerald, r101.id, TableKind::Grass, {}), {0, 1, 2, 3}),
            (V{"ケムッソ 2", "ポチエナ 2", "ケムッソ 2", "ケムッソ 3"}));
  const Place& r102 = PlaceNamed(GameVersion::Emerald, TableKind::Grass, "Route 102");
  EXPECT_EQ(Described(*PlaceTable(GameVersion::Emerald, r102.id, TableKind::Grass), {9}), (V{"ラルトス 4"}));
  const EncounterTable& old = *PlaceTable(GameVersion::Emerald, r102.id, TableKind::OldRod);
  // The size is asserted before slot 0 is read. The three rods have 2, 3 and 5 slots.
  ASSERT_EQ(old.slots.size(), 2u);
  EXPECT_EQ(Described(old, {0}), (V{"コイキング 5-10"}));
  EXPECT_EQ(PlaceTable(GameVersion::Emerald, r102.id, TableKind::GoodRod)->slots.size(), 3u);
  EXPECT_EQ(PlaceTable(GameVersion::Emerald, r102.id, TableKind::SuperRod)->slots.size(), 5u);
}

TEST(GameData, WaterRoutesAndNamedPlacesInJapanese) {
  struct Case {
    GameVersion version;
    TableKind kind;
    std::string_view en, ja;
  };
  // The last case has no Japanese name in the table, so its English name stands in both fields.
  const Case cases[] = {
      {GameVersion::HeartGold, TableKind::Surf, "Route 41", "41ばんすいどう"},
      {GameVersion::Platinum, TableKind::Surf, "Route 230", "230ばんすいどう"},
      {GameVersion::Emerald, TableKind::Surf, "Route 105", "105ばんすいどう"},
      {GameVersion::Emerald, TableKind::Grass, "Route 119", "119ばんどうろ"},
      {GameVersion::Ruby, TableKind::Grass, "Petalburg Woods", "トウカのもり"},
      {GameVersion::Emerald, TableKind::Grass, "Granite Cave B1F", "いしのどうくつ B1F"},
      {GameVersion::FireRed, TableKind::Surf, "Route 20", "20ばんすいどう"},
      {GameVersion::Platinum, TableKind::Grass, "Mt. Coronet 1F (north room 2)", "Mt. Coronet 1F (north room 2)"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceNamed(c.version, c.kind, c.en).ja, c.ja) << c.en;
}

TEST(GameData, HeartGoldAndSoulSilverKeepTheirOwnSpecies) {
  // Route 29's slot 7 in the morning: Sentret at 2 in HeartGold, Rattata at 4 in SoulSilver.
  const Place& hg = PlaceNamed(GameVersion::HeartGold, TableKind::Grass, "Route 29");
  // The place is looked up separately for each version, so the test does not assume that both use
  // the same id.
  const Place& ss = PlaceNamed(GameVersion::SoulSilver, TableKind::Grass, "Route 29");
  EXPECT_EQ(hg.ja, "29ばんどうろ");
  EXPECT_EQ(Described(*PlaceTable(GameVersion::HeartGold, hg.id, TableKind::Grass), {7}), (V{"オタチ 2"}));
  EXPECT_EQ(Described(*PlaceTable(GameVersion::SoulSilver, ss.id, TableKind::Grass), {7}), (V{"コラッタ 4"}));
  // At night each slot has the night's own species; the radio's sounds fill slots 2-5.
  EXPECT_EQ(Described(*ResolvedTable(GameVersion::HeartGold, hg.id, TableKind::Grass, {.time = TimeOfDay::Night}), {0}),
            (V{"ホーホー 2"}));
  EXPECT_EQ(Described(*ResolvedTable(GameVersion::HeartGold, hg.id, TableKind::Grass, {.radio = Radio::Hoenn}),
                      {2, 3, 4, 5}),
            (V{"プラスル 2", "プラスル 3", "マイナン 3", "マイナン 3"}));
}

TEST(GameData, SpeciesNamesRatiosAndAbilities) {
  struct Case {
    int number;
    std::string_view ja, en;
    int ratio;
    std::array<int, 2> abilities4, abilities3;
  };
  // An ability of 0 means there is no second one, as for Pidgey in the third generation. The
  // ratios 0, 254 and 255 stand for male only, female only and no gender.
  const Case cases[] = {
      {16, "ポッポ", "Pidgey", 127, {51, 77}, {51, 0}},    // ちどりあし came with the fourth generation
      {29, "ニドラン♀", "Nidoran♀", 254, {38, 79}, {38, 0}},
      {32, "ニドラン♂", "Nidoran♂", 0, {38, 79}, {38, 0}},
      {81, "コイル", "Magnemite", 255, {42, 5}, {42, 5}},
      {94, "ゲンガー", "Gengar", 127, {26, 0}, {26, 0}},    // ふゆう until the seventh generation
      {280, "ラルトス", "Ralts", 127, {28, 36}, {28, 36}},
      {396, "ムックル", "Starly", 127, {51, 0}, {51, 0}},
      {58, "ガーディ", "Growlithe", 63, {22, 18}, {22, 18}},
  };
  for (const Case& c : cases) {
    const Species* s = FindSpecies(c.number);
    // An ASSERT is used because the lines below dereference the pointer.
    ASSERT_NE(s, nullptr) << c.number;
    EXPECT_EQ(s->ja, c.ja);
    EXPECT_EQ(s->en, c.en);
    EXPECT_EQ(s->genderRatio, c.ratio) << c.en;
    EXPECT_EQ(s->abilities4, c.abilities4) << c.en;
    EXPECT_EQ(s->abilities3, c.abilities3) << c.en;
  }
  // 0 and 494 lie just outside the valid numbers, 1 to 493, and give null instead of a
  // neighbouring entry.
  EXPECT_EQ(FindSpecies(0), nullptr);
  EXPECT_EQ(FindSpecies(494), nullptr);
  EXPECT_EQ(FindAbility(28)->ja, "シンクロ");
  EXPECT_EQ(FindAbility(28)->en, "Synchronize");
  EXPECT_EQ(FindAbility(0), nullptr);
  // Every species' abilities have names.
  for (int n = 1; n <= 493; ++n)
    for (int a : {FindSpecies(n)->abilities4[0], FindSpecies(n)->abilities3[0]}) EXPECT_NE(FindAbility(a), nullptr) << n;
}

TEST(GameData, StaticEncounters) {
  // Returns the first entry for the species, or null when the version has none, which is the
  // result expected for Dialga in Pearl.
  auto find = [](GameVersion v, int species) -> const StaticEncounter* {
    for (const StaticEncounter* e : StaticEncounters(v))
      if (e->species == species) return e;
    return nullptr;
  };
  const StaticEncounter* giratina = find(GameVersion::Platinum, 487);
  ASSERT_NE(giratina, nullptr);
  EXPECT_EQ(giratina->level, 47);
  EXPECT_EQ(giratina->way, StaticWay::Field);
  EXPECT_EQ(find(GameVersion::Diamond, 387)->way, StaticWay::Method1);           // the starters
  EXPECT_EQ(find(GameVersion::HeartGold, 130)->way, StaticWay::Method1Shiny);    // the red Gyarados
  EXPECT_EQ(find(GameVersion::Diamond, 490)->way, StaticWay::GiftNoShiny);       // Manaphy's egg
  EXPECT_EQ(find(GameVersion::FireRed, 243)->way, StaticWay::GbaRoamer);
  EXPECT_EQ(find(GameVersion::Emerald, 384)->level, 70);
  EXPECT_EQ(find(GameVersion::Emerald, 384)->way, StaticWay::Gba);
  EXPECT_EQ(find(GameVersion::Pearl, 483), nullptr);    // Dialga is Diamond's
  EXPECT_EQ(find(GameVersion::Diamond, 483)->level, 47);
  EXPECT_EQ(find(GameVersion::Ruby, 197), nullptr);     // the GameCube's are not listed
}

// ---- against the data itself, where ../shared/data is present

fs::path SourceDir() { return RNGCALC_SOURCE_DIR; }
// The data folder lies beside the source tree, not inside it, so a checkout can be without it.
fs::path DataDir() { return SourceDir().parent_path() / "shared" / "data"; }

// Runs the generator with arguments into a fresh folder; skips the test without the data or
// python3.
std::optional<fs::path> RunGenerator(const std::string& arguments, int* status = nullptr) {
  if (!fs::is_directory(DataDir())) return std::nullopt;
  // Running an empty program is enough to learn whether python3 can be started, and its output is
  // thrown away.
  if (std::system("python3 -c '' >/dev/null 2>&1") != 0) return std::nullopt;
  // The process id and a hash of the arguments go into the name, so tests running at the same
  // time, each with its own arguments, do not write into one folder.
  const fs::path out = fs::temp_directory_path() / ("rngcalc-game-data-" + std::to_string(getpid()) + "-" +
                                                    std::to_string(std::hash<std::string>{}(arguments)));
  // Process ids are reused, so a folder of this name may be left from an earlier run, and its old
  // files would be counted as fresh output.
  fs::remove_all(out);
  fs::create_directories(out);
  // Paths are quoted against spaces, while the arguments are inserted bare so that an empty string
  // adds nothing. The log goes into the output folder and also receives the error stream.
  const std::string command = "python3 '" + (SourceDir() / "scripts" / "gen-game-data").string() + "' --data '" +
                              DataDir().string() + "' --out '" + out.string() + "' " + arguments + " > '" +
                              (out / "log.txt").string() + "' 2>&1";
  // This is the raw value from std::system, not a plain exit code, so callers only compare it with
  // 0.
  const int rc = std::system(command.c_str());
  if (status != nullptr) *status = rc;
  return out;
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the bytes as they are for the exact comparison. A file that cannot be opened
  // reads as an empty string.
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(GameDataRegeneration, CommittedTablesAreTheGeneratorsOutput) {
  int rc = 0;
  const auto out = RunGenerator("", &rc);
  if (!out) GTEST_SKIP() << "no " << DataDir() << " or no python3: the tables were not regenerated";
  // A failure here leaves the test before the cleanup at its end, so the output folder stays on
  // disk for inspection.
  ASSERT_EQ(rc, 0) << ReadFile(*out / "log.txt");
  std::set<std::string> made, committed;
  for (const auto& e : fs::directory_iterator(*out))
    if (e.path().extension() == ".tsv") made.insert(e.path().filename().string());
  // Every entry of data/ is taken, whatever its extension, so a file there that the generator does
  // not make fails the comparison. The generated side is limited to .tsv because log.txt lies in
  // the same folder.
  for (const auto& e : fs::directory_iterator(SourceDir() / "data")) committed.insert(e.path().filename().string());
  EXPECT_EQ(made, committed);
  // The contents are compared inside EXPECT_TRUE, so a mismatch prints the file's name and not two
  // whole tables.
  for (const std::string& name : made)
    EXPECT_TRUE(ReadFile(*out / name) == ReadFile(SourceDir() / "data" / name)) << "data/" << name << " differs";
  fs::remove_all(*out);
}

// The Diamond/Pearl decoder on Platinum's archive against Platinum's own tables (every field), and
// the third generation's tables against the decompilations' files: the generator's checks.
TEST(GameDataRegeneration, DecoderAndDecompilationChecksHold) {
  int rc = 0;
  const auto out = RunGenerator("--check", &rc);
  if (!out) GTEST_SKIP() << "no " << DataDir() << " or no python3: the checks were not run";
  // The log is read before the folder is removed and attached to each expectation, so a failure
  // still shows it.
  const std::string log = ReadFile(*out / "log.txt");
  EXPECT_EQ(rc, 0) << log;
  // The counts are part of the expected text, so a check that silently covered fewer tables would
  // fail too. They have to be updated when the source data changes.
  EXPECT_NE(log.find("D/P decoder on Platinum's archive: 183 tables, 4575 fields, 0 differ"), std::string::npos) << log;
  EXPECT_NE(log.find("ruby_sapphire against the decompilation: 358 tables, 358 equal"), std::string::npos) << log;
  EXPECT_NE(log.find("firered_leafgreen against the decompilation: 454 tables, 454 equal"), std::string::npos) << log;
  fs::remove_all(*out);
}

// Every table of every place, kind and setting the game reads, resolved by the generator from the
// source data, equals the program's resolution of its own tables.
TEST(GameDataRegeneration, EveryResolvedTableEqualsTheGeneratorsReading) {
  int rc = 0;
  const auto out = RunGenerator("--resolved", &rc);
  if (!out) GTEST_SKIP() << "no " << DataDir() << " or no python3: the resolved tables were not compared";
  ASSERT_EQ(rc, 0) << ReadFile(*out / "log.txt");
  // The keys are the names the generator writes. An unknown name makes at() throw below, so no row
  // is passed over.
  const std::map<std::string, GameVersion> versions = {
      {"diamond", GameVersion::Diamond}, {"pearl", GameVersion::Pearl},           {"platinum", GameVersion::Platinum},
      {"heartgold", GameVersion::HeartGold}, {"soulsilver", GameVersion::SoulSilver}, {"ruby", GameVersion::Ruby},
      {"sapphire", GameVersion::Sapphire}, {"emerald", GameVersion::Emerald},     {"firered", GameVersion::FireRed},
      {"leafgreen", GameVersion::LeafGreen}};
  const std::map<std::string, TableKind> kinds = {{"grass", TableKind::Grass},     {"surf", TableKind::Surf},
                                                  {"old", TableKind::OldRod},      {"good", TableKind::GoodRod},
                                                  {"super", TableKind::SuperRod},  {"rock", TableKind::RockSmash}};
  std::ifstream in(*out / "resolved.tsv");
  std::string line;
  std::set<std::tuple<int, int, int>> seen;
  int compared = 0;
  // A row holds version, place, kind, conditions, rate and slots, separated by tabs. Conditions
  // and slots are lists separated by spaces.
  while (std::getline(in, line)) {
    std::istringstream cells(line);
    std::string version, kind, conditionText, slotsText;
    int place = 0, rate = 0;
    std::getline(cells, version, '\t');
    cells >> place;
    // Reading a number stops in front of the tab. Without skipping it, the next getline would
    // return an empty kind and shift the later fields.
    cells.ignore();
    std::getline(cells, kind, '\t');
    std::getline(cells, conditionText, '\t');
    cells >> rate;
    cells.ignore();
    std::getline(cells, slotsText);
    std::istringstream c(conditionText);
    int time = 0, swarm = 0, radar = 0, second = 0, radio = 0;
    // The five numbers are cast straight to the enums below, so the generator must number time,
    // second slot and radio as the program's enums do.
    c >> time >> swarm >> radar >> second >> radio;
    EncounterTable want{rate, {}};
    std::istringstream slots(slotsText);
    std::string slot;
    while (slots >> slot) {
      Slot s;
      char slash = 0;
      // A slot is written species/min/max, so 16/2/4 becomes species 16 at levels 2 to 4. The
      // slash variable only swallows the separators.
      std::istringstream(slot) >> s.species >> slash >> s.minLevel >> slash >> s.maxLevel;
      want.slots.push_back(s);
    }
    const GameVersion v = versions.at(version);
    const TableKind k = kinds.at(kind);
    // The braces fill Conditions by position: time, swarm, radar, second slot, radio. Reordering
    // its fields would change what is asked for here.
    const auto got = ResolvedTable(v, place, k,
                                   {static_cast<TimeOfDay>(time), swarm != 0, radar != 0,
                                    static_cast<SecondSlot>(second), static_cast<Radio>(radio)});
    // An ASSERT is needed because the result is dereferenced next, and the whole row is printed to
    // show which table was absent.
    ASSERT_TRUE(got) << line;
    EXPECT_EQ(*got, want) << line;
    // The condition is left out of the key, so the many rows of one table count once and the set's
    // size is a number of tables.
    seen.insert({static_cast<int>(v), place, static_cast<int>(k)});
    ++compared;
  }
  // Every table the program has was among them.
  size_t tables = 0;
  for (int v = 0; v < kGameVersionCount; ++v)
    for (int k = 0; k < kTableKindCount; ++k) tables += Places(static_cast<GameVersion>(v), static_cast<TableKind>(k)).size();
  // Each place listed for a kind stands for one table, so equal totals mean that no table of the
  // program went without a comparison.
  EXPECT_EQ(seen.size(), tables);
  // The total of rows is checked as well, since one row per table would satisfy the count above
  // without trying the different conditions.
  EXPECT_GT(compared, 30000);
  fs::remove_all(*out);
}

}  // namespace
}  // namespace engine
