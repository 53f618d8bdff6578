// Every control of the window, declared once. The Qt window, the headless form and the widget
// tests are all built from this table.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/lang.h"

namespace app {

enum class Kind {
  Page,    // the tab control
  Tab,     // one tab sheet; parent is the page
  Group,   // group box
  Label,   // static text; caption is its text
  Edit,    // one-line text box; caption is its start-up text
  Combo,   // editable drop-down; caption is its start-up text
  Check,   // check box; caption is its caption
  Button,  // push button; caption is its caption
  Memo,    // multi-line text box; caption holds its start-up lines joined by '\n'
  Display,  // static text in a large font that fills its height (the countdown); caption is its text
};

struct ControlSpec {
  std::string_view name;    // the control's name (Qt objectName)
  Kind kind;
  std::string_view parent;  // the tab sheet or group box it sits in ("" for the page)
  int left, top, width, height;  // relative to the parent
  std::string_view caption;
  std::span<const std::string_view> items = {};  // combo items
  int itemIndex = -1;       // combo selection in the designer state
  bool checked = false;     // check state in the designer state
  bool visible = true;
  // The catalogue's context of the caption (msgctxt): kShortCaption where the control has less
  // room than the same text has elsewhere; empty for the caption's ordinary entry.
  std::string_view captionContext = {};
};

// The context of a caption worded shorter than the same Japanese elsewhere: "シンクロ" as a label
// names the nature a Synchronize lead passes on; "遅延" stands before the narrowest delay ranges.
inline constexpr std::string_view kShortCaption = "short caption";

// The window's client area and the controls in creation order (parents before children).
inline constexpr int kClientWidth = 1000;
inline constexpr int kClientHeight = 779;
std::span<const ControlSpec> ControlTable();
const ControlSpec* FindControl(std::string_view name);

// Item lists shared by several combos.
std::span<const std::string_view> NatureItems();         // the 25 nature names
std::span<const std::string_view> AnyNatureItems();      // "指定無し" + the 25 names
std::span<const std::string_view> AbilityItems();        // "指定無し", "特性１", "特性２"
std::span<const std::string_view> HiddenPowerItems();    // "指定無し" + the 16 type names

// What a front end shows: a control's caption (for an edit, combo or memo its start-up text) and a
// combo's item, in the current language or in a given one. The table holds the Japanese.
std::string_view CaptionText(const ControlSpec& row);
std::string_view CaptionTextIn(rng::Language language, const ControlSpec& row);
std::string_view ItemText(const ControlSpec& row, size_t index);
std::string_view ItemTextIn(rng::Language language, const ControlSpec& row, size_t index);

}  // namespace app
