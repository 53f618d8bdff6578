#include "searches/wild_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/cp932.h"
#include "core/lang.h"
#include "core/rng.h"
#include "core/seed_recovery.h"

namespace engine {

namespace {

constexpr rng::LcgStep kNext = rng::Jump(1);

uint32_t FramesPerSeed(const WildSearchSettings& s) { return static_cast<uint32_t>(s.frameMax) + 1; }

// Whether a frame passes: the filter on what the frame's generation makes of it.
bool FramePasses(const WildSearchSettings& s, const WildFrame& w) { return WildFramePasses(s.filter, w, s.wild); }

// Whether a PID may pass, before the frame is known: with a place the gender is judged by the
// frame's species, so only the rest of the PID's tests.
bool PidMayPass(const WildSearchSettings& s, uint32_t pid) {
  return s.wild.placed ? s.filter.PidPassesBesidesGender(pid) : s.filter.PidPasses(pid);
}

// How a frame's calls lie before its IV calls, for the walk back: first the calls of the
// encounter (bite, slot, level), then the メロメロボディ call where that lead acts, then the nature
// (one call; with シンクロ one or two), then the PID search two calls a try, or, when
// メロメロボディ takes effect, no search at all. With a place メロメロボディ acts only on the slots
// whose species has both genders, so a table may have frames of both layouts. A static
// encounter made by Method 1 has only the PID's two calls before the IVs.
struct CallLayout {
  bool methodK = false;
  uint32_t encounterCalls = 0;  // the bite, the slot and the level's calls
  bool cuteCharm = false;       // frames with a メロメロボディ call first
  bool plain = true;            // frames without one
  bool sync = false;            // a シンクロ call comes first
  bool method1 = false;
  uint32_t syncNature = 0;
  rng::LcgStep toFrame;  // from the state of the first call after the encounter's to the frame's state

  explicit CallLayout(const WildSettings& s) : methodK(IsMethodK(s.game)), syncNature(s.syncNature) {
    const WildLead lead = WildActingLead(s);
    if (s.kind != WildKind::Static) {
      encounterCalls = (WildHasRate(s.kind) ? 1 : 0) + 1;  // the bite, the slot
      if (WildDrawsLevel(s.kind)) ++encounterCalls;
      if (lead == WildLead::Pressure) ++encounterCalls;
    }
    cuteCharm = lead == WildLead::CuteCharmFemale || lead == WildLead::CuteCharmMale;
    plain = !cuteCharm;
    if (cuteCharm && s.placed) {
      const size_t n = s.kind == WildKind::Static ? 1 : static_cast<size_t>(WildSlotCount(s.kind));
      for (size_t i = 0; i < n; ++i) plain = plain || !HasTwoGenders(s.slots[i].genderRatio);
    }
    sync = lead == WildLead::Synchronize;
    method1 = s.method1;
    toFrame = rng::Jump(-int64_t{encounterCalls} - 1);
  }

  uint32_t Draw(uint32_t state, uint32_t n) const { return WildDraw(rng::Output(state), n, methodK); }
};

// The walk back from the states of a frame's IV calls or its PID to the frame's state, and from
// there to the start-up seeds.
class WildWalk {
 public:
  WildWalk(const WildSearchSettings& s, StartupCollector<WildSearchRow>& out)
      : s_(s), layout_(s.wild), out_(out), frames_(s.seeds, s.frameMax, 0) {}

  const StartupFrameWalk& frames() const { return frames_; }

  // The two IV calls made at `ivState` (its output is the first IV call's): the frames whose IVs
  // they are, by either way the PID comes before them.
  void FromIvState(uint32_t ivState) {
    const uint32_t high = rng::PrngPrev(ivState), first = rng::PrngPrev(high);
    const uint32_t pid = rng::MakePid(first, high);
    if (layout_.method1) {
      FromFrameState(rng::PrngPrev(first));
      return;
    }
    if (PidMayPass(s_, pid)) FromPid(first, pid);
    if (layout_.cuteCharm) {
      // メロメロボディ took effect: the nature call, and the call that said so, just before.
      const uint32_t charm = rng::PrngPrev(high);
      if (layout_.Draw(charm, 3) != 0) FromCreatureStart(charm);
    }
  }

  // The PID at `first` (its low half) and the call after it (its high half) ended a PID search:
  // every frame whose search ends there. A search that started before an earlier PID of this
  // nature would have ended there, so the walk goes back two calls a try until it meets one.
  void FromPid(uint32_t first, uint32_t pid) {
    if (layout_.method1) {
      FromFrameState(rng::PrngPrev(first));
      return;
    }
    const uint32_t nature = rng::NatureIndex(pid);
    ForEachNatureSearchStart(first, nature, [&](uint32_t at) {
      const uint32_t natureCall = rng::PrngPrev(at);
      if (layout_.sync) {
        // シンクロ's call below one half gives its nature; otherwise the next call draws one.
        if (nature == layout_.syncNature && layout_.Draw(natureCall, 2) == 0) FromCreatureStart(natureCall);
        const uint32_t syncCall = rng::PrngPrev(natureCall);
        if (layout_.Draw(syncCall, 2) != 0 && layout_.Draw(natureCall, 25) == nature) FromCreatureStart(syncCall);
      } else if (layout_.Draw(natureCall, 25) == nature) {
        if (layout_.plain) FromCreatureStart(natureCall);
        if (const uint32_t charm = rng::PrngPrev(natureCall); layout_.cuteCharm && layout_.Draw(charm, 3) == 0)
          FromCreatureStart(charm);  // メロメロボディ did not take effect
      }
    });
  }

 private:
  // `call`: the state of the first call after the encounter's calls. The frame is made forward
  // from its state and, when it passes, every start-up seed that has it is a row.
  void FromCreatureStart(uint32_t call) { FromFrameState(layout_.toFrame(call)); }
  void FromFrameState(uint32_t frameState) {
    const WildFrame w = GenerateWildFrame(frameState, s_.wild);
    if (!FramePasses(s_, w)) return;
    frames_.FromFrame(frameState, [&](uint32_t seed, uint32_t frame) __attribute__((always_inline)) {
      if (out_.Wanted(seed, frame)) out_.Add({seed, frame, w});
    });
  }

  const WildSearchSettings& s_;
  const CallLayout layout_;
  StartupCollector<WildSearchRow>& out_;
  StartupFrameWalk frames_;
};

// The IVs' ranges in the order of the IV word (H, A, B, S, C, D) from the filter's (H, A, B, C, D, S).
constexpr std::array<size_t, 6> kShownOfWord = {0, 1, 2, 5, 3, 4};

// How many IV words the ranges hold.
uint64_t IvWordsInRanges(const FrameFilter& f) {
  uint64_t words = 1;
  for (size_t k = 0; k < 6; ++k) {
    const uint32_t lo = f.ivMin[k], hi = std::min<uint32_t>(f.ivMax[k], 31);
    words *= lo <= hi ? hi - lo + 1 : 0;
  }
  return words;
}

// Every IV word of the ranges that passes, and the states whose two calls make it.
bool SearchFromIvs(const WildSearchSettings& s, WildWalk& walk, rng::Progress& progress) {
  std::array<uint32_t, 6> low{}, high{};
  for (size_t k = 0; k < 6; ++k) {
    low[k] = s.filter.ivMin[kShownOfWord[k]];
    high[k] = std::min<uint32_t>(s.filter.ivMax[kShownOfWord[k]], 31);
  }
  return WalkIvWordStates(
      low, high, progress, walk.frames(), [&](uint32_t w) { return s.filter.IvWordPasses(w); },
      [&](uint32_t ivState) { walk.FromIvState(ivState); });
}

// Whether a PID that メロメロボディ makes without a search passes the filter: then the walk from
// the shiny PIDs, which come from calls, would miss its frames.
bool CharmedPidCanPass(const WildSearchSettings& s) {
  const WildLead lead = WildActingLead(s.wild);
  if (lead != WildLead::CuteCharmFemale && lead != WildLead::CuteCharmMale) return false;
  const auto canPass = [&](uint32_t ratio) {
    const uint32_t buffer = lead == WildLead::CuteCharmFemale ? 25 * (ratio / 25 + 1) : 0;
    for (uint32_t n = 0; n < 25; ++n)
      if (PidMayPass(s, buffer + n)) return true;
    return false;
  };
  if (!s.wild.placed) return canPass(s.wild.ratio);
  for (const WildSlot& slot : s.wild.slots)
    if (HasTwoGenders(slot.genderRatio) && canPass(slot.genderRatio)) return true;
  return false;
}

// Every shiny PID of the ID pair that passes, and the states whose two calls make it.
bool SearchFromPids(const WildSearchSettings& s, WildWalk& walk, rng::Progress& progress) {
  const rng::RecoveryTable& table = rng::TableFor(kNext);
  const uint32_t idPair = (s.filter.tid ^ s.filter.sid) & 0xFFFFu;
  StartupPoll poll(progress, walk.frames());
  constexpr uint64_t kStep = StartupPoll::kEvery / 64;
  for (uint32_t high = 0; high < 65536; ++high) {
    if (!poll.Due(high * kStep, 65536 * kStep)) return false;
    // The eight low halves that make the PID shiny for the ID pair.
    for (uint32_t v = 0; v < 8; ++v) {
      const uint32_t lowHalf = high ^ v ^ idPair;
      const uint32_t pid = high << 16 | lowHalf;
      if (!PidMayPass(s, pid)) continue;
      for (const uint16_t x : table.Find(lowHalf, kNext, high)) {
        const uint32_t first = lowHalf << 16 | x;
        const uint32_t ivState = rng::PrngNext(rng::PrngNext(first));
        if (s.filter.IvWordPasses(rng::MakeIvWord(rng::Output(ivState), rng::Output(rng::PrngNext(ivState)))))
          walk.FromPid(first, pid);
      }
    }
  }
  return true;
}

// A block of the forward walk: its seeds in ascending order, each its frames made and tested.
bool SearchForwardBlock(const WildSearchSettings& s, const SeedFrameBlocks::Block& b, std::vector<WildSearchRow>& rows,
                        size_t limit, BlockStop& stop) {
  constexpr uint32_t kFramesPerPoll = 4096;
  const rng::LcgStep toFirst = rng::Jump(b.frameFirst);
  uint32_t sincePoll = 0;
  for (uint64_t i = b.seedFirst; i < b.seedEnd; ++i) {
    const uint32_t seed = s.seeds.At(i);
    uint32_t state = toFirst(seed);
    for (uint32_t f = b.frameFirst; f < b.frameEnd; ++f, state = rng::PrngNext(state)) {
      if (++sincePoll == kFramesPerPoll) {
        sincePoll = 0;
        if (stop.Stopped()) return false;
      }
      const WildFrame w = GenerateWildFrame(state, s.wild);
      if (!FramePasses(s, w)) continue;
      rows.push_back({seed, f, w});
      if (rows.size() >= limit) return true;
    }
  }
  return true;
}

// Whether no frame can pass whatever its calls: an empty IV range, a slot set without a slot of
// the kind, or a bite or いわくだき that never happens.
bool NoFrameCanPass(const WildSearchSettings& s) {
  if (IvWordsInRanges(s.filter) == 0) return true;
  const WildKind kind = s.wild.kind;
  if (kind != WildKind::Static && s.filter.slots != 0) {
    const int32_t count = WildSlotCount(kind);
    const uint32_t kindSlots = count >= 32 ? ~0u : (1u << count) - 1;
    if ((s.filter.slots & kindSlots) == 0) return true;
  }
  if (s.wild.placed && s.filter.species != 0 &&
      std::none_of(s.wild.slots.begin(), s.wild.slots.end(),
                   [&](const WildSlot& slot) { return slot.species == s.filter.species; }))
    return true;
  return WildHasRate(kind) && s.wild.rate <= 0;
}

}  // namespace

WildSearchMethod ChooseWildSearchMethod(const WildSearchSettings& s) {
  if (s.method != WildSearchMethod::Auto) return s.method;
  if (NoFrameCanPass(s)) return WildSearchMethod::Forward;  // which looks at nothing then
  // Rough costs in nanoseconds, measured on the benchmark's queries (a frame made and tested about
  // 85; a state walked back about 150 with the frames it leads to). Forward: every frame of the
  // seeds up to the cap. Backwards: the words or PIDs gone through, the frames they lead to, made
  // and tested, and for each frame that passes its seeds looked at where the delays fall. Both
  // grow with the share of frames that pass; it is sampled only when the choice turns on it.
  const double frames = FramesPerSeed(s);
  const ForwardWalkCost forward{.seeds = static_cast<double>(s.seeds.Count()), .frames = frames, .cap = s.cap,
                                .perFrame = 85, .perSeed = 300};
  const double perPassingFrame = 100 + s.seeds.Delays() * frames / 65536.0 * 4;
  const double words = static_cast<double>(IvWordsInRanges(s.filter));
  const bool fromPidsApplies = s.filter.shinyOnly && !CharmedPidCanPass(s);
  const auto fromIvs = [&](double share) {
    return words * 20 + words * 4 * 150 + std::min(4294967296.0 * share, words * 8) * perPassingFrame;
  };
  const auto fromPids = [&](double share) {
    return 524288 * 250.0 + std::min(4294967296.0 * share, 524288 * 2.0) * perPassingFrame;
  };
  // No more frames pass than IV words of the ranges: at that share the walk back costs the most
  // it can, the forward walk the least.
  const double most = words / 1073741824.0;
  if (!fromPidsApplies && fromIvs(most) <= forward.At(most)) return WildSearchMethod::FromIvs;
  // Walking every seed costs less than the walk back at its least: no sample either.
  if (forward.Most() <= (fromPidsApplies ? std::min(fromIvs(0), fromPids(0)) : fromIvs(0)))
    return WildSearchMethod::Forward;
  const double share = std::min(
      most, SampledShare([&](uint32_t state) { return FramePasses(s, GenerateWildFrame(state, s.wild)); }));
  const double back = fromPidsApplies ? std::min(fromIvs(share), fromPids(share)) : fromIvs(share);
  if (forward.At(share) <= back) return WildSearchMethod::Forward;
  return fromPidsApplies && fromPids(share) < fromIvs(share) ? WildSearchMethod::FromPids : WildSearchMethod::FromIvs;
}

namespace {

// The rows, the first cap + 1 at most, given to take(row) in order until it returns false; false
// when the user asked to stop.
template <class Take>
bool FindWildSeedsInto(const WildSearchSettings& s, WildSearchMethod method, rng::Progress& progress, Take&& take) {
  if (method == WildSearchMethod::Forward) {
    // Nothing to look at when no frame can pass.
    if (s.method != WildSearchMethod::Forward && NoFrameCanPass(s)) return true;
    struct NoScratch {};
    return ForwardRows<WildSearchRow, NoScratch>(
        SeedFrameBlocks(s.seeds.Count(), FramesPerSeed(s)), s.cap, progress,
        [&](const SeedFrameBlocks::Block& b, std::vector<WildSearchRow>& rows, size_t limit, BlockStop& stop,
            NoScratch&) { return SearchForwardBlock(s, b, rows, limit, stop); },
        take);
  }
  StartupCollector<WildSearchRow> collector(s.cap);
  WildWalk walk(s, collector);
  const bool done =
      method == WildSearchMethod::FromIvs ? SearchFromIvs(s, walk, progress) : SearchFromPids(s, walk, progress);
  return CollectedRows(done, collector, take);
}


// The rows the way `method` names, for the run and for FindWildSeeds: given to take(row) in order.
auto WildRowsInto(const WildSearchSettings& s, WildSearchMethod method) {
  return [&s, method](rng::Progress& progress, auto&& take) { return FindWildSeedsInto(s, method, progress, take); };
}

}  // namespace

WildSearchFound FindWildSeeds(const WildSearchSettings& s, rng::Progress& progress) {
  const WildSearchMethod method = ChooseWildSearchMethod(s);
  return FindStartupRows<WildSearchRow>(method, s.cap, progress, WildRowsInto(s, method));
}

WildSearchResult RunWildSearch(const WildSearchSettings& s, rng::OutputFolder& folder, rng::LineSink& memo,
                               rng::Progress& progress) {
  const WildSearchMethod method = ChooseWildSearchMethod(s);
  const FrameRowShape shape = WildRowShape(s.wild);
  auto rows = MakeStartupRows<WildSearchRow>(
      WildRowsInto(s, method),
      [&](const WildSearchRow& r) {
        std::string row = FrameRow(WildRowCells(r.frame, r.w, s.wild, *shape.words), shape);
        row += '\n';
        return rng::ToCp932Crlf(row);
      });
  const std::string header = FrameRowHeader(shape);
  const StartupSearchEnd end = RunStartupSearch(
      {.name = rng::Tr(kWildSearchFileName), .rowHeader = header, .memoHeader = true}, s.seeds.year, s.cap, rows,
      folder, memo, progress);
  return {.end = end, .method = method};
}

}  // namespace engine
