// The command line's language: --lang before or after the tool, RNGCALC_LANG when no --lang is
// given, Japanese otherwise; a bad value is a usage error; Japanese output is the same with
// --lang ja as without it; the window is started in the language chosen.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/handlers/common.h"
#include "core/lang.h"
#include "tests/support/child_process.h"
#include "tests/support/cli_run.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_failures.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliResult;

// Sets RNGCALC_LANG (or unsets it, given nothing) for as long as it lives.
class LanguageVariable {
 public:
  explicit LanguageVariable(std::optional<std::string> value) {
    if (const char* old = std::getenv("RNGCALC_LANG")) old_ = old;
    if (value) setenv("RNGCALC_LANG", value->c_str(), 1);
    else unsetenv("RNGCALC_LANG");
  }
  ~LanguageVariable() {
    if (old_) setenv("RNGCALC_LANG", old_->c_str(), 1);
    else unsetenv("RNGCALC_LANG");
  }

 private:
  std::optional<std::string> old_;
};

constexpr const char* kJapaneseError = "'abc' は整数ではありません.\n";
constexpr const char* kEnglishError = "'abc' is not an integer.\n";

TEST(CliLanguage, LangOptionAndVariableChooseTheLanguage) {
  const struct {
    std::optional<std::string> variable;
    std::vector<std::string_view> args;
    const char* err;
  } cases[] = {
      {std::nullopt, {"ivs-to-pid", "--set", "GIVHP=abc"}, kJapaneseError},
      {std::nullopt, {"--lang", "en", "ivs-to-pid", "--set", "GIVHP=abc"}, kEnglishError},
      {std::nullopt, {"ivs-to-pid", "--lang", "en", "--set", "GIVHP=abc"}, kEnglishError},
      {std::nullopt, {"ivs-to-pid", "--set", "GIVHP=abc", "--lang=en"}, kEnglishError},
      {std::nullopt, {"--lang", "en", "ivs-to-pid", "--set", "GIVHP=abc", "--lang", "ja"}, kJapaneseError},
      {"en", {"ivs-to-pid", "--set", "GIVHP=abc"}, kEnglishError},
      {"en", {"ivs-to-pid", "--set", "GIVHP=abc", "--lang", "ja"}, kJapaneseError},
      {"ja", {"--lang", "en", "ivs-to-pid", "--set", "GIVHP=abc"}, kEnglishError},
      {"", {"ivs-to-pid", "--set", "GIVHP=abc"}, kJapaneseError},
      // A bad variable does not matter once --lang chooses.
      {"english", {"--lang", "ja", "ivs-to-pid", "--set", "GIVHP=abc"}, kJapaneseError},
  };
  for (const auto& c : cases) {
    const LanguageVariable variable(c.variable);
    const CliResult r = Cli(c.args);
    std::string where = "RNGCALC_LANG=" + c.variable.value_or("(unset)");
    for (std::string_view a : c.args) where.append(" ").append(a);
    EXPECT_EQ(r.code, 1) << where;
    EXPECT_EQ(r.err, c.err) << where;
    EXPECT_EQ(r.out, "") << where;
    // The run's choice ends with the run.
    EXPECT_EQ(rng::CurrentLanguage(), rng::Language::Japanese) << where;
  }
}

TEST(CliLanguage, BadValuesAreUsageErrors) {
  const struct {
    std::optional<std::string> variable;
    std::vector<std::string_view> args;
    const char* names;  // what the message names
  } cases[] = {
      {std::nullopt, {"--lang", "fr", "ivs-to-pid"}, "--lang takes ja (Japanese) or en (English), not 'fr'"},
      {std::nullopt, {"ivs-to-pid", "--lang=EN"}, "--lang takes ja (Japanese) or en (English), not 'EN'"},
      {std::nullopt, {"ivs-to-pid", "--lang="}, "--lang takes ja (Japanese) or en (English), not ''"},
      {std::nullopt, {"ivs-to-pid", "--lang"}, "--lang needs a value: ja (Japanese) or en (English)"},
      {std::nullopt, {"--lang", "fr", "--help"}, "--lang takes ja (Japanese) or en (English), not 'fr'"},
      {std::nullopt, {"--lang", "fr"}, "--lang takes ja (Japanese) or en (English), not 'fr'"},
      {"english", {"ivs-to-pid"}, "RNGCALC_LANG takes ja (Japanese) or en (English), not 'english'"},
      // After -- every argument is a FILE: the tool takes none.
      {std::nullopt, {"ivs-to-pid", "--", "--lang", "en"}, "the tool ivs-to-pid takes no FILE arguments"},
  };
  for (const auto& c : cases) {
    const LanguageVariable variable(c.variable);
    const CliResult r = Cli(c.args);
    EXPECT_EQ(r.code, 2) << c.names;
    EXPECT_EQ(r.err.rfind(std::string("rngcalc: ") + c.names + "\n\nusage: rngcalc", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "") << c.names;
  }
}

// --lang ja changes nothing: the help, the manual page and a tool's lines are those without it.
TEST(CliLanguage, JapaneseIsTheSameWithLangJa) {
  const LanguageVariable unset(std::nullopt);
  const std::vector<std::vector<std::string_view>> runs = {
      {"--help"}, {"--man"}, {"iv-list", "--help"}, {"ivs-to-pid", "--set", "NatureList=おくびょう"}};
  for (const std::vector<std::string_view>& args : runs) {
    std::vector<std::string_view> ja = {"--lang", "ja"};
    ja.insert(ja.end(), args.begin(), args.end());
    const CliResult plain = Cli(args), chosen = Cli(ja);
    EXPECT_EQ(chosen.code, plain.code) << args[0];
    EXPECT_EQ(chosen.out, plain.out) << args[0];
    EXPECT_EQ(chosen.err, plain.err) << args[0];
  }
}

// The help quotes the program in the language chosen: the readers' errors, the item that matches
// anything, the window's Stop.
TEST(CliLanguage, HelpQuotesTheProgramInTheChosenLanguage) {
  const LanguageVariable unset(std::nullopt);
  const struct {
    std::string_view lang, tool, text;
  } cases[] = {
      {"en", "pid-to-ivs", "the error \"'TEXT' is not a decimal number.\" (exit 1)"},
      {"ja", "pid-to-ivs", "the error \"'TEXT' は浮動小数点数ではありません.\" (exit 1)"},
      {"en", "iv-list", "the error \"'TEXT' is not an integer.\" (exit 1)"},
      {"en", "iv-list", "In a filter, Any matches any value"},
      {"en", "iv-list", "text (Any = any)"},
      {"en", "target-search", "the run ended as the window's Stop ends it"},
      {"ja", "target-search", "the run ended as the window's 中断 ends it"},
  };
  for (const auto& c : cases) {
    const CliResult r = Cli({"--lang", c.lang, c.tool, "--help"});
    std::string words;  // the help with its line breaks and indents as single blanks
    for (const char ch : r.out)
      if (!((ch == ' ' || ch == '\n') && (words.empty() || words.back() == ' '))) words += ch == '\n' ? ' ' : ch;
    EXPECT_NE(words.find(c.text), std::string::npos) << c.lang << " " << c.tool << " lacks: " << c.text;
  }
  // The list of tools names every file each writes, by its name in that language.
  for (const rng::Language language : {rng::Language::Japanese, rng::Language::English}) {
    const CliResult r = Cli({"--lang", rng::LanguageCode(language), "--help"});
    for (const Tool* tool : AllTools())
      for (const OutputFile& file : tool->files) {
        const std::string line = "  " + std::string(tool->name);
        const size_t row = r.out.find("\n" + line + " ", r.out.find("\nfiles"));
        ASSERT_NE(row, std::string::npos) << tool->name;
        const std::string_view shown = std::string_view(r.out).substr(row + 1, r.out.find('\n', row + 1) - row - 1);
        EXPECT_NE(shown.find(rng::TrIn(language, file.name)), std::string_view::npos) << shown;
      }
  }
}

// The confirmation's prompt and a file that cannot be made, in each language: the answer stays
// y, and the memo's line that the file could not be created still counts as a failure.
class CliLanguageFiles : public testing_support::InTempFolder {
 protected:
  // What the files in the folder hold together.
  static size_t Bytes() {
    size_t bytes = 0;
    for (const auto& [name, text] : testing_support::FilesIn(".")) bytes += text.size();
    return bytes;
  }
};

TEST_F(CliLanguageFiles, PromptAndFileFailureInEachLanguage) {
  const LanguageVariable unset(std::nullopt);
  for (const rng::Language language : {rng::Language::Japanese, rng::Language::English}) {
    const std::string_view code = rng::LanguageCode(language);
    EmptyFolder();
    CliResult r = Cli({"--lang", code, "shiny-search"}, "n\n");
    EXPECT_EQ(r.code, 0) << code;
    const std::string prompt = language == rng::Language::English ? "\n[OK/Cancel] (y = OK) " : "\n[OK/キャンセル] (y = OK) ";
    EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), prompt.size())), prompt) << code;
    EXPECT_TRUE(testing_support::FilesIn(".").empty()) << code << ": a file made before the answer";
    r = Cli({"--lang", code, "shiny-search"}, "y\n");
    EXPECT_EQ(r.code, 0) << code;
    EXPECT_GT(Bytes(), 0u) << code << ": y did not start the search";

    EmptyFolder();
    // The IV list's filter file: a folder of its name stands in the way.
    std::filesystem::create_directory(std::string(rng::TrIn(language, "フィルタ.txt")));
    r = Cli({"--lang", code, "iv-list", "--set", "ListCount=3"});
    EXPECT_EQ(r.code, 1) << code;
    const std::string folder = std::filesystem::current_path().string();
    EXPECT_EQ(r.err, language == rng::Language::English
                         ? "Cannot create the output file \"Filter.txt\" in the folder \"" + folder +
                               "\": a folder of that name is in the way\n"
                         : "出力用ファイル「フィルタ.txt」をフォルダ「" + folder + "」に作れません：同じ名前のフォルダがあります\n")
        << code;

    // A disk that takes no byte: the dump cannot be written.
    EmptyFolder();
    {
      const testing_support::FileSizeLimit full(0);
      r = Cli({"--lang", code, "seed-dump"});
    }
    EXPECT_EQ(r.code, 1) << code;
    EXPECT_EQ(r.err, language == rng::Language::English
                         ? "Writing the output file \"seed_dump.txt\" in the folder \"" + folder +
                               "\" failed: the file is too large\n"
                         : "出力ファイル「seed.txt」（フォルダ「" + folder + "」）への書き込みに失敗しました：ファイルが大きすぎます\n")
        << code;
    EXPECT_TRUE(testing_support::FilesIn(".").empty()) << code;
  }
}

// `rngcalc --lang en` alone opens the window (here: says there is no display, exit 1) instead of
// running a tool; a bad value is a usage error before any window.
TEST(CliLanguage, LangAloneStartsTheWindow) {
  const char* bin = std::getenv("RNGCALC_BIN");
  ASSERT_NE(bin, nullptr) << "RNGCALC_BIN is not set";
  const auto run = [bin](const char* value) {
    return testing_support::RunWithStderr({bin, "--lang", value}, {"LANG=C.UTF-8"});
  };
  const testing_support::ChildRun window = run("en");
  EXPECT_EQ(window.code, 1) << window.output;
  EXPECT_NE(window.output.find("no display"), std::string::npos) << window.output;
  const testing_support::ChildRun bad = run("xx");
  EXPECT_EQ(bad.code, 2) << bad.output;
  EXPECT_NE(bad.output.find("--lang takes ja (Japanese) or en (English), not 'xx'"), std::string::npos) << bad.output;
}

}  // namespace
}  // namespace app
