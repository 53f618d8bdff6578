// "電話で確認" on the headless form: the lines of the grid with the roamers ticked, the single match
// written into the timer's correction and none or several leaving it alone, every bad input in its
// box with nothing written, and a stop keeping whole lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_form.h"
#include "timing/calls.h"
#include "timing/date_seed.h"

namespace app {
namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// Settings are preset in list order and a later one replaces an earlier one for the same field, so
// a case's own settings must be applied after kAim.
void Apply(HeadlessForm& form, const Settings& settings) {
  for (const auto& [name, text] : settings) form.Preset(name, text);
}

// The ranges span 3 seconds (14 to 16) and 7 delays (599 to 605), which gives the 21 grid lines
// the tests count.
const Settings kAim = {{"CalYear", "2009"}, {"CalMonth", "3"},       {"CalDay", "7"},
                       {"CalHour", "9"},    {"CalMinute", "30"},     {"CalSecond", "15"},
                       {"CalDelay", "602"}, {"CalSecondRange", "1"}, {"CalDelayRange", "3"}};

// Raikou on route 35 and Latias on route 12 roam; the player came from route 29.
const Settings kRoamers = {{"CalRaikouRoute", "35"}, {"CalLatiRoute", "12"}, {"CalPlayerRoute", "29"}};
// This overwrites the route fields as well as ticking the boxes, so a case that tries its own
// route has to set it after this call.
void TickRoamers(HeadlessForm& form) {
  Apply(form, kRoamers);
  form.PresetChecked("CalRaikou", true);
  form.PresetChecked("CalLati", true);
}

// The seed of 09:30:16 with the delay 604 (one second and two delays late), and what Continue gives there.
const uint32_t kHit = engine::DateSeed({604, 2009, 3, 7, 9, 30, 16});
// The arrays run Raikou, Entei, Lati. They repeat kRoamers and the two ticks by hand, so a change
// to either must be made in both, or the expected routes and answers no longer fit the form's.
engine::RoamerPlacement PlacedAtHit() {
  engine::RoamerSetup s;
  s.active = {true, false, true};
  s.current = {35, 0, 12};
  s.playerRoute = 29;
  return engine::PlaceRoamers(kHit, s);
}

// Two kinds of answer come from one bit of each draw, which the second (the seed's top byte) does
// not reach: the seconds of one delay answer alike, and only the roamers' routes tell them apart.
TEST(CallCheckForm, TheLinesCarryTheTickedRoamersAndTheOneMatchGoesToTheTimer) {
  // The expected answers start from `placed.next`, the state after the roamers are placed, not
  // from the seed itself.
  const engine::RoamerPlacement placed = PlacedAtHit();
  char seedText[16];
  std::snprintf(seedText, sizeof seedText, "0x%08X", kHit);
  // `lines` is seconds times delays, without the closing line. With two kinds, all three seconds
  // at delay 604 match and the timer keeps its text; narrowing to one second leaves a single
  // match, which is written.
  const struct {
    engine::CallAnswerKinds kinds;
    const char* secondRange;
    size_t lines, matches;
    std::string lastLine, delayHit;
  } cases[] = {
      {engine::CallAnswerKinds::kThree, "1", 3 * 7, 1, "当たった遅延 604 をタイマーの補正に入れました", "604"},
      {engine::CallAnswerKinds::kTwo, "1", 3 * 7, 3, "一致 3件", "keep"},
      {engine::CallAnswerKinds::kTwo, "0", 7, 1, "当たった遅延 604 をタイマーの補正に入れました", "604"},
  };
  for (const auto& c : cases) {
    const std::string answers = engine::CallAnswers(placed.next, c.kinds, 20);
    const std::string kindName(engine::kCallAnswerKindNames[static_cast<size_t>(c.kinds)]);
    SCOPED_TRACE(kindName + " 秒±" + c.secondRange);
    // Typed in lower case and full width, with blanks and commas.
    std::string typed = answers[0] == 'E' ? "Ｅ " : answers[0] == 'K' ? "Ｋ " : "Ｐ ";
    // Answers beginning EKP are typed as "Ｅ k, p, ", so a separator after the last answer has to
    // be accepted too.
    for (size_t i = 1; i < answers.size(); ++i) typed += std::string(1, static_cast<char>(answers[i] - 'A' + 'a')) + ", ";
    HeadlessForm form;
    Apply(form, kAim);
    // With a range of 0 only the aimed second is searched, so the aim moves to 16, the second of
    // the hit. The hit's offset is then +0 instead of +1.
    Apply(form, {{"CalSecond", c.secondRange[0] == '0' ? "16" : "15"}, {"CalSecondRange", c.secondRange}});
    TickRoamers(form);
    form.Preset("CalCallAnswers", kindName);
    // A text that is no number shows whether the field was touched at all: both a cleared field
    // and a written delay would differ from it.
    form.Preset("TimerDelayHit", "keep");
    form.Preset("CalCalls", typed);
    form.Click("CallCheckButton");
    const Lines memo = form.MemoLines("SeedMemo");
    EXPECT_TRUE(form.Boxes().empty());
    ASSERT_EQ(memo.size(), c.lines + 1);
    // The offsets are measured from the aim: 16 - 15 gives +1 second and 604 - 602 gives +2
    // delays. Entei is not ticked, so the line has only the R and L routes.
    const std::string hitLine = "2009/03/07 09:30:16 遅延 604 (秒" + std::string(c.secondRange[0] == '0' ? "+0" : "+1") +
                                " 遅延+2) " + seedText + " R" + std::to_string(placed.route[0]) + " L" +
                                std::to_string(placed.route[2]) + " " + answers + " ← 一致";
    EXPECT_NE(std::find(memo.begin(), memo.end(), hitLine), memo.end()) << hitLine;
    size_t matches = 0;
    // Several matches are accepted only if they share the hit's delay; a match at another delay
    // fails here even when the count is right.
    for (const std::string& line : memo) {
      if (!line.ends_with(" ← 一致")) continue;
      ++matches;
      EXPECT_NE(line.find(" 遅延 604 "), std::string::npos) << line;
    }
    EXPECT_EQ(matches, c.matches);
    EXPECT_EQ(memo.back(), c.lastLine);
    EXPECT_EQ(form.Text("TimerDelayHit"), c.delayHit);
  }
}

TEST(CallCheckForm, NoAnswersNoMatchOrSeveralLeaveTheTimerAlone) {
  const std::string own = engine::CallAnswers(PlacedAtHit().next, engine::CallAnswerKinds::kThree, 20);
  // Without answers the memo ends with the last grid line, second +1 and delay +3. The second case
  // changes only the 20th answer, always to a different letter, so the hit itself no longer
  // matches. The third gives one answer, which fits several lines; the blank after 一致 in the
  // expected start tells the count from 一致なし.
  const struct {
    std::string calls;
    std::string lastLineStart;
  } cases[] = {
      {"", "2009/03/07 09:30:16 遅延 605 (秒+1 遅延+3) 0x"},
      {own.substr(0, 19) + (own[19] == 'E' ? "K" : "E"), "一致なし（範囲を広げるか、入力した電話の答えを確かめてください）"},
      {own.substr(0, 1), "一致 "},
  };
  for (const auto& c : cases) {
    HeadlessForm form;
    Apply(form, kAim);
    TickRoamers(form);
    form.Preset("TimerDelayHit", "keep");
    form.Preset("CalCalls", c.calls);
    form.Click("CallCheckButton");
    const Lines memo = form.MemoLines("SeedMemo");
    // The closing line is written only when answers were typed: 21 grid lines alone, or 22 with
    // it.
    ASSERT_EQ(memo.size(), c.calls.empty() ? 21u : 22u) << c.calls;
    EXPECT_EQ(memo.back().rfind(c.lastLineStart, 0), 0u) << c.calls << ": " << memo.back();
    EXPECT_EQ(form.Text("TimerDelayHit"), "keep") << c.calls;
    EXPECT_TRUE(form.Boxes().empty()) << c.calls;
  }
}

TEST(CallCheckForm, EveryBadInputEndsInItsBoxWithNothingWritten) {
  const std::string raikou = "ライコウの道路は0（不明）か、29から39、42から46の数を入力してください";
  const std::string entei = "エンテイの道路は0（不明）か、29から39、42から46の数を入力してください";
  const std::string lati = "ラティの道路は0（不明）か、1から22、24、26、28の数を入力してください";
  const std::string player = "前にいた道路は0（なし）から48までの数を入力してください";
  const std::string answers = "電話の答えはE、K、Pで、20回まで入力してください";
  const struct {
    Settings settings;
    std::string box;
  } cases[] = {
      {{{"CalDay", "30"}, {"CalMonth", "2"}}, "日時が正しくありません"},
      {{{"CalDelayRange", "1001"}}, "範囲は秒が0から60まで、遅延が0から1000までです"},
      {{{"CalCalls", "EKX"}}, answers},
      {{{"CalCalls", "E K 表"}}, answers},
      {{{"CalCalls", std::string(21, 'E')}}, answers},
      // Elm's two kinds of answer have no P.
      {{{"CalCallAnswers", "2通り（E K）"}, {"CalCalls", "E K P"}}, "電話の答えが2通り（E K）のときは、EとKだけを入力してください"},
      {{{"CalCallAnswers", "2通り（E K）"}, {"CalCalls", "ekp"}}, "電話の答えが2通り（E K）のときは、EとKだけを入力してください"},
      {{{"CalCallAnswers", ""}}, "電話の答えは3通り（E K P）か2通り（E K）を選んでください"},
      {{{"CalRaikouRoute", "40"}}, raikou},
      {{{"CalRaikouRoute", "28"}}, raikou},
      {{{"CalRaikouRoute", "47"}}, raikou},
      {{{"CalRaikouRoute", "-1"}}, raikou},
      {{{"CalEnteiRoute", "41"}}, entei},
      {{{"CalEnteiRoute", "1"}}, entei},
      {{{"CalLatiRoute", "23"}}, lati},
      {{{"CalLatiRoute", "27"}}, lati},
      {{{"CalLatiRoute", "29"}}, lati},
      {{{"CalPlayerRoute", "49"}}, player},
      {{{"CalPlayerRoute", "-1"}}, player},
  };
  for (const auto& c : cases) {
    // A bad route ends in its box whether or not its roamer is ticked, so each case runs both
    // ways.
    for (const bool ticked : {false, true}) {
      HeadlessForm form;
      Apply(form, kAim);
      if (ticked) TickRoamers(form);
      // This comes after TickRoamers, which would otherwise put a good route back over the bad one
      // under test.
      Apply(form, c.settings);
      form.Preset("TimerDelayHit", "keep");
      form.Click("CallCheckButton");
      EXPECT_EQ(form.Boxes(), std::vector<std::string>{c.box}) << c.settings[0].first << "=" << c.settings[0].second;
      EXPECT_TRUE(form.MemoLines("SeedMemo").empty()) << c.settings[0].first << "=" << c.settings[0].second;
      EXPECT_EQ(form.Text("TimerDelayHit"), "keep");
    }
  }
  // Every route a roamer can be on, and 0, is taken.
  for (int route = 0; route <= 48; ++route) {
    HeadlessForm form;
    Apply(form, kAim);
    // A route that a roamer cannot take is replaced by 0 in its field. For 30, Raikou and Entei
    // get 30 and Lati gets 0; for 40, all three get 0 and only the player's field holds 40.
    Apply(form, {{"CalRaikouRoute", engine::IsRoamerRoute(engine::Roamer::kRaikou, route) ? std::to_string(route) : "0"},
                 {"CalEnteiRoute", engine::IsRoamerRoute(engine::Roamer::kEntei, route) ? std::to_string(route) : "0"},
                 {"CalLatiRoute", engine::IsRoamerRoute(engine::Roamer::kLati, route) ? std::to_string(route) : "0"},
                 {"CalPlayerRoute", std::to_string(route)}});
    form.Click("CallCheckButton");
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(form.Boxes().empty()) << route << ": " << form.Boxes().front();
  }
  // Letters in a route field end in a conversion error rather than the route's box, even with
  // Entei not ticked.
  HeadlessForm form;
  Apply(form, {{"CalEnteiRoute", "x"}});
  form.Click("CallCheckButton");
  EXPECT_EQ(form.Errors(), std::vector<std::string>{"'x' は整数ではありません."});
}

TEST(CallCheckForm, AStopKeepsWholeLinesAndWritesNoHit) {
  // The largest grid, with answers heard: stopped after a few looks.
  HeadlessForm form;
  Apply(form, kAim);
  // Both ranges are at their upper limits: 121 seconds by 2001 delays. The delays run from 29000
  // to 31000, so the hit's own 604 is not among them.
  Apply(form, {{"CalDelay", "30000"}, {"CalSecondRange", "60"}, {"CalDelayRange", "1000"}});
  form.Preset("CalCalls", engine::CallAnswers(kHit, engine::CallAnswerKinds::kThree, 20));
  form.Preset("TimerDelayHit", "keep");
  int polls = 0;
  std::vector<std::pair<uint64_t, uint64_t>> progress;
  // The first three polls let the run go on and the fourth stops it. With a poll before each block
  // of 4096 lines, three whole blocks are written.
  form.stopRequested = [&polls] { return ++polls > 3; };
  form.onProgress = [&progress](uint64_t done, uint64_t total) { progress.emplace_back(done, total); };
  form.Click("CallCheckButton");
  const Lines memo = form.MemoLines("SeedMemo");
  ASSERT_EQ(memo.size(), 3u * 4096u + 1u);
  EXPECT_EQ(memo.back(), "処理を中断しました。");
  // The last line is the stop message and is left out. The grid starts 60 seconds before 09:30:15
  // and goes through all 2001 delays of a second before the next, so 12288 lines reach only
  // 09:29:21 and share this prefix.
  for (size_t i = 0; i + 1 < memo.size(); ++i) {
    ASSERT_EQ(memo[i].rfind("2009/03/07 09:29:", 0), 0u) << memo[i];
    ASSERT_EQ(memo[i].find(" ← "), std::string::npos) << memo[i];
    // From ") 0x" a whole line has 12 characters up to the end of the 8-digit seed, then a blank
    // and 20 answers, 21 more. No roamer is ticked, so no route comes between them.
    ASSERT_EQ(memo[i].size(), memo[i].find(") 0x") + 12 + 21) << memo[i];
  }
  EXPECT_EQ(form.Text("TimerDelayHit"), "keep");
  // Progress counts the lines finished before a block starts, so the third and last report says
  // 8192 although 12288 lines were written. The poll that stops the run adds no report.
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_EQ(progress.back(), (std::pair<uint64_t, uint64_t>{2u * 4096u, 121u * 2001u}));
}

}  // namespace
}  // namespace app
