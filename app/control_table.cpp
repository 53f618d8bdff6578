#include "app/control_table.h"

#include <array>
#include <cstddef>
#include <span>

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
#include "core/lang.h"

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

// The rows of the parts, one after the other, as one array.
template <std::size_t... N>
constexpr std::array<ControlSpec, (N + ...)> Join(const ControlSpec (&... parts)[N]) {
  std::array<ControlSpec, (N + ...)> all{};
  std::size_t at = 0;
  for (const std::span<const ControlSpec> part : {std::span<const ControlSpec>(parts)...})
    for (const ControlSpec& row : part) all[at++] = row;
  return all;
}

constexpr auto kControls = Join(kPage, kListTabRows, kPidTabRows, kGomiTabRows, kSeedTabRows, kTimerTabRows, kWildTabRows,
                                kEggTabRows, kGbaTabRows);

}  // namespace

std::span<const ControlSpec> ControlTable() { return kControls; }

const ControlSpec* FindControl(std::string_view name) {
  for (const ControlSpec& c : kControls)
    if (c.name == name) return &c;
  return nullptr;
}

std::span<const std::string_view> NatureItems() { return kNatures; }
std::span<const std::string_view> AnyNatureItems() { return kAnyNatures; }
std::span<const std::string_view> AbilityItems() { return kAbilities; }
std::span<const std::string_view> HiddenPowerItems() { return kHiddenPowers; }

std::string_view CaptionText(const ControlSpec& row) { return CaptionTextIn(rng::CurrentLanguage(), row); }

std::string_view CaptionTextIn(rng::Language language, const ControlSpec& row) {
  return rng::TrIn(language, row.captionContext, row.caption);
}

std::string_view ItemText(const ControlSpec& row, size_t index) {
  return ItemTextIn(rng::CurrentLanguage(), row, index);
}

std::string_view ItemTextIn(rng::Language language, const ControlSpec& row, size_t index) {
  return rng::TrIn(language, row.items[index]);
}

}  // namespace app
