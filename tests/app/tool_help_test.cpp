// The tool records that --help and the manual page are made from must say what the tools do:
// every control a tool reads, in its order, with the reader that the tool really applies.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/control_table.h"
#include "app/cli/help.h"
#include "app/headless_form.h"
#include "tests/support/cli_run.h"
#include "tests/support/read_log.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::Cli;
using testing_support::CliResult;
using testing_support::ReadLog;


// Each test runs in a folder of its own: some tools write their files to the current folder.
class ToolRecords : public testing_support::InTempFolder {
 protected:
  // Runs a tool as the command line does, with one control preset; the long searches are told
  // to stop at once and their confirmation is answered OK.
  static void Run(ReadLog& form, const Tool& tool) {
    form.stopRequested = [] { return true; };
    form.onConfirm = [](std::string_view) { return true; };
    form.Click(tool.button);
  }
};

TEST_F(ToolRecords, DeclareEveryControlTheToolReadsInOrder) {
  for (const Tool* tool : AllTools()) {
    ReadLog form;
    if (tool->name == "check") form.Preset("GPID", "1");  // no pattern explains it: the IDs are read too
    Run(form, *tool);
    std::vector<std::string> declared;
    for (const Field& r : tool->fields) declared.emplace_back(r.control);
    EXPECT_EQ(form.reads, declared) << tool->name;
    EXPECT_TRUE(form.Errors().empty()) << tool->name << ": " << (form.Errors().empty() ? "" : form.Errors()[0]);
    for (const std::string& name : form.Writes()) {
      const bool declaredWrite =
          std::find(tool->writes.begin(), tool->writes.end(), name) != tool->writes.end();
      EXPECT_TRUE(declaredWrite) << tool->name << " writes " << name << " but does not say so";
    }
  }
}

// Each declared range is the one applied: just outside it the tool shows the field's box, once,
// and reads nothing after that field; just inside it that box does not show.
TEST_F(ToolRecords, DeclareTheRangeEachControlIsCheckedWith) {
  for (const Tool* tool : AllTools()) {
    for (const Field& field : tool->fields) {
      if (field.range.box.empty()) continue;
      // A seed is typed as the tools print it, in hexadecimal without a sign; Ruby/Sapphire's seed
      // of the IDs is read for that game only, the wild tab's typed gender ratio with 手入力 only.
      const bool hex = field.reader == Reader::Hex;
      const auto typed = [hex](int64_t value) {
        char text[24];
        std::snprintf(text, sizeof text, hex ? "%llX" : "%lld", static_cast<long long>(value));
        return std::string(text);
      };
      const auto preset = [&](ReadLog& form) {
        if (field.control == "GbaIdSeed") form.Preset("GbaGame", "ルビー・サファイア");
        if (field.control == "WildGenderRatio") form.Preset("WildPlace", "手入力");
      };
      const int64_t outside[] = {field.range.min - 1, field.range.max + 1};
      for (const int64_t value : outside) {
        if (value > INT32_MAX || (hex && value < 0)) continue;
        const std::string where = std::string(tool->name) + " " + std::string(field.control) + "=" + typed(value);
        ReadLog form;
        std::vector<std::string> boxes;
        form.onInformation = [&boxes](std::string_view m) { boxes.emplace_back(m); };
        preset(form);
        // A combo outside its items: no item chosen.
        form.Preset(field.control, field.reader == Reader::Index ? std::string() : typed(value));
        Run(form, *tool);
        EXPECT_EQ(boxes, std::vector<std::string>{std::string(field.range.box)}) << where;
        ASSERT_FALSE(form.reads.empty()) << where;
        EXPECT_EQ(form.reads.back(), field.control) << where;
      }
      for (const int64_t value : {field.range.min, field.range.max}) {
        // The largest frame ranges make long searches; the smallest end of each range is enough there.
        if (tool->longRun && value == field.range.max) continue;
        const std::string where = std::string(tool->name) + " " + std::string(field.control) + "=" + typed(value);
        ReadLog form;
        std::vector<std::string> boxes;
        form.onInformation = [&boxes](std::string_view m) { boxes.emplace_back(m); };
        preset(form);
        // A combo's selection is its item: inside the range is an item chosen by its text.
        if (field.reader == Reader::Index)
          form.Preset(field.control, FindControl(field.control)->items[static_cast<size_t>(value)]);
        else
          form.Preset(field.control, typed(value));
        Run(form, *tool);
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), field.range.box), 0) << where;
      }
    }
  }
}

// A combo read by its selection, with a range, accepts each of its items and nothing else.
TEST_F(ToolRecords, RangeOfEachComboIsItsItems) {
  for (const Tool* tool : AllTools()) {
    for (const Field& field : tool->fields) {
      if (field.reader != Reader::Index || field.range.box.empty()) continue;
      const ControlSpec* combo = FindControl(field.control);
      ASSERT_NE(combo, nullptr) << field.control;
      EXPECT_EQ(field.range.min, 0) << tool->name << " " << field.control;
      EXPECT_EQ(field.range.max + 1, static_cast<int64_t>(combo->items.size())) << tool->name << " " << field.control;
    }
  }
}

// Each declared reader is the one applied: a text that is no number fails exactly where the
// reader fails, and a 33-bit number is refused only by the 32-bit reader.
TEST_F(ToolRecords, DeclareTheReaderEachControlIsReadWith) {
  for (const Tool* tool : AllTools()) {
    for (const Field& read : tool->fields) {
      const bool numeric = read.reader == Reader::Int || read.reader == Reader::IntDef ||
                           read.reader == Reader::Int64 || read.reader == Reader::Decimal;
      if (!numeric) continue;
      const std::string where = std::string(tool->name) + " " + std::string(read.control);
      {
        ReadLog form;
        form.Preset(read.control, "abc");
        Run(form, *tool);
        std::vector<std::string> expected;
        if (read.reader == Reader::Int || read.reader == Reader::Int64) expected = {"'abc' は整数ではありません."};
        if (read.reader == Reader::Decimal) expected = {"'abc' は浮動小数点数ではありません."};
        EXPECT_EQ(form.Errors(), expected) << where;
      }
      {
        ReadLog form;
        form.Preset(read.control, "4294967297");  // 2^32 + 1
        Run(form, *tool);
        const bool refused = !form.Errors().empty();
        EXPECT_EQ(refused, read.reader == Reader::Int) << where;
      }
    }
  }
}

// The text with every run of blanks and line ends as one space, as the help reads once wrapped.
std::string Words(std::string_view text) {
  std::string out;
  for (char ch : text) {
    const bool blank = ch == ' ' || ch == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : ch;
  }
  return out;
}

TEST(ToolHelp, ShowsStartUpStateAndReadersFromTheProgram) {
  const struct {
    const char* tool;
    const char* text;
  } cases[] = {
      // set by the start-up actions, not by the control table
      {"date-seed", "r4value integer, 0 when not an integer; the delay; start-up text \"0x25A\"."},
      {"date-seed", "Edityy integer, 2000 when not an integer; start-up: filled from the current date and time."},
      {"iv-list", "start-up: item 13 (ようき) selected"},
      {"seed-times", "TimeYear (年) integer; 2000 to 2099, else the box \"年は2000から2099までの数を入力してください\"; "
                     "start-up: filled from the current date and time."},
      {"calibrate", "CalFrameMax (最大回数) integer; the most calls from a tried seed to the found one; at least 0, else "
                    "the box \"回数は0以上の数を入力してください\""},
      {"iv-list", "ListNatureFilter (性格) text (指定無し = any); start-up text \"ようき\", no item selected"},
      {"ivs-to-pid", "Check4 (Rare GBA Event) check box; start-up: not ticked."},
      {"seed-dump", "stdout no memo lines. files created anew in the current folder, code page 932 with CR LF line "
                    "ends: seed.txt."},
      {"pid-to-ivs", "1 the tool showed an error or a message box: a field read as a decimal number holds no number."},
      {"check", "rngcalc check [options] [FILE...]"},
      // the timer's fields name themselves and their ranges; only the fourth generation adds minutes
      {"timer4", "TimerMinLength (最短フェーズ(ms)) integer; ms; a phase shorter than this gets minutes added; 0 to "
                 "600000, else the box \"最短フェーズは0から600000までの数を入力してください\""},
      {"timer3", "TimerMinLength (最短フェーズ(ms)) integer; ms; checked, but not used: the third generation's phases "
                 "get no minimum and no minutes added;"},
      {"timer4-calibrate", "TimerDelayHit (当たった遅延) integer; the delay that was hit; left blank, the box "
                           "\"当たった遅延（フレーム）を入力してください\"; 0 to 1000000, else the box "
                           "\"当たった遅延は0から1000000までの数を入力してください\""},
      {"target-search", "130, 143 stopped by SIGINT or SIGTERM: the run ended as the window's 中断 ends it"},
      {"timer3-calibrate", "TimerFrameHit (当たったフレーム) integer; the frame that was hit; left blank, the box "
                           "\"当たったフレームを入力してください\"; 0 to 1000000"},
  };
  for (const auto& c : cases) {
    const CliResult r = Cli({c.tool, "--help"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(Words(r.out).find(c.text), std::string::npos) << c.tool << " lacks: " << c.text << "\n" << r.out;
  }
  for (const char* tool : {"timer3", "timer3-calibrate"})
    EXPECT_EQ(Cli({tool, "--help"}).out.find("gets minutes added"), std::string::npos) << tool;
  // Only the rules of the readers a tool uses.
  const CliResult pidToIvs = Cli({"pid-to-ivs", "--help"});
  EXPECT_NE(pidToIvs.out.find("  decimal number\n"), std::string::npos);
  EXPECT_EQ(pidToIvs.out.find("  64-bit integer\n"), std::string::npos);
}

TEST(ToolHelp, ManualPageHoldsEveryToolInRoff) {
  const CliResult r = Cli({"--man"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out.rfind(".\\\"", 0), 0u);
  EXPECT_NE(r.out.find("\n.TH RNGCALC 1 "), std::string::npos);
  for (const Tool* tool : AllTools()) {
    std::string heading = "\n.SS ";
    for (char ch : tool->name) heading += ch == '-' ? std::string("\\-") : std::string(1, ch);
    EXPECT_NE(r.out.find(heading + "\n"), std::string::npos) << tool->name;
  }
  // No text line may start with a period or quote that roff would take for a request.
  for (size_t at = r.out.find('\n'); at != std::string::npos; at = r.out.find('\n', at + 1)) {
    const std::string_view rest = std::string_view(r.out).substr(at + 1);
    if (rest.empty()) break;
    EXPECT_NE(rest[0], '\'') << rest.substr(0, 40);
  }
}

}  // namespace
}  // namespace app
