/*
 * Checks the two walks of the shiny search by running them beside Oracle, a slow and literal form
 * of the same search, and demanding equal CSV bytes and equal progress lines. Each filter of
 * FilterCases goes through both: Product runs ShinyWalk into in-memory sinks over a range of high
 * halves, and SameBytes names the first line that differs. Oracle keeps its progress count and
 * output as state, so each comparison starts a fresh one. The other tests pin line order, filter
 * limits, progress lines, stopping and write failures with expected values written out here.
 */
#include "searches/shiny_search.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/format.h"
#include "core/hidden_power.h"
#include "core/rng.h"
#include "tests/support/plain_walks.h"
#include "tests/support/search_run.h"

namespace engine {
namespace {

using rng::Format;
using rng::PrngNext;
using rng::PrngPrev;

// Takes every write, so a walk into it can end only as done or stopped. The flushes are counted
// because the tests expect at least one for each progress line.
struct StringOut : rng::OutputFile {
  std::string bytes;
  int flushes = 0;
  bool Write(const char* data, size_t size) override {
    bytes.append(data, size);
    return true;
  }
  bool Flush() override {
    ++flushes;
    return true;
  }
  bool Close() override { return true; }
};

using engine::testing_support::Lines;

struct NoStop : rng::Progress {};

// 指定無し is the text that Oracle takes as "do not compare". Gender, IV and power minimums keep the
// defaults of the filter type. Pattern ids run from 1 to 8, so index 0 of patternOn belongs to no
// test.
rng::strShinyFilter OpenFilter() {
  rng::strShinyFilter f;
  f.natureText = "指定無し";
  f.abilityText = "指定無し";
  f.hiddenPowerType = "指定無し";
  for (size_t id = 1; id <= 8; ++id) f.patternOn[id] = true;
  return f;
}

// Patterns 1 to 3 are all normal-order ones, so this filter gives no event lines unless a test
// switches one on.
rng::strShinyFilter StartUpFilter() {
  rng::strShinyFilter f = OpenFilter();
  f.natureText = "ようき";
  f.ivMin = {16, 16, 16, 16, 16, 16};
  f.patternOn = {false, true, true, true, false, false, false, false, false};
  return f;
}

// The search as its steps read, literally: two scans of all 65,536 candidates per PID, text
// comparisons, printf formats, the line encoded afterwards. The oracle for the table look-ups.
class Oracle {
 public:
  // Only a reference to the filter is kept, so the filter must outlive the oracle; a temporary
  // would not do.
  explicit Oracle(const rng::strShinyFilter& f) : f_(f) {}
  std::string out;
  std::vector<std::string> memo;

  void ShinyWalk(uint32_t tid, uint32_t sid, uint32_t firstHigh, uint32_t lastHigh) {
    // Lets a partial range report the percentages of a full walk. From 1310 the count starts at 2
    // * (1309 / 1311) = 0 and half 1311 reports 2%; from 65533 it starts at 98 and nothing more is
    // reported, since 50 * 1311 = 65550 lies past the end.
    int count = static_cast<int>(2 * ((firstHigh - 1) / 1311));  // as if walked from 1
    const uint32_t tsv = tid ^ sid;
    for (uint32_t h = firstHigh; h <= lastHigh; ++h) {
      if (h % 1311 == 0) {
        count += 2;
        memo.push_back(Format("約%d%%完了", count));
      }
      for (uint32_t k = 0; k < 7; ++k) {
        // Solves the shiny condition for the low half: h ^ low ^ tsv gives back k. With IDs 34132
        // and 20589 tsv is 54585, so h = 1 and k = 0 give low = 54584 and PID 65536 + 54584 =
        // 120120.
        const uint32_t low = h ^ tsv ^ k;
        const uint32_t pid = h * 65536 + low;
        EXPECT_TRUE(rng::IsShiny(pid, tid, sid));
        PidFilter(pid, h, low, false, 0);
      }
    }
  }

  void RestrictedWalk() {
    int count = 0;
    for (uint32_t i = 0; i <= 0xEFFF; ++i) {
      // Zero is a multiple too, so the first line comes before any seed is tested, unlike in
      // ShinyWalk, which starts at 1. The last multiple up to 0xEFFF is 46 * 1311 = 60306, which
      // makes 47 lines ending at 94%.
      if (i % 1311 == 0) {
        count += 2;
        memo.push_back(Format("Restrict PID検索中... 約%d%%完了", count));
      }
      const uint32_t high = PrngNext(i) >> 16, low = PrngNext(PrngNext(i)) >> 16;
      PidFilter(high * 65536 + low, high, low, true, i);
    }
  }

 private:
  // The checks on the PID alone come first, then the IV tests for each seed that can make it.
  // restrictedSeed is read only when restricted is set; otherwise the seeds are searched from the
  // two halves.
  void PidFilter(uint32_t pid, uint32_t high, uint32_t low, bool restricted, uint32_t restrictedSeed) {
    if (f_.natureText != "指定無し" && rng::NatureText(pid, rng::NatureForm::Plain) != f_.natureText) return;
    if ((pid & 0xFF) < f_.gender) return;
    if (f_.abilityText != "指定無し" && rng::AbilityText(pid) != f_.abilityText) return;
    // Normal order: the seed of call 2 carries the high half.
    if (!restricted) {
      ::testing_support::ForEachCallRun(high, low, [&](const uint32_t* s, uint32_t) {
        // s[1] and s[2] carry the PID, so the IVs come from two of the calls 3 to 6, and the gaps
        // between them tell the patterns apart. The ids are not ascending here: lines follow the
        // order of these tests, and the id only picks the switch.
        Test(pid, s, 3, 4, 1, Format(" Normal GBA/DP,%u\n", s[0]));
        Test(pid, s, 3, 5, 3, " Normal GBA\n");
        Test(pid, s, 4, 5, 2, " Non-Event D/P or GBA\n");
        Test(pid, s, 4, 6, 5, " Rare GBA\n");
        Test(pid, s, 5, 6, 6, " Ultra Rare GBA\n");
      });
    }
    // Reversed order: the seed of call 2 carries the low half.
    const auto reversed = [&](const uint32_t* s) {
      // The whole 32-bit seed before the PID decides the tag. The limit is the same as in
      // RestrictedWalk, whose seeds end at 0xEFFF, so that walk gives the Restricted tag only.
      const std::string tag = s[0] < 0xF000 ? ",Restricted\n" : ",UnRestricted\n";
      Test(pid, s, 3, 4, 7, " Uncommon GBA Event" + tag);
      // Three call pairs share switch 4 and the same ending, so one seed can give up to three of
      // these lines, differing only in IVs and hidden power.
      Test(pid, s, 3, 5, 4, " Rare GBA Event" + tag);
      Test(pid, s, 4, 5, 4, " Rare GBA Event" + tag);
      Test(pid, s, 4, 6, 4, " Rare GBA Event" + tag);
      Test(pid, s, 5, 6, 8, " Ultra Rare GBA Event" + tag);
    };
    // Here the seed is known, so its calls are stepped forward from it. Searching by the PID
    // halves would also bring in other seeds that make the same PID, and the walk would list them.
    if (restricted) {
      uint32_t s[7];
      s[0] = restrictedSeed;
      for (int k = 1; k <= 6; ++k) s[k] = PrngNext(s[k - 1]);
      reversed(s);
      return;
    }
    ::testing_support::ForEachCallRun(low, high, [&](const uint32_t* s, uint32_t) { reversed(s); });
  }

  void Test(uint32_t pid, const uint32_t* s, int p, int q, int id, const std::string& ending) {
    // The word holds five bits per IV with Spe ahead of SpA and SpD. The minimums in ivMin follow
    // that order, while the CSV line puts Spe last, so the two must not be indexed alike.
    const uint32_t word = rng::MakeIvWord(s[p] >> 16, s[q] >> 16);
    const int hp = word & 31, atk = (word >> 5) & 31, def = (word >> 10) & 31;
    const int spe = (word >> 15) & 31, spa = (word >> 20) & 31, spd = (word >> 25) & 31;
    const rng::strMezapa m = rng::GetMezapa(rng::Ivs{hp, atk, def, spe, spa, spd});
    bool pass = f_.hiddenPowerType == "指定無し" || std::string(m.type) == f_.hiddenPowerType;
    pass = pass && m.power >= f_.hiddenPowerMin;
    const int iv[6] = {hp, atk, def, spe, spa, spd};
    for (int k = 0; k < 6; ++k) pass = pass && iv[k] >= f_.ivMin[static_cast<size_t>(k)];
    if (!pass || !f_.patternOn[static_cast<size_t>(id)]) return;
    const std::string prefix =
        Format("%010u,%s,%03d,%s,%03d,%03d,%03d,%03d,%03d,%03d,%s,%d,", pid,
               rng::NatureText(pid, rng::NatureForm::Coded).c_str(), static_cast<int>(pid & 0xFF),
               std::string(rng::AbilityText(pid)).c_str(), hp, atk, def, spa, spd, spe, std::string(m.type).c_str(),
               m.power);
    // Encoding the finished line also turns the single \n of the ending into the \r\n that
    // CsvLines splits on.
    out += rng::ToCp932Crlf(prefix + ending);
  }

  const rng::strShinyFilter& f_;
};

struct WalkRun {
  std::string out;
  std::vector<std::string> memo;
  WalkEnd end;
};

// Fresh sinks for each run, so that output and progress lines of one range never mix with those of
// another. Both bounds are inclusive.
WalkRun Product(const rng::strShinyFilter& f, uint16_t tid, uint16_t sid, uint32_t first, uint32_t last) {
  StringOut out;
  Lines memo;
  NoStop progress;
  const WalkEnd end = ShinyWalk(tid, sid, f, out, memo, progress, first, last);
  return {out.bytes, memo.lines, end};
}

std::vector<std::string> CsvLines(const std::string& bytes) {
  std::vector<std::string> lines;
  // Splitting before decoding is sound because the second byte of a CP932 character is never \r or
  // \n. Anything after the last \r\n is dropped.
  for (size_t at = 0, nl; (nl = bytes.find("\r\n", at)) != std::string::npos; at = nl + 2)
    lines.push_back(rng::FromCp932(bytes.substr(at, nl - at)));
  return lines;
}

// Equal bytes; on a difference, the first differing line of each (the outputs are large).
::testing::AssertionResult SameBytes(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  // The bytes before the difference are equal, so the line start is looked for in got alone and
  // used for both strings. If no \r follows, the length passed to substr is huge and is cut at the
  // end of the string.
  const size_t from = got.rfind('\n', at) == std::string::npos ? 0 : got.rfind('\n', at) + 1;
  const auto lineAt = [&](const std::string& s) { return rng::FromCp932(s.substr(from, s.find('\r', from) - from)); };
  return ::testing::AssertionFailure() << "sizes " << got.size() << " and " << want.size() << ", first difference at byte "
                                       << at << "\n  got:  " << lineAt(got) << "\n  want: " << lineAt(want);
}

// Moves on by one byte after a hit, and also counts hits inside longer names: " Rare GBA" is found
// in " Ultra Rare GBA" as well. Callers start the text with a comma where that matters.
size_t Count(const std::string& bytes, std::string_view text) {
  size_t n = 0;
  for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) ++n;
  return n;
}

// A few stretches of high halves: the start, a progress point, the end.
const std::vector<std::pair<uint32_t, uint32_t>> kStretches = {{1, 4}, {1310, 1312}, {65533, 65535}};

struct FilterCase {
  const char* name;
  rng::strShinyFilter filter;
};

std::vector<FilterCase> FilterCases() {
  std::vector<FilterCase> cases;
  cases.push_back({"open", OpenFilter()});
  cases.push_back({"start-up", StartUpFilter()});
  rng::strShinyFilter f = OpenFilter();
  f.abilityText = "特性２";
  f.gender = 100;
  f.ivMin = {0, 5, 0, 10, 0, 3};
  // Switches 2, 5 and 7 here and 1, 3, 4, 6 and 8 in the power case add up to all eight, so each
  // switch is seen both on and off.
  f.patternOn = {false, false, true, false, false, true, false, true, false};
  cases.push_back({"ability, gender, IVs, switches 2, 5, 7", f});
  f = OpenFilter();
  f.natureText = "おくびょう";
  f.hiddenPowerType = "ほのお";
  cases.push_back({"nature and hidden-power type", f});
  f = OpenFilter();
  f.hiddenPowerMin = 60;
  f.patternOn = {false, true, false, true, true, false, true, false, true};
  cases.push_back({"power, switches 1, 3, 4, 6, 8", f});
  f = OpenFilter();
  // Katakana does not equal the hiragana ようき, so the literal text comparison lets no PID through.
  // The walk must then write nothing too, and not take an unknown text for an open filter.
  f.natureText = "ヨウキ";  // no entry of the list
  cases.push_back({"unknown nature text", f});
  return cases;
}

TEST(ShinyWalk, SameBytesAsTheLiteralWalk) {
  for (const FilterCase& c : FilterCases()) {
    for (const auto& [first, last] : kStretches) {
      Oracle oracle(c.filter);
      oracle.ShinyWalk(34132, 20589, first, last);
      const WalkRun run = Product(c.filter, 34132, 20589, first, last);
      EXPECT_EQ(run.end, WalkEnd::Done);
      EXPECT_TRUE(SameBytes(run.out, oracle.out)) << c.name << " " << first;
      EXPECT_EQ(run.memo, oracle.memo) << c.name << " " << first;
    }
  }
  // The open run of the first stretch holds hits of both orders and both Restricted tags.
  const WalkRun open = Product(OpenFilter(), 34132, 20589, 1, 4);
  EXPECT_GT(Count(open.out, " Normal GBA/DP,"), 0u);
  EXPECT_GT(Count(open.out, " Uncommon GBA Event,UnRestricted\r\n"), 0u);
}

TEST(ShinyWalk, EverySwitchOffWritesNothingButShowsAllProgressLines) {
  rng::strShinyFilter f = OpenFilter();
  f.patternOn = {};
  StringOut out;
  Lines memo;
  NoStop progress;
  EXPECT_EQ(ShinyWalk(34132, 20589, f, out, memo, progress), WalkEnd::Done);
  EXPECT_TRUE(out.bytes.empty());
  // 65535 / 1311 is 49 whole steps of 2% each, so the lines end at 98% and the 25th, index 24,
  // says 50%.
  ASSERT_EQ(memo.lines.size(), 49u);
  EXPECT_EQ(memo.lines.front(), "約2%完了");
  EXPECT_EQ(memo.lines[24], "約50%完了");
  EXPECT_EQ(memo.lines.back(), "約98%完了");
  EXPECT_GE(out.flushes, 49);
}

TEST(ShinyWalk, RestrictedOriginInTheShinyWalk) {
  // The ID pair for which the PID of a Restricted seed is shiny (offset 0 of its high half).
  const uint32_t seed = 0x1234;
  const uint32_t high = PrngNext(seed) >> 16, low = PrngNext(PrngNext(seed)) >> 16;
  // With SID 0 the ID pair's XOR is high ^ low, so offset 0 of this high half gives high ^ high ^
  // low = low, which is exactly the PID made by the seed.
  const uint16_t tid = static_cast<uint16_t>(high ^ low);
  const rng::strShinyFilter filter = OpenFilter();
  Oracle oracle(filter);
  oracle.ShinyWalk(tid, 0, high, high);
  const WalkRun run = Product(filter, tid, 0, high, high);
  EXPECT_TRUE(SameBytes(run.out, oracle.out));
  EXPECT_EQ(Count(run.out, ", Uncommon GBA Event,Restricted\r\n"), 1u);
  // The comma before the name ties the match to the start of the pattern column; without it the
  // Ultra Rare line would count too and give 4. The comma before Restricted keeps UnRestricted
  // out.
  EXPECT_EQ(Count(run.out, ", Rare GBA Event,Restricted\r\n"), 3u);
  EXPECT_EQ(Count(run.out, ", Ultra Rare GBA Event,Restricted\r\n"), 1u);
}

TEST(ShinyWalk, WalkOrder) {
  // PIDs in walk order (high half ascending, then offset 0..6); within a PID the normal-order
  // lines before the reversed-order ones, those in test order for each seed.
  const uint32_t tsv = 34132 ^ 20589;
  std::vector<uint32_t> walk;
  for (uint32_t h = 1; h <= 4; ++h)
    for (uint32_t k = 0; k < 7; ++k) walk.push_back(h * 65536 + (h ^ tsv ^ k));
  const std::vector<std::string> lines = CsvLines(Product(OpenFilter(), 34132, 20589, 1, 4).out);
  ASSERT_FALSE(lines.empty());
  size_t at = 0, bothOrders = 0;
  bool reversedSeen = false, normalSeen = false;
  const std::vector<std::string> normalTests = {" Normal GBA/DP,", " Normal GBA", " Non-Event D/P or GBA", " Rare GBA",
                                                " Ultra Rare GBA"};
  size_t test = 0;
  for (const std::string& line : lines) {
    const uint32_t pid = static_cast<uint32_t>(std::stoul(line.substr(0, 10)));
    if (pid != walk[at]) {
      // A new PID begins, so the one before is settled here; the last PID has no successor and is
      // settled after the loop. Without PIDs that have both orders the order check would prove
      // nothing.
      bothOrders += normalSeen && reversedSeen;
      normalSeen = reversedSeen = false;
      while (at < walk.size() && walk[at] != pid) ++at;
      // The position in walk only moves forward, so a PID that comes too early or too late, or is
      // not of the walk, runs to the end and fails here.
      ASSERT_LT(at, walk.size()) << "out of walk order: " << line;
      test = 0;
    }
    const bool reversed = line.find(" GBA Event,") != std::string::npos;
    if (reversed) {
      reversedSeen = true;
      continue;
    }
    EXPECT_FALSE(reversedSeen) << "normal order after reversed order: " << line;
    normalSeen = true;
    // Open filters: each normal-order seed gives its five tests in order.
    const std::string column = line.substr(line.find(' '));
    // Only the first pattern has the seed number after its name, so it is compared by its
    // beginning and the other four in full.
    if (test % 5 == 0) EXPECT_EQ(column.rfind(normalTests[0], 0), 0u) << line;
    else EXPECT_EQ(column, normalTests[test % 5]) << line;
    ++test;
  }
  bothOrders += normalSeen && reversedSeen;
  EXPECT_GT(bothOrders, 0u);
}

TEST(ShinyWalk, FilterBoundaries) {
  const WalkRun open = Product(OpenFilter(), 34132, 20589, 2, 2);
  const std::vector<std::string> lines = CsvLines(open.out);
  ASSERT_FALSE(lines.empty());
  // Columns: PID, nature, gender value, ability, HP, Atk, Def, SpA, SpD, Spe, type, power, pattern.
  const std::string& line = lines[0];
  std::vector<std::string> col;
  for (size_t at = 0, comma;; at = comma + 1) {
    comma = line.find(',', at);
    col.push_back(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
    if (comma == std::string::npos) break;
  }
  // Looks for the whole line of the open run, so each pair of checks below shows one line kept at
  // its exact limit and lost one step above it.
  const auto has = [&](const rng::strShinyFilter& f) {
    return Product(f, 34132, 20589, 2, 2).out.find(rng::ToCp932(line) + "\r\n") != std::string::npos;
  };
  // Keeps the + 1 below within a byte: 255 would wrap to 0, a minimum that every PID meets.
  ASSERT_LT(std::stoi(col[2]), 255);
  rng::strShinyFilter f = OpenFilter();
  f.gender = static_cast<uint8_t>(std::stoi(col[2]));
  EXPECT_TRUE(has(f)) << "gender equal to the minimum";
  f.gender = static_cast<uint8_t>(f.gender + 1);
  EXPECT_FALSE(has(f)) << "gender below the minimum";

  f = OpenFilter();
  f.ivMin[0] = static_cast<uint8_t>(std::stoi(col[4]));  // HP
  f.ivMin[3] = static_cast<uint8_t>(std::stoi(col[9]));  // Spe, the last column of the IVs
  EXPECT_TRUE(has(f)) << "IVs equal to their minimums";
  f.ivMin[3] = static_cast<uint8_t>(f.ivMin[3] + 1);
  EXPECT_FALSE(has(f)) << "Spe below its minimum";

  f = OpenFilter();
  f.hiddenPowerMin = std::stoi(col[11]);
  f.hiddenPowerType = col[10];
  EXPECT_TRUE(has(f)) << "power equal to the minimum, the same type";
  f.hiddenPowerMin += 1;
  EXPECT_FALSE(has(f)) << "power below the minimum";

  // An IV is at most 31, so both minimums must empty the output. Cut to five bits, 32 would turn
  // into 0 and 255 into 31, and lines would slip through.
  for (int min : {32, 255}) {
    for (size_t k = 0; k < 6; ++k) {
      f = OpenFilter();
      f.ivMin[k] = static_cast<uint8_t>(min);
      EXPECT_TRUE(Product(f, 34132, 20589, 1, 40).out.empty()) << "IV " << k << " at least " << min;
    }
  }
}

struct StopAfter : rng::Progress {
  mutable int polls = 0;
  int allowed;
  explicit StopAfter(int n) : allowed(n) {}
  // Answers no for the first `allowed` questions and yes from then on. The counter is mutable
  // because the question is const.
  bool Stopped() const override { return ++polls > allowed; }
};

TEST(ShinyWalk, StopKeepsTheLinesOfTheHighHalvesWalked) {
  StringOut out;
  Lines memo;
  StopAfter stop(3);
  EXPECT_EQ(ShinyWalk(34132, 20589, OpenFilter(), out, memo, stop, 1, 10), WalkEnd::Stopped);
  // Three polls pass and the fourth stops. Output equal to halves 1 to 3 therefore means one poll
  // before each half and no line lost from those already walked.
  EXPECT_TRUE(SameBytes(out.bytes, Product(OpenFilter(), 34132, 20589, 1, 3).out));
  EXPECT_GE(out.flushes, 1);
}

struct FailingOut : rng::OutputFile {
  size_t room;
  bool flushFails;
  int writesAfterFailure = 0;
  bool failed = false;
  FailingOut(size_t r, bool f) : room(r), flushFails(f) {}
  bool Write(const char*, size_t size) override {
    // Counted before the size check, so a later write shows up even if it would have fitted. The
    // walk must give up at the first refusal.
    if (failed) ++writesAfterFailure;
    if (size > room) {
      failed = true;
      return false;
    }
    room -= size;
    return true;
  }
  bool Flush() override { return !flushFails; }
  bool Close() override { return true; }
};

TEST(ShinyWalk, WriteAndFlushFailuresEndTheWalk) {
  {  // a full output, long before the walk's end
    // Room for 3,145,728 bytes: enough for the walk to get going, too little for it to finish.
    FailingOut out(3 << 20, false);
    Lines memo;
    NoStop progress;
    EXPECT_EQ(ShinyWalk(34132, 20589, OpenFilter(), out, memo, progress), WalkEnd::WriteFailed);
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.writesAfterFailure, 0);
    EXPECT_LT(memo.lines.size(), 49u);
  }
  {  // flushing at the first progress line fails
    FailingOut out(size_t{1} << 40, true);
    Lines memo;
    NoStop progress;
    EXPECT_EQ(ShinyWalk(34132, 20589, StartUpFilter(), out, memo, progress), WalkEnd::WriteFailed);
    // The line was shown before the flush failed, and none followed it, so the walk ended at once
    // and not at its next write.
    EXPECT_EQ(memo.lines, std::vector<std::string>{"約2%完了"});
  }
  {  // the Restricted walk likewise
    // The five lines of seed 0 alone need more than 100 bytes.
    FailingOut out(100, false);
    Lines memo;
    NoStop progress;
    rng::strShinyFilter f = OpenFilter();
    EXPECT_EQ(RestrictedWalk(f, out, memo, progress), WalkEnd::WriteFailed);
  }
}

TEST(RestrictedWalk, SameBytesAsTheLiteralWalk) {
  std::vector<FilterCase> cases = FilterCases();
  for (FilterCase& c : cases) {
    // Only the event patterns can come from a Restricted seed.
    c.filter.patternOn[1] = c.filter.patternOn[2] = c.filter.patternOn[3] = false;
    c.filter.patternOn[5] = c.filter.patternOn[6] = false;
    // The start-up filter has only patterns 1 to 3 on, and those have just been cleared. Without
    // this switch the case would compare two empty outputs.
    if (std::string(c.name) == "start-up") c.filter.patternOn[7] = true;
    Oracle oracle(c.filter);
    oracle.RestrictedWalk();
    StringOut out;
    Lines memo;
    NoStop progress;
    EXPECT_EQ(RestrictedWalk(c.filter, out, memo, progress), WalkEnd::Done);
    EXPECT_TRUE(SameBytes(out.bytes, oracle.out)) << c.name;
    EXPECT_EQ(memo.lines, oracle.memo) << c.name;
    EXPECT_EQ(Count(out.bytes, "UnRestricted"), 0u);
  }
}

TEST(RestrictedWalk, ProgressLinesAndTheLastSeed) {
  StringOut out;
  Lines memo;
  NoStop progress;
  EXPECT_EQ(RestrictedWalk(OpenFilter(), out, memo, progress), WalkEnd::Done);
  ASSERT_EQ(memo.lines.size(), 47u);
  EXPECT_EQ(memo.lines.front(), "Restrict PID検索中... 約2%完了");
  EXPECT_EQ(memo.lines.back(), "Restrict PID検索中... 約94%完了");
  // Open filters: five lines per seed, in test order; the last five are those of 0xEFFF.
  const std::vector<std::string> lines = CsvLines(out.bytes);
  // 61,440 seeds with five lines each make 307,200 lines; a seed too many or too few changes the
  // count.
  ASSERT_EQ(lines.size(), 0xF000u * 5);
  const auto pidOf = [](uint32_t seed) {
    char buf[16];
    // The first output's upper 16 bits are already in place as the high half, so they are masked,
    // not shifted. Ten digits with leading zeros match the PID column.
    std::snprintf(buf, sizeof buf, "%010u", (PrngNext(seed) & 0xFFFF0000u) | (PrngNext(PrngNext(seed)) >> 16));
    return std::string(buf);
  };
  const std::vector<std::string> order = {" Uncommon GBA Event,", " Rare GBA Event,", " Rare GBA Event,",
                                          " Rare GBA Event,", " Ultra Rare GBA Event,"};
  for (size_t i = 0; i < 5; ++i) {
    const std::string& l = lines[lines.size() - 5 + i];
    EXPECT_EQ(l.rfind(pidOf(0xEFFF), 0), 0u) << l;
    EXPECT_NE(l.find(order[i]), std::string::npos) << l;
  }
  // 0xF000 is the first seed past the limit, so its PID must not turn up.
  EXPECT_EQ(Count(out.bytes, pidOf(0xF000)), 0u);
  EXPECT_EQ(lines[0].rfind(pidOf(0), 0), 0u);
}

TEST(ShinyCsv, HeaderBytes) {
  // Fourteen columns with Spe after SpA and SpD, as in the lines. The last one takes the seed of a
  // Normal GBA/DP line or the Restricted tag of an event line; the other normal patterns leave it
  // out.
  EXPECT_EQ(rng::FromCp932(ShinyCsvHeader()),
            "性格値,性格,性別値,特性,HP,こうげき,ぼうぎょ,とくこう,とくぼう,すばやさ,めざぱタイプ,めざぱ威力,パターン,etc\r\n");
}

}  // namespace
}  // namespace engine
