/*
 * Turns a search row's seed and frame into a written, step-by-step plan and returns the timer
 * values that go with it. PlanAim sends GBA rows to their own planner. For the others it finds a
 * date for the seed, feeds that date's second and the seed's delay into the timer, then prints the
 * attempt and the advances up to the frame. Checks and timer calculations come before the first
 * line is written, so an error leaves the sink untouched. No state is kept between calls.
 */
#include "timing/aim.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/chatot_pitch.h"
#include "core/format.h"
#include "core/lang.h"
#include "core/mt.h"
#include "core/rng.h"
#include "creatures/frame_row.h"
#include "timing/rs_clock.h"
#include "timing/seed_times.h"

namespace engine {

namespace {

AimResult Failed(AimError error, TimerError timer = TimerError::kNone) {
  AimResult r;
  r.error = error;
  r.timer = timer;
  return r;
}

std::string DateText(const DateTime& t) {
  return rng::Format("%04d/%02d/%02d", t.year, t.month, t.day);
}
std::string TimeText(const DateTime& t) {
  return rng::Format("%s %02d:%02d:%02d", DateText(t).c_str(), t.hour, t.minute, t.second);
}

// Whether `a` comes before `b`.
bool Before(const DateTime& a, const DateTime& b) {
  // std::array compares element by element, so the fields must stay ordered from year down to
  // second for the result to be chronological.
  const auto key = [](const DateTime& t) {
    return std::array{t.year, t.month, t.day, t.hour, t.minute, t.second};
  };
  return key(a) < key(b);
}

// The first date and time of the seed in `year` that is not before `from`.
std::optional<SeedTime> FirstSeedTimeFrom(uint32_t seed, int32_t year, const DateTime& from) {
  // A seed with no hour and delay for this year gives the same empty result as a seed whose dates
  // all fall before `from`.
  const std::optional<HourDelay> hd = HourDelayOf(seed, year);
  if (!hd) return std::nullopt;
  SeedTime found;
  found.hour = hd->hour;
  found.delay = hd->delay;
  bool any = false;
  // The walk continues after the first match because inYear counts the whole year, including dates
  // before `from`. Taking the first match as the earliest relies on ForEachSeedTime visiting dates
  // in ascending order.
  ForEachSeedTime(seed, year, [&](int month, int day, int minute, int second) {
    ++found.inYear;
    const DateTime t{year, month, day, hd->hour, minute, second};
    if (!any && !Before(t, from)) {
      found.when = t;
      any = true;
    }
  });
  if (!any) return std::nullopt;
  return found;
}

// The time of day in `from` is dropped, so the whole first day counts. When `from` is given, its
// own year is used and `year` is ignored.
DateTime StartOfDay(const std::optional<DateTime>& from, int32_t year) {
  return from ? DateTime{from->year, from->month, from->day, 0, 0, 0} : DateTime{year, 1, 1, 0, 0, 0};
}

// The tokens of advances first..last-1 of a stream, kAimPerLine to a line, each line led by the
// frame of its first advance.
void AdvanceLines(AimAdvance how, int32_t first, const std::vector<uint32_t>& outputs, rng::LineSink& out) {
  // With first = 5 and 45 outputs, the lines are headed 5-24, 25-44 and 45-49. Empty outputs write
  // nothing.
  for (size_t i = 0; i < outputs.size(); i += kAimPerLine) {
    const size_t end = std::min(outputs.size(), i + kAimPerLine);
    std::string line = rng::Format("%d-%d:", first + static_cast<int32_t>(i), first + static_cast<int32_t>(end) - 1);
    for (size_t k = i; k < end; ++k) {
      line += ' ';
      line += AdvanceShown(how, outputs[k]);
    }
    out.Line(line);
  }
}

// The advances from frame 0 of `seed` to `frame`: the line naming them, then what each shows
// (the last kAimListed).
void PlanAdvances(AimAdvance how, uint32_t seed, int32_t frame, rng::LineSink& out) {
  if (frame == 0) {
    out.Line(rng::Tr("回数0: 進めずにそのまま"));
    return;
  }
  switch (how) {
    case AimAdvance::Chatot:
      out.Line(rng::Format(rng::Tr("回数%dまでペラップを%d回鳴かせる（音程）"), frame, frame));
      break;
    case AimAdvance::Phone:
      out.Line(rng::Format(rng::Tr("回数%dまで電話を%d回かける（答え）"), frame, frame));
      break;
    case AimAdvance::Coin:
      out.Line(rng::Format(rng::Tr("回数%dまでコインを%d回投げる（ダイヤモンド・パール・プラチナのポケッチのコイントス）"), frame, frame));
      break;
    case AimAdvance::None:
      return;
  }
  // For frame 1500, first is 500: the note says 500 advances are left out, and frames 500 to 1499
  // are listed.
  const int32_t first = std::max(0, frame - kAimListed);
  if (first > 0) out.Line(rng::Format(rng::Tr("（初めの%d回は省略）"), first));
  std::vector<uint32_t> outputs;
  outputs.reserve(static_cast<size_t>(frame - first));
  if (how == AimAdvance::Coin) {
    // The stream is drawn from its start, and values before `first` are discarded to reach the
    // right position.
    rng::MtStream mt(seed);
    for (int32_t n = 0; n < frame; ++n) {
      const uint32_t v = mt.Next();
      if (n >= first) outputs.push_back(v);
    }
  } else {
    // Advance n shows the first call after frame n's state: call n + 1 from the seed.
    uint32_t state = rng::Jump(first)(seed);
    // The state steps before it is read, so frame 0 shows the output of the state one step after
    // the seed.
    for (int32_t n = first; n < frame; ++n) {
      state = rng::PrngNext(state);
      outputs.push_back(rng::Output(state));
    }
  }
  AdvanceLines(how, first, outputs, out);
}

struct DsPlan {
  SeedTime time;
  TimerPhases phases;
};

// The date and timer of one fourth generation attempt; none when no date of the year is left.
std::optional<DsPlan> PlanDs(uint32_t seed, const AimSettings& s, const DateTime& from, TimerError& error) {
  // An empty result has two causes: no date, which leaves `error` as it was, or a timer failure,
  // which sets it. The caller has to check `error` to tell them apart.
  const std::optional<SeedTime> t = FirstSeedTimeFrom(seed, s.year, from);
  if (!t) return std::nullopt;
  Gen4Timer timer = s.gen4;
  timer.targetDelay = t->delay;
  timer.targetSecond = t->when.second;
  const TimerResult<TimerPhases> phases = Gen4Phases(timer);
  if (!phases.ok()) {
    error = phases.error;
    return std::nullopt;
  }
  return DsPlan{*t, phases.value};
}

// A new game (the trainer IDs) starts from はじめから, every other attempt from つづきから.
void DsAttemptLines(const DsPlan& p, bool newGame, rng::LineSink& out) {
  out.Line(rng::Format(rng::Tr("時 %d , 遅延 %d"), p.time.hour, p.time.delay));
  out.Line(rng::Format(rng::Tr("日時 %s（この年の%d件のうち、開始日から最初）"), TimeText(p.time.when).c_str(), p.time.inYear));
  // The clock is set to a whole minute, so the seconds are cleared before going back. A target of
  // 10:05:30 with 2 minutes early becomes 10:05:00, then 10:03. An absent value counts as 0
  // minutes.
  const int64_t early = p.phases.clockMinutesEarly.value_or(0);
  DateTime clock = p.time.when;
  clock.second = 0;
  clock = AddSeconds(clock, -60 * early);
  out.Line(rng::Format(rng::Tr("時計を %s %02d:%02d に合わせる（狙う時刻の%lld分前）"), DateText(clock).c_str(), clock.hour,
                       clock.minute, static_cast<long long>(early)));
  if (newGame)
    out.Line(rng::Format(rng::Tr("%d秒に「はじめから はじめる」を押す（遅延 %d）"), p.time.when.second, p.time.delay));
  else
    out.Line(rng::Format(rng::Tr("%d秒に「つづきから はじめる」を押す（遅延 %d）"), p.time.when.second, p.time.delay));
  TimerPhases shown = p.phases;
  shown.clockMinutesEarly.reset();  // said above, with the clock's time
  TimerPhaseMemo(shown, out);
}

void NoDateLine(rng::LineSink& out) { out.Line(rng::Tr("この年の開始日から後にこのseedになる日時はありません")); }

AimAdvance DsAdvance(const AimSettings& s) {
  switch (s.kind) {
    case AimKind::Target:
      return AimAdvance::Chatot;
    case AimKind::Wild:
      return s.wildPhone ? AimAdvance::Phone : AimAdvance::Chatot;
    case AimKind::EggIv:
      return s.eggIvPhone ? AimAdvance::Phone : AimAdvance::Chatot;
    case AimKind::Egg:
      return AimAdvance::Coin;
    case AimKind::Id:
    case AimKind::Gba:
      break;
  }
  return AimAdvance::None;
}

AimResult PlanGba(const AimSettings& s, rng::LineSink& out) {
  AimResult r;
  // The size check runs first, so seed 0x10000 reports kGbaSeed even for Emerald.
  if (s.seed > 0xFFFFu) return Failed(AimError::kGbaSeed);
  if (s.gba == AimGba::Emerald && s.seed != 0) return Failed(AimError::kEmeraldSeed);
  Gen3Timer timer = s.gen3;
  timer.targetFrame = s.frame;
  const TimerResult<TimerPhases> phases = Gen3Phases(timer);
  if (!phases.ok()) return Failed(AimError::kTimer, phases.error);
  out.Line(rng::Format(rng::Tr("狙う行 %s seed %04X 回数 %d"), "gba-search", s.seed, s.frame));
  switch (s.gba) {
    case AimGba::RubySapphire: {
      const DateTime from = StartOfDay(s.from, s.year);
      std::vector<DateTime> times = RsClockTimes(s.seed, s.year);
      // Dates before the first day are removed before counting, so the total matches the lines
      // listed. If none remain, the plan shows 0 and is still not an error.
      std::erase_if(times, [&](const DateTime& t) { return Before(t, from); });
      out.Line(rng::Format(rng::Tr("このseedになる時計の日時（%d年、%sから）"), s.year, DateText(from).c_str()));
      for (const DateTime& t : times)
        out.Line(rng::Format("%s %02d:%02d", DateText(t).c_str(), t.hour, t.minute));
      out.Line(rng::Format(rng::Tr("%d件"), static_cast<int>(times.size())));
      break;
    }
    case AimGba::Emerald:
      out.Line(rng::Tr("エメラルドの初期seedはいつも0です"));
      break;
    case AimGba::FireRedLeafGreen:
      out.Line(rng::Tr("seedはタイトル画面を抜けた瞬間で決まります"));
      break;
  }
  out.Line(rng::Format(rng::Tr("タイマー（第3世代）: 目標のフレーム %d"), s.frame));
  TimerPhaseMemo(phases.value, out);
  r.gen3Frame = s.frame;
  return r;
}

}  // namespace

// Rounds the start down to midnight. The pickup search calls FirstSeedTimeFrom directly because it
// needs a start exact to the second.
std::optional<SeedTime> FirstSeedTime(uint32_t seed, int32_t year, const std::optional<DateTime>& from) {
  return FirstSeedTimeFrom(seed, year, StartOfDay(from, year));
}

std::string_view AdvanceShown(AimAdvance how, uint32_t output) {
  static constexpr std::string_view kAnswers = "EKP";
  switch (how) {
    case AimAdvance::Chatot:
      return rng::ChatotPitchName(rng::ChatotValueOfOutput(output));
    case AimAdvance::Phone:
      // The result is a one-character view into the constant string, so it stays valid after the
      // return. PhoneAnswer must yield one of these letters, since substr throws when find has no
      // match.
      return kAnswers.substr(kAnswers.find(PhoneAnswer(output)), 1);
    case AimAdvance::Coin:
      // The lowest bit decides: output 7 gives H, output 4 gives T.
      return (output & 1u) ? "H" : "T";
    case AimAdvance::None:
      break;
  }
  return {};
}

AimResult PlanAim(const AimSettings& s, rng::LineSink& out) {
  if (s.kind == AimKind::Gba) return PlanGba(s, out);
  const bool egg = s.kind == AimKind::Egg;
  if (s.frame > kAimDsFrameMax || (egg && s.pickupSeed && s.pickupFrame > kAimDsFrameMax))
    return Failed(AimError::kDsFrame);

  AimResult r;
  TimerError timerError = TimerError::kNone;
  const std::optional<DsPlan> first = PlanDs(s.seed, s, StartOfDay(s.from, s.year), timerError);
  // The pickup comes after the held egg: its first date after the held attempt's.
  std::optional<DsPlan> pickup;
  // Planned before anything is printed, so a timer failure here still rejects the whole plan with
  // no output. Adding one second excludes the held attempt's own moment: after 10:00:59 the search
  // starts at 10:01:00. The search stays within s.year.
  if (first && egg && s.pickupSeed)
    pickup = PlanDs(*s.pickupSeed, s, AddSeconds(first->time.when, 1), timerError);
  if (timerError != TimerError::kNone) return Failed(AimError::kTimer, timerError);

  // Indexed by the enum's value, so kAimToolNames must keep the order of AimKind.
  const std::string_view tool = kAimToolNames[static_cast<size_t>(s.kind)];
  if (s.kind == AimKind::Id)
    out.Line(rng::Format(rng::Tr("狙う行 %s seed 0x%08X"), std::string(tool).c_str(), s.seed));
  else
    out.Line(rng::Format(rng::Tr("狙う行 %s seed 0x%08X 回数 %d"), std::string(tool).c_str(), s.seed, s.frame));
  if (egg) out.Line(rng::Tr("1回目 タマゴの性格値（預かり屋のおじいさんがタマゴを持つまで）"));
  if (!first) {
    NoDateLine(out);
    return r;
  }
  DsAttemptLines(*first, s.kind == AimKind::Id, out);
  if (s.kind == AimKind::Id) {
    out.Line(rng::Tr("このseedで新しいゲームを始めるとIDが決まる"));
  } else {
    PlanAdvances(DsAdvance(s), s.seed, s.frame, out);
  }
  // Only the first attempt is returned. The pickup's date and phases appear in the printed lines
  // alone.
  r.first = AimAttempt{first->time.when, first->time.delay, first->phases};
  if (!egg) return r;

  out.Line(rng::Tr("おじいさんがタマゴを持ったらセーブし、まだ受け取らない"));
  if (!s.pickupSeed) {
    out.Line(rng::Tr("2回目 タマゴの個体値: egg-iv-searchの行のseedと回数をAimPickupSeedとAimPickupFrameに入れると、ここに続きます"));
    return r;
  }
  out.Line(rng::Format(rng::Tr("2回目 タマゴの個体値（egg-iv-search seed 0x%08X 回数 %d）"), *s.pickupSeed,
                       s.pickupFrame));
  if (!pickup) {
    NoDateLine(out);
    return r;
  }
  DsAttemptLines(*pickup, false, out);
  // The advance is chosen here because DsAdvance would answer Coin for an Egg plan, which fits the
  // held egg but not the pickup.
  PlanAdvances(s.eggIvPhone ? AimAdvance::Phone : AimAdvance::Chatot, *s.pickupSeed, s.pickupFrame, out);
  out.Line(rng::Tr("ここでタマゴを受け取る"));
  out.Line(rng::Tr("タイマーの値は1回目のもの: 2回目の前にegg-iv-searchの行を狙い直してください"));
  return r;
}

}  // namespace engine
