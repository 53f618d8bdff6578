// The tools that go between IVs, PIDs and patterns, checked against creatures the game model
// generates: every layout of every pattern, origin seeds drawn by a fixed-seed generator (set
// RNGCALC_CREATURE_SEED to draw others), on both sides of the Restricted boundary and of bit 31.
// The expected lines are written out here from the line formats, not taken from the tools.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_form.h"
#include "creatures/chain_shiny.h"
#include "creatures/ivs_to_pid.h"
#include "creatures/pid_to_ivs.h"
#include "core/hidden_power.h"
#include "core/rng.h"
#include "pkm/pattern.h"
#include "tests/support/form_settings.h"
#include "tests/support/plain_walks.h"
#include "tests/support/search_run.h"

namespace {

using rng::PatternLayout;
using rng::PidOrder;

uint32_t GeneratorSeed() {
  const char* text = std::getenv("RNGCALC_CREATURE_SEED");
  return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 0)) : 20261216u;
}

using engine::testing_support::Lines;

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", v);
  return buf;
}

// Names one creature in a failure message, with what it takes to draw it again.
std::string Trace(uint32_t genSeed, uint32_t origin, const PatternLayout& l) {
  return "generator seed " + std::to_string(genSeed) + ", origin " + Hex(origin) + ", pattern " +
         std::to_string(l.id) + (l.order == PidOrder::Normal ? " normal" : " reversed") + " order, IV calls " +
         std::to_string(l.firstIvCall) + "," + std::to_string(l.secondIvCall);
}

// The texts each tool names a pattern with, by pattern id.
constexpr std::array<std::string_view, 9> kListLabels = {
    "",         "Normal D/P or GBA", "Non-Event D/P or GBA", "Normal-GBA",       "Rare-GBA-Event",
    "Rare GBA", "Ultra-RareGBA",     "UncommonGBAEvent",     "UltraRareGBAEvent"};
constexpr std::array<std::string_view, 9> kResultLabels = {
    "",         "Normal GBA/DP",  "Non-Event D/P or GBA", "Normal GBA",          "Rare GBA Event",
    "Rare GBA", "Ultra Rare GBA", "Uncommon GBA Event",   "Ultra Rare GBA Event"};

// The pattern whose layout puts the IV halves at calls p and q in this PID order, or 0.
int PatternAt(PidOrder order, int p, int q) {
  for (const PatternLayout& l : rng::kPatternCatalogue)
    if (l.order == order && l.firstIvCall == p && l.secondIvCall == q) return l.id;
  return 0;
}

// Origins for one layout: the edges of the Restricted range and of bit 31, then random seeds,
// Restricted seeds, and twins of Restricted seeds.
std::vector<uint32_t> Origins(std::mt19937& gen) {
  std::vector<uint32_t> out = {0, 0xEFFF, 0xF000, 0x8000EFFF, 0x8000F000, 0xFFFFFFFF};
  for (int i = 0; i < 12; ++i) out.push_back(gen());
  for (int i = 0; i < 6; ++i) out.push_back(gen() % 0xF000);
  for (int i = 0; i < 6; ++i) out.push_back(0x80000000u | (gen() % 0xF000));
  return out;
}

// Runs `check(layout, origin)` on the origins drawn for every layout of the catalogue, each under a
// trace that names the creature.
template <class Check>
void ForEachGeneratedCreature(Check&& check) {
  const uint32_t genSeed = GeneratorSeed();
  std::mt19937 gen(genSeed);
  for (const PatternLayout& layout : rng::kPatternCatalogue) {
    for (const uint32_t origin : Origins(gen)) {
      SCOPED_TRACE(Trace(genSeed, origin, layout));
      check(layout, origin);
    }
  }
}

// ---- the line formats ----

// "性格値:%010u , 性格:%s , %s , 性別値:%03d , %s"
std::string ListLine(uint32_t pid, const std::string& suffix) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "性格値:%010u , 性格:", pid);
  std::string line = buf;
  line += rng::NatureText(pid, rng::NatureForm::Coded);
  line += " , ";
  line += rng::AbilityText(pid);
  std::snprintf(buf, sizeof buf, " , 性別値:%03u , ", pid & 0xFF);
  return line + buf + suffix;
}

// The suffix the IVs-to-PID list gives the creature of `origin` under `l`.
std::string ListSuffix(const PatternLayout& l, uint32_t origin) {
  std::string s(kListLabels[static_cast<size_t>(l.id)]);
  if (l.id == 1) return s + " - シード " + std::to_string(origin) + " ";
  const bool bare = l.order == PidOrder::Normal || (l.firstIvCall == 4 && l.secondIvCall == 5);
  if (!bare) s += origin < 0xF000 ? " : Restricted" : " : UnRestricted";
  return s;
}

// "HP %02d 攻撃 %02d 防御 %02d 特攻 %02d 特防 %02d 素早さ %02d , めざめるパワー:%4s %d , " + label +
// Restricted text. Every type name is at least four bytes, so "%4s" adds nothing.
std::string IvLine(uint32_t ivWord, std::string_view label, std::string_view restricted) {
  const rng::Ivs v = rng::UnpackIvs(ivWord);
  const rng::strMezapa m = rng::GetMezapa(v);
  char buf[160];
  std::snprintf(buf, sizeof buf, "HP %02d 攻撃 %02d 防御 %02d 特攻 %02d 特防 %02d 素早さ %02d , めざめるパワー:%.*s %d , ",
                v.hp, v.atk, v.def, v.spa, v.spd, v.spe, static_cast<int>(m.type.size()), m.type.data(), m.power);
  return std::string(buf) + std::string(label) + std::string(restricted);
}

// The IV calls of the five lines PID to IVs gives each run, in their order.
constexpr int kRunLayouts[5][2] = {{3, 4}, {3, 5}, {4, 5}, {4, 6}, {5, 6}};

// The five lines PID to IVs gives the run of `origin` in this order.
std::vector<std::string> RunLines(uint32_t origin, PidOrder order) {
  const std::string_view restricted =
      order == PidOrder::Normal ? "" : (origin < 0xF000 ? "(Restricted)" : "(UnRestricted)");
  std::vector<std::string> out;
  for (const auto& pq : kRunLayouts) {
    const int id = PatternAt(order, pq[0], pq[1]);
    const rng::Creature c = rng::Generate(origin, {id, order, pq[0], pq[1]});
    out.push_back(IvLine(c.ivWord, kResultLabels[static_cast<size_t>(id)], restricted));
  }
  return out;
}

// Whether `run` stands in `lines` as one of its blocks of five.
bool HasRun(const std::vector<std::string>& lines, size_t from, const std::vector<std::string>& run) {
  for (size_t at = from; at + run.size() <= lines.size(); at += run.size())
    if (std::equal(run.begin(), run.end(), lines.begin() + static_cast<long>(at))) return true;
  return false;
}

engine::strFilter OpenFilter() {
  engine::strFilter f;
  f.natureText = std::string(rng::kAny);
  f.abilityText = std::string(rng::kAny);
  for (size_t id = 1; id <= 8; ++id) {
    f.patternOn[id] = true;
    f.labels[id] = std::string(engine::kPidLineLabels[id]);
  }
  return f;
}

std::vector<std::string> IvsToPid(uint32_t ivWord) {
  Lines out;
  engine::ReverseIvsToPid(ivWord & 0x7FFF, ivWord >> 15, OpenFilter(), out);
  return out.lines;
}

std::vector<std::string> PidToIvs(uint32_t pid) {
  Lines out;
  engine::ReversePidToIvs(pid, out);
  return out.lines;
}

uint32_t PidOf(const std::string& listLine) {
  return static_cast<uint32_t>(std::stoul(listLine.substr(std::string_view("性格値:").size(), 10)));
}

// ---- IVs to PID and PID to IVs ----

TEST(GeneratedCreatures, IvsToPidListsEveryCreatureAndItsTwinWithItsOwnSuffix) {
  ForEachGeneratedCreature([&](const PatternLayout& layout, uint32_t origin) {
    const uint32_t twinOrigin = origin ^ 0x80000000u;
    const rng::Creature c = rng::Generate(origin, layout), twin = rng::Generate(twinOrigin, layout);
    ASSERT_EQ(twin.ivWord, c.ivWord);
    const std::vector<std::string> lines = IvsToPid(c.ivWord);
    EXPECT_TRUE(Has(lines, ListLine(c.pid, ListSuffix(layout, origin))));
    EXPECT_TRUE(Has(lines, ListLine(twin.pid, ListSuffix(layout, twinOrigin))));
    // A pattern 1 line names its origin seed: that seed must give the PID and these IVs.
    const std::string seedMark = " - シード ";
    for (const std::string& line : lines) {
      const size_t at = line.find(seedMark);
      if (at == std::string::npos) continue;
      const uint32_t seed = static_cast<uint32_t>(std::stoul(line.substr(at + seedMark.size())));
      const rng::Creature named = rng::Generate(seed, rng::kPatternCatalogue[0]);
      EXPECT_EQ(named.pid, PidOf(line)) << line;
      EXPECT_EQ(named.ivWord, c.ivWord) << line;
    }
  });
}

TEST(GeneratedCreatures, PidToIvsListsTheCreaturesRunUnderEveryLayoutOfItsOrder) {
  ForEachGeneratedCreature([&](const PatternLayout& layout, uint32_t origin) {
    const rng::Creature c = rng::Generate(origin, layout);
    const std::vector<std::string> lines = PidToIvs(c.pid);
    ASSERT_EQ(lines.size() % 5, 0u);
    const std::vector<std::string> run = RunLines(origin, layout.order);
    // The creature's own line, at its layout's place in the run.
    size_t at = 0;
    while (kRunLayouts[at][0] != layout.firstIvCall || kRunLayouts[at][1] != layout.secondIvCall) ++at;
    EXPECT_EQ(run[at], IvLine(c.ivWord, kResultLabels[static_cast<size_t>(layout.id)],
                              layout.order == PidOrder::Normal ? ""
                              : origin < 0xF000                ? "(Restricted)"
                                                               : "(UnRestricted)"));
    EXPECT_TRUE(HasRun(lines, 0, run));
  });
}

// Everything the IVs-to-PID list says of a PID, PID to IVs must say back: the same IVs under the
// same pattern, with the same Restricted status where the list gives one.
TEST(GeneratedCreatures, PidToIvsConfirmsEveryLineOfTheIvsToPidList) {
  ForEachGeneratedCreature([&](const PatternLayout& layout, uint32_t origin) {
    const uint32_t word = rng::Generate(origin, layout).ivWord;
    for (const std::string& line : IvsToPid(word)) {
      SCOPED_TRACE(line);
      size_t id = 1;
      while (id <= 8 && line.find(kListLabels[id]) == std::string::npos) ++id;
      ASSERT_LE(id, 8u);
      std::vector<std::string_view> texts;
      if (line.ends_with(" : Restricted")) {
        texts = {"(Restricted)"};
      } else if (line.ends_with(" : UnRestricted")) {
        texts = {"(UnRestricted)"};
      } else if (id == 4) {  // the (4,5) layout: the list leaves the status out
        texts = {"(Restricted)", "(UnRestricted)"};
      } else {
        texts = {""};
      }
      const std::vector<std::string> back = PidToIvs(PidOf(line));
      EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](std::string_view t) {
        return Has(back, IvLine(word, kResultLabels[id], t));
      }));
    }
  });
}

// ---- pattern identification ----

struct Fit {
  int walk;       // 0 normal order, 1 reversed
  uint32_t low;   // low half of the seed of call 2
  int placement;  // index in the order (3,4) (3,5) (3,6) (4,3) ... (6,5)
  std::string label;
  friend bool operator==(const Fit& a, const Fit& b) {
    return a.walk == b.walk && a.low == b.low && a.placement == b.placement;
  }
};

// Every fit of a PID and two IV halves, in the order the identification tries them: normal walk
// first, low halves ascending, placements with the first IV call ascending, then the second.
std::vector<Fit> DirectFits(uint32_t pid, uint32_t first, uint32_t second) {
  std::vector<Fit> fits;
  for (int walk = 0; walk < 2; ++walk) {
    const uint32_t call2 = walk == 0 ? pid >> 16 : pid & 0xFFFF;
    const uint32_t call1 = walk == 0 ? pid & 0xFFFF : pid >> 16;
    const PidOrder order = walk == 0 ? PidOrder::Normal : PidOrder::Reversed;
    ::testing_support::ForEachCallRun(call2, call1, [&](const uint32_t* s, uint32_t w) {
      int placement = 0;
      for (int p = 3; p <= 6; ++p) {
        for (int q = 3; q <= 6; ++q) {
          if (p == q) continue;
          if (((s[p] >> 16) & 0x7FFF) == first && ((s[q] >> 16) & 0x7FFF) == second) {
            const int id = PatternAt(order, p, q);
            std::string label = " ";
            label += id ? kResultLabels[static_cast<size_t>(id)] : "Unknown";
            if (walk == 1) label += s[0] < 0xF000 ? " : Restricted" : " : UnRestricted";
            fits.push_back({walk, w, placement, label});
          }
          ++placement;
        }
      }
    });
  }
  return fits;
}

int PlacementIndex(int p, int q) { return (p - 3) * 3 + (q - 3) - (q > p ? 1 : 0); }

// Checks the identification of one creature against the direct scan; returns whether the
// creature's own run and placement was the first fit.
bool IdentifiedAsItsOwn(uint32_t origin, const PatternLayout& layout) {
  const rng::Creature c = rng::Generate(origin, layout);
  const uint32_t first = c.ivWord & 0x7FFF, second = c.ivWord >> 15;
  const std::vector<Fit> fits = DirectFits(c.pid, first, second);
  const uint32_t s2 = rng::PrngNext(rng::PrngNext(origin));
  const Fit own{layout.order == PidOrder::Normal ? 0 : 1, s2 & 0xFFFF,
                PlacementIndex(layout.firstIvCall, layout.secondIvCall), ""};
  EXPECT_TRUE(std::find(fits.begin(), fits.end(), own) != fits.end());
  if (fits.empty()) return false;
  const std::string result = pkm::IdentifyPattern(c.pid, first, second);
  EXPECT_EQ(result, fits.front().label);
  if (!(fits.front() == own)) return false;
  std::string mine = " ";
  mine += kResultLabels[static_cast<size_t>(layout.id)];
  if (layout.order == PidOrder::Reversed) mine += rng::IsRestricted(origin) ? " : Restricted" : " : UnRestricted";
  EXPECT_EQ(result, mine);
  return true;
}

TEST(GeneratedCreatures, IdentificationNamesTheCreatureOrAFitTriedBeforeIt) {
  ForEachGeneratedCreature([](const PatternLayout& layout, uint32_t origin) { IdentifiedAsItsOwn(origin, layout); });
  const uint32_t genSeed = GeneratorSeed();
  // Creatures that an earlier fit names (random seeds seldom give one): an " Unknown" placement
  // of an earlier run, another pattern of an earlier run, and a normal-order run ahead of the
  // creature's reversed-order one.
  const struct {
    uint32_t origin;
    size_t layout;  // index in the catalogue
  } preceded[] = {{0x00940FBE, 1}, {0x0000D1EC, 6}, {0x80006D81, 6}, {0xF28E9DD2, 3}};
  for (const auto& p : preceded) {
    SCOPED_TRACE(Trace(genSeed, p.origin, rng::kPatternCatalogue[p.layout]));
    EXPECT_FALSE(IdentifiedAsItsOwn(p.origin, rng::kPatternCatalogue[p.layout]));
  }
}

// ---- Chain Shiny ----

struct ChainCreature {
  uint32_t pid;
  uint32_t iv1, iv2;
};

// The Chain Shiny generation from an origin seed: calls 1 and 2 give bits 0-2 of the low and
// high half, calls 3 to 15 bit k of both (the high one xor bit k of TID xor SID), calls 16 and 17
// the IV halves.
ChainCreature ChainGenerate(uint32_t origin, int32_t tid, int32_t sid) {
  const uint32_t tsv = static_cast<uint32_t>(tid) ^ static_cast<uint32_t>(sid);
  uint32_t out[18];
  uint32_t s = origin;
  for (int k = 1; k <= 17; ++k) {
    s = rng::PrngNext(s);
    out[k] = s >> 16;
  }
  uint32_t low = out[1] & 7, high = out[2] & 7;
  for (int k = 3; k <= 15; ++k) {
    const uint32_t r = out[k] & 1;
    low |= r << k;
    high |= (r ^ ((tsv >> k) & 1)) << k;
  }
  return {(high << 16) | low, out[16] & 0x7FFF, out[17] & 0x7FFF};
}

// The Chain Shiny line has the list line's format with "Chain Shiny" as its suffix.
std::string ChainLine(uint32_t pid) { return ListLine(pid, "Chain Shiny"); }

TEST(GeneratedCreatures, ChainShinyScanListsEveryGeneratedPidAndTestModeAgrees) {
  const uint32_t genSeed = GeneratorSeed();
  std::mt19937 gen(genSeed);
  for (int n = 0; n < 200; ++n) {
    const uint32_t origin = gen();
    // Mostly 16-bit IDs as the game has them; every fourth pair any 32-bit value the fields take.
    const bool wide = n % 4 == 3;
    const int32_t tid = static_cast<int32_t>(wide ? gen() : gen() & 0xFFFF);
    const int32_t sid = static_cast<int32_t>(wide ? gen() : gen() & 0xFFFF);
    SCOPED_TRACE("generator seed " + std::to_string(genSeed) + ", origin " + Hex(origin) + ", TID " +
                 std::to_string(tid) + ", SID " + std::to_string(sid));
    const ChainCreature c = ChainGenerate(origin, tid, sid);
    Lines out;
    EXPECT_FALSE(engine::ChainShinyScan(c.iv1, c.iv2, tid, sid, 0, engine::ChainShinyMode::List, &out));
    EXPECT_TRUE(Has(out.lines, ChainLine(c.pid)));
    EXPECT_TRUE(rng::IsShiny(c.pid, static_cast<uint32_t>(tid) & 0xFFFF, static_cast<uint32_t>(sid) & 0xFFFF));
    std::vector<uint32_t> listed;
    for (const std::string& line : out.lines) listed.push_back(PidOf(line));
    for (const uint32_t pid : listed) EXPECT_TRUE(engine::IsChainShiny(c.iv1, c.iv2, tid, sid, pid)) << pid;
    // Bit 3 of the high half flipped: no longer shiny for the pair, so never listed.
    const uint32_t other = c.pid ^ (1u << 19);
    ASSERT_TRUE(std::find(listed.begin(), listed.end(), other) == listed.end());
    EXPECT_FALSE(engine::IsChainShiny(c.iv1, c.iv2, tid, sid, other));
  }
}

// ---- through the fields of the pid tab ----

void PresetIvs(app::HeadlessForm& form, uint32_t ivWord) { app::testing_support::PresetIvs(form, "GIV", ivWord); }

std::string CheckValuesLine(uint32_t ivWord, uint32_t pid) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "個体値 = %08X , 性格値 = %08X", ivWord, pid);
  return buf;
}

TEST(GeneratedCreatures, ThePidTabFieldsReachTheSameAnswers) {
  const uint32_t genSeed = GeneratorSeed();
  std::mt19937 gen(genSeed);
  app::HeadlessForm form;
  form.Click("Button3");  // every pattern ticked
  for (size_t i = 0; i < rng::kPatternCatalogue.size(); ++i) {
    const PatternLayout& layout = rng::kPatternCatalogue[i];
    // Restricted and UnRestricted origins in turn.
    const uint32_t origin = i % 2 ? gen() % 0xF000 : gen();
    SCOPED_TRACE(Trace(genSeed, origin, layout));
    const rng::Creature c = rng::Generate(origin, layout);
    const rng::Ivs v = rng::UnpackIvs(c.ivWord);

    PresetIvs(form, c.ivWord);
    form.Click("Vorlisk");
    std::vector<std::string> memo = form.MemoLines("CheckMemo");
    char header[160];
    std::snprintf(header, sizeof header, "個体値 = %08X, HP %d, 攻撃 %d, 防御 %d, 特攻 %d, 特防 %d, 素早さ %d ", c.ivWord,
                  v.hp, v.atk, v.def, v.spa, v.spd, v.spe);
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo[0], header);
    EXPECT_TRUE(Has(memo, ListLine(c.pid, ListSuffix(layout, origin))));
    EXPECT_EQ(memo.size(), 1 + IvsToPid(c.ivWord).size());

    form.Preset("GPID", std::to_string(c.pid));
    form.Click("Button9");
    memo = form.MemoLines("CheckMemo");
    EXPECT_TRUE(HasRun(memo, 1, RunLines(origin, layout.order)));

    form.Click("checkIV");
    const std::vector<std::string> after = form.MemoLines("CheckMemo");
    ASSERT_EQ(after.size(), memo.size() + 2);
    EXPECT_EQ(after[memo.size()], CheckValuesLine(c.ivWord, c.pid));
    EXPECT_EQ(after.back(), DirectFits(c.pid, c.ivWord & 0x7FFF, c.ivWord >> 15).front().label);
  }

  for (int n = 0; n < 5; ++n) {
    const uint32_t origin = gen();
    const int32_t tid = static_cast<int32_t>(gen() & 0xFFFF), sid = static_cast<int32_t>(gen() & 0xFFFF);
    SCOPED_TRACE("generator seed " + std::to_string(genSeed) + ", Chain Shiny origin " + Hex(origin));
    const ChainCreature c = ChainGenerate(origin, tid, sid);
    const uint32_t word = c.iv1 | (c.iv2 << 15);
    PresetIvs(form, word);
    form.Preset("TIDEdit", std::to_string(tid));
    form.Preset("SIDEdit", std::to_string(sid));
    form.Click("z");
    std::vector<std::string> memo = form.MemoLines("CheckMemo");
    EXPECT_TRUE(Has(memo, ChainLine(c.pid)));

    form.Preset("GPID", std::to_string(c.pid));
    form.Click("checkIV");
    const std::vector<std::string> after = form.MemoLines("CheckMemo");
    ASSERT_EQ(after.size(), memo.size() + 2);
    EXPECT_EQ(after[memo.size()], CheckValuesLine(word, c.pid));
    const std::vector<Fit> fits = DirectFits(c.pid, c.iv1, c.iv2);
    EXPECT_EQ(after.back(), fits.empty() ? "Chain Shiny" : fits.front().label);
  }
  EXPECT_TRUE(form.Errors().empty());
}

}  // namespace
