#include "calc/shiny_search.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/cp932.h"
#include "core/hidden_power.h"

namespace calc {

using rng::PrngNext;
using rng::PrngPrev;

namespace {

constexpr size_t kBufferSize = size_t{1} << 20;
// Room kept free at the end of the buffer: more than any line plus the fixed-size copies of
// its pieces, which may run past the piece itself.
constexpr size_t kMaxLine = 256;

constexpr int kAnyText = -1;  // "指定無し"
constexpr int kNoMatch = -2;  // a text that is none of the entries: nothing passes

template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view text) {
  if (text == rng::kAny) return kAnyText;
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
constexpr uint32_t MezapaKey(uint32_t first, uint32_t second) {
  const uint32_t t = GatherBits(first) | (GatherBits(second) << 3);
  const uint32_t u = GatherBits(first >> 1) | (GatherBits(second >> 1) << 3);
  return (t << 6) | u;
}

// IVs whose bits 0 and 1 give the key; the other bits do not change the hidden power.
rng::Ivs IvsOfKey(uint32_t key) {
  const uint32_t t = key >> 6, u = key & 63u;
  auto iv = [&](uint32_t k) { return static_cast<int32_t>(((t >> k) & 1u) | (((u >> k) & 1u) << 1)); };
  return {iv(0), iv(1), iv(2), iv(3), iv(4), iv(5)};
}

// The constant texts of a line, encoded to code page 932 once.
struct Texts {
  std::array<Slot<16>, 25> nature;   // "%02X(%s)," by nature index
  std::array<Slot<8>, 2> ability;    // "特性１," / "特性２,"
  std::array<Slot<16>, 0x1000> mezapa;  // "%s,%d," (type and power) by hidden-power key
  char iv[32][4];                    // "%03d,"
  char ivPair[1024][8];              // "%03d,%03d," for two IVs packed as in the word
  std::array<Slot<32>, 8> ending;    // the pattern column, by Ending
  Slot<16> restricted, unrestricted;
  std::string header;
};

const Texts& Encoded() {
  static const std::unique_ptr<const Texts> texts = [] {
    auto t = std::make_unique<Texts>();
    for (uint32_t i = 0; i < 25; ++i)
      t->nature[i].Set(rng::ToCp932(rng::NatureText(i, rng::NatureForm::Coded) + ","));
    t->ability[0].Set(rng::ToCp932(std::string(rng::kAbility1) + ","));
    t->ability[1].Set(rng::ToCp932(std::string(rng::kAbility2) + ","));
    for (uint32_t key = 0; key < 0x1000; ++key) {
      const rng::strMezapa m = rng::GetMezapa(IvsOfKey(key));
      t->mezapa[key].Set(rng::ToCp932(std::string(m.type) + "," + std::to_string(m.power) + ","));
    }
    for (int v = 0; v < 32; ++v) {
      const char text[4] = {static_cast<char>('0' + v / 100), static_cast<char>('0' + v / 10 % 10),
                            static_cast<char>('0' + v % 10), ','};
      std::memcpy(t->iv[v], text, 4);
    }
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
    t->header = rng::ToCp932Crlf(
        "性格値,性格,性別値,特性,HP,こうげき,ぼうぎょ,とくこう,とくぼう,すばやさ,めざぱタイプ,めざぱ威力,パターン,etc\n");
    return std::unique_ptr<const Texts>(std::move(t));
  }();
  return *texts;
}

char* PutUnsigned(char* p, uint32_t v) {
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (n > 0) *p++ = digits[--n];
  return p;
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

std::string ShinyProgressLine(int count) { return "約" + std::to_string(count) + "%完了"; }
std::string RestrictedProgressLine(int count) { return "Restrict PID検索中... 約" + std::to_string(count) + "%完了"; }

ShinySearchContext::ShinySearchContext(const rng::strShinyFilter& filter, ByteOut& out)
    : nature_(IndexOf(rng::kNatureNames, filter.natureText)),
      ability_(IndexOf(std::array<std::string_view, 2>{rng::kAbility1, rng::kAbility2}, filter.abilityText)),
      gender_(filter.gender),
      on_(filter.patternOn),
      normalOn_(on_[1] || on_[2] || on_[3] || on_[5] || on_[6]),
      reversedOn_(on_[4] || on_[7] || on_[8]),
      out_(out),
      back_(rng::TableFor(kBack)),
      forward_(rng::TableFor(kForward)),
      buffers_{std::make_unique_for_overwrite<char[]>(kBufferSize),
               std::make_unique_for_overwrite<char[]>(kBufferSize)},
      buffer_(buffers_[0].get()) {
  Encoded();
  // Each IV at least its minimum: HP, Atk, Def in the first half, Spe, SpA, SpD in the second.
  const auto& m = filter.ivMin;
  for (uint32_t h = 0; h < 0x8000; ++h) {
    const uint32_t a = h & 31u, b = (h >> 5) & 31u, c = (h >> 10) & 31u;
    firstPass_[h] = a >= m[0] && b >= m[1] && c >= m[2];
    secondPass_[h] = a >= m[3] && b >= m[4] && c >= m[5];
  }
  // The hidden-power type (unless "指定無し") and the power minimum (signed).
  const int type = IndexOf(rng::kHiddenPowerTypes, filter.hiddenPowerType);
  for (uint32_t key = 0; key < 0x1000; ++key) {
    const rng::strMezapa mezapa = rng::GetMezapa(IvsOfKey(key));
    const bool typeOk = type == kAnyText || (type != kNoMatch && mezapa.typeIndex == type);
    mezapaPass_[key] = typeOk && mezapa.power >= filter.hiddenPowerMin;
  }
}

ShinySearchContext::~ShinySearchContext() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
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
    const uint32_t origin = PrngPrev(PrngPrev(s2));
    const uint32_t s3 = PrngNext(s2), s4 = PrngNext(s3), s5 = PrngNext(s4), s6 = PrngNext(s5);
    Test(s3, s4, 1, Ending::NormalGbaDp, origin);
    Test(s3, s5, 3, Ending::NormalGba, origin);
    Test(s4, s5, 2, Ending::NonEvent, origin);
    Test(s4, s6, 5, Ending::RareGba, origin);
    Test(s5, s6, 6, Ending::UltraRareGba, origin);
  }
}

void ShinySearchContext::ScanReversed(uint32_t origin, uint32_t s2) {
  const uint32_t s3 = PrngNext(s2), s4 = PrngNext(s3), s5 = PrngNext(s4), s6 = PrngNext(s5);
  Test(s3, s4, 7, Ending::UncommonEvent, origin);
  Test(s3, s5, 4, Ending::RareEvent, origin);
  Test(s4, s5, 4, Ending::RareEvent, origin);
  Test(s4, s6, 4, Ending::RareEvent, origin);
  Test(s5, s6, 8, Ending::UltraRareEvent, origin);
}

[[gnu::always_inline]] inline void ShinySearchContext::Test(uint32_t firstSeed, uint32_t secondSeed, int patternId, Ending ending,
                              uint32_t origin) {
  // A switched-off test writes nothing, so its IV filter need not run.
  if (!on_[static_cast<size_t>(patternId)]) return;
  if (ShinyIvFilter(rng::MakeIvWord(firstSeed >> 16, secondSeed >> 16))) WriteLine(ending, origin);
}

[[gnu::always_inline]] inline bool ShinySearchContext::ShinyIvFilter(uint32_t ivWord) {
  ivWord_ = ivWord;
  const uint32_t first = ivWord & 0x7FFFu, second = (ivWord >> 15) & 0x7FFFu;
  mezapaKey_ = MezapaKey(first, second);
  return mezapaPass_[mezapaKey_] && firstPass_[first] && secondPass_[second];
}

void ShinySearchContext::WriteLine(Ending ending, uint32_t origin) {
  const Texts& texts = Encoded();
  if (!pidColumnsReady_) {
    // "%010u,%s,%03d,%s," with the PID, its coded nature, gender value and ability.
    char* p = pidColumns_;
    uint32_t v = pid_;
    for (int i = 9; i >= 0; --i) {
      p[i] = static_cast<char>('0' + v % 10);
      v /= 10;
    }
    p[10] = ',';
    p = Put(p + 11, texts.nature[rng::NatureIndex(pid_)]);
    const uint32_t gender = rng::GenderValue(pid_);
    p[0] = static_cast<char>('0' + gender / 100);
    p[1] = static_cast<char>('0' + gender / 10 % 10);
    p[2] = static_cast<char>('0' + gender % 10);
    p[3] = ',';
    p = Put(p + 4, texts.ability[pid_ & 1u]);
    pidColumnsSize_ = static_cast<size_t>(p - pidColumns_);
    pidColumnsReady_ = true;
  }
  if (kBufferSize - used_ < kMaxLine) Drain();
  char* p = buffer_ + used_;
  std::memcpy(p, pidColumns_, kPidColumnsSlot);
  p += pidColumnsSize_;
  // The IVs in the order HP, Atk, Def, SpA, SpD, Spe.
  const uint32_t first = ivWord_ & 0x7FFFu, second = (ivWord_ >> 15) & 0x7FFFu;
  std::memcpy(p, texts.ivPair[first & 0x3FFu], 8);
  std::memcpy(p + 8, texts.iv[first >> 10], 4);
  std::memcpy(p + 12, texts.ivPair[second >> 5], 8);
  std::memcpy(p + 20, texts.iv[second & 31u], 4);
  p = Put(p + 24, texts.mezapa[mezapaKey_]);
  p = Put(p, texts.ending[static_cast<size_t>(ending)]);
  if (ending == Ending::NormalGbaDp) {
    p = PutUnsigned(p, origin);
    *p++ = '\r';
    *p++ = '\n';
  } else if (ending >= Ending::UncommonEvent) {
    p = Put(p, rng::IsRestricted(origin) ? texts.restricted : texts.unrestricted);
  }
  used_ = static_cast<size_t>(p - buffer_);
}

bool ShinySearchContext::Drain() {
  if (used_ == 0) return !failed();
  if (!writer_.joinable()) writer_ = std::thread(&ShinySearchContext::WriterLoop, this);
  {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return pending_ == nullptr; });
    if (!failed()) {
      pending_ = buffer_;
      pendingSize_ = used_;
      buffer_ = buffer_ == buffers_[0].get() ? buffers_[1].get() : buffers_[0].get();
    }
  }
  wake_.notify_all();
  used_ = 0;
  return !failed();
}

bool ShinySearchContext::FlushFile() {
  WaitIdle();
  if (used_ > 0 && !failed() && !out_.Write(buffer_, used_)) failed_ = true;
  used_ = 0;
  if (!failed() && !out_.Flush()) failed_ = true;
  return !failed();
}

void ShinySearchContext::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.wait(lock, [this] { return pending_ == nullptr; });
}

void ShinySearchContext::WriterLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ != nullptr || quit_; });
    if (pending_ == nullptr) return;  // quit, with nothing left to write
    const char* data = pending_;
    const size_t size = pendingSize_;
    lock.unlock();
    if (!failed() && !out_.Write(data, size)) failed_ = true;
    lock.lock();
    pending_ = nullptr;
    wake_.notify_all();
  }
}

WalkEnd ShinyWalk(uint16_t tid, uint16_t sid, const rng::strShinyFilter& filter, ByteOut& out, rng::LineSink& memo,
                  rng::Progress& progress, uint32_t firstHigh, uint32_t lastHigh) {
  ShinySearchContext ctx(filter, out);
  const uint32_t tsv = static_cast<uint32_t>(tid ^ sid);
  const uint64_t total = lastHigh >= firstHigh ? lastHigh - firstHigh + 1 : 0;
  for (uint32_t h = firstHigh; h <= lastHigh; ++h) {
    if (progress.Stopped()) return ctx.FlushFile() ? WalkEnd::Stopped : WalkEnd::WriteFailed;
    if (h % 1311 == 0) {
      memo.Line(ShinyProgressLine(static_cast<int>(2 * (h / 1311))));
      if (!ctx.FlushFile()) return WalkEnd::WriteFailed;
    }
    for (uint32_t k = 0; k < 7; ++k) {
      ctx.SetPid(h, h ^ tsv ^ k);
      ctx.ShinyPidFilter();
    }
    if (ctx.failed()) return WalkEnd::WriteFailed;
    if ((h & 0x7F) == 0) progress.Advance(h - firstHigh + 1, total);
  }
  if (!ctx.FlushFile()) return WalkEnd::WriteFailed;
  progress.Advance(total, total);
  return WalkEnd::Done;
}

WalkEnd RestrictedWalk(const rng::strShinyFilter& filter, ByteOut& out, rng::LineSink& memo, rng::Progress& progress,
                       uint32_t firstSeed, uint32_t lastSeed) {
  ShinySearchContext ctx(filter, out);
  const uint64_t total = lastSeed >= firstSeed ? lastSeed - firstSeed + 1 : 0;
  for (uint32_t i = firstSeed; i <= lastSeed; ++i) {
    if ((i & 0xFF) == 0) {
      if (progress.Stopped()) return ctx.FlushFile() ? WalkEnd::Stopped : WalkEnd::WriteFailed;
      progress.Advance(i - firstSeed + 1, total);
    }
    if (i % 1311 == 0) {
      memo.Line(RestrictedProgressLine(static_cast<int>(2 * (i / 1311 + 1))));
      if (!ctx.FlushFile()) return WalkEnd::WriteFailed;
    }
    ctx.SetRestrictedSeed(i);
    ctx.ShinyPidFilter();
    if (ctx.failed()) return WalkEnd::WriteFailed;
  }
  if (!ctx.FlushFile()) return WalkEnd::WriteFailed;
  progress.Advance(total, total);
  return WalkEnd::Done;
}

}  // namespace calc
