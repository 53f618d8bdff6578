#include "searches/shiny_search.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/cp932.h"
#include "core/digits.h"
#include "core/format.h"
#include "core/lang.h"
#include "core/shown_names.h"
#include "core/portable.h"
#include "core/hidden_power.h"

namespace engine {

using rng::PrngNext;
using rng::PrngPrev;
using rng::PutPair;
using rng::PutTenDigits;
using rng::PutUnsigned;

namespace {

// Room kept free at the end of the line buffer: more than any line plus the fixed-size copies of
// its pieces, which may run past the piece itself.
constexpr size_t kMaxLine = 256;
// The line buffer's first size: a stretch of the walk with every filter open fits.
constexpr size_t kFirstCapacity = size_t{2} << 20;
// The Restricted walk writes its lines once this many are buffered.
constexpr size_t kWriteAt = size_t{1} << 20;

constexpr int kAnyText = -1;  // "指定無し"
constexpr int kNoMatch = -2;  // a text that is none of the entries: nothing passes

// The index of a combo's text among the names of the current language.
template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view text) {
  if (text == rng::Tr(rng::kAny)) return kAnyText;
  for (size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<int>(i);
  return kNoMatch;
}

// A short text and its length in N aligned bytes, copied whole with one fixed-size move; the
// bytes past the text land beyond the line's end and are overwritten by what follows.
template <size_t N>
struct alignas(N) Slot {
  char text[N - 1] = {};
  uint8_t size = 0;
  void Set(std::string_view t) {
    if (t.size() > N - 1) throw std::logic_error("text too long for its slot");
    std::memcpy(text, t.data(), t.size());
    size = static_cast<uint8_t>(t.size());
  }
};

// The hidden-power key of an IV word: bit 0 of each IV (the type sum) in bits 6..11 and bit 1
// of each IV (the power sum) in bits 0..5, both in packing order. One multiplication gathers the
// bits 0, 5 and 10 of an IV half into three adjacent bits (10, 11 and 12), without carries.
constexpr uint32_t GatherBits(uint32_t half) { return ((half & 0x421u) * 0x444u >> 10) & 7u; }
// An IV half's share of the key, as the first half of the word (HP, Atk, Def) or the second.
constexpr uint32_t KeyAsFirst(uint32_t half) { return (GatherBits(half) << 6) | GatherBits(half >> 1); }
constexpr uint32_t KeyAsSecond(uint32_t half) { return (GatherBits(half) << 9) | (GatherBits(half >> 1) << 3); }

// IVs whose bits 0 and 1 give the key; the other bits do not change the hidden power.
rng::Ivs IvsOfKey(uint32_t key) {
  const uint32_t t = key >> 6, u = key & 63u;
  auto iv = [&](uint32_t k) { return static_cast<int32_t>(((t >> k) & 1u) | (((u >> k) & 1u) << 1)); };
  return {iv(0), iv(1), iv(2), iv(3), iv(4), iv(5)};
}

}  // namespace

// The constant texts of a line in one language, encoded to code page 932 once.
struct ShinyLineTexts {
  std::array<Slot<16>, 25> nature;   // "%02X(%s)," by nature index
  std::array<Slot<16>, 2> ability;   // "特性１," / "特性２," ("Ability 1," ...)
  // The hidden power "%s,%d,": the type depends on the key's bits 6..11 alone and the power on
  // its bits 0..5 alone, so two small tables give it.
  std::array<Slot<16>, 64> mezapaType;  // "%s,"
  std::array<Slot<4>, 64> mezapaPower;  // "%d," (30 to 70)
  char iv[32][4];                    // "%03d,"
  char ivPair[1024][8];              // "%03d,%03d," for two IVs packed as in the word
  std::array<Slot<32>, 8> ending;    // the pattern column, by Ending
  Slot<16> restricted, unrestricted;
  std::string header;
};

namespace {

// The texts in the current language, built on first use.
std::unique_ptr<const ShinyLineTexts> MakeTexts() {
  auto t = std::make_unique<ShinyLineTexts>();
  for (uint32_t i = 0; i < 25; ++i)
    t->nature[i].Set(rng::ToCp932(rng::NatureText(i, rng::NatureForm::Coded) + ","));
  t->ability[0].Set(rng::ToCp932(std::string(rng::Tr(rng::kAbility1)) + ","));
  t->ability[1].Set(rng::ToCp932(std::string(rng::Tr(rng::kAbility2)) + ","));
  for (uint32_t bits = 0; bits < 64; ++bits) {
    t->mezapaType[bits].Set(rng::ToCp932(std::string(rng::Tr(rng::GetMezapa(IvsOfKey(bits << 6)).type)) + ","));
    t->mezapaPower[bits].Set(std::to_string(rng::GetMezapa(IvsOfKey(bits)).power) + ",");
  }
  for (uint32_t v = 0; v < 32; ++v) *rng::PutZeroPadded(t->iv[v], v, 3) = ',';
  for (int pair = 0; pair < 1024; ++pair) {
    std::memcpy(t->ivPair[pair], t->iv[pair & 31], 4);
    std::memcpy(t->ivPair[pair] + 4, t->iv[pair >> 5], 4);
  }
  const char* endings[8] = {" Normal GBA/DP,", " Normal GBA\r\n",     " Non-Event D/P or GBA\r\n",
                            " Rare GBA\r\n",   " Ultra Rare GBA\r\n", " Uncommon GBA Event",
                            " Rare GBA Event", " Ultra Rare GBA Event"};
  for (size_t i = 0; i < 8; ++i) t->ending[i].Set(endings[i]);
  t->restricted.Set(",Restricted\r\n");
  t->unrestricted.Set(",UnRestricted\r\n");
  t->header = rng::ToCp932Crlf(rng::Tr(
      "性格値,性格,性別値,特性,HP,こうげき,ぼうぎょ,とくこう,とくぼう,すばやさ,めざぱタイプ,めざぱ威力,パターン,etc\n"));
  return t;
}

const ShinyLineTexts& Encoded() {
  if (rng::CurrentLanguage() == rng::Language::English) {
    static const std::unique_ptr<const ShinyLineTexts> english = MakeTexts();
    return *english;
  }
  static const std::unique_ptr<const ShinyLineTexts> japanese = MakeTexts();
  return *japanese;
}

template <size_t N>
char* Put(char* p, const Slot<N>& slot) {
  std::memcpy(p, &slot, N);
  return p + slot.size;
}

constexpr rng::LcgStep kBack = rng::Jump(-1);
constexpr rng::LcgStep kForward = rng::Jump(1);

// Sorts the few entries of a recovery ascending.
template <typename T, size_t N>
void SortFew(std::array<T, N>& x, int count) {
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && x[static_cast<size_t>(j - 1)] > x[static_cast<size_t>(j)]; --j)
      std::swap(x[static_cast<size_t>(j - 1)], x[static_cast<size_t>(j)]);
}

}  // namespace

// What follows the prefix of a line: the pattern column and, for some, one more.
enum class ShinySearchContext::Ending {
  NormalGbaDp,     // " Normal GBA/DP," and the origin seed
  NormalGba,       // " Normal GBA"
  NonEvent,        // " Non-Event D/P or GBA"
  RareGba,         // " Rare GBA"
  UltraRareGba,    // " Ultra Rare GBA"
  UncommonEvent,   // " Uncommon GBA Event" and the Restricted tag
  RareEvent,       // " Rare GBA Event" and the Restricted tag
  UltraRareEvent,  // " Ultra Rare GBA Event" and the Restricted tag
};

const std::string& ShinyCsvHeader() { return Encoded().header; }

std::string ShinyProgressLine(int count) {
  return rng::Format(rng::Tr("約%d%%完了"), count);
}
std::string RestrictedProgressLine(int count) {
  return rng::Format(rng::Tr("Restrict PID検索中... 約%d%%完了"), count);
}

ShinySearchContext::ShinySearchContext(const rng::strShinyFilter& filter)
    : nature_(IndexOf(rng::ShownNatureNames(), filter.natureText)),
      ability_(IndexOf(rng::Shown(std::array<std::string_view, 2>{rng::kAbility1, rng::kAbility2}), filter.abilityText)),
      gender_(filter.gender),
      on_(filter.patternOn),
      normalOn_(on_[1] || on_[2] || on_[3] || on_[5] || on_[6]),
      reversedOn_(on_[4] || on_[7] || on_[8]),
      back_(rng::TableFor(kBack)),
      forward_(rng::TableFor(kForward)),
      buffer_(rng::MakeBuffer<char>(kFirstCapacity)),
      capacity_(kFirstCapacity),
      texts_(Encoded()) {
  // Each IV at least its minimum: HP, Atk, Def in the first half, Spe, SpA, SpD in the second.
  const auto& m = filter.ivMin;
  for (uint32_t h = 0; h < 0x8000; ++h) {
    const uint32_t a = h & 31u, b = (h >> 5) & 31u, c = (h >> 10) & 31u;
    firstPass_[h] = a >= m[0] && b >= m[1] && c >= m[2];
    secondPass_[h] = a >= m[3] && b >= m[4] && c >= m[5];
  }
  // The hidden-power type (unless "指定無し") and the power minimum (signed).
  const int type = IndexOf(rng::ShownHiddenPowerTypes(), filter.hiddenPowerType);
  for (uint32_t key = 0; key < 0x1000; ++key) {
    const rng::strMezapa mezapa = rng::GetMezapa(IvsOfKey(key));
    const bool typeOk = type == kAnyText || (type != kNoMatch && mezapa.typeIndex == type);
    mezapaPass_[key] = typeOk && mezapa.power >= filter.hiddenPowerMin;
  }
  everyIvPasses_ = firstPass_.all() && secondPass_.all() && mezapaPass_.all();
}

void ShinySearchContext::SetPid(uint32_t high, uint32_t low) {
  high_ = high;
  low_ = low;
  pid_ = (high << 16) | low;
  restricted_ = false;
  pidColumnsReady_ = false;
}

void ShinySearchContext::SetRestrictedSeed(uint32_t seed) {
  const uint32_t s1 = PrngNext(seed), s2 = PrngNext(s1);
  high_ = s1 >> 16;  // reversed order: call 1 gives the high half
  low_ = s2 >> 16;
  pid_ = (high_ << 16) | low_;
  restricted_ = true;
  restrictedSeed_ = seed;
  pidColumnsReady_ = false;
}

void ShinySearchContext::ShinyPidFilter() {
  if (nature_ != kAnyText && (nature_ == kNoMatch || rng::NatureIndex(pid_) != static_cast<uint32_t>(nature_)))
    return;
  if (rng::GenderValue(pid_) < gender_) return;
  if (ability_ != kAnyText && (ability_ == kNoMatch || (pid_ & 1u) != static_cast<uint32_t>(ability_))) return;
  ShinySeedScan();
}

void ShinySearchContext::ShinyPidsOfHigh(uint32_t high, uint32_t tsv) {
  for (uint32_t k = 0; k < 7; ++k) {
    SetPid(high, high ^ tsv ^ k);
    ShinyPidFilter();
  }
}

void ShinySearchContext::ShinySeedScan() {
  if (!restricted_ && normalOn_) ScanNormal();
  if (!reversedOn_) return;
  if (restricted_) {
    ScanReversed(restrictedSeed_, PrngNext(PrngNext(restrictedSeed_)));
    return;
  }
  // Call 1 gives the high half and call 2 the low half. The seeds of call 1 are found from the
  // high half, like those of the normal order, so the look-ups of one high half stay close
  // together in the table; their seeds of call 2, all with the low half on top, sorted ascending
  // are the seeds in the order of their low 16 bits.
  rng::LowHalves& found = found_;
  found.count = 0;
  forward_.Collect(high_, kForward, low_, found);
  std::array<uint32_t, rng::LowHalves::kCapacity>& s2 = seeds_;
  for (int i = 0; i < found.count; ++i)
    s2[static_cast<size_t>(i)] = PrngNext((high_ << 16) | found.x[static_cast<size_t>(i)]);
  SortFew(s2, found.count);
  for (int i = 0; i < found.count; ++i) {
    const uint32_t seed2 = s2[static_cast<size_t>(i)];
    ScanReversed(PrngPrev(PrngPrev(seed2)), seed2);
  }
}

void ShinySearchContext::ScanNormal() {
  // Call 2 gives the high half, call 1 (the seed before it) the low half.
  rng::LowHalves& found = found_;
  found.count = 0;
  back_.Collect(high_, kBack, low_, found);
  SortFew(found.x, found.count);
  for (const uint16_t c : found) {
    const uint32_t s2 = (high_ << 16) | c;
    static constexpr Placements kNormal = {{{1, Ending::NormalGbaDp},
                                            {3, Ending::NormalGba},
                                            {2, Ending::NonEvent},
                                            {5, Ending::RareGba},
                                            {6, Ending::UltraRareGba}}};
    TestPlacements(PrngPrev(PrngPrev(s2)), s2, kNormal);
  }
}

void ShinySearchContext::ScanReversed(uint32_t origin, uint32_t s2) {
  static constexpr Placements kReversed = {{{7, Ending::UncommonEvent},
                                            {4, Ending::RareEvent},
                                            {4, Ending::RareEvent},
                                            {4, Ending::RareEvent},
                                            {8, Ending::UltraRareEvent}}};
  TestPlacements(origin, s2, kReversed);
}

void ShinySearchContext::TestPlacements(uint32_t origin, uint32_t s2, const Placements& placements) {
  const uint32_t s3 = PrngNext(s2), s4 = PrngNext(s3), s5 = PrngNext(s4), s6 = PrngNext(s5);
  const CallIvs c3 = IvsOfCall(s3), c4 = IvsOfCall(s4), c5 = IvsOfCall(s5), c6 = IvsOfCall(s6);
  char* p = Room();
  Test(c3, c4, placements[0].patternId, placements[0].ending, origin, p);
  Test(c3, c5, placements[1].patternId, placements[1].ending, origin, p);
  Test(c4, c5, placements[2].patternId, placements[2].ending, origin, p);
  Test(c4, c6, placements[3].patternId, placements[3].ending, origin, p);
  Test(c5, c6, placements[4].patternId, placements[4].ending, origin, p);
  Done(p);
}

ShinySearchContext::CallIvs ShinySearchContext::IvsOfCall(uint32_t seed) {
  const uint32_t half = (seed >> 16) & 0x7FFFu;
  return {half, KeyAsFirst(half), KeyAsSecond(half)};
}

[[gnu::always_inline]] inline void ShinySearchContext::Test(const CallIvs& first, const CallIvs& second,
                                                            int patternId, Ending ending, uint32_t origin, char*& p) {
  // A switched-off test writes nothing, so its IV filter need not run.
  if (!on_[static_cast<size_t>(patternId)]) return;
  if (ShinyIvFilter(first, second)) WriteLine(ending, origin, p);
}

[[gnu::always_inline]] inline bool ShinySearchContext::ShinyIvFilter(const CallIvs& first, const CallIvs& second) {
  ivWord_ = rng::MakeIvWord(first.half, second.half);
  mezapaKey_ = first.keyAsFirst | second.keyAsSecond;
  return everyIvPasses_ || (mezapaPass_[mezapaKey_] && firstPass_[first.half] && secondPass_[second.half]);
}

[[gnu::always_inline]] inline void ShinySearchContext::WriteLine(Ending ending, uint32_t origin, char*& p) {
  const ShinyLineTexts& texts = texts_;
  if (!pidColumnsReady_) {
    // "%010u,%s,%03d,%s," with the PID, its coded nature, gender value and ability.
    char* c = PutTenDigits(pidColumns_, pid_);
    *c++ = ',';
    c = Put(c, texts.nature[rng::NatureIndex(pid_)]);
    const uint32_t gender = rng::GenderValue(pid_);
    *c++ = static_cast<char>('0' + gender / 100);
    c = PutPair(c, gender % 100);
    *c++ = ',';
    c = Put(c, texts.ability[pid_ & 1u]);
    pidColumnsSize_ = static_cast<size_t>(c - pidColumns_);
    pidColumnsReady_ = true;
  }
  std::memcpy(p, pidColumns_, kPidColumnsSlot);
  p += pidColumnsSize_;
  // The IVs in the order HP, Atk, Def, SpA, SpD, Spe.
  const uint32_t first = ivWord_ & 0x7FFFu, second = (ivWord_ >> 15) & 0x7FFFu;
  std::memcpy(p, texts.ivPair[first & 0x3FFu], 8);
  std::memcpy(p + 8, texts.iv[first >> 10], 4);
  std::memcpy(p + 12, texts.ivPair[second >> 5], 8);
  std::memcpy(p + 20, texts.iv[second & 31u], 4);
  p = Put(p + 24, texts.mezapaType[mezapaKey_ >> 6]);
  p = Put(p, texts.mezapaPower[mezapaKey_ & 63u]);
  p = Put(p, texts.ending[static_cast<size_t>(ending)]);
  if (ending == Ending::NormalGbaDp) {
    p = PutUnsigned(p, origin);
    *p++ = '\r';
    *p++ = '\n';
  } else if (ending >= Ending::UncommonEvent) {
    p = Put(p, rng::IsRestricted(origin) ? texts.restricted : texts.unrestricted);
  }
}

char* ShinySearchContext::Room() {
  if (capacity_ - used_ < 5 * kMaxLine) {
    auto bigger = rng::MakeBuffer<char>(2 * capacity_);
    std::memcpy(bigger.get(), buffer_.get(), used_);
    buffer_ = std::move(bigger);
    capacity_ *= 2;
  }
  return buffer_.get() + used_;
}

WalkEnd RestrictedWalk(const rng::strShinyFilter& filter, rng::OutputFile& out, rng::LineSink& memo, rng::Progress& progress,
                       uint32_t firstSeed, uint32_t lastSeed) {
  ShinySearchContext ctx(filter);
  const uint64_t total = lastSeed >= firstSeed ? lastSeed - firstSeed + 1 : 0;
  // Writes the buffered lines; false when they could not all be written.
  const auto writeOut = [&] {
    const bool ok = ctx.size() == 0 || out.Write(ctx.data(), ctx.size());
    ctx.Clear();
    return ok;
  };
  for (uint32_t i = firstSeed; i <= lastSeed; ++i) {
    if ((i & 0xFF) == 0) {
      if (progress.Stopped()) return writeOut() && out.Flush() ? WalkEnd::Stopped : WalkEnd::WriteFailed;
      progress.Advance(i - firstSeed + 1, total);
    }
    if (i % 1311 == 0) {
      memo.Line(RestrictedProgressLine(static_cast<int>(2 * (i / 1311 + 1))));
      if (!writeOut() || !out.Flush()) return WalkEnd::WriteFailed;
    }
    ctx.SetRestrictedSeed(i);
    ctx.ShinyPidFilter();
    if (ctx.size() >= kWriteAt && !writeOut()) return WalkEnd::WriteFailed;
  }
  if (!writeOut() || !out.Flush()) return WalkEnd::WriteFailed;
  progress.Advance(total, total);
  return WalkEnd::Done;
}

}  // namespace engine
