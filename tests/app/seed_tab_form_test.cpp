/*
 * Drives the two seed tools of a headless form by presetting fields, clicking a button and
 * comparing the memo, the boxes and the errors. One tool lists the dates and times of a year that
 * give a seed; the other lists the seeds around an aimed time and delay and marks one that leads
 * to a seed found. Both write to SeedMemo, and each test builds its own form, so no result carries
 * over. The expected seeds share one layout: the top byte is month x day + minute + second, the
 * next byte the hour, the low 16 bits the delay plus the year less 2000.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "tests/support/form_settings.h"

namespace app {
namespace {

using Lines = std::vector<std::string>;

// These box texts are compared whole, so a change of wording in the tools has to be made here too.
constexpr const char* kYear = "年は2000から2099までの数を入力してください";
constexpr const char* kDate = "日時が正しくありません";
constexpr const char* kDelay = "遅延は0から65535までの数を入力してください";
constexpr const char* kRange = "範囲は秒が0から60まで、遅延が0から1000までです";
constexpr const char* kFrames = "回数は0以上の数を入力してください";

// A calibration aimed at 2009/03/07 09:30:15 with the delay 602, the fields set as a user types them.
void AimCalibration(HeadlessForm& form) {
  // The leading zeros matter: "09" has to be read as decimal nine, which a reader that took a
  // leading 0 for octal would refuse.
  const std::pair<const char*, const char*> fields[] = {{"CalYear", "2009"},  {"CalMonth", "03"},  {"CalDay", "07"},
                                                        {"CalHour", "09"},    {"CalMinute", "30"}, {"CalSecond", "15"},
                                                        {"CalDelay", "602"}};
  for (const auto& [name, text] : fields) form.Preset(name, text);
}

TEST(SeedTabForm, StartUpFillsTheYearsAndTheAimFromTheClock) {
  HeadlessForm form;
  // Compared with the form's own date fields and not with a fixed date, so the test holds in
  // whatever year it runs.
  EXPECT_EQ(form.Text("TimeYear"), form.Text("Edityy"));
  EXPECT_EQ(form.Text("SearchYear"), form.Text("Edityy"));
  EXPECT_EQ(form.Text("CalYear"), form.Text("Edityy"));
  EXPECT_EQ(form.Text("CalMonth"), form.Text("Editmm"));
  EXPECT_EQ(form.Text("CalDay"), form.Text("Editdd"));
  EXPECT_EQ(form.Text("CalDelay"), "600");
  EXPECT_EQ(form.Text("CalFoundSeed"), "");
  // With the start-up values both tools run without a box: 3 x 21 seeds around now.
  form.Click("CalibrateButton");
  EXPECT_TRUE(form.Boxes().empty());
  // Exactly 63 lines also shows that no match count is added while CalFoundSeed is empty.
  EXPECT_EQ(form.MemoLines("SeedMemo").size(), 63u);
  form.Click("SeedTimesButton");
  EXPECT_TRUE(form.Boxes().empty());
  EXPECT_EQ(form.MemoLines("SeedMemo")[0], "seed 0x00000000");
}

TEST(SeedTabForm, SeedTimesPrintsTheWorkedExample) {
  HeadlessForm form;
  form.Preset("TimeSeed", "0x42090263");
  form.Preset("TimeYear", "2009");
  form.Click("SeedTimesButton");
  const Lines memo = form.MemoLines("SeedMemo");
  ASSERT_GT(memo.size(), 4u);
  // The low half 0x0263 is 611, and 611 less 9 for the year 2009 gives the delay 602. January 1 at
  // 09:06:59 fits the top byte: 1 x 1 + 6 + 59 = 66 = 0x42.
  EXPECT_EQ(Lines(memo.begin(), memo.begin() + 3), (Lines{"seed 0x42090263", "時 9 , 遅延 602", "2009/01/01 09:06:59"}));
  // 3 x 7 + 30 + 15 = 66 = 0x42: the aimed time of the "gomi" tab's example is among them.
  EXPECT_NE(std::find(memo.begin(), memo.end(), "2009/03/07 09:30:15"), memo.end());
  // Three lines are not times: the two heading lines and this count itself.
  EXPECT_EQ(memo.back(), std::to_string(memo.size() - 3) + "件");
}

TEST(SeedTabForm, CalibrationMarksTheSeedThatLeadsToTheFoundOne) {
  HeadlessForm form;
  AimCalibration(form);
  form.Preset("CalSecondRange", "0");
  form.Preset("CalDelayRange", "1");
  // The blank in front is deliberate: the seed must still be read.
  form.Preset("CalFoundSeed", " 0xD8228E9A");  // one call after 0x42090263
  form.Click("CalibrateButton");
  EXPECT_EQ(form.MemoLines("SeedMemo"), (Lines{"2009/03/07 09:30:15 遅延 601 (秒+0 遅延-1) 0x42090262",
                                               "2009/03/07 09:30:15 遅延 602 (秒+0 遅延+0) 0x42090263 ← 1回目で一致",
                                               "2009/03/07 09:30:15 遅延 603 (秒+0 遅延+1) 0x42090264", "一致 1件"}));
  // A field of blanks asks for no search, like an empty one.
  form.Preset("CalFoundSeed", "   ");
  form.Click("CalibrateButton");
  // The three seed lines remain, without the count line that closes a search.
  EXPECT_EQ(form.MemoLines("SeedMemo").size(), 3u);
  EXPECT_TRUE(form.Boxes().empty());
}

// Each check right after its field, in the order of the fields: the first that fails shows its
// box, and the memo (cleared first) stays empty.
TEST(SeedTabForm, BadInputShowsItsBoxOrErrorAndNothingElse) {
  struct Case {
    const char* button;
    std::vector<std::pair<const char*, const char*>> fields;
    const char* box;    // information box, or nullptr
    const char* error;  // conversion error, or nullptr
  };
  // Rows with two bad fields fix the order of the checks. With CalSecond "x" and CalYear 1999 the
  // conversion error wins, so the seconds are converted before the date is judged as a whole.
  const Case cases[] = {
      {"SeedTimesButton", {{"TimeYear", "1999"}}, kYear, nullptr},
      {"SeedTimesButton", {{"TimeYear", "2100"}}, kYear, nullptr},
      {"SeedTimesButton", {{"TimeSeed", "x"}, {"TimeYear", "1999"}}, nullptr, "'x' は16進数ではありません（seedは16進数で、0xや$は付けても付けなくてもかまいません）."},
      {"SeedTimesButton", {{"TimeSeed", ""}}, "seedは0からFFFFFFFFまでの16進数を入力してください", nullptr},
      {"SeedTimesButton", {{"TimeYear", ""}}, kYear, nullptr},
      {"SeedTimesButton", {{"TimeYear", "2009.0"}}, nullptr, "'2009.0' は整数ではありません."},
      {"CalibrateButton", {{"CalYear", "1999"}}, kDate, nullptr},
      {"CalibrateButton", {{"CalYear", "2100"}}, kDate, nullptr},
      {"CalibrateButton", {{"CalMonth", "2"}, {"CalDay", "29"}}, kDate, nullptr},
      {"CalibrateButton", {{"CalHour", "24"}}, kDate, nullptr},
      {"CalibrateButton", {{"CalSecond", "60"}, {"CalDelay", "-1"}}, kDate, nullptr},
      {"CalibrateButton", {{"CalSecond", "x"}, {"CalYear", "1999"}}, nullptr, "'x' は整数ではありません."},
      {"CalibrateButton", {{"CalDelay", "-1"}}, kDelay, nullptr},
      {"CalibrateButton", {{"CalDelay", "65536"}, {"CalSecondRange", "x"}}, kDelay, nullptr},
      {"CalibrateButton", {{"CalSecondRange", "61"}}, kRange, nullptr},
      {"CalibrateButton", {{"CalSecondRange", "-1"}}, kRange, nullptr},
      {"CalibrateButton", {{"CalDelayRange", "1001"}, {"CalFoundSeed", "x"}}, kRange, nullptr},
      {"CalibrateButton", {{"CalDelayRange", "-5"}}, kRange, nullptr},
      {"CalibrateButton", {{"CalFoundSeed", "0x1g"}}, nullptr, "'0x1g' は16進数ではありません（seedは16進数で、0xや$は付けても付けなくてもかまいません）."},
      {"CalibrateButton", {{"CalFrameMax", "-1"}}, kFrames, nullptr},
      {"CalibrateButton", {{"CalFrameMax", ""}}, kFrames, nullptr},
      {"CalibrateButton", {{"CalMonth", ""}}, "月に数を入力してください", nullptr},
  };
  for (const Case& c : cases) {
    HeadlessForm form;
    AimCalibration(form);
    // Without an earlier line the empty memo below would not show that the click clears it.
    form.MemoAppend("SeedMemo", "an earlier result");
    const std::string where = testing_support::PresetAndClick(form, c.button, c.fields);
    EXPECT_EQ(form.MemoLines("SeedMemo"), Lines{}) << where;
    // Boxes() holds a conversion error's text as well, while Errors() holds conversion errors
    // without the information boxes.
    EXPECT_EQ(form.Boxes(), Lines{c.box ? c.box : c.error}) << where;
    EXPECT_EQ(form.Errors(), c.error ? Lines{c.error} : Lines{}) << where;
  }
}

}  // namespace
}  // namespace app
