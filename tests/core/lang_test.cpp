// The language choice and the catalogue: reading .po text, looking texts up, and the English
// catalogue against the program's sources.
#include "core/lang.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

using rng::Language;

TEST(ParsePo, ReadsEntriesFlagsAndEscapes) {
  const std::string po =
      "# translator comment\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\n"
      "#, c-format\n"
      "msgid \"一致 %d件\"\n"
      "msgstr \"%d matches\"\n"
      "\r\n"
      "msgid \"\"\n"
      "\"二行\"\n"
      "\"の\\\"文\\\"\\\\\\n\"\n"
      "msgstr \"two \"\n"
      "\"lines\\t\\\"x\\\"\\\\\\n\"\r\n"
      "#, fuzzy\n"
      "msgid \"あいまい\"\n"
      "msgstr \"fuzzy\"\n"
      "msgctxt \"menu\"\n"
      "msgid \"ファイル\"\n"
      "msgstr \"File\"\n"
      "msgid \"未訳\"\n"
      "msgstr \"\"\n"
      "#, no-c-format\n"
      "msgid \"100%\"\n"
      "msgstr \"100 %\"\n";
  const auto entries = rng::ParsePo(po);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].id, "一致 %d件");
  EXPECT_EQ(entries[0].str, "%d matches");
  EXPECT_TRUE(entries[0].cFormat);
  EXPECT_EQ(entries[1].id, "二行の\"文\"\\\n");
  EXPECT_EQ(entries[1].str, "two lines\t\"x\"\\\n");
  EXPECT_FALSE(entries[1].cFormat);
  EXPECT_EQ(entries[1].context, "");
  // The entry after the fuzzy one keeps its context, and only it.
  EXPECT_EQ(entries[2].context, "menu");
  EXPECT_EQ(entries[2].id, "ファイル");
  EXPECT_EQ(entries[2].str, "File");
  EXPECT_EQ(entries[3].id, "100%");
  EXPECT_FALSE(entries[3].cFormat);
  EXPECT_EQ(entries[3].context, "");
}

TEST(Language, CodesAndScopedChoice) {
  EXPECT_EQ(rng::LanguageOfCode("en"), Language::English);
  EXPECT_EQ(rng::LanguageOfCode("ja"), Language::Japanese);
  EXPECT_EQ(rng::LanguageOfCode("EN"), std::nullopt);
  EXPECT_EQ(rng::LanguageOfCode(""), std::nullopt);
  EXPECT_EQ(rng::LanguageCode(Language::English), "en");
  ASSERT_EQ(rng::CurrentLanguage(), Language::Japanese);
  {
    rng::ScopedLanguage en(Language::English);
    EXPECT_EQ(rng::CurrentLanguage(), Language::English);
  }
  EXPECT_EQ(rng::CurrentLanguage(), Language::Japanese);
}

TEST(Tr, JapaneseStandsAsWrittenEnglishComesFromTheCatalogue) {
  const char* jolly = "ようき";
  EXPECT_EQ(rng::Tr(jolly), jolly);  // the very text, not a copy
  EXPECT_EQ(rng::Tr(std::string_view("指定無し")), "指定無し");
  rng::ScopedLanguage en(Language::English);
  EXPECT_STREQ(rng::Tr(jolly), "Jolly");
  EXPECT_EQ(rng::Tr(std::string_view("指定無し")), "Any");
  EXPECT_EQ(rng::Tr(std::string_view("かくとう")), "Fighting");
  const char* unknown = "カタログに無い文";
  EXPECT_EQ(rng::Tr(unknown), unknown);
  EXPECT_EQ(rng::TrIn(Language::Japanese, "ようき"), "ようき");
}

// A text in a context of its own: that context's entry, else the text's entry of no context; the
// plain lookup never finds a context's entry.
TEST(Tr, AContextHasItsOwnEntriesAndFallsBackToTheCommonOne) {
  EXPECT_EQ(rng::TrIn(Language::English, "short caption", "シンクロ"), "Sync");
  EXPECT_EQ(rng::TrIn(Language::English, "", "シンクロ"), "Synchronize");
  EXPECT_EQ(rng::TrIn(Language::English, "シンクロ"), "Synchronize");
  EXPECT_EQ(rng::TrIn(Language::English, "short caption", "ようき"), "Jolly");
  EXPECT_EQ(rng::TrIn(Language::English, "no such context", "シンクロ"), "Synchronize");
  EXPECT_EQ(rng::TrIn(Language::Japanese, "short caption", "シンクロ"), "シンクロ");
  rng::ScopedLanguage en(Language::English);
  EXPECT_STREQ(rng::Tr("シンクロ"), "Synchronize");
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// How a text stands in a C++ or JavaScript string literal.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

// Every entry of the English catalogue is a text some source of the program holds: an entry
// nothing uses is a leftover. A long text may be split over adjacent literals, so each of its
// lines (or, for a one-line text, the text) is looked for.
TEST(EnglishCatalogue, EveryEntryIsUsedByTheProgram) {
  const char* root = RNGCALC_SOURCE_DIR;
  std::string sources = ReadFile(std::filesystem::path(root) / "web" / "engine.cpp");
  for (const char* folder : {"core", "creatures", "searches", "timing", "pkm", "app", "web/site"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / folder)) {
      const auto ext = file.path().extension();
      if (ext == ".cpp" || ext == ".h" || ext == ".js" || ext == ".html") sources += ReadFile(file.path());
    }
  }
  const auto catalogue = rng::Catalogue(Language::English);
  ASSERT_FALSE(catalogue.empty());
  std::set<std::pair<std::string_view, std::string_view>> seen;
  for (const auto& entry : catalogue) {
    EXPECT_TRUE(seen.insert({entry.context, entry.id}).second) << "twice in the catalogue: " << entry.id;
    // A context is named where the program uses it.
    if (!entry.context.empty()) {
      std::string quoted(1, '"');
      quoted += Escaped(entry.context);
      quoted += '"';
      EXPECT_NE(sources.find(quoted), std::string::npos) << "no source names the context " << quoted;
    }
    const std::string escaped = Escaped(entry.id);
    bool found = sources.find(escaped) != std::string::npos;
    if (!found) {
      // A text made of several literals: look for each piece between line breaks.
      found = true;
      size_t start = 0;
      while (start < escaped.size()) {
        size_t end = escaped.find("\\n", start);
        end = end == std::string::npos ? escaped.size() : end + 2;
        if (sources.find(escaped.substr(start, end - start)) == std::string::npos) found = false;
        start = end;
      }
    }
    EXPECT_TRUE(found) << "no source uses the catalogue entry \"" << entry.id << "\"";
  }
}

}  // namespace
