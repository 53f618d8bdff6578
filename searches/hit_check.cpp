#include "searches/hit_check.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <span>
#include <thread>
#include <utility>
#include <cstdlib>
#include <limits>

#include "core/format.h"
#include "core/lang.h"
#include "core/portable.h"
#include "core/rng.h"
#include "timing/date_seed.h"
#include "timing/seen_check.h"

namespace engine {

namespace {

int Distance(int offset) { return std::abs(offset); }

// The frames of the grid's seeds: the first one tried and how many.
struct FrameSpan {
  uint32_t first;
  uint32_t count;
};
FrameSpan FramesOf(const HitCheckSettings& s) {
  const int32_t first = std::max(s.frame - s.frameRange, 0);
  return {static_cast<uint32_t>(first), static_cast<uint32_t>(s.frame + s.frameRange - first + 1)};
}

// The calls of a seed held after the last frame's first possible PID search start: enough that
// nearly every frame finds the pairs of its nature that bound its search.
constexpr uint32_t kTailCalls = 128;
constexpr uint32_t kMaxFrames = 2 * kHitFrameRangeMax + 1;
constexpr uint32_t kMaxCalls = kMaxFrames + kHitCallsBeforePid + 2 + kTailCalls;
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// The matches of one grid pair at a time, from the seed's calls made once.
class PairFrames {
 public:
  explicit PairFrames(const HitCheckSettings& s)
      : s_(s),
        span_(FramesOf(s)),
        toFirst_(rng::Jump(span_.first)),
        calls_(span_.count + kHitCallsBeforePid + 2 + kTailCalls),
        charm_(IsCharm(WildActingLead(s.wild))) {
    // Which halves of the two IV calls give IVs in the caught ranges: H A B, then S C D.
    const FrameFilter& c = s.caught;
    constexpr std::array<size_t, 3> kFirst = {0, 1, 2}, kSecond = {5, 3, 4};  // H A B C D S order
    for (uint32_t x = 0; x < 32768; ++x) {
      bool first = true, second = true;
      for (size_t k = 0; k < 3; ++k) {
        const uint32_t iv = x >> (5 * k) & 31u;
        first = first && iv >= c.ivMin[kFirst[k]] && iv <= c.ivMax[kFirst[k]];
        second = second && iv >= c.ivMin[kSecond[k]] && iv <= c.ivMax[kSecond[k]];
      }
      firstHalf_[x] = first;
      secondHalf_[x] = second;
    }
  }

  // Adds the matches of the pair's frames to `out`.
  template <class Add>
  void Walk(const CalibrationPoint& p, Add&& add) {
    std::array<uint32_t, kMaxCalls + 1>& st = states_;
    st[0] = toFirst_(p.seed);
    for (uint32_t k = 1; k <= calls_; ++k) st[k] = rng::PrngNext(st[k - 1]);
    // Going back from the last call whose PID and IVs are all held: the next pair of each nature on
    // each side, the next pair that may be the caught creature's PID, the next IV calls that may be
    // its IVs; at each frame's latest search start, the bound of its search.
    const uint32_t last = calls_ - 3;
    std::array<std::array<uint32_t, 25>, 2> nextOfNature;
    for (auto& side : nextOfNature) side.fill(kNone);
    uint32_t nextPid = kNone, nextIvs = kNone;
    const FrameFilter& c = s_.caught;
    for (uint32_t k = last; k >= 1; --k) {
      const uint32_t pid = rng::MakePid(st[k], st[k + 1]);
      nextOfNature[k & 1u][rng::NatureIndex(pid)] = k;
      if (IvsMayPass(st[k + 2], st[k + 3]) && c.PidPasses(pid)) nextPid = k;
      if (charm_ && IvsMayPass(st[k], st[k + 1])) nextIvs = k;
      // Frame i's search starts at call i + 1 + kHitCallsBeforePid at the latest: its bound is
      // taken there; the frame is tried at its first call, i + 1.
      if (k >= 1 + kHitCallsBeforePid && k - 1 - kHitCallsBeforePid < span_.count)
        bounds_[k - 1 - kHitCallsBeforePid] = SearchBound(nextOfNature);
      if (k - 1 >= span_.count) continue;
      const uint32_t i = k - 1;
      // A bound beyond the calls held: the frame is generated.
      const uint32_t bound = bounds_[i];
      if (bound != kNone && nextPid > bound && !(charm_ && nextIvs <= i + 1 + kHitCallsBeforePid)) continue;
      const WildFrame w = GenerateWildFrame(st[i], s_.wild);
      if (WildFramePasses(c, w, s_.wild)) {
        const uint32_t frame = span_.first + i;
        add(HitMatch{p, frame, static_cast<int32_t>(frame) - s_.frame, w});
      }
    }
  }

 private:
  static bool IsCharm(WildLead lead) { return lead == WildLead::CuteCharmFemale || lead == WildLead::CuteCharmMale; }

  bool IvsMayPass(uint32_t first, uint32_t second) const {
    return firstHalf_[rng::Half(first)] && secondHalf_[rng::Half(second)];
  }

  // The last call a search that starts at k or k + 1 can end at, when it has the caught nature
  // (any nature when none was caught): the latest of the first pairs of those natures on each side.
  uint32_t SearchBound(const std::array<std::array<uint32_t, 25>, 2>& next) const {
    uint32_t bound = 0;
    const int32_t nature = s_.caught.OneNature();
    for (const auto& side : next) {
      if (nature >= 0) {
        bound = std::max(bound, side[static_cast<size_t>(nature)]);
      } else {
        for (const uint32_t at : side) bound = std::max(bound, at);
      }
    }
    return bound;
  }

  const HitCheckSettings& s_;
  const FrameSpan span_;
  const rng::LcgStep toFirst_;
  const uint32_t calls_;
  const bool charm_;
  std::bitset<32768> firstHalf_, secondHalf_;
  std::array<uint32_t, kMaxCalls + 1> states_{};
  std::array<uint32_t, kMaxFrames> bounds_{};
};

// The matches of one grid pair at a time from the list's rows, made as the target search makes
// them.
class PairListRows {
 public:
  explicit PairListRows(const HitCheckSettings& s)
      : s_(s),
        span_(FramesOf(s)),
        toFirst_(rng::Jump(int64_t{s.list->callsToFrameZero} + span_.first)),
        maker_(s.list->kind, s.list->syncNature, span_.count),
        made_(span_.count) {}

  template <class Add>
  void Walk(const CalibrationPoint& p, Add&& add) {
    maker_.Make(toFirst_(p.seed), span_.count, made_.data());
    for (uint32_t i = 0; i < span_.count; ++i) {
      const ListCreature& c = made_[i];
      if (!s_.caught.PidPasses(c.pid) || !s_.caught.IvWordPasses(c.ivWord)) continue;
      WildFrame w;
      w.pid = c.pid;
      w.nature = rng::NatureIndex(c.pid);
      w.ivWord = c.ivWord;
      const uint32_t frame = span_.first + i;
      add(HitMatch{p, frame, static_cast<int32_t>(frame) - s_.frame, w});
    }
  }

 private:
  const HitCheckSettings& s_;
  const FrameSpan span_;
  const rng::LcgStep toFirst_;
  ListFrames maker_;
  std::vector<ListCreature> made_;
};

// The key NearerHit orders by.
std::array<int, 6> NearKey(const HitMatch& m) {
  return {Distance(m.point.secondOffset), Distance(m.point.delayOffset), Distance(m.frameOffset),
          m.point.secondOffset,           m.point.delayOffset,           m.frameOffset};
}

}  // namespace

bool NearerHit(const HitMatch& a, const HitMatch& b) { return NearKey(a) < NearKey(b); }

namespace {

// N makers of the same settings.
template <class T, size_t N, size_t... I>
std::array<T, N> MakeArrayOf(const HitCheckSettings& s, std::index_sequence<I...>) {
  return {{(static_cast<void>(I), T(s))...}};
}
template <class T, size_t N>
std::array<T, N> MakeArray(const HitCheckSettings& s) {
  return MakeArrayOf<T, N>(s, std::make_index_sequence<N>{});
}

// How many pairs are walked between two asks whether to stop: a few milliseconds.
constexpr uint64_t kPairsBetweenPolls = 1024;

// The grid's pairs nearest the aim first: by the distance of the second, then of the delay; the
// pairs of one such distance pair (up to four: either side of each) as one group, each in the
// order NearerHit sorts them. Only whole groups are visited: a stop comes between two. True when
// stopped.
bool WalkNearestFirst(const CalibrationGrid& g, const std::function<void(std::span<const CalibrationPoint>)>& group,
                      rng::Progress* progress) {
  const uint64_t total = progress ? CalibrationGridPairs(g) : 0;
  uint64_t done = 0, polled = 0;
  std::array<CalibrationPoint, 4> points;
  std::vector<DateTime> times;  // by the second's offset, from -secondRange on
  for (int ds = -g.secondRange; ds <= g.secondRange; ++ds) times.push_back(AddSeconds(g.aim, ds));
  for (int seconds = 0; seconds <= g.secondRange; ++seconds) {
    for (int delays = 0; delays <= g.delayRange; ++delays) {
      if (progress && done >= polled) {
        if (progress->Stopped()) return true;
        progress->Advance(done, total);
        polled = done + kPairsBetweenPolls;
      }
      size_t n = 0;
      for (const int ds : {-seconds, seconds}) {
        const DateTime& t = times[static_cast<size_t>(ds + g.secondRange)];
        if (!IsGameYear(t.year)) continue;
        for (const int dd : {-delays, delays}) {
          const int delay = g.delay + dd;
          if (delay < 0 || delay > 65535) continue;
          points[n++] = {t, delay, ds, dd, DateSeed({delay, t.year, t.month, t.day, t.hour, t.minute, t.second})};
          if (delays == 0) break;  // 0 is on neither side
        }
        if (seconds == 0) break;
      }
      if (n > 0) group(std::span<const CalibrationPoint>(points.data(), n));
      done += n;
    }
  }
  if (progress) progress->Advance(done, total);
  return false;
}

// Every match, a group of pairs at a time in the order of the list: `shown` gets each group's
// matches sorted, nearest first. The groups are taken a batch at a time, whose pairs are split
// between the writer threads (each with its own frame maker), then joined in order.
template <class Pairs>
HitMatches FindHitsOf(const HitCheckSettings& s, rng::Progress* progress,
                      const std::function<void(const HitMatch&)>& shown) {
  HitMatches r;
  std::optional<int> firstDelay;
  bool oneDelay = true;  // every pair with matches has the first one's delay
  constexpr size_t kBatchPairs = 2048;
  std::vector<CalibrationPoint> points;
  std::vector<size_t> groupEnds;
  std::vector<std::vector<HitMatch>> found(kBatchPairs + 4);
  std::array<Pairs, rng::kWriterThreads> makers = MakeArray<Pairs, rng::kWriterThreads>(s);
  std::vector<HitMatch> group;
  auto work = [&](unsigned part, unsigned parts) {
    for (size_t i = part; i < points.size(); i += parts) {
      found[i].clear();
      makers[part].Walk(points[i], [&](const HitMatch& m) { found[i].push_back(m); });
    }
  };
  auto flush = [&] {
    if constexpr (rng::kWriterThreads == 2) {
      std::thread helper(work, 1u, 2u);
      work(0, 2);
      helper.join();
    } else {
      work(0, 1);
    }
    size_t start = 0;
    for (const size_t end : groupEnds) {
      group.clear();
      for (size_t i = start; i < end; ++i) {
        if (found[i].empty()) continue;
        if (++r.pairs == 1) firstDelay = points[i].delay;
        oneDelay = oneDelay && points[i].delay == *firstDelay;
      }
      for (size_t i = start; i < end; ++i) group.insert(group.end(), found[i].begin(), found[i].end());
      start = end;
      std::sort(group.begin(), group.end(), NearerHit);
      for (const HitMatch& m : group) {
        if (r.count++ >= s.cap) continue;
        r.nearest.push_back(m);
        if (shown) shown(m);
      }
    }
    points.clear();
    groupEnds.clear();
  };
  r.stopped = WalkNearestFirst(
      s.grid,
      [&](std::span<const CalibrationPoint> pairs) {
        points.insert(points.end(), pairs.begin(), pairs.end());
        groupEnds.push_back(points.size());
        if (points.size() >= kBatchPairs) flush();
      },
      progress);
  flush();  // the groups walked before a stop are whole
  if (r.pairs > 0 && oneDelay && !r.stopped) r.hitDelay = firstDelay;
  return r;
}

HitMatches FindHitsShown(const HitCheckSettings& s, rng::Progress* progress,
                         const std::function<void(const HitMatch&)>& shown) {
  return s.list ? FindHitsOf<PairListRows>(s, progress, shown) : FindHitsOf<PairFrames>(s, progress, shown);
}

}  // namespace

HitMatches FindHits(const HitCheckSettings& s, rng::Progress* progress) { return FindHitsShown(s, progress, {}); }

std::string HitLineText(const HitMatch& m) {
  char line[kCalibrationLineMax];
  const int n = CalibrationLineText(m.point, CurrentCalibrationLineWords(), line, sizeof line);
  std::string text(line, static_cast<size_t>(n));
  text += rng::Format(rng::Tr(" フレーム %u (フレーム%+d) 性格値 %08X"), m.frame, m.frameOffset, m.w.pid);
  if (m.w.slot >= 0) text += rng::Format(rng::Tr(" スロット %d"), m.w.slot);
  return text;
}

std::vector<HitAlternative> HitAlternatives(const HitCheckSettings& s, rng::Progress* progress, bool* stopped) {
  std::vector<HitAlternative> found;
  bool stop = false;
  auto count = [&](const HitCheckSettings& other, std::string what) {
    if (stop) return;
    HitCheckSettings t = other;
    t.cap = 0;
    const HitMatches m = FindHits(t, progress);
    if (m.stopped) {
      stop = true;
    } else if (m.count > 0) {
      found.push_back({std::move(what), m.count});
    }
  };
  HitCheckSettings t = s;
  if (s.caught.gender != FrameGender::None || s.caught.ability >= 0) {
    t.caught.gender = FrameGender::None;
    t.caught.ability = -1;
    count(t, rng::Tr("性別・特性を指定しなければ"));
  }
  t = s;
  t.caught.natures = 0;
  count(t, rng::Tr("性格を指定しなければ"));
  if (s.list) {
    for (size_t kind = 0; kind < kListKindNames.size(); ++kind) {
      t = s;
      t.list->kind = static_cast<ListKind>(kind);
      if (t.list->kind == ListKind::Sync) t.list->syncNature = static_cast<uint32_t>(std::max(s.caught.OneNature(), 0));
      if (t.list->kind == s.list->kind && t.list->syncNature == s.list->syncNature) continue;
      count(t, rng::Format(rng::Tr("タイプが「%s」なら"), std::string(rng::Tr(kListKindNames[kind])).c_str()));
    }
    if (stopped) *stopped = stop;
    return found;
  }
  const WildLead acting = WildActingLead(s.wild);
  for (size_t lead = 0; lead < kWildLeadNames.size(); ++lead) {
    t = s;
    t.wild.lead = static_cast<WildLead>(lead);
    if (t.wild.lead == WildLead::Synchronize) t.wild.syncNature = static_cast<uint32_t>(std::max(s.caught.OneNature(), 0));
    const WildLead other = WildActingLead(t.wild);
    if (other == acting && (other != WildLead::Synchronize || t.wild.syncNature == s.wild.syncNature)) continue;
    if (other != t.wild.lead) continue;  // a lead that does nothing here is なし, tried once
    count(t, rng::Format(rng::Tr("先頭が「%s」なら"), std::string(rng::Tr(kWildLeadNames[lead])).c_str()));
  }
  // A place's table belongs to its game and kind: no other game or kind is tried with it.
  if (s.wild.placed) {
    if (stopped) *stopped = stop;
    return found;
  }
  // The game of the other method (Diamond/Pearl and Platinum compute alike).
  t = s;
  t.wild.game = IsMethodK(s.wild.game) ? WildGame::Platinum : WildGame::HeartGoldSoulSilver;
  if (WildKindInGame(t.wild.game, t.wild.kind))
    count(t, rng::Format(rng::Tr("ゲームが「%s」なら"),
                         std::string(rng::Tr(kWildGameNames[static_cast<size_t>(t.wild.game)])).c_str()));
  for (size_t kind = 0; kind < kWildKindNames.size(); ++kind) {
    t = s;
    t.wild.kind = static_cast<WildKind>(kind);
    if (t.wild.kind == s.wild.kind || !WildKindInGame(t.wild.game, t.wild.kind)) continue;
    count(t, rng::Format(rng::Tr("種類が「%s」なら"), std::string(rng::Tr(kWildKindNames[kind])).c_str()));
  }
  if (stopped) *stopped = stop;
  return found;
}

HitCheckResult HitCheck(const HitCheckSettings& s, rng::LineSink& out, rng::Progress* progress) {
  HitCheckResult r;
  // The lines go out as the walk finds them, nearest first: a stop keeps the start of the list.
  const HitMatches m = FindHitsShown(s, progress, [&](const HitMatch& match) { out.Line(HitLineText(match)); });
  r.count = m.count;
  r.stopped = m.stopped;
  if (m.stopped) return r;
  if (m.count > m.nearest.size())
    out.Line(rng::Format(rng::Tr("（近い順に%zu件を表示。全%llu件）"), m.nearest.size(),
                         static_cast<unsigned long long>(m.count)));
  if (m.count == 0) {
    out.Line(rng::Tr(kHitNoMatch));
    bool stopped = false;
    const std::vector<HitAlternative> alternatives = HitAlternatives(s, progress, &stopped);
    if (stopped) {
      r.stopped = true;
      return r;
    }
    for (const HitAlternative& a : alternatives)
      out.Line(rng::Format(rng::Tr("%s %llu件一致します"), a.what.c_str(), static_cast<unsigned long long>(a.count)));
    if (alternatives.empty())
      out.Line(s.list ? rng::Tr("タイプを変えても一致しません。個体値と範囲（秒・遅延・フレーム）を確かめてください")
                      : rng::Tr("先頭・ゲーム・種類を変えても一致しません。個体値と範囲（秒・遅延・フレーム）を確かめてください"));
    return r;
  }
  if (m.hitDelay) {
    r.hitDelay = m.hitDelay;
    out.Line(rng::Format(rng::Tr("当たった遅延 %d をタイマーの補正に入れました"), *m.hitDelay));
  } else {
    out.Line(rng::Format(rng::Tr("一致 %llu件（seed %llu通り）。コイン・ペラップ・電話で絞り込んでください"),
                         static_cast<unsigned long long>(m.count), static_cast<unsigned long long>(m.pairs)));
  }
  return r;
}

}  // namespace engine
