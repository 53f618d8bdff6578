/*
 * Joins the page, its tab sheets and each tab's rows into one compile-time array and answers
 * lookups over it. Lookup by name is the base: climbing parent names finds a control's tab, and
 * prefixing Label_ finds the text that names a field. Captions and items are translated on each
 * request, so they follow the current language. A typed combo text is turned back into an item
 * index by comparing it with those translations, exactly or also folded, depending on the tab.
 */
#include "app/control_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "app/combo_items.h"
#include "app/control_names.h"
#include "app/controls/egg_tab.h"
#include "app/controls/gba_tab.h"
#include "app/controls/gomi_tab.h"
#include "app/controls/list_tab.h"
#include "app/controls/pid_tab.h"
#include "app/controls/rows.h"
#include "app/controls/seed_tab.h"
#include "app/controls/timer_tab.h"
#include "app/controls/wild_tab.h"
#include "core/find_row.h"
#include "core/lang.h"
#include "core/separators.h"

namespace app {

namespace {

using namespace rows;

// ---- The window -------------------------------------------------------------------------------
// The page and its tab sheets, then each tab's rows (app/controls/<tab>_tab.h) in the tabs' order:
// the creation order, parents before children.

constexpr ControlSpec kPage[] = {
    Page("page", 7, 1, 985, 760),
    Tab("list", "list"),
    Tab("pid", "pid"),
    Tab(kGomiTab, "gomi"),
    Tab("seed", "seed"),
    Tab("timer", "timer"),
    Tab("wild", "wild"),
    Tab("egg", "egg"),
    Tab("gba", "gba"),
};

// Constant data with static storage, so the spans and row pointers handed out below stay valid for
// the whole run.
constexpr auto kControls = Join(kPage, kListTabRows, kPidTabRows, kGomiTabRows, kSeedTabRows, kTimerTabRows, kWildTabRows,
                                kEggTabRows, kGbaTabRows);

}  // namespace

std::span<const ControlSpec> ControlTable() { return kControls; }

const ControlSpec* FindControl(std::string_view name) {
  return rng::FindRow(std::span<const ControlSpec>(kControls), &ControlSpec::name, name);
}

// Climbs from the control through its parents to the first tab row: EggSeed leads to GroupEggPid,
// then to egg, which is not listed, so the answer is false. An unknown name gives false, as does
// the page, which sits above the tabs.
bool OnEstablishedTab(std::string_view control) {
  constexpr std::string_view kEstablishedTabs[] = {"list", "pid", kGomiTab};
  for (const ControlSpec* row = FindControl(control); row; row = FindControl(row->parent))
    if (row->kind == Kind::Tab)
      return std::find(std::begin(kEstablishedTabs), std::end(kEstablishedTabs), row->name) != std::end(kEstablishedTabs);
  return false;
}

std::string FieldName(std::string_view control) {
  // A range's two ends (NAMEMin, NAMEMax) share one label, named after the range or its least.
  std::string stem(control);
  if (stem.ends_with("Min") || stem.ends_with("Max")) stem.resize(stem.size() - 3);
  // EggSearchDelayMax has no label of its own, so the stem's Label_EggSearchDelay answers; the
  // last candidate lets a Max end borrow a label named after the Min end. The exact name is tried
  // first, so EggFrameMax finds Label_EggFrameMax.
  for (const std::string& name : {std::string(control), stem, stem + "Min"})
    if (const ControlSpec* label = FindControl("Label_" + name)) return std::string(rng::Tr(label->caption));
  return std::string(control);
}

std::span<const std::string_view> NatureItems() { return kNatures; }
std::span<const std::string_view> AnyNatureItems() { return kAnyNatures; }
std::span<const std::string_view> AbilityItems() { return kAbilities; }
std::span<const std::string_view> HiddenPowerItems() { return kHiddenPowers; }

std::string_view CaptionText(const ControlSpec& row) { return CaptionTextIn(rng::CurrentLanguage(), row); }

std::string_view CaptionTextIn(rng::Language language, const ControlSpec& row) {
  return rng::TrIn(language, row.captionContext, row.caption);
}

std::string FoldedItemText(std::string_view text) {
  const std::string wide = rng::FoldFullWidth(text);
  std::string out;
  for (size_t i = 0; i < wide.size(); ++i) {
    if (wide.compare(i, 3, "\xE3\x80\x80") == 0) {  // the ideographic space
      // Two here and one from the loop step over the character's three UTF-8 bytes.
      i += 2;
      continue;
    }
    const char c = wide[i];
    if (c == ' ' || c == '\t') continue;
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

int ItemOfText(const ControlSpec& row, std::string_view text) {
  for (size_t i = 0; i < row.items.size(); ++i)
    if (ItemText(row, i) == text) return static_cast<int>(i);
  // The established tabs' combos take the exact text of the current language, as they always did.
  if (OnEstablishedTab(row.name)) return -1;
  const std::string folded = FoldedItemText(text);
  // A text of blanks alone names no item.
  if (folded.empty()) return -1;
  // The current language goes first, so its item wins when a text would fit different items in two
  // languages.
  for (const rng::Language language : {rng::CurrentLanguage(), rng::Language::Japanese, rng::Language::English})
    for (size_t i = 0; i < row.items.size(); ++i)
      if (FoldedItemText(ItemTextIn(language, row, i)) == folded) return static_cast<int>(i);
  return -1;
}

std::string_view ItemText(const ControlSpec& row, size_t index) {
  return ItemTextIn(rng::CurrentLanguage(), row, index);
}

std::string_view ItemTextIn(rng::Language language, const ControlSpec& row, size_t index) {
  return rng::TrIn(language, row.items[index]);
}

}  // namespace app
