#include "app/events.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "app/control_table.h"

namespace app {
namespace {

// One row per control event, each naming a control of the window of a kind that has that event.
TEST(EventTable, OneRowPerControlEventOnControlsThatExist) {
  std::set<std::pair<std::string, Event>> seen;
  for (const EventSpec& e : EventTable()) {
    EXPECT_TRUE(seen.emplace(std::string(e.control), e.event).second) << "two rows for " << e.control;
    const ControlSpec* row = FindControl(e.control);
    ASSERT_NE(row, nullptr) << e.control;
    if (e.event == Event::Click) {
      EXPECT_TRUE(row->kind == Kind::Button || row->kind == Kind::Check) << e.control;
    } else {
      EXPECT_TRUE(row->kind == Kind::Edit || row->kind == Kind::Combo) << e.control;
    }
    EXPECT_EQ(FindEvent(e.control, e.event), &e) << e.control;
  }
}

}  // namespace
}  // namespace app
