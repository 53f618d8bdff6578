// The formatter that sizes its own result: nothing is cut, whatever the length, and the bytes are
// those snprintf would write into a buffer large enough.
#include "core/format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/lang.h"

namespace {

TEST(Format, ResultsOfEveryLengthComeWhole) {
  // Around the first try's 256 bytes: one below, at and above, and far beyond.
  for (const size_t length : {0u, 1u, 254u, 255u, 256u, 257u, 5000u}) {
    const std::string filler(length, 'x');
    const std::string text = rng::Format("%s|%d", filler.c_str(), 42);
    EXPECT_EQ(text, filler + "|42") << length;
    EXPECT_EQ(text.size(), length + 3);
  }
}

TEST(Format, ConversionsAsPrintfWritesThem) {
  char expected[128];
  std::snprintf(expected, sizeof expected, "%07d,%08X,%2d,%+lld,%.*s,%zu,%%", -12, 0xBEEFu, 3, 5LL, 3, "abcdef",
                size_t{7});
  EXPECT_EQ(rng::Format("%07d,%08X,%2d,%+lld,%.*s,%zu,%%", -12, 0xBEEFu, 3, 5LL, 3, "abcdef", size_t{7}), expected);
  EXPECT_EQ(rng::Format("no conversion"), "no conversion");
}

// A translation longer than any fixed line buffer the formats had stays whole, to its last UTF-8
// character: the text put in is 300 three-byte characters.
TEST(Format, ALongTranslatedLineKeepsItsLastCharacter) {
  std::string name;
  for (int i = 0; i < 300; ++i) name += "鳥";
  rng::ScopedLanguage english(rng::Language::English);
  const std::string line =
      rng::Format(rng::Tr("ID検索終了。%u件見つかりました。結果は%sに出力されました。"), 3u, name.c_str());
  EXPECT_EQ(line, "ID search done. 3 found. The results are in " + name + ".");
}

}  // namespace
