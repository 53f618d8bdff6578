/*
 * Runs the list writer against an in-memory folder and compares the bytes it leaves with text
 * built by a separate oracle. The writer gets its settings, folder, progress object and total row
 * count when it is built; a Write call then creates its files, fills them block by block and
 * returns how it ended. The shape of the blocks may not change a row. Further tests cover refused
 * files, failed writes, a stop between blocks, and progress that runs on over several Write calls
 * of one writer.
 */
#include "creatures/iv_list.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/support/iv_list_oracle.h"
#include "tests/support/memory_folder.h"

namespace engine {
namespace {

using oracle::Kind;

using testing_support::MemoryFolder;

// Stops once `stopAfter` Advance reports have come; records them.
struct Recorder : rng::Progress {
  int stopAfter = -1;
  std::vector<std::pair<uint64_t, uint64_t>> reports;
  // The stop depends on the number of reports and not on time, so a test can say exactly how many
  // rows come before it. A negative stopAfter, the default, lets the writer run to its end.
  bool Stopped() const override { return stopAfter >= 0 && static_cast<int>(reports.size()) >= stopAfter; }
  void Advance(uint64_t done, uint64_t total) override { reports.emplace_back(done, total); }
};

constexpr uint32_t kSeed = 0x2A3B4C5Du;
constexpr int kFrames = 3100;  // more than one window of the original tool

ListSettings Settings(int32_t count, int32_t offset, rng::strShinyFilter filter) {
  ListSettings s;
  s.count = count;
  s.offset = offset;
  s.filter = std::move(filter);
  return s;
}

rng::strShinyFilter Youki() {
  rng::strShinyFilter f = oracle::AnyRow();
  f.natureText = "ようき";
  return f;
}

struct Shape {
  const char* name;
  WindowShape shape;
};
// The default shape, the original tool's window, and one so small that nature searches leave it
// on most frames and every block holds a few frames only.
const Shape kShapes[] = {{"default", {}}, {"3000+500", {3000, 500}}, {"tiny", {7, 8}}};

TEST(IvList, EveryKindMatchesTheDirectComputation) {
  struct Case {
    Kind kind;
    PlainMode mode;  // plain kinds only
    int sync;        // synchronize nature
    int32_t offset;
  };
  // Both plain modes are held against the same oracle rows; they differ in file name and in
  // whether a filter file is written.
  const Case cases[] = {
      {Kind::Sync, {}, 13, 0},
      {Kind::Sync, {}, 0, 3},
      {Kind::NoSync, {}, 0, 0},
      {Kind::NoSync, {}, 0, 5},
      {Kind::Plain, PlainMode::Roaming, 0, 2},
      {Kind::Plain, PlainMode::Uncorrected, 0, 2},
  };
  const rng::strShinyFilter filter = Youki();
  for (const Case& c : cases) {
    // Computed once per case and shared by the shapes, so a row that depends on where a block
    // begins shows up as a difference.
    const oracle::ListText want = oracle::List(kSeed, kFrames, c.kind, c.offset, c.sync, filter);
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " sync " << c.sync << " offset "
                                      << c.offset << " shape " << shape.name);
      MemoryFolder folder;
      Recorder progress;
      const ListSettings settings = Settings(kFrames, c.offset, filter);
      IvListWriter writer(settings, folder, progress, kFrames, shape.shape);
      std::string listName;
      ListEnd end;
      if (c.kind == Kind::Sync) {
        end = writer.WriteSyncLists(kSeed, c.sync);
        listName = SyncListFileName(c.sync, c.offset);
      } else if (c.kind == Kind::NoSync) {
        end = writer.WriteNoSyncList(kSeed);
        listName = NoSyncListFileName(c.offset);
      } else {
        end = writer.WritePlainList(kSeed, c.mode);
        listName = c.mode == PlainMode::Roaming ? RoamingListFileName(c.offset) : std::string(kUncorrectedFileName);
      }
      EXPECT_EQ(end, ListEnd::Done);
      EXPECT_TRUE(folder.open.empty());
      // Tested before the look-up, because operator[] would add an empty entry for a missing file.
      ASSERT_EQ(folder.files.count(listName), 1u);
      // EXPECT_TRUE around == keeps a mismatch from printing thousands of rows, as EXPECT_EQ
      // would.
      EXPECT_TRUE(folder.files[listName] == oracle::PlainHeader() + want.rows);
      if (c.mode == PlainMode::Uncorrected && c.kind == Kind::Plain) {
        EXPECT_EQ(folder.files.size(), 1u);  // no filter file
      } else {
        EXPECT_TRUE(folder.files[std::string(kFilterFileName)] == oracle::PlainHeader() + want.passing);
        // Both bounds concern the oracle: if every row passed, or none, the comparison above could
        // not show that the filter tells rows apart.
        EXPECT_GT(want.passCount, 0);
        EXPECT_LT(want.passCount, kFrames);
      }
      ASSERT_FALSE(progress.reports.empty());
      EXPECT_EQ(progress.reports.back(), std::make_pair(uint64_t{kFrames}, uint64_t{kFrames}));
    }
  }
}

TEST(IvList, SynchronizeAppliesWhenItsCallIsBelow0x8000) {
  // Independent of the row oracle: a frame whose synchronize call (d + 1 after the base) has bit
  // 15 clear gets the chosen nature; one whose call has it set gets the nature of the next call.
  const int32_t d = 4;
  const int nature = 7;
  MemoryFolder folder;
  Recorder progress;
  const ListSettings settings = Settings(400, d, oracle::AnyRow());
  IvListWriter writer(settings, folder, progress, 400);
  ASSERT_EQ(writer.WriteSyncLists(kSeed, nature), ListEnd::Done);
  // The files hold CP932 bytes; decoding first lets the names be compared with kNatureNames.
  const std::string text = rng::FromCp932(folder.files[SyncListFileName(nature, d)]);
  // The nature is the eighth field of a row.
  std::vector<std::string> natures;
  // Starts behind the header line. Each row has to end in CRLF, so that the last step lands on
  // text.size() and ends the walk.
  for (size_t at = text.find("\r\n") + 2; at < text.size(); at = text.find("\r\n", at) + 2) {
    size_t a = at;
    for (int i = 0; i < 7; ++i) a = text.find(',', a) + 1;
    // The field may be padded with spaces, which have to go before it can equal a bare nature
    // name.
    std::string name = text.substr(a, text.find(',', a) - a);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    natures.push_back(name);
  }
  ASSERT_EQ(natures.size(), 400u);
  int synced = 0;
  for (int f = 0; f < 400; ++f) {
    uint32_t s = oracle::FrameBase(kSeed, f);
    for (int k = 0; k <= d; ++k) s = rng::PrngNext(s);  // the call d + 1 after the base
    if ((s >> 16) < 0x8000) {
      EXPECT_EQ(natures[static_cast<size_t>(f)], rng::kNatureNames[nature]) << f;
      ++synced;
    } else {
      // 0xA3E is 2622, so the quotient stays within the 25 names: 65535 / 2622 gives 24, and
      // 0x8000 gives 12.
      const uint32_t next = rng::PrngNext(s) >> 16;
      EXPECT_EQ(natures[static_cast<size_t>(f)], rng::kNatureNames[next / 0xA3E]) << f;
    }
  }
  // About half of the 400 frames should synchronize; the wide range catches a run in which one
  // branch is hardly tested.
  EXPECT_GT(synced, 150);
  EXPECT_LT(synced, 250);
}

TEST(IvList, AllNaturesStartFromTheSameSeed) {
  const int32_t d = 1;
  const rng::strShinyFilter filter = Youki();
  MemoryFolder folder;
  Recorder progress;
  const ListSettings settings = Settings(kFrames, d, filter);
  // Writing all natures counts each frame 25 times, so the total here is 77500 rows.
  IvListWriter writer(settings, folder, progress, SyncListRows(kFrames, kSyncAll));
  ASSERT_EQ(writer.WriteSyncLists(kSeed, kSyncAll), ListEnd::Done);
  EXPECT_EQ(folder.files.size(), 26u);
  std::string filterWant;
  std::vector<std::string> rows(25);
  for (int n = 0; n < 25; ++n) {
    // Each expected list begins again at kSeed, so a writer that carried its state on from the
    // nature before would fail from the second list.
    const oracle::ListText want = oracle::List(kSeed, kFrames, Kind::Sync, d, n, filter);
    EXPECT_TRUE(folder.files[SyncListFileName(n, d)] == oracle::AllNaturesHeader(n) + want.rows) << n;
    // The natures share one filter file, with a section for each in order: header, passing rows,
    // separator. A run for a single nature has the plain header and no separator.
    filterWant += oracle::AllNaturesHeader(n) + want.passing + oracle::Separator();
    rows[static_cast<size_t>(n)] = want.rows;
  }
  EXPECT_TRUE(folder.files[std::string(kFilterFileName)] == filterWant);
  // Lists of two natures differ only on the frames where synchronize applies.
  const auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0, nl; (nl = text.find("\r\n", at)) != std::string::npos; at = nl + 2)
      out.push_back(text.substr(at, nl - at));
    return out;
  };
  const std::vector<std::string> a = lines(rows[0]), b = lines(rows[24]);
  ASSERT_EQ(a.size(), static_cast<size_t>(kFrames));
  int differ = 0;
  for (int f = 0; f < kFrames; ++f) {
    // With d = 1 the synchronize call is the second after the base. When its bit 15 is set the
    // chosen nature is not used, so both lists must hold the same row.
    const uint32_t syncCall = rng::PrngNext(rng::PrngNext(oracle::FrameBase(kSeed, f))) >> 16;
    if (syncCall >= 0x8000) {
      EXPECT_EQ(a[static_cast<size_t>(f)], b[static_cast<size_t>(f)]) << f;
    }
    differ += a[static_cast<size_t>(f)] != b[static_cast<size_t>(f)];
  }
  EXPECT_GT(differ, kFrames / 3);
  EXPECT_EQ(progress.reports.back(), std::make_pair(uint64_t{25} * kFrames, uint64_t{25} * kFrames));
}

TEST(IvList, FilterTestsEachField) {
  // Roaming rows, so the filter sees a wide spread of creatures.
  const uint32_t someShiny = [] {
    const oracle::Creature c = oracle::Frame(kSeed, 10, Kind::Plain, 0, 0);
    // The shiny value is the pair XORed with both PID halves. Building the pair as high ^ low ^ 5
    // makes the halves cancel and leaves 5.
    return (c.pid >> 16) ^ (c.pid & 0xFFFF) ^ 5u;  // frame 10 is shiny with value 5 for this ID pair
  }();
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the computed ID pair comes
    // in as an argument.
    void (*set)(rng::strShinyFilter&, uint32_t shinyPair);
    bool somePass;  // neither all nor no rows pass
  };
  // The rows marked false sit at the two ends: either no condition takes effect, or none can be
  // met, as with a trailing space in a name or an IV of 32 where 31 is the highest. For them only
  // the comparison with the oracle counts.
  const Case cases[] = {
      {"any", [](rng::strShinyFilter&, uint32_t) {}, false},
      {"nature", [](rng::strShinyFilter& f, uint32_t) { f.natureText = "おくびょう"; }, true},
      {"nature not a name", [](rng::strShinyFilter& f, uint32_t) { f.natureText = "ようき "; }, false},
      {"ability 2", [](rng::strShinyFilter& f, uint32_t) { f.abilityText = "特性２"; }, true},
      {"ability 1", [](rng::strShinyFilter& f, uint32_t) { f.abilityText = "特性１"; }, true},
      {"ability unknown", [](rng::strShinyFilter& f, uint32_t) { f.abilityText = "特性"; }, false},
      {"gender max", [](rng::strShinyFilter& f, uint32_t) { f.gender = 30; }, true},
      {"gender 0", [](rng::strShinyFilter& f, uint32_t) { f.gender = 0; }, true},
      {"hidden type", [](rng::strShinyFilter& f, uint32_t) { f.hiddenPowerType = "ほのお"; }, true},
      {"hidden type unknown", [](rng::strShinyFilter& f, uint32_t) { f.hiddenPowerType = "ほのお "; }, false},
      {"hidden power", [](rng::strShinyFilter& f, uint32_t) { f.hiddenPowerMin = 60; }, true},
      {"hidden power negative", [](rng::strShinyFilter& f, uint32_t) { f.hiddenPowerMin = -5; }, false},
      {"hidden power above 70", [](rng::strShinyFilter& f, uint32_t) { f.hiddenPowerMin = 71; }, false},
      {"iv hp", [](rng::strShinyFilter& f, uint32_t) { f.ivMin[0] = 25; }, true},
      {"iv spe", [](rng::strShinyFilter& f, uint32_t) { f.ivMin[3] = 28; }, true},
      {"iv spd", [](rng::strShinyFilter& f, uint32_t) { f.ivMin[5] = 30; }, true},
      {"ivs 16 all", [](rng::strShinyFilter& f, uint32_t) { f.ivMin.fill(16); }, true},
      {"iv 32", [](rng::strShinyFilter& f, uint32_t) { f.ivMin[1] = 32; }, false},
      {"shiny only",
       [](rng::strShinyFilter& f, uint32_t p) {
         f.shinyOnly = true;
         f.idPair = static_cast<int32_t>(p);
       },
       true},
      {"shiny pair without flag", [](rng::strShinyFilter& f, uint32_t p) { f.idPair = static_cast<int32_t>(p); },
       false},
      {"shiny only, negative pair",
       [](rng::strShinyFilter& f, uint32_t) {
         f.shinyOnly = true;
         f.idPair = -1;
       },
       false},
      {"mixed",
       [](rng::strShinyFilter& f, uint32_t) {
         f.abilityText = "特性１";
         f.gender = 200;
         f.ivMin = {10, 10, 10, 10, 10, 10};
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rng::strShinyFilter filter = oracle::AnyRow();
    c.set(filter, someShiny);
    const oracle::ListText want = oracle::List(kSeed, kFrames, Kind::Plain, 0, 0, filter);
    if (c.somePass) {
      EXPECT_GT(want.passCount, 0);
      EXPECT_LT(want.passCount, kFrames);
    }
    MemoryFolder folder;
    Recorder progress;
    const ListSettings settings = Settings(kFrames, 0, filter);
    IvListWriter writer(settings, folder, progress, kFrames);
    ASSERT_EQ(writer.WritePlainList(kSeed, PlainMode::Roaming), ListEnd::Done);
    EXPECT_TRUE(folder.files[std::string(kFilterFileName)] == oracle::PlainHeader() + want.passing);
    EXPECT_TRUE(folder.files[RoamingListFileName(0)] == oracle::PlainHeader() + want.rows);
  }
}

TEST(IvList, ShinyMarkAndShinyOnlyAgreeForIdsInRange) {
  for (const auto& [tid, sid] : {std::pair{0, 0}, {12345, 54321}, {65535, 65535}, {0, 65535}}) {
    // Only tid ^ sid enters the list's shiny test, so {65535, 65535} gives the same pair 0 as {0,
    // 0}, and {0, 65535} gives the highest, 65535.
    const int32_t pair = tid ^ sid;
    rng::strShinyFilter shinyOnly = oracle::AnyRow();
    shinyOnly.shinyOnly = true;
    shinyOnly.idPair = pair;
    for (uint32_t high = 0; high < 0x10000; high += 0x111) {
      for (uint32_t v = 0; v < 12; ++v) {
        // Solves high ^ low ^ pair = v for the low half. With pair 0, high 0x1110 and v 5 the low
        // half is 0x1115. v runs to 11 so that both sides of the limit between 7 and 8 are met.
        const uint32_t pid = (high << 16) | ((high ^ static_cast<uint32_t>(pair) ^ v) & 0xFFFF);
        const std::string mark = ShinyMark(pair, pid);
        EXPECT_EQ(mark, v <= 7 ? ",★" + std::to_string(v) : " ") << pid;
        EXPECT_EQ(ListRowPasses(shinyOnly, pid, 0), v <= 7) << pid;
        EXPECT_EQ(rng::IsShiny(pid, static_cast<uint32_t>(tid), static_cast<uint32_t>(sid)), v <= 7);
      }
    }
  }
  // An ID pair outside 0..65535 gives negative values: marked, but not shiny.
  EXPECT_EQ(ShinyMark(-1, 0x00000000u), ",★-1");
  rng::strShinyFilter f = oracle::AnyRow();
  f.shinyOnly = true;
  f.idPair = -1;
  // The value here is -1, which a signed test for <= 7 alone would let pass, so the filter needs 0
  // as its lower bound.
  EXPECT_FALSE(ListRowPasses(f, 0, 0));
}

TEST(IvList, CountZeroOrNegativeWritesHeadersOnly) {
  // Counts below zero have to act as zero; taken as unsigned, -1 would ask for billions of rows.
  for (int32_t count : {0, -1, -100000}) {
    MemoryFolder folder;
    Recorder progress;
    const ListSettings settings = Settings(count, 0, Youki());
    IvListWriter writer(settings, folder, progress, 0);
    EXPECT_EQ(writer.WriteSyncLists(kSeed, kSyncAll), ListEnd::Done);
    for (int n = 0; n < 25; ++n) EXPECT_TRUE(folder.files[SyncListFileName(n, 0)] == oracle::AllNaturesHeader(n));
    EXPECT_EQ(writer.WriteNoSyncList(kSeed), ListEnd::Done);
    EXPECT_TRUE(folder.files[NoSyncListFileName(0)] == oracle::PlainHeader());
    // The all-natures run above used a filter file of the same name, so a bare header here shows
    // that a new run replaces the file and does not append to it.
    EXPECT_TRUE(folder.files[std::string(kFilterFileName)] == oracle::PlainHeader());
    EXPECT_EQ(writer.WritePlainList(kSeed, PlainMode::Uncorrected), ListEnd::Done);
    EXPECT_TRUE(folder.files[std::string(kUncorrectedFileName)] == oracle::PlainHeader());
  }
}

TEST(IvList, FileNames) {
  // The spacing is part of the names: a blank follows the plus sign in the synchronize list but
  // not in the other two. The nature number is padded to two digits, 0 to 00, while the offset is
  // not.
  EXPECT_EQ(SyncListFileName(13, 0), "シンクロ有り(13 - ようき) Normal-DP + 0.txt");
  EXPECT_EQ(SyncListFileName(0, 12), "シンクロ有り(00 - がんばりや) Normal-DP + 12.txt");
  EXPECT_EQ(NoSyncListFileName(3), "シンクロ無し Normal-DP +3.txt");
  EXPECT_EQ(RoamingListFileName(0), "徘徊 Normal-DP +0.txt");
  EXPECT_EQ(kFilterFileName, "フィルタ.txt");
  EXPECT_EQ(kUncorrectedFileName, "補正無しリスト Normal-DP.txt");
}

TEST(IvList, FilesThatCannotBeCreatedStopTheirWriter) {
  const ListSettings settings = Settings(50, 0, oracle::AnyRow());
  // A refused file stops its writer with no file left open; where `nothingCreated`, before any file.
  const struct {
    const char* what;
    std::string refused;
    ListEnd (*write)(IvListWriter&);
    bool nothingCreated;
  } cases[] = {
      {"sync: no filter file, nothing else is created", std::string(kFilterFileName),
       [](IvListWriter& w) { return w.WriteSyncLists(kSeed, kSyncAll); }, true},
      {"no synchronize: the list", NoSyncListFileName(0), [](IvListWriter& w) { return w.WriteNoSyncList(kSeed); },
       false},
      {"roaming: the filter file", std::string(kFilterFileName),
       [](IvListWriter& w) { return w.WritePlainList(kSeed, PlainMode::Roaming); }, false},
      {"uncorrected", std::string(kUncorrectedFileName),
       [](IvListWriter& w) { return w.WritePlainList(kSeed, PlainMode::Uncorrected); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFolder folder;
    folder.refuse.insert(c.refused);
    Recorder progress;
    IvListWriter writer(settings, folder, progress, 0);
    EXPECT_EQ(c.write(writer), ListEnd::CannotCreate);
    // Rows with nothingCreated false ask only that whatever was created is closed again; whether
    // another file came first is left open.
    if (c.nothingCreated)
      EXPECT_TRUE(folder.created.empty());
    else
      EXPECT_TRUE(folder.open.empty());
  }
  {  // all natures: the fourth list cannot be created; the three before it are complete
    MemoryFolder folder;
    folder.refuse.insert(SyncListFileName(3, 0));
    Recorder progress;
    IvListWriter writer(settings, folder, progress, 0);
    EXPECT_EQ(writer.WriteSyncLists(kSeed, kSyncAll), ListEnd::CannotCreate);
    // The filter file and the lists of natures 0, 1 and 2.
    EXPECT_EQ(folder.created.size(), 4u);
    std::string filterWant;
    for (int n = 0; n < 3; ++n) {
      const oracle::ListText want = oracle::List(kSeed, 50, Kind::Sync, 0, n, settings.filter);
      EXPECT_TRUE(folder.files[SyncListFileName(n, 0)] == oracle::AllNaturesHeader(n) + want.rows);
      filterWant += oracle::AllNaturesHeader(n) + want.passing + oracle::Separator();
    }
    // No header for nature 3 may appear, so its list has to be created before its section of the
    // filter file begins.
    EXPECT_TRUE(folder.files[std::string(kFilterFileName)] == filterWant);
    EXPECT_TRUE(folder.open.empty());
  }
}

TEST(IvList, WriteErrorsStopTheWriterAndCloseItsFiles) {
  // Enough rows to fill the buffers several times.
  const ListSettings settings = Settings(100000, 0, oracle::AnyRow());
  const std::vector<std::string> failing = {std::string(kFilterFileName), SyncListFileName(13, 0)};
  for (const std::string& name : failing) {
    MemoryFolder folder;
    folder.failWrites.insert(name);
    Recorder progress;
    IvListWriter writer(settings, folder, progress, 0);
    EXPECT_EQ(writer.WriteSyncLists(kSeed, 13), ListEnd::WriteFailed) << name;
    EXPECT_TRUE(folder.open.empty());
  }
  {  // a failure in the last bytes, written only at close, is not lost either
    const ListSettings small = Settings(10, 0, oracle::AnyRow());
    MemoryFolder folder;
    folder.failWrites.insert(std::string(kUncorrectedFileName));
    Recorder progress;
    IvListWriter writer(small, folder, progress, 0);
    EXPECT_EQ(writer.WritePlainList(kSeed, PlainMode::Uncorrected), ListEnd::WriteFailed);
  }
}

TEST(IvList, StopKeepsTheRowsWrittenSoFar) {
  const rng::strShinyFilter filter = oracle::AnyRow();
  const ListSettings settings = Settings(1000, 0, filter);
  MemoryFolder folder;
  Recorder progress;
  progress.stopAfter = 2;                                                      // stop at the third poll
  IvListWriter writer(settings, folder, progress, 1000, WindowShape{50, 50});  // 100 rows a round
  // Stopped() is false after 0 and 1 reports and true after 2, so two rounds of 100 rows are
  // complete and the third never begins. Rows still held in a buffer have to reach the files on
  // this path too.
  EXPECT_EQ(writer.WriteNoSyncList(kSeed), ListEnd::Stopped);
  EXPECT_TRUE(folder.open.empty());
  const oracle::ListText want = oracle::List(kSeed, 200, Kind::NoSync, 0, 0, filter);
  EXPECT_TRUE(folder.files[NoSyncListFileName(0)] == oracle::PlainHeader() + want.rows);
  EXPECT_TRUE(folder.files[std::string(kFilterFileName)] == oracle::PlainHeader() + want.passing);
  // The total stays 1000, and no closing report pretends that the run was finished.
  const std::vector<std::pair<uint64_t, uint64_t>> reports = {{100, 1000}, {200, 1000}};
  EXPECT_EQ(progress.reports, reports);
}

TEST(IvList, ProgressCountsAcrossTheWritersOfAClick) {
  const ListSettings settings = Settings(70000, 0, Youki());
  MemoryFolder folder;
  Recorder progress;
  // One total spans both writes: 70000 rows for the single nature and 70000 plain ones, 140000
  // together.
  const uint64_t total = SyncListRows(70000, 4) + 70000;
  IvListWriter writer(settings, folder, progress, total);
  ASSERT_EQ(writer.WriteSyncLists(kSeed, 4), ListEnd::Done);
  ASSERT_EQ(writer.WritePlainList(kSeed, PlainMode::Uncorrected), ListEnd::Done);
  // With the default shape a report comes after 65536 rows and again at the end of each write. The
  // second write counts on from 70000, giving 135536 and then 140000.
  const std::vector<std::pair<uint64_t, uint64_t>> reports = {
      {65536, total}, {70000, total}, {70000 + 65536, total}, {140000, total}};
  EXPECT_EQ(progress.reports, reports);
  EXPECT_EQ(SyncListRows(70000, kSyncAll), 25u * 70000u);
  // A nature of -1 or a count below zero adds no rows, so a caller can sum the parts without
  // testing them first.
  EXPECT_EQ(SyncListRows(70000, -1), 0u);
  EXPECT_EQ(SyncListRows(-5, kSyncAll), 0u);
}

}  // namespace
}  // namespace engine
