// Every control of the window, declared once. The Qt window, the headless form and the widget
// tests are all built from this table.
#pragma once

#include <cstddef>
#include <span>
#include <string>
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

// Whether a control lies on one of the established tabs ("list", "pid", "gomi"), whose fields keep
// the readers and messages they always had.
bool OnEstablishedTab(std::string_view control);
// The caption of the label in front of a control (Label_NAME; for the ends of a range NAMEMin and
// NAMEMax, the range's label) in the current language, or the control's name where it has none:
// how a box names a field.
std::string FieldName(std::string_view control);

// What a front end shows: a control's caption (for an edit, combo or memo its start-up text) and a
// combo's item, in the current language or in a given one. The table holds the Japanese.
std::string_view CaptionText(const ControlSpec& row);
std::string_view CaptionTextIn(rng::Language language, const ControlSpec& row);
std::string_view ItemText(const ControlSpec& row, size_t index);
std::string_view ItemTextIn(rng::Language language, const ControlSpec& row, size_t index);
// The item of a combo a typed text names: the item of that text in the current language, else
// (outside the established tabs) the one whose text in either language it equals once both are
// folded (full-width forms as ASCII, ASCII letters in one case, blanks dropped); -1 for none.
int ItemOfText(const ControlSpec& row, std::string_view text);
// A text as ItemOfText compares it.
std::string FoldedItemText(std::string_view text);

}  // namespace app
