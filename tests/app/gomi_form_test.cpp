/*
 * Drives the headless form's date-to-seed, memo and seed-dump buttons, and checks the fields,
 * memos, boxes, errors and files they leave. Button11 builds a seed from the date fields and the
 * delay in r4value and writes it to ListSeed; Button12 first fills the date fields from the clock.
 * Button10 reads ListSeed and writes seed.txt, one line per generator state. Expected seeds and
 * dump lines are worked out in the tests, so a change to the seed layout or the line format must
 * be made here as well.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "core/cp932.h"
#include "core/rng.h"
#include "tests/support/file_failures.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

const char* const kDateFields[] = {"Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss"};

// Runs the test inside a fresh empty directory, and goes back afterwards.
class InTempDir : public testing_support::InTempFolder {
 protected:
  // Binary mode keeps the CR LF pairs as they are on disk. A file that cannot be opened gives an
  // empty string, so callers check the size first.
  static std::string ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// The result is the seed of month 1, day 1 with the other parts zero: 1 * 1 + 0 + 0 = 1 in the top
// byte.
TEST(DateSeedForm, UnreadableFieldsTakeTheirDefaults) {
  HeadlessForm form;
  for (const char* f : kDateFields) form.Preset(f, "?");
  form.Preset("r4value", "");
  form.Click("Button11");
  EXPECT_EQ(form.Text("ListSeed"), "0x01000000");
  EXPECT_EQ(form.Writes(), Lines{"ListSeed"});
  EXPECT_TRUE(form.Boxes().empty());
}

// Month 13 and hour 25 go in as they are: 13 * 1 + 0 + 0 = 0x0D, 25 = 0x19, and 2000 + 602 - 2000
// = 0x25A. "$0" reads as 0.
TEST(DateSeedForm, StartUpDelayAndUncheckedDates) {
  HeadlessForm form;  // r4value holds "0x25A" from start-up: 602
  const std::pair<const char*, const char*> fields[] = {{"Edityy", "2000"}, {"Editmm", "13"}, {"Editdd", "01"},
                                                        {"Edithh", "25"},   {"Editnn", "0"},  {"Editss", "$0"}};
  for (const auto& [name, text] : fields) form.Preset(name, text);
  form.Click("Button11");
  EXPECT_EQ(form.Text("ListSeed"), "0x0D19025A");
}

TEST(DateSeedForm, NowFillsTheDateFieldsThenBuildsTheirSeed) {
  HeadlessForm form;
  form.Preset("r4value", "7");
  for (const char* f : kDateFields) form.Preset(f, "");
  // The clock is read on both sides of the click, so the time shown can be checked without knowing
  // the exact second.
  const std::time_t before = std::time(nullptr);
  form.Click("Button12");
  const std::time_t after = std::time(nullptr);
  EXPECT_EQ(form.Writes(), (Lines{"Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss", "ListSeed"}));
  std::tm t{};
  // With -1, mktime itself works out whether summer time applies.
  t.tm_isdst = -1;
  t.tm_year = std::stoi(form.Text("Edityy")) - 1900;
  t.tm_mon = std::stoi(form.Text("Editmm")) - 1;
  t.tm_mday = std::stoi(form.Text("Editdd"));
  t.tm_hour = std::stoi(form.Text("Edithh"));
  t.tm_min = std::stoi(form.Text("Editnn"));
  t.tm_sec = std::stoi(form.Text("Editss"));
  const std::time_t shown = std::mktime(&t);
  EXPECT_GE(shown, before);
  EXPECT_LE(shown, after);
  EXPECT_EQ(form.Text("Edityy").size(), 4u);
  for (const char* f : {"Editmm", "Editdd", "Edithh", "Editnn", "Editss"}) EXPECT_EQ(form.Text(f).size(), 2u) << f;
  const uint32_t top = static_cast<uint32_t>((t.tm_mon + 1) * t.tm_mday + t.tm_min + t.tm_sec);
  // Only the low 8 bits of the sum survive the shift: December 31 at 59 minutes 59 seconds gives
  // 372 + 118 = 490 = 0x1EA, so the top byte is EA.
  const uint32_t seed = (top << 24) + (static_cast<uint32_t>(t.tm_hour) << 16) +
                        static_cast<uint32_t>(t.tm_year + 1900 + 7 - 2000);
  char expected[16];
  std::snprintf(expected, sizeof expected, "0x%08X", seed);
  EXPECT_EQ(form.Text("ListSeed"), expected);
}

TEST(GomiForm, RClearsThePidMemoAndTest3AndMtDoNothing) {
  HeadlessForm form;
  form.MemoAppend("ListMemo", "kept");
  form.Click("Button13");
  form.Click("Button18");
  EXPECT_EQ(form.MemoLines("CheckMemo"), Lines{"pkmファイルを放り込むとチェックします"});
  // The memo starts with the line "ListMemo", so the appended text comes second.
  EXPECT_EQ(form.MemoLines("ListMemo"), (Lines{"ListMemo", "kept"}));
  EXPECT_TRUE(form.Writes().empty());
  form.Click("Button17");
  EXPECT_TRUE(form.MemoLines("CheckMemo").empty());
  EXPECT_EQ(form.MemoLines("ListMemo"), (Lines{"ListMemo", "kept"}));
  EXPECT_TRUE(form.Boxes().empty());
}

using SeedDumpForm = InTempDir;

TEST_F(SeedDumpForm, WritesEveryFrameAfterTheSeed) {
  HeadlessForm form;
  // Longer-lived contents would show in the first line or the line count if the dump appended
  // instead of replacing.
  std::ofstream("seed.txt") << "old contents that must go\n";
  form.Preset("ListSeed", "0x1DEADBEEF");  // 64-bit reading, low 32 bits
  form.Click("Button10");
  EXPECT_TRUE(form.Boxes().empty());
  EXPECT_TRUE(form.Writes().empty());

  const std::string bytes = ReadFile("seed.txt");
  ASSERT_GE(bytes.size(), 2u);
  ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  std::vector<std::string> lines;
  for (size_t start = 0, end; start < bytes.size(); start = end + 2) {
    end = bytes.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(rng::FromCp932(bytes.substr(start, end - start)));
  }
  // Frames 0 to 65536 are both included, which makes 65537 lines.
  ASSERT_EQ(lines.size(), 65537u);
  EXPECT_EQ(lines.front().rfind("0000000回目,DEADBEEF,", 0), 0u);
  EXPECT_EQ(lines.back().rfind("0065536回目,", 0), 0u);
  EXPECT_EQ(bytes.find('\n') - 1, bytes.find('\r'));  // CR LF only, no bare LF

  uint32_t s = 0xDEADBEEFu;
  // Each line looks three states ahead, but the loop moves on by one, so neighbouring lines share
  // states. The PID takes its low half from s and its high half from s1; h1 and h2 each hold three
  // 5-bit values, and the lowest five bits of h2 are printed last.
  for (uint32_t i = 0; i < lines.size(); ++i, s = rng::PrngNext(s)) {
    const uint32_t s1 = rng::PrngNext(s), s2 = rng::PrngNext(s1), s3 = rng::PrngNext(s2);
    const uint32_t h1 = (s2 >> 16) & 0x7FFF, h2 = (s3 >> 16) & 0x7FFF;
    char expected[128];
    std::snprintf(expected, sizeof expected, "%07u回目,%08X,PID 0x%04X%04X,%2u,%2u,%2u,%2u,%2u,%2u,(%08X)", i, s,
                  s1 >> 16, s >> 16, h1 & 31, (h1 >> 5) & 31, h1 >> 10, (h2 >> 5) & 31, h2 >> 10, h2 & 31,
                  (h2 << 15) | h1);
    ASSERT_EQ(lines[i], expected) << i;
  }
}

TEST_F(SeedDumpForm, SeedThatIsNoIntegerFailsBeforeTheFileIsCreated) {
  HeadlessForm form;
  form.Preset("ListSeed", "見つかりませんでした");
  form.Click("Button10");
  EXPECT_EQ(form.Errors(), Lines{"'見つかりませんでした' は整数ではありません."});
  // The seed must be read before the file is opened, or a bad seed would leave an empty file.
  EXPECT_FALSE(fs::exists("seed.txt"));
}

TEST_F(SeedDumpForm, FileThatCannotBeCreatedShowsTheInformationBox) {
  fs::create_directory("seed.txt");
  HeadlessForm form;
  form.Click("Button10");
  EXPECT_EQ(form.Boxes(), Lines{testing_support::CannotCreateBox("seed.txt", testing_support::kFolderInTheWay)});
  EXPECT_TRUE(form.Errors().empty());
}

TEST_F(SeedDumpForm, WriteErrorShowsTheInformationBoxOnce) {
  HeadlessForm form;
  {
    // A line takes 66 bytes, so the full dump of over 4 million bytes hits this limit partway. The
    // block ends the limit before the checks.
    const testing_support::FileSizeLimit limit(100000);
    form.Click("Button10");
  }
  EXPECT_EQ(form.Boxes(), Lines{testing_support::WriteFailedBox("seed.txt")});
  EXPECT_TRUE(form.Errors().empty());
  // The partial file must be gone, and the next check finds nothing else left in the folder.
  EXPECT_FALSE(fs::exists("seed.txt"));
  EXPECT_EQ(testing_support::NamesHere(), Lines{});
}

}  // namespace
}  // namespace app
