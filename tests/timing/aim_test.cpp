#include "timing/aim.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/chatot_pitch.h"
#include "core/rng.h"
#include "creatures/frame_row.h"
#include "creatures/wild_frame.h"
#include "timing/chatot.h"
#include "timing/coin.h"
#include "timing/date_seed.h"
#include "timing/rs_clock.h"

namespace engine {
namespace {

bool Before(const DateTime& a, const DateTime& b) {
  return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) <
         std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}

struct Lines : rng::LineSink {
  std::vector<std::string> lines;
  void Line(std::string_view utf8) override { lines.emplace_back(utf8); }
};

// A timer whose calibration adds nothing (C = 0): its last phase is the delay itself, and the
// phases together end on the aimed second (200 ms after its start).
AimSettings Settings(AimKind kind, uint32_t seed, int32_t frame, int32_t year) {
  AimSettings s;
  s.kind = kind;
  s.seed = seed;
  s.frame = frame;
  s.year = year;
  s.gen4.calDelay = 0;
  s.gen4.calSecond = 0;
  return s;
}

// The plan's date gives the seed, and the timer's phases count down to that second and delay.
void ExpectAttemptHitsSeed(const AimSettings& s, const AimAttempt& a, uint32_t seed) {
  EXPECT_EQ(DateSeed({a.delay, a.when.year, a.when.month, a.when.day, a.when.hour, a.when.minute, a.when.second}), seed);
  EXPECT_TRUE(IsRealDateTime(a.when));
  const double frameMs = TimerFrameMs(s.gen4.rate.console, s.gen4.rate.customFps).value;
  ASSERT_EQ(a.phases.ms.size(), 2u);
  EXPECT_EQ(a.phases.ms[1], *TimerToMs(a.delay, frameMs));
  EXPECT_EQ((a.phases.ms[0] + a.phases.ms[1]) % 60000, a.when.second * 1000 + 200);
  EXPECT_GE(a.phases.ms[0], s.gen4.minLength);
}

// The tokens the plan lists after "first-last:" on its advance lines, and the first frame listed.
std::vector<std::string> Listed(const std::vector<std::string>& lines, size_t from, int32_t* first = nullptr) {
  std::vector<std::string> tokens;
  bool started = false;
  for (size_t i = from; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const size_t colon = line.find(':');
    const size_t dash = line.find('-');
    const bool advanceLine = !line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) &&
                             dash != std::string::npos && colon != std::string::npos && dash < colon &&
                             line.find('/') == std::string::npos;
    if (!advanceLine) {
      if (started) break;
      continue;
    }
    if (!started && first) *first = std::stoi(line.substr(0, dash));
    started = true;
    std::istringstream words(line.substr(colon + 1));
    for (std::string w; words >> w;) tokens.push_back(w);
  }
  return tokens;
}

size_t IndexOf(const std::vector<std::string>& lines, std::string_view start) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(start, 0) == 0) return i;
  return lines.size();
}

TEST(Aim, TargetRowPlansItsDateTimerAndChatotPitches) {
  // The seed tab's worked example: 0x390902AF, hour 9, delay 661, frame 560.
  AimSettings s = Settings(AimKind::Target, 0x390902AF, 560, 2026);
  s.from = DateTime{2026, 3, 1};
  Lines out;
  const AimResult r = PlanAim(s, out);
  ASSERT_EQ(r.error, AimError::kNone);
  ASSERT_TRUE(r.first);
  ExpectAttemptHitsSeed(s, *r.first, 0x390902AF);
  EXPECT_EQ(r.first->delay, 661);
  EXPECT_EQ(r.first->when.hour, 9);
  // The first date of the seed from March 1st: nothing of the year between that day and it.
  const std::optional<SeedTime> first = FirstSeedTime(0x390902AF, 2026, DateTime{2026, 3, 1});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->when, r.first->when);
  EXPECT_EQ(r.first->when, (DateTime{2026, 3, 1, 9, 0, 54}));
  // The pitches heard on the way are Chatot's of frames 0..559 of the seed.
  const std::vector<std::string> pitches = Listed(out.lines, 0);
  ASSERT_EQ(pitches.size(), 560u);
  for (uint32_t n = 0; n < 560; ++n) EXPECT_EQ(pitches[n], ChatotPitchName(ChatotValue(0x390902AF, n))) << n;
}

TEST(Aim, WildRowAdvancesByItsRowsColumns) {
  // Each advance shows the 電話 or ペラップ column of the frame it is made at.
  for (const bool phone : {false, true}) {
    AimSettings s = Settings(AimKind::Wild, 0x000E03BB, 111, 2026);
    s.wildPhone = phone;
    Lines out;
    const AimResult r = PlanAim(s, out);
    ASSERT_TRUE(r.first);
    ExpectAttemptHitsSeed(s, *r.first, 0x000E03BB);
    const std::vector<std::string> shown = Listed(out.lines, 0);
    ASSERT_EQ(shown.size(), 111u);
    WildSettings w;
    w.game = phone ? WildGame::HeartGoldSoulSilver : WildGame::Platinum;
    uint32_t state = 0x000E03BB;
    for (uint32_t f = 0; f < 111; ++f, state = rng::PrngNext(state)) {
      const WildFrame frame = GenerateWildFrame(state, w);
      const std::string row = FrameRow(WildRowCells(f, frame, w), WildRowShape(w));
      // The row's last two cells: 電話, ペラップ.
      const size_t last = row.rfind(','), before = row.rfind(',', last - 1);
      const std::string cell = phone ? row.substr(before + 1, last - before - 1) : row.substr(last + 1);
      EXPECT_EQ(shown[f], cell) << f;
    }
  }
}

TEST(Aim, LongWaysListTheLastAdvancesOnly) {
  AimSettings s = Settings(AimKind::Wild, 0x000E03BB, 2500, 2026);
  Lines out;
  ASSERT_TRUE(PlanAim(s, out).first);
  int32_t first = -1;
  const std::vector<std::string> shown = Listed(out.lines, 0, &first);
  EXPECT_EQ(first, 1500);
  ASSERT_EQ(shown.size(), static_cast<size_t>(kAimListed));
  EXPECT_EQ(shown.back(), ChatotPitchName(ChatotValue(0x000E03BB, 2499)));
  EXPECT_EQ(shown.front(), ChatotPitchName(ChatotValue(0x000E03BB, 1500)));
  // Frame 0: nothing to advance, nothing listed.
  s.frame = 0;
  Lines none;
  ASSERT_TRUE(PlanAim(s, none).first);
  EXPECT_TRUE(Listed(none.lines, 0).empty());
}

TEST(Aim, HeldEggThenItsPickupInOrder) {
  // The egg tab's worked example: the held egg 0x000602E7 (advance 3 here), the pickup 0x00040343 frame 21.
  AimSettings s = Settings(AimKind::Egg, 0x000602E7, 3, 2026);
  s.from = DateTime{2026, 5, 28};
  s.pickupSeed = 0x00040343;
  s.pickupFrame = 21;
  s.eggIvPhone = true;
  Lines out;
  const AimResult r = PlanAim(s, out);
  ASSERT_TRUE(r.first);
  ExpectAttemptHitsSeed(s, *r.first, 0x000602E7);
  // The held egg's advances are the coin flips of the Twister, then the pickup's the phone's answers.
  EXPECT_EQ(Listed(out.lines, 0), (std::vector<std::string>{"H", "H", "T"}));
  EXPECT_EQ(CoinFlips(0x000602E7, 3), "HHT");
  const size_t second = IndexOf(out.lines, "2回目");
  ASSERT_LT(second, out.lines.size());
  const size_t when = IndexOf(out.lines, "日時 ");
  EXPECT_LT(when, second);
  // The pickup's date: the first of its seed after the held attempt, and it gives that seed.
  size_t pickupWhen = second;
  while (pickupWhen < out.lines.size() && out.lines[pickupWhen].rfind("日時 ", 0) != 0) ++pickupWhen;
  ASSERT_LT(pickupWhen, out.lines.size());
  const std::string text = out.lines[pickupWhen].substr(std::string_view("日時 ").size(), 19);
  DateTime t;
  ASSERT_EQ(std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second), 6);
  EXPECT_EQ(DateSeed({809, t.year, t.month, t.day, t.hour, t.minute, t.second}), 0x00040343u);
  // The seed's date of the same day (04:57:59) comes before the held egg's attempt (06:57:59).
  EXPECT_TRUE(Before(r.first->when, t));
  EXPECT_EQ(t, (DateTime{2026, 5, 29, 4, 52, 59}));
  const std::vector<std::string> answers = Listed(out.lines, pickupWhen);
  ASSERT_EQ(answers.size(), 21u);
  uint32_t state = 0x00040343;
  for (uint32_t n = 0; n < 21; ++n) {
    state = rng::PrngNext(state);
    EXPECT_EQ(answers[n], std::string(1, PhoneAnswer(rng::Output(state)))) << n;
  }
  // Without a pickup's row the plan ends at the held egg and says how to go on.
  s.pickupSeed.reset();
  Lines held;
  ASSERT_TRUE(PlanAim(s, held).first);
  EXPECT_EQ(IndexOf(held.lines, "2回目 タマゴの個体値:"), held.lines.size() - 1);
}

TEST(Aim, EggIvAndIdRowsGiveTheirSeedsDates) {
  for (const auto& [kind, seed, frame] : {std::tuple{AimKind::EggIv, 0x00040343u, 21}, std::tuple{AimKind::Id, 0x320413A5u, 0}}) {
    AimSettings s = Settings(kind, seed, frame, 2026);
    s.from = DateTime{2026, 7, 1};
    Lines out;
    const AimResult r = PlanAim(s, out);
    ASSERT_TRUE(r.first);
    ExpectAttemptHitsSeed(s, *r.first, seed);
    EXPECT_FALSE(Before(r.first->when, DateTime{2026, 7, 1}));
    EXPECT_EQ(Listed(out.lines, 0).size(), static_cast<size_t>(frame));
  }
}

TEST(Aim, ClockIsSetTheTimersMinutesEarly) {
  // The delay 5003 (an ID search's) makes the timer start more than a minute before the second.
  AimSettings s = Settings(AimKind::Id, 0x320413A5, 0, 2026);
  s.gen4 = Gen4Timer{};
  s.from = DateTime{2026, 1, 1};
  Lines out;
  const AimResult r = PlanAim(s, out);
  ASSERT_TRUE(r.first);
  ASSERT_TRUE(r.first->phases.clockMinutesEarly);
  EXPECT_EQ(*r.first->phases.clockMinutesEarly, 1);
  EXPECT_EQ(r.first->when, (DateTime{2026, 1, 1, 4, 0, 49}));
  // The minute before 04:00 of that day.
  EXPECT_NE(IndexOf(out.lines, "時計を 2026/01/01 03:59 に合わせる"), out.lines.size());
}

TEST(Aim, GbaRowsGetTheFrameTimerAndRubySapphireTheClockDates) {
  AimSettings s = Settings(AimKind::Gba, 0x5169, 5654, 2005);
  s.from = DateTime{2005, 2, 1};
  Lines out;
  const AimResult r = PlanAim(s, out);
  ASSERT_EQ(r.error, AimError::kNone);
  EXPECT_FALSE(r.first);
  ASSERT_TRUE(r.gen3Frame);
  EXPECT_EQ(*r.gen3Frame, 5654);
  // Every date listed gives the seed, from the first day on: those of rs-seed-times after it.
  std::vector<DateTime> listed;
  for (const std::string& line : out.lines) {
    DateTime t;
    if (std::sscanf(line.c_str(), "%d/%d/%d %d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute) == 5) listed.push_back(t);
  }
  std::vector<DateTime> expected;
  for (const DateTime& t : RsClockTimes(0x5169, 2005))
    if (!Before(t, DateTime{2005, 2, 1})) expected.push_back(t);
  EXPECT_EQ(listed, expected);
  ASSERT_FALSE(listed.empty());
  for (const DateTime& t : listed) EXPECT_EQ(RsClockSeed(t.year, t.month, t.day, t.hour, t.minute), 0x5169u);
  // The third generation's timer ends at the frame.
  Gen3Timer timer = s.gen3;
  timer.targetFrame = 5654;
  const TimerResult<TimerPhases> phases = Gen3Phases(timer);
  ASSERT_TRUE(phases.ok());
  EXPECT_EQ(phases.value.ms[1], *TimerToMs(5654, TimerFrameMs(timer.rate.console, timer.rate.customFps).value));
  EXPECT_NE(IndexOf(out.lines, "フェーズ2 " + std::to_string(phases.value.ms[1]) + " ms"), out.lines.size());

  // Emerald and FireRed/LeafGreen list no dates.
  for (const AimGba game : {AimGba::Emerald, AimGba::FireRedLeafGreen}) {
    AimSettings g = Settings(AimKind::Gba, game == AimGba::Emerald ? 0 : 0x5169, 5654, 2005);
    g.gba = game;
    Lines lines;
    EXPECT_EQ(PlanAim(g, lines).gen3Frame, 5654);
    for (const std::string& line : lines.lines) EXPECT_EQ(line.find('/'), std::string::npos) << line;
  }
}

TEST(Aim, ErrorsWriteNothing) {
  const struct {
    AimSettings s;
    AimError error;
  } cases[] = {
      {Settings(AimKind::Wild, 0x000E03BB, kAimDsFrameMax + 1, 2026), AimError::kDsFrame},
      {Settings(AimKind::Gba, 0x10000, 0, 2005), AimError::kGbaSeed},
      {[] {
         AimSettings g = Settings(AimKind::Gba, 1, 0, 2005);
         g.gba = AimGba::Emerald;
         return g;
       }(),
       AimError::kEmeraldSeed},
      // More frames than the third generation's timer counts.
      {Settings(AimKind::Gba, 0x5169, static_cast<int32_t>(kTimerMaxFrames) + 1, 2005), AimError::kTimer},
  };
  for (const auto& c : cases) {
    Lines out;
    const AimResult r = PlanAim(c.s, out);
    EXPECT_EQ(r.error, c.error);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_FALSE(r.first);
    EXPECT_FALSE(r.gen3Frame);
  }
}

TEST(Aim, NoDateLeftInTheYearSaysSo) {
  AimSettings s = Settings(AimKind::Target, 0x390902AF, 5, 2026);
  s.from = DateTime{2026, 12, 31};  // the seed's top byte 0x39 needs month x day + minute + second = 57 or 313
  Lines out;
  const AimResult r = PlanAim(s, out);
  EXPECT_EQ(r.error, AimError::kNone);
  EXPECT_FALSE(r.first);
  EXPECT_EQ(out.lines.back(), "この年の開始日から後にこのseedになる日時はありません");
  // A seed whose hour byte is no hour has no date at all.
  EXPECT_FALSE(FirstSeedTime(0x00FF0000, 2026, std::nullopt));
}

}  // namespace
}  // namespace engine
