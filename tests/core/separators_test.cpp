// The full-width forms of ASCII read as ASCII, and nothing else touched: the range's ends, the
// characters just outside it and a sequence cut off at the end of the text.
#include <gtest/gtest.h>

#include <string>

#include "core/separators.h"

namespace rng {
namespace {

TEST(FoldFullWidth, ReadsTheFullWidthFormsOfAsciiAsAscii) {
  const struct {
    std::string text, folded;
  } cases[] = {
      {"", ""},
      {"ＭＨ／ｈ＊，", "MH/h*,"},
      {"！～", "!~"},                      // U+FF01 and U+FF5E, the range's ends
      {"\xEF\xBC\x80\xEF\xBD\x9F", "\xEF\xBC\x80\xEF\xBD\x9F"},  // U+FF00 and U+FF5F stay
      {"表　裏、ｶ", "表　裏、ｶ"},          // kanji, the ideographic blank and comma, half-width kana
      {"H\xEF\xBC", "H\xEF\xBC"},          // cut off
      {"\xEF\xBC\xA8\xEF", "H\xEF"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldFullWidth(c.text), c.folded) << c.text;
}

}  // namespace
}  // namespace rng
