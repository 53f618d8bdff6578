/*
 * Checks the search that leads from a creature's IVs and nature back to the generator's seed and
 * the PID. The tests type IVs into the form, pick a nature, press Button19 and compare the memo
 * with the seed and PID fields. Scan is the reference beside the form's search: it selects inputs
 * with exactly one answer or with several, and gives the order in which the candidates must be
 * listed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "core/rng.h"
#include "tests/support/form_settings.h"

namespace app {
namespace {

// The seed is the state one step after the second IV call, not the state before the creature.
struct Found {
  uint32_t seed, pid;
};

// The plain scan of the seeds after the second IV call (the test's own account of the search).
std::vector<Found> Scan(uint32_t word, int nature) {
  std::vector<Found> out;
  // The IV word fixes bits 16 to 30 of the state at the second IV call. The low 16 bits and the
  // top bit are unknown, which leaves 65536 × 2 states to try.
  for (uint32_t j = 0; j < 65536; ++j)
    for (uint32_t t2 = 0; t2 < 2; ++t2) {
      const uint32_t s2 = (t2 << 31) | (((word >> 15) & 0x7FFF) << 16) | j;
      const uint32_t s1 = rng::PrngPrev(s2);
      // One step back is the first IV call, whose bits 16 to 30 must equal the low 15 bits of the
      // word.
      if (((s1 >> 16) & 0x7FFF) != (word & 0x7FFF)) continue;
      // Two steps before the first IV call is the first PID call, one step before it the second;
      // MakePid takes them in that order.
      const uint32_t pid = rng::MakePid(rng::PrngPrev(rng::PrngPrev(s1)), rng::PrngPrev(s1));
      if (static_cast<int>(pid % 25) == nature) out.push_back({rng::PrngNext(s2), pid});
    }
  return out;
}

std::string Hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%08X", v);
  return b;
}

void TypeIvs(HeadlessForm& form, uint32_t word) { testing_support::PresetIvs(form, "List", word); }

const std::string kHyphens(60, '-');

TEST(SeedFromIvsForm, FindsTheSeedAfterTheFourCallsOfACreature) {
  // The loop has no upper bound: it moves on until an origin gives IVs and a nature with a single
  // candidate, and the return at the end of the body leaves it.
  for (uint32_t origin = 0x1234;; ++origin) {
    const uint32_t s1 = rng::PrngNext(origin), s2 = rng::PrngNext(s1), s3 = rng::PrngNext(s2), s4 = rng::PrngNext(s3);
    const uint32_t pid = rng::MakePid(s1, s2);
    const uint32_t word = rng::MakeIvWord(s3 >> 16, s4 >> 16);
    const int nature = static_cast<int>(pid % 25);
    if (Scan(word, nature).size() != 1) continue;

    HeadlessForm form;
    TypeIvs(form, word);
    form.Pick("ListIVNature", nature);
    form.MemoAppend("ListMemo", "earlier output");
    form.Click("Button19");
    EXPECT_EQ(form.Text("ListSeed"), Hex(rng::PrngNext(s4)));
    EXPECT_EQ(form.Text("ListShinyPID"), Hex(pid));
    char header[40], line[200];
    std::snprintf(header, sizeof header, "IVs %08x , %02X", word, nature);
    std::snprintf(line, sizeof line, "候補1 = 0x%08X , PID = 0x%08X %s, 特性値 = %d 性別値 = %d", rng::PrngNext(s4),
                  pid, std::string(rng::kNatureNames[static_cast<size_t>(nature)]).c_str(),
                  static_cast<int>(pid & 1) + 1, static_cast<int>(pid & 0xFF));
    // The memo is not cleared: the run goes below what stood there.
    const std::vector<std::string> want = {"ListMemo", "earlier output", header, line, kHyphens};
    EXPECT_EQ(form.MemoLines("ListMemo"), want);

    // The twin is listed under its own nature.
    form.Pick("ListIVNature", static_cast<int>((pid ^ 0x80008000u) % 25));
    form.Click("Button19");
    // The twin differs in the seed's top bit and in bits 31 and 15 of the PID. Modulo 25 those
    // bits weigh 23 and 18, and neither their sum nor their difference is a multiple of 25, so the
    // twin's nature is never the same.
    const std::string twin = Hex(rng::PrngNext(s4) ^ 0x80000000u) + " , PID = " + Hex(pid ^ 0x80008000u);
    int twinLines = 0;
    for (const std::string& l : form.MemoLines("ListMemo")) twinLines += l.find(twin) != std::string::npos;
    EXPECT_EQ(twinLines, 1);
    return;
  }
}

TEST(SeedFromIvsForm, HpOf32CarriesIntoAttack) {
  // HP is added without being cut to five bits: 32 + 4 × 32 and 0 + 5 × 32 both make 160, the a0
  // in the header.
  HeadlessForm a, b;
  a.Preset("ListHP", "32");
  a.Preset("ListAtk", "4");
  b.Preset("ListHP", "0");
  b.Preset("ListAtk", "5");
  for (HeadlessForm* f : {&a, &b}) {
    f->Pick("ListIVNature", 3);
    f->Click("Button19");
  }
  EXPECT_EQ(a.MemoLines("ListMemo"), b.MemoLines("ListMemo"));
  EXPECT_EQ(a.MemoLines("ListMemo")[1], "IVs 000000a0 , 03");
  EXPECT_EQ(a.Text("ListSeed"), b.Text("ListSeed"));
}

TEST(SeedFromIvsForm, NoSelectionFindsNothing) {
  HeadlessForm form;
  // The index -1 prints as FFFFFFFF, and no remainder modulo 25 equals it, so every candidate is
  // dropped.
  form.Preset("ListIVNature", "");  // no item selected
  ASSERT_EQ(form.ItemIndex("ListIVNature"), -1);
  form.Preset("ListShinyPID", "kept");
  form.Click("Button19");
  const std::vector<std::string> want = {"ListMemo", "IVs 00000000 , FFFFFFFF", kHyphens};
  EXPECT_EQ(form.MemoLines("ListMemo"), want);
  EXPECT_EQ(form.Text("ListSeed"), "見つからない");
  EXPECT_EQ(form.Text("ListShinyPID"), "kept");
}

TEST(SeedFromIvsForm, SeveralCandidatesWarnAndKeepTheLastPid) {
  for (uint32_t word = 0x01234567;; word += 0x00C0FFEE) {
    // Keeps the word to the 30 bits that two 15-bit IV halves can fill.
    word &= 0x3FFFFFFF;
    const std::vector<Found> want = Scan(word, 13);
    if (want.size() < 2) continue;
    HeadlessForm form;
    TypeIvs(form, word);
    form.Pick("ListIVNature", 13);
    form.Click("Button19");
    EXPECT_EQ(form.Text("ListSeed"), "個補が二つ以上ある");
    EXPECT_EQ(form.Text("ListShinyPID"), Hex(want.back().pid));
    const auto lines = form.MemoLines("ListMemo");
    // The three extra lines are the memo's first text, the header and the hyphens, so candidates
    // start at index 2.
    ASSERT_EQ(lines.size(), want.size() + 3);
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(lines[i + 2].rfind(
                    "候補" + std::to_string(i + 1) + " = " + Hex(want[i].seed) + " , PID = " + Hex(want[i].pid), 0),
                0u)
          << lines[i + 2];
    }
    return;
  }
}

TEST(SeedFromIvsForm, BadFieldEndsBeforeAnythingIsWritten) {
  HeadlessForm form;
  form.Preset("ListSDef", "1.5");
  // Empties the record first, so that Writes() speaks for the click alone.
  form.ClearWrites();
  form.Click("Button19");
  EXPECT_EQ(form.Errors(), std::vector<std::string>{"'1.5' は整数ではありません."});
  EXPECT_EQ(form.MemoLines("ListMemo"), std::vector<std::string>{"ListMemo"});
  EXPECT_TRUE(form.Writes().empty());
}

}  // namespace
}  // namespace app
