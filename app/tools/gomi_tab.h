// What the "gomi" tab's date tools share: the delay and the date and time of "seed生成", which
// "現在の日付" sets to now before it runs that tool.
#pragma once

#include <array>

#include "app/control_names.h"
#include "app/tool.h"
#include "app/tools/seed_tab.h"

namespace app {

inline constexpr Field kDateDelayField{.control = kDateDelayEdit, .reader = Reader::IntDef, .note = "the delay"};
inline constexpr DateTimeFields kDateFields{
    .year = {.control = "Edityy", .reader = Reader::IntDef, .def = 2000, .clock = Clock::Year},
    .month = {.control = "Editmm", .reader = Reader::IntDef, .def = 1, .clock = Clock::Month},
    .day = {.control = "Editdd", .reader = Reader::IntDef, .def = 1, .clock = Clock::Day},
    .hour = {.control = "Edithh", .reader = Reader::IntDef, .def = 0, .clock = Clock::Hour},
    .minute = {.control = "Editnn", .reader = Reader::IntDef, .def = 0, .clock = Clock::Minute},
    .second = {.control = "Editss", .reader = Reader::IntDef, .def = 0, .clock = Clock::Second}};

}  // namespace app
