// The language the program shows its texts in, and the catalogue that turns a Japanese text into
// the chosen language's. Japanese is the default and the key: with Japanese chosen every text
// stands exactly as written in the code, and a text the catalogue lacks stays Japanese.
//
// The catalogue is lang/en.po (gettext's format), carried inside the program. Texts are looked up
// where they are made: a constant through Tr, a printf format through Tr too and then rng::Format
// (core/format.h; its translation keeps the conversions in the same order, which msgfmt --check
// verifies for entries marked c-format). An entry may have a context (msgctxt) of its own.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rng {

enum class Language { Japanese, English };

// The language for the whole process (every front end has one user). Safe to read from any thread.
void SetLanguage(Language language);
Language CurrentLanguage();

// "ja" or "en" (as typed after --lang, in RNGCALC_LANG, in ?lang= or the settings store).
std::optional<Language> LanguageOfCode(std::string_view code);
std::string_view LanguageCode(Language language);

// The text in the current language. With Japanese chosen, or where the catalogue has no entry, the
// text itself. The returned text lives for the whole run.
#if defined(__GNUC__)
__attribute__((format_arg(1)))
#endif
const char* Tr(const char* japanese);
std::string_view Tr(std::string_view japanese);
// The same for a given language, whatever is current.
std::string_view TrIn(Language language, std::string_view japanese);
// The text as the catalogue words it in a context of its own (msgctxt), such as a caption with less
// room than the same text has elsewhere; where that context has no entry for it, as TrIn gives it.
std::string_view TrIn(Language language, std::string_view context, std::string_view japanese);

// One entry of a language's catalogue (the header entry excluded), in the file's order.
struct CatalogueEntry {
  std::string_view id;   // the Japanese text
  std::string_view str;  // its translation
  bool cFormat = false;  // marked c-format: a printf format
  std::string_view context = {};  // its msgctxt; empty: the entry of no context, which Tr finds
};
std::span<const CatalogueEntry> Catalogue(Language language);

// Sets a language for as long as it lives, then puts the previous one back (tests, one run).
class ScopedLanguage {
 public:
  explicit ScopedLanguage(Language language) : previous_(CurrentLanguage()) { SetLanguage(language); }
  ~ScopedLanguage() { SetLanguage(previous_); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  Language previous_;
};

// One entry as read from a .po file.
struct PoEntry {
  std::string id;
  std::string str;
  bool cFormat = false;
  std::string context = {};  // msgctxt, if the entry has one
};
// Reads a catalogue in gettext's .po format: msgctxt, msgid, msgstr and their continuation lines,
// the escapes \n \t \" \\, the c-format flag. The header, fuzzy entries and entries with no
// translation are left out; lines that are none of these are skipped. Exposed for its tests.
std::vector<PoEntry> ParsePo(std::string_view text);

}  // namespace rng
