/*
 * Translates Japanese source strings by looking them up in an English catalogue parsed from .po
 * text built into the program. The lookups share one catalogue, parsed on first need and constant
 * afterwards, and the Tr forms also read one process-wide current language. A string without a
 * translation comes back as the Japanese passed in, so callers need no error path.
 */
#include "core/lang.h"

#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

namespace rng {

namespace {

// lang/en.po as it stands in the source tree, made into a constant at build time (kEnglishPo).
#include "catalogue_en.inc"

// Relaxed order is enough for this value, since no other data is published through it.
std::atomic<Language> current{Language::Japanese};

// The views and both maps' pointers refer to strings owned by entries, so entries must not change
// once they are filled. A move keeps these addresses valid; a copy would still point into the
// source.
struct Loaded {
  std::vector<PoEntry> entries;
  std::vector<CatalogueEntry> views;
  std::unordered_map<std::string_view, const char*> byId;  // the entries of no context
  std::unordered_map<std::string, const char*> byContextAndId;  // ContextKey(context, id)
};

// An entry's key in its context, as gettext joins the two (EOT between them).
std::string ContextKey(std::string_view context, std::string_view id) {
  std::string key(context);
  key += '\x04';
  key += id;
  return key;
}

const Loaded& English() {
  // A function-local static is initialised once, even when several threads make the first call
  // together.
  static const Loaded loaded = [] {
    Loaded l;
    l.entries = ParsePo(kEnglishPo);
    l.views.reserve(l.entries.size());
    // Taken by reference, because the views and pointers must refer to the stored entries. For a
    // repeated key emplace keeps the first translation.
    for (const PoEntry& e : l.entries) {
      l.views.push_back({e.id, e.str, e.cFormat, e.context});
      if (e.context.empty())
        l.byId.emplace(e.id, e.str.c_str());
      else
        l.byContextAndId.emplace(ContextKey(e.context, e.id), e.str.c_str());
    }
    return l;
  }();
  return loaded;
}

const char* Lookup(Language language, std::string_view japanese) {
  // Japanese is the key language, so it returns before the catalogue is ever parsed.
  if (language == Language::Japanese) return nullptr;
  const auto& byId = English().byId;
  const auto it = byId.find(japanese);
  return it == byId.end() ? nullptr : it->second;
}

// The text of one quoted .po string ("..."), escapes undone; false when the line is no such string.
bool Unquote(std::string_view line, std::string& out) {
  // The text runs from the first quote to the last and is appended to out, so continuation lines
  // build up one string. An empty pair "" succeeds and adds nothing.
  const size_t open = line.find('"');
  const size_t close = line.rfind('"');
  if (open == std::string_view::npos || close <= open) return false;
  for (size_t i = open + 1; i < close; ++i) {
    char c = line[i];
    if (c == '\\' && i + 1 < close) {
      c = line[++i];
      switch (c) {
        case 'n': c = '\n'; break;
        case 't': c = '\t'; break;
        case 'r': c = '\r'; break;
        default: break;  // \" and \\ stand for themselves
      }
    }
    out += c;
  }
  return true;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

void SetLanguage(Language language) { current.store(language, std::memory_order_relaxed); }
Language CurrentLanguage() { return current.load(std::memory_order_relaxed); }

std::optional<Language> LanguageOfCode(std::string_view code) {
  if (code == "ja") return Language::Japanese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

std::string_view LanguageCode(Language language) { return language == Language::English ? "en" : "ja"; }

// The result is either a catalogue string or the argument itself, so it may live no longer than
// the argument.
const char* Tr(const char* japanese) {
  const char* found = Lookup(CurrentLanguage(), japanese);
  return found ? found : japanese;
}

std::string_view Tr(std::string_view japanese) { return TrIn(CurrentLanguage(), japanese); }

std::string_view TrIn(Language language, std::string_view japanese) {
  const char* found = Lookup(language, japanese);
  return found ? std::string_view(found) : japanese;
}

std::string_view TrIn(Language language, std::string_view context, std::string_view japanese) {
  // A miss in the context falls through to the entry without context, then to the Japanese.
  if (language != Language::Japanese && !context.empty()) {
    const auto& byContextAndId = English().byContextAndId;
    const auto it = byContextAndId.find(ContextKey(context, japanese));
    if (it != byContextAndId.end()) return it->second;
  }
  return TrIn(language, japanese);
}

std::span<const CatalogueEntry> Catalogue(Language language) {
  if (language == Language::Japanese) return {};
  return English().views;
}

std::vector<PoEntry> ParsePo(std::string_view text) {
  std::vector<PoEntry> out;
  PoEntry entry;
  bool fuzzy = false, hasId = false, hasStr = false;
  std::string* target = nullptr;  // what a continuation line adds to
  auto finish = [&] {
    // An entry is kept only when complete, translated and not fuzzy. The empty id test drops the
    // .po header.
    if (hasId && hasStr && !fuzzy && !entry.id.empty() && !entry.str.empty()) out.push_back(std::move(entry));
    entry = {};
    fuzzy = hasId = hasStr = false;
    target = nullptr;
  };
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    line = line.substr(first);
    if (line[0] == '#') {
      // A comment after a msgstr belongs to the next entry, so the finished one is stored before
      // its flags are read.
      if (hasStr) finish();
      if (StartsWith(line, "#,")) {
        if (line.find("fuzzy") != std::string_view::npos) fuzzy = true;
        // "no-c-format" contains "c-format", so it has to be ruled out separately.
        if (line.find("c-format") != std::string_view::npos && line.find("no-c-format") == std::string_view::npos)
          entry.cFormat = true;
      }
      continue;
    }
    if (StartsWith(line, "msgctxt")) {
      if (hasStr) finish();
      target = Unquote(line.substr(7), entry.context) ? &entry.context : nullptr;
    } else if (StartsWith(line, "msgid_plural")) {
      // This prefix is tested before the shorter msgid, which would match it too. Without a
      // target, its continuation lines are skipped.
      target = nullptr;  // plural forms are not used
    } else if (StartsWith(line, "msgid")) {
      // After a msgctxt hasStr is still false, so the context just read stays with this id.
      if (hasStr) finish();
      hasId = true;
      target = Unquote(line.substr(5), entry.id) ? &entry.id : nullptr;
    } else if (StartsWith(line, "msgstr")) {
      hasStr = true;
      target = Unquote(line.substr(6), entry.str) ? &entry.str : nullptr;
    } else if (line[0] == '"' && target) {
      Unquote(line, *target);
    }
  }
  // The last entry has no following line to end it.
  finish();
  return out;
}

}  // namespace rng
