#include "creatures/iv_list.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/cp932.h"
#include "core/hidden_power.h"
#include "core/portable.h"
#include "core/rng.h"

namespace engine {

namespace {

constexpr uint32_t kNatureDivisor = 0xA3E;  // a 16-bit output / 0xA3E gives a nature 0..24

constexpr std::string_view kPlainHeader = "回数,H,A,B,C,D,S,性格,めざぱタイプ,めざぱ威力,特性値,性別値\n";
constexpr std::string_view kSeparator = "----------------------------------------------------\n\n";

// Bit 0 of each of the six IVs of a word (bits 0, 5, 10, 15, 20 and 25), folded into a 7-bit
// index in a few steps: HP to bit 0, Spe 1, Def 2, SpD 3, Atk 5, SpA 6. The same on the word
// shifted by one gives bit 1 of each IV. Tables of the hidden power are laid out by this index.
constexpr uint32_t FoldBits(uint32_t w) {
  uint32_t y = w & 0x02108421u;
  y |= y >> 14;
  y |= y >> 8;
  return y & 0x6Fu;
}
constexpr uint32_t kFolds = 128;
// The sum of the six bits in the order HP, Atk, Def, Spe, SpA, SpD (bit k for IV k).
constexpr uint32_t Unfold(uint32_t z) {
  return (z & 1u) | ((z >> 5) & 1u) << 1 | ((z >> 2) & 1u) << 2 | ((z >> 1) & 1u) << 3 | ((z >> 6) & 1u) << 4 |
         ((z >> 3) & 1u) << 5;
}

int IndexIn(std::string_view text, const auto& names, int none) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) return static_cast<int>(i);
  return none;
}

}  // namespace

// The filter record turned into tables once, so that a row is tested without any text: nature,
// gender value and ability slot (bit 0 of the gender value) by one look-up, the rest only when
// the record asks for them.
struct RowFilter {
  std::array<uint8_t, 25 * 256> byNatureGender{};  // 1: passes, by nature index * 256 + (PID & 0xFF)
  bool shinyOnly;
  uint32_t idPair;
  bool hiddenTested;  // a type is asked for, or a power above the least there is
  int hiddenType;     // -1 any; 16 no row (a text that is no type name)
  int32_t hiddenMin;
  std::array<int, kFolds> typeOf{};       // by FoldBits of the word
  std::array<int32_t, kFolds> powerOf{};  // by FoldBits of the word shifted by one
  // The IV minimums as six 6-bit lanes (packing order), for one subtraction; a minimum above 31
  // lets no row pass.
  bool ivMinAny = false, ivMinNone = false;
  uint64_t ivMinLanes = 0;
  static constexpr uint64_t kLaneTops = 0x820820820820ull;  // bit 5 of every lane

  explicit RowFilter(const rng::strShinyFilter& f)
      : shinyOnly(f.shinyOnly),
        idPair(static_cast<uint32_t>(f.idPair)),
        hiddenType(f.hiddenPowerType == rng::kAny ? -1 : IndexIn(f.hiddenPowerType, rng::kHiddenPowerTypes, 16)),
        hiddenMin(f.hiddenPowerMin) {
    const int nature = f.natureText == rng::kAny ? -1 : IndexIn(f.natureText, rng::kNatureNames, 25);
    const int ability = f.abilityText == rng::kAny        ? -1
                        : f.abilityText == rng::kAbility1 ? 0
                        : f.abilityText == rng::kAbility2 ? 1
                                                          : 2;  // no row
    for (int n = 0; n < 25; ++n)
      for (int g = 0; g < 256; ++g)
        byNatureGender[static_cast<size_t>(n * 256 + g)] =
            (nature < 0 || n == nature) && g <= f.gender && (ability < 0 || (g & 1) == ability);
    for (uint32_t z = 0; z < kFolds; ++z) {
      typeOf[z] = static_cast<int>(Unfold(z) * 15 / 63);
      powerOf[z] = static_cast<int32_t>(Unfold(z) * 40 / 63 + 30);
    }
    hiddenTested = hiddenType >= 0 || hiddenMin > 30;
    for (size_t k = 0; k < 6; ++k) {
      ivMinAny |= f.ivMin[k] != 0;
      ivMinNone |= f.ivMin[k] > 31;
      ivMinLanes |= uint64_t{f.ivMin[k] & 31u} << (6 * k);
    }
  }

  // The tests are joined without branches on the row: whether a row passes is as hard to predict
  // as the rows themselves; what the record asks for is the same for every row.
  bool Passes(uint32_t pid, uint32_t natureIndex, uint32_t w) const {
    return PidPasses(pid, natureIndex) & IvWordPasses(w);
  }
  // Nature, gender value, ability slot and shiny.
  bool PidPasses(uint32_t pid, uint32_t natureIndex) const {
    bool ok = byNatureGender[natureIndex * 256 + (pid & 0xFFu)];
    if (shinyOnly) ok &= ((pid >> 16) ^ (pid & 0xFFFFu) ^ idPair) <= 7u;
    return ok;
  }
  // Hidden power and the IV minimums.
  bool IvWordPasses(uint32_t w) const {
    bool ok = true;
    if (hiddenTested) {
      ok &= (hiddenType < 0) | (typeOf[FoldBits(w)] == hiddenType);
      ok &= powerOf[FoldBits(w >> 1)] >= hiddenMin;
    }
    if (ivMinAny) ok &= !ivMinNone & IvsReach(w);
    return ok;
  }
  // Each IV at least its minimum: the IVs spread to 6-bit lanes with the lane's top bit set, less
  // the minimums; a lane keeps its top bit exactly when its IV reaches the minimum.
  bool IvsReach(uint32_t w) const {
    const uint64_t x = w;
    const uint64_t lanes = (x & 0x1Fu) | (x & 0x3E0u) << 1 | (x & 0x7C00u) << 2 | (x & 0xF8000u) << 3 |
                           (x & 0x1F00000u) << 4 | (x & 0x3E000000u) << 5;
    return (((lanes | kLaneTops) - ivMinLanes) & kLaneTops) == kLaneTops;
  }
};

// Every constant piece of a row, already in code page 932 and padded to its column width.
struct RowTables {
  std::string kaime;                                      // "回目,"
  std::array<std::array<char, 8>, 1024> ivPair{};         // "%02d,%02d," of (x & 31, x >> 5)
  std::array<std::array<char, 4>, 32> iv{};               // "%02d,"
  std::array<std::array<char, 16>, 25> nature{};          // "%-10s,"
  std::array<std::array<char, 16>, kFolds> hiddenType{};  // "%-10s," by FoldBits(w)
  std::array<std::array<char, 4>, kFolds> hiddenPower{};  // "%02d," by FoldBits(w >> 1)
  std::array<std::array<char, 8>, 256> abilityGender{};   // "%d,%03d" by PID & 0xFF, then " " and CR LF
  std::array<std::array<char, 8>, 8> mark{};              // ",★%d" for 0..7, then CR LF
  std::string star;                                       // ",★"

  RowTables() {
    const auto put = [](char* dst, size_t room, const std::string& bytes, size_t expected) {
      if (bytes.size() != expected || bytes.size() > room) throw std::logic_error("row cell of unexpected width");
      std::memcpy(dst, bytes.data(), bytes.size());
    };
    kaime = rng::ToCp932("回目,");
    char buf[32];
    for (int x = 0; x < 1024; ++x) {
      std::snprintf(buf, sizeof buf, "%02d,%02d,", x & 31, x >> 5);
      put(ivPair[static_cast<size_t>(x)].data(), 8, buf, 6);
    }
    for (int i = 0; i < 32; ++i) {
      std::snprintf(buf, sizeof buf, "%02d,", i);
      put(iv[static_cast<size_t>(i)].data(), 4, buf, 3);
    }
    for (size_t n = 0; n < 25; ++n)
      put(nature[n].data(), 16, rng::ToCp932(rng::PadCp932(rng::kNatureNames[n], 10, true) + ","), 11);
    for (uint32_t z = 0; z < kFolds; ++z) {
      const std::string_view type = rng::kHiddenPowerTypes[Unfold(z) * 15 / 63];
      put(hiddenType[z].data(), 16, rng::ToCp932(rng::PadCp932(type, 10, true) + ","), 11);
      std::snprintf(buf, sizeof buf, "%02d,", static_cast<int>(Unfold(z) * 40 / 63 + 30));
      put(hiddenPower[z].data(), 4, buf, 3);
    }
    for (int g = 0; g < 256; ++g) {
      std::snprintf(buf, sizeof buf, "%d,%03d \r\n", (g & 1) + 1, g);
      put(abilityGender[static_cast<size_t>(g)].data(), 8, buf, 8);
    }
    star = rng::ToCp932(",★");
    for (int v = 0; v < 8; ++v)
      put(mark[static_cast<size_t>(v)].data(), 8, star + static_cast<char>('0' + v) + "\r\n", 6);
  }
};

namespace {

// The frame counter as decimal digits, at least five ("%05d"), followed by the "回目," that
// comes after it in a row. The last digit is kept apart and put into each row after the copy of
// the rest, so the text itself changes only on every tenth row: a copy that reads bytes just
// changed one at a time would wait for those stores on every row.
class Counter {
 public:
  Counter(const std::string& kaime, uint32_t start) {
    char digits[16];
    digits_ = std::snprintf(digits, sizeof digits, "%05u", start);
    len_ = digits_ + static_cast<int>(kaime.size());
    std::memcpy(text_, digits, static_cast<size_t>(digits_));
    std::memcpy(text_ + digits_, kaime.data(), kaime.size());
    last_ = start % 10;
    text_[digits_ - 1] = '0';
  }
  // Writes the counter and "回目," at p (reads and may write 24 bytes); returns the end.
  char* Put(char* p) const {
    std::memcpy(p, text_, sizeof text_);
    p[digits_ - 1] = static_cast<char>('0' + last_);
    return p + len_;
  }
  void Increment() {
    if (++last_ < 10) return;
    last_ = 0;
    for (int i = digits_ - 2; i >= 0; --i) {
      if (text_[i] != '9') {
        ++text_[i];
        return;
      }
      text_[i] = '0';
    }
    std::memmove(text_ + 1, text_, static_cast<size_t>(len_));
    text_[0] = '1';
    ++digits_;
    ++len_;
  }

 private:
  char text_[24] = {};  // the last digit's place holds '0'
  int digits_;
  int len_;  // digits and "回目,"
  uint32_t last_;
};

// The longest row: 10 digits, "回目,", 18 bytes of IVs, 11 of nature, 14 of hidden power, 5 of
// ability and gender value, a shiny mark of a negative value (",★-2147483648") and CR LF.
constexpr size_t kMaxRow = 10 + 5 + 18 + 11 + 14 + 5 + 14 + 2;
// The shortest row: 5 digits, "回目,", the cells, and the blank and CR LF of a row that is not
// shiny.
constexpr size_t kMinRow = 5 + 5 + 18 + 11 + 14 + 5 + 1 + 2;
// Room behind the last row: the fixed-size copies of a row's cells write beyond its end.
constexpr size_t kSlack = 128;

// Copies a row of kMinRow to kMaxRow bytes, exactly, with two fixed-size moves that overlap.
inline void CopyRow(char* dst, const char* src, size_t size) {
  static_assert(kMinRow >= 48 && kMaxRow <= 48 + 32);
  std::memcpy(dst, src, 48);
  std::memcpy(dst + size - 32, src + size - 32, 32);
}

// Formats one row at p; returns its end. Cells are copied with fixed sizes that may run past
// them; each next cell, or the slack behind the last row, takes the excess.
[[gnu::always_inline]] inline char* FormatRow(char* p, const RowTables& t, const Counter& c, uint32_t pid,
                                              uint32_t natureIndex, uint32_t w, uint32_t idPair) {
  p = c.Put(p);
  // H, A, B, C, D, S: HP, Atk, Def, SpA, SpD, then Spe.
  std::memcpy(p, t.ivPair[w & 1023u].data(), 8);
  std::memcpy(p + 6, t.iv[(w >> 10) & 31u].data(), 4);
  std::memcpy(p + 9, t.ivPair[(w >> 20) & 1023u].data(), 8);
  std::memcpy(p + 15, t.iv[(w >> 15) & 31u].data(), 4);
  p += 18;
  std::memcpy(p, t.nature[natureIndex].data(), 16);
  p += 11;
  std::memcpy(p, t.hiddenType[FoldBits(w)].data(), 16);
  std::memcpy(p + 11, t.hiddenPower[FoldBits(w >> 1)].data(), 4);
  p += 14;
  // Ability and gender value, with the blank and CR LF of a row that is not shiny.
  std::memcpy(p, t.abilityGender[pid & 0xFFu].data(), 8);
  const int32_t v = static_cast<int32_t>((pid >> 16) ^ (pid & 0xFFFFu) ^ idPair);
  if (v > 7) return p + 8;
  p += 5;
  if (v >= 0) {
    std::memcpy(p, t.mark[static_cast<size_t>(v)].data(), 8);
    return p + 6;
  }
  std::memcpy(p, t.star.data(), t.star.size());
  p += t.star.size();
  p += std::snprintf(p, 16, "%d", v);
  *p++ = '\r';
  *p++ = '\n';
  return p;
}

// Formatted rows of one block, in a buffer kept for the whole click: its pages are mapped once,
// and the rows written from it are still in the cache of the core that formatted them.
struct Chunk {
  explicit Chunk(size_t capacity) : data(rng::MakeBuffer<char>(capacity)) {}
  std::unique_ptr<char[]> data;
  size_t size = 0;
};

// One file being written, each piece with one write; after a failed write the later ones are
// skipped.
class OutFile {
 public:
  explicit OutFile(std::unique_ptr<ListFile> file) : file_(std::move(file)) {}
  ~OutFile() { Close(); }

  // A header or separator.
  void Put(std::string_view bytes) { Write(bytes.data(), bytes.size()); }
  void Write(const Chunk& chunk) { Write(chunk.data.get(), chunk.size); }
  // Whether a write has failed so far.
  bool failed() const { return failed_; }
  // Closes; false when anything written to this file was lost.
  bool Close() {
    if (file_) {
      failed_ = !file_->Close() || failed_;
      file_.reset();
    }
    return !failed_;
  }

 private:
  void Write(const char* data, size_t size) {
    if (!failed_ && size > 0) failed_ = !file_->Write(data, size);
  }

  std::unique_ptr<ListFile> file_;
  bool failed_ = false;
};

// Runs one task at a time on a thread of its own.
class Helper {
 public:
  Helper() : thread_([this] { Run(); }) {}
  ~Helper() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Start(std::function<void()> task) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      task_ = std::move(task);
    }
    wake_.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return !task_; });
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return quit_ || task_; });
      if (!task_) return;
      lock.unlock();
      task_();
      lock.lock();
      task_ = nullptr;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::function<void()> task_;
  bool quit_ = false;
  std::thread thread_;
};

using Gen = ListKind;

struct Creature {
  uint32_t pid, natureIndex, ivWord;
};

// n calls forward as one step, composed by squaring.
rng::LcgStep Calls(uint32_t n) {
  rng::LcgStep power{rng::kNextMul, rng::kNextAdd}, total{};
  for (; n != 0; n >>= 1, power = power.After(power))
    if (n & 1u) total = power.After(total);
  return total;
}

// The states of one block of frames and of the calls after it, and the creature of every frame
// of the block read from them: frame p of the block reads the outputs of the calls after its
// base, each computed once.
class FrameWindow {
 public:
  FrameWindow(uint32_t block, uint32_t margin)
      : size_(block + margin), toLast_(Calls(size_ - 1)), out_(size_), ownTarget_(size_), syncTarget_(size_) {}

  // The creatures of `frames` frames (at most the block) from `base` on.
  template <Gen G>
  void Creatures(uint32_t base, uint32_t frames, uint32_t syncNature, Creature* out) {
    Fill<G>(base, syncNature);
    for (uint32_t p = 0; p < frames; ++p) out[p] = Frame<G>(p, syncNature);
  }

 protected:
  // The window: out_[i] is the output of the state i calls after the block's base. The nature
  // searches are answered for every start at once by one backward pass over it:
  //   ownTarget_[q]:  the first PID position q' >= q, q' - q even, whose nature is
  //                   out_[q-1] / 0xA3E (the search of a frame that drew its own nature from the
  //                   call before q);
  //   syncTarget_[q]: the same for the synchronize nature.
  // kBeyond: no such position inside the window; the search goes on past it.
  static constexpr uint32_t kBeyond = UINT32_MAX;

  // Computes the window from its last state down to its base, and on the way, for every position
  // once the output before it is known, the answers of the searches that start there.
  template <Gen G>
  void Fill(uint32_t base, uint32_t syncNature) {
    uint32_t s = lastState_ = toLast_(base);
    out_[size_ - 1] = static_cast<uint16_t>(s >> 16);
    uint32_t i = size_ - 1;
    // The top three positions hold no whole creature: outputs only.
    for (; i > size_ - 4; --i) {
      s = rng::PrngPrev(s);
      out_[i - 1] = static_cast<uint16_t>(s >> 16);
    }
    if constexpr (G == Gen::Plain) {
      for (; i >= 1; --i) {
        s = rng::PrngPrev(s);
        out_[i - 1] = static_cast<uint16_t>(s >> 16);
      }
      return;
    }
    // seen[parity][nature]: the lowest PID position of that parity and nature found so far.
    uint32_t seen[2][25];
    std::fill(&seen[0][0], &seen[0][0] + 50, kBeyond);
    for (; i >= 1; --i) {
      s = rng::PrngPrev(s);
      const uint32_t before = s >> 16;
      out_[i - 1] = static_cast<uint16_t>(before);
      seen[i & 1u][rng::NatureIndex((uint32_t{out_[i + 1]} << 16) | out_[i])] = i;
      ownTarget_[i] = seen[i & 1u][before / kNatureDivisor];
      if constexpr (G == Gen::Sync) syncTarget_[i] = seen[i & 1u][syncNature];
    }
  }

  Creature At(uint32_t q) const {
    const uint32_t pid = (uint32_t{out_[q + 1]} << 16) | out_[q];
    return {pid, rng::NatureIndex(pid), rng::MakeIvWord(out_[q + 2], out_[q + 3])};
  }

  // The nature search from PID position q on, two calls per try, until the PID has `target`;
  // for a search that found nothing inside the window, so it steps on past its last state.
  Creature Search(uint32_t q, uint32_t target) const {
    uint64_t pos = size_ - 1;
    uint32_t s = lastState_;
    const auto outAt = [&](uint64_t i) -> uint32_t {
      if (i < size_) return out_[i];
      for (; pos < i; ++pos) s = rng::PrngNext(s);
      return s >> 16;
    };
    for (uint64_t p = q;; p += 2) {
      const uint32_t low = outAt(p), high = outAt(p + 1);
      const uint32_t pid = (high << 16) | low;
      if (rng::NatureIndex(pid) == target) {
        const uint32_t first = outAt(p + 2);
        return {pid, target, rng::MakeIvWord(first, outAt(p + 3))};
      }
    }
  }

  // The creature of the frame at window position p.
  template <Gen G>
  Creature Frame(uint32_t p, uint32_t syncNature) const {
    if constexpr (G == Gen::Plain) {
      return At(p + 1);
    } else if constexpr (G == Gen::NoSync) {
      // The nature from call 1, the PID from calls 2 and 3 on.
      const uint32_t q = ownTarget_[p + 2];
      return q != kBeyond ? At(q) : Search(p + 2, out_[p + 1] / kNatureDivisor);
    } else {
      // Call 1 below 0x8000: the synchronize nature, PID from call 2 on; otherwise the nature
      // from call 2, PID from call 3 on. Chosen without a branch: which way a frame goes is a
      // coin toss that no predictor learns.
      const uint32_t synced = 0u - static_cast<uint32_t>(out_[p + 1] < 0x8000u);
      const uint32_t q = (syncTarget_[p + 2] & synced) | (ownTarget_[p + 3] & ~synced);
      if (q != kBeyond) return At(q);
      return synced ? Search(p + 2, syncNature) : Search(p + 3, out_[p + 2] / kNatureDivisor);
    }
  }

  const uint32_t size_;        // states held: the block and its margin
  const rng::LcgStep toLast_;  // from the base to the last state held
  std::vector<uint16_t> out_;
  std::vector<uint32_t> ownTarget_, syncTarget_;
  uint32_t lastState_ = 0;  // the state at position size_ - 1
};

// Formats the rows of one block of frames from its window.
class BlockMaker : FrameWindow {
 public:
  BlockMaker(uint32_t block, uint32_t margin, const RowTables& tables, const RowFilter& filter)
      : FrameWindow(block, margin), tables_(tables), filter_(filter) {}

  // The rows of `frames` frames from `base` on, numbered from `firstFrame`, into `list`, and
  // those that pass the filter into `filt` (when given). Room: kMaxRow bytes a frame, and kSlack.
  template <Gen G>
  void Make(uint32_t base, uint32_t firstFrame, uint32_t frames, uint32_t syncNature, Chunk& list, Chunk* filt) {
    Fill<G>(base, syncNature);
    Counter counter(tables_.kaime, firstFrame);
    const uint32_t idPair = filter_.idPair;
    char* pos = list.data.get();
    char* kept = filt ? filt->data.get() : nullptr;
    // Every row is copied to the filter buffer, and the filter file keeps it by moving on past it:
    // whether a row passes is as hard to predict as the rows themselves. A row is copied once the
    // next one is formatted: read back at once, it would wait for its cells' stores to land.
    const char* last = nullptr;  // the row formatted before, not yet copied
    size_t lastSize = 0, lastKept = 0;
    for (uint32_t p = 0; p < frames; ++p) {
      const Creature c = Frame<G>(p, syncNature);
      char* row = pos;
      pos = FormatRow(row, tables_, counter, c.pid, c.natureIndex, c.ivWord, idPair);
      counter.Increment();
      if (kept) {
        if (last) {
          CopyRow(kept, last, lastSize);
          kept += lastKept;
        }
        last = row;
        lastSize = static_cast<size_t>(pos - row);
        lastKept = filter_.Passes(c.pid, c.natureIndex, c.ivWord) ? lastSize : 0;
      }
    }
    if (last) {
      CopyRow(kept, last, lastSize);
      kept += lastKept;
    }
    list.size = static_cast<size_t>(pos - list.data.get());
    if (filt) filt->size = static_cast<size_t>(kept - filt->data.get());
  }

 private:
  const RowTables& tables_;
  const RowFilter& filter_;
};

}  // namespace

uint32_t Advance(uint32_t seed, uint32_t n) { return Calls(n)(seed); }
rng::LcgStep CallsStep(uint32_t n) { return Calls(n); }

std::string SyncListFileName(int nature, int32_t offset) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "シンクロ有り(%02d - %s) Normal-DP + %d.txt", nature,
                std::string(rng::kNatureNames[static_cast<size_t>(nature)]).c_str(), offset);
  return buf;
}
std::string NoSyncListFileName(int32_t offset) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "シンクロ無し Normal-DP +%d.txt", offset);
  return buf;
}
std::string RoamingListFileName(int32_t offset) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "徘徊 Normal-DP +%d.txt", offset);
  return buf;
}

uint64_t SyncListRows(int32_t count, int32_t syncIndex) {
  const uint64_t rows = count > 0 ? static_cast<uint64_t>(count) : 0;
  return syncIndex == kSyncAll ? 25 * rows : (syncIndex >= 0 && syncIndex < 25 ? rows : 0);
}

bool ListRowPasses(const rng::strShinyFilter& filter, uint32_t pid, uint32_t ivWord) {
  return ListRowFilter(filter).Passes(pid, ivWord);
}

ListRowFilter::ListRowFilter(const rng::strShinyFilter& filter) : filter_(std::make_unique<RowFilter>(filter)) {}
ListRowFilter::~ListRowFilter() = default;
bool ListRowFilter::Passes(uint32_t pid, uint32_t ivWord) const {
  return filter_->Passes(pid, rng::NatureIndex(pid), ivWord);
}
bool ListRowFilter::PidPasses(uint32_t pid) const { return filter_->PidPasses(pid, rng::NatureIndex(pid)); }
bool ListRowFilter::IvWordPasses(uint32_t ivWord) const { return filter_->IvWordPasses(ivWord); }
bool ListRowFilter::NatureGenderPasses(uint32_t natureIndex, uint32_t genderValue) const {
  return natureIndex < 25 && filter_->byNatureGender[natureIndex * 256 + (genderValue & 0xFFu)] != 0;
}

ListRowFormatter::ListRowFormatter() : tables_(std::make_unique<RowTables>()) {}
ListRowFormatter::~ListRowFormatter() = default;
void ListRowFormatter::Append(std::string& out, uint32_t frame, uint32_t pid, uint32_t ivWord, int32_t idPair) const {
  const size_t at = out.size();
  out.resize(at + kMaxRow + kSlack);  // the cells' fixed-size copies run past the row
  const Counter counter(tables_->kaime, frame);
  const char* end =
      FormatRow(out.data() + at, *tables_, counter, pid, rng::NatureIndex(pid), ivWord, static_cast<uint32_t>(idPair));
  out.resize(static_cast<size_t>(end - out.data()));
}

struct ListFrames::Impl {
  Impl(ListKind kind, uint32_t syncNature, uint32_t block, uint32_t margin)
      : kind(kind), syncNature(syncNature), block(block), window(block, std::max<uint32_t>(margin, 8)), made(block) {}
  const ListKind kind;
  const uint32_t syncNature;
  const uint32_t block;
  FrameWindow window;
  std::vector<Creature> made;
};

ListFrames::ListFrames(ListKind kind, uint32_t syncNature, uint32_t block, uint32_t margin)
    : impl_(std::make_unique<Impl>(kind, syncNature, std::max<uint32_t>(block, 1), margin)) {}
ListFrames::~ListFrames() = default;

void ListFrames::Make(uint32_t base, uint32_t count, ListCreature* out) {
  Impl& m = *impl_;
  count = std::min(count, m.block);
  switch (m.kind) {
    case ListKind::Sync:
      m.window.Creatures<Gen::Sync>(base, count, m.syncNature, m.made.data());
      break;
    case ListKind::NoSync:
      m.window.Creatures<Gen::NoSync>(base, count, m.syncNature, m.made.data());
      break;
    case ListKind::Plain:
      m.window.Creatures<Gen::Plain>(base, count, m.syncNature, m.made.data());
      break;
  }
  for (uint32_t i = 0; i < count; ++i) out[i] = {m.made[i].pid, m.made[i].ivWord};
}

std::string ShinyMark(int32_t idPair, uint32_t pid) {
  const int32_t v = static_cast<int32_t>((pid >> 16) ^ (pid & 0xFFFFu) ^ static_cast<uint32_t>(idPair));
  return v <= 7 ? ",★" + std::to_string(v) : " ";
}

// Block n of a list is formatted by thread n % 2 into buffers of its own; that thread then waits
// for its turn, when every earlier block has been written, and writes the block itself while the
// other thread formats the next one. So the bytes reach the files from the cache of the core that
// formatted them, in file order. Two blocks make a round: a poll for a stop before it, a progress
// report after it. A build without threads (rng::kWriterThreads) takes all the turns on the
// calling thread.
struct IvListWriter::Impl {
  const ListSettings& settings;
  ListFolder& folder;
  rng::Progress& progress;
  const uint64_t totalRows;
  const uint32_t block;
  uint64_t done = 0;
  RowFilter filter;
  RowTables tables;
  std::string plainHeader, separator;

  // What one thread formats with: its window and its buffers, reused for every block.
  struct Lane {
    Lane(uint32_t block, uint32_t margin, const RowTables& tables, const RowFilter& filter)
        : maker(block, margin, tables, filter), list(Capacity(block)), kept(Capacity(block)) {}
    static size_t Capacity(uint32_t block) { return size_t{block} * kMaxRow + kSlack; }
    BlockMaker maker;
    Chunk list, kept;
  };
  Lane lanes[2];
  // The second thread; none in a build without threads (rng::kWriterThreads).
  std::unique_ptr<Helper> helper = rng::kWriterThreads == 2 ? std::make_unique<Helper>() : nullptr;

  // One list being written by the two threads.
  struct Run {
    Run(uint32_t base, uint32_t syncNature, uint32_t count, uint32_t blocks, OutFile& list, OutFile* filt)
        : base(base), syncNature(syncNature), count(count), blocks(blocks), list(list), filt(filt) {}
    const uint32_t base;  // the base of frame 0
    const uint32_t syncNature;
    const uint32_t count;
    const uint32_t blocks;
    OutFile& list;
    OutFile* const filt;
    // The block written next, or kOver once the list has ended before its last block (a stop, a
    // failure, an exception).
    std::atomic<uint32_t> turn{0};
    ListEnd end = ListEnd::Done;  // how, when it was a stop or a failure
    std::mutex errorMutex;
    std::exception_ptr error;
  };
  static constexpr uint32_t kOver = UINT32_MAX;

  Impl(const ListSettings& s, ListFolder& f, rng::Progress& p, uint64_t total, WindowShape shape)
      : settings(s),
        folder(f),
        progress(p),
        totalRows(total),
        block(std::max<uint32_t>(shape.block, 1)),
        filter(s.filter),
        plainHeader(rng::ToCp932Crlf(kPlainHeader)),
        separator(rng::ToCp932Crlf(kSeparator)),
        lanes{Lane(block, std::max<uint32_t>(shape.margin, 8), tables, filter),
              Lane(block, std::max<uint32_t>(shape.margin, 8), tables, filter)} {}

  // Writes the rows of one list: to `list`, and those that pass the filter to `filt`.
  template <Gen G>
  ListEnd Rows(uint32_t base, uint32_t syncNature, OutFile& list, OutFile* filt) {
    const uint32_t count = settings.count > 0 ? static_cast<uint32_t>(settings.count) : 0;
    Run run(base, syncNature, count, count / block + (count % block != 0), list, filt);
    if (helper && run.blocks > 1) {
      helper->Start([this, &run] { Work<G>(run, 1, 2); });
      Work<G>(run, 0, 2);
      helper->Wait();
    } else {
      Work<G>(run, 0, 1);
    }
    if (run.error) std::rethrow_exception(run.error);
    return run.end;
  }

  // Formats and writes the blocks `thread`, `thread` + `step`, ... until the list ends: every
  // other one on two threads, all of them on one.
  template <Gen G>
  void Work(Run& run, uint32_t thread, uint32_t step) {
    try {
      Lane& lane = lanes[thread];
      const rng::LcgStep oneBlock = Calls(block);
      // From one block of this thread to its next.
      const rng::LcgStep nextBlock = step == 2 ? oneBlock.After(oneBlock) : oneBlock;
      uint32_t base = thread == 0 ? run.base : oneBlock(run.base);
      for (uint32_t n = thread; n < run.blocks; n += step, base = nextBlock(base)) {
        const uint32_t first = n * block;  // below count, so no overflow
        const uint32_t frames = std::min(block, run.count - first);
        lane.maker.Make<G>(base, first, frames, run.syncNature, lane.list, run.filt ? &lane.kept : nullptr);
        if (!WaitForTurn(run, n)) return;
        const bool goOn = Commit(run, lane, n, frames);
        PassTurn(run, n, goOn);
        if (!goOn) return;
      }
    } catch (...) {
      Abandon(run, std::current_exception());
    }
  }

  // Writes formatted block n, with the poll before a round and the report after it; false when
  // the list ends here, with run.end saying how.
  bool Commit(Run& run, const Lane& lane, uint32_t n, uint32_t frames) {
    if (n % 2 == 0 && progress.Stopped()) {
      run.end = ListEnd::Stopped;
      return false;
    }
    run.list.Write(lane.list);
    if (run.filt) run.filt->Write(lane.kept);
    if (run.list.failed() || (run.filt && run.filt->failed())) {
      run.end = ListEnd::WriteFailed;
      return false;
    }
    done += frames;
    if (n % 2 == 1 || n + 1 == run.blocks) progress.Advance(done, totalRows);
    return true;
  }

  // Waits until block n is the next to be written; false when the list has ended instead.
  static bool WaitForTurn(Run& run, uint32_t n) {
    for (uint32_t t = run.turn.load(std::memory_order_acquire); t != n; t = run.turn.load(std::memory_order_acquire)) {
      if (t == kOver) return false;
      run.turn.wait(t, std::memory_order_acquire);
    }
    return true;
  }
  // Block n is written: the next one's turn, or the end of the list; an end that the other
  // thread has set meanwhile stays.
  static void PassTurn(Run& run, uint32_t n, bool goOn) {
    uint32_t expected = n;
    run.turn.compare_exchange_strong(expected, goOn ? n + 1 : kOver, std::memory_order_release,
                                     std::memory_order_relaxed);
    run.turn.notify_all();
  }
  static void Abandon(Run& run, std::exception_ptr error) {
    {
      std::lock_guard<std::mutex> lock(run.errorMutex);
      if (!run.error) run.error = std::move(error);
    }
    run.turn.store(kOver, std::memory_order_release);
    run.turn.notify_all();
  }

  std::unique_ptr<OutFile> Open(std::string_view name) {
    std::unique_ptr<ListFile> f = folder.Create(name);
    return f ? std::make_unique<OutFile>(std::move(f)) : nullptr;
  }

  // Closes the files of a writer that ended with `end`; a lost write turns any end into WriteFailed.
  static ListEnd Finish(ListEnd end, std::initializer_list<OutFile*> files) {
    bool ok = true;
    for (OutFile* f : files)
      if (f) ok = f->Close() && ok;
    return ok || end == ListEnd::CannotCreate ? end : ListEnd::WriteFailed;
  }
};

IvListWriter::IvListWriter(const ListSettings& settings, ListFolder& folder, rng::Progress& progress,
                           uint64_t totalRows, WindowShape shape)
    : impl_(std::make_unique<Impl>(settings, folder, progress, totalRows, shape)) {}

IvListWriter::~IvListWriter() = default;

ListEnd IvListWriter::WriteSyncLists(uint32_t start, int32_t syncIndex) {
  Impl& m = *impl_;
  std::unique_ptr<OutFile> filt = m.Open(kFilterFileName);
  if (!filt) return ListEnd::CannotCreate;
  const uint32_t base = Advance(start, static_cast<uint32_t>(m.settings.offset));
  for (int n = 0; n < 25; ++n) {
    if (syncIndex != n && syncIndex != kSyncAll) continue;
    std::unique_ptr<OutFile> list = m.Open(SyncListFileName(n, m.settings.offset));
    if (!list) return Impl::Finish(ListEnd::CannotCreate, {filt.get()});
    const std::string header =
        syncIndex == kSyncAll
            ? rng::ToCp932Crlf("シンクロ " + std::string(rng::kNatureNames[static_cast<size_t>(n)]) + " \n\n") +
                  m.plainHeader
            : m.plainHeader;
    filt->Put(header);
    list->Put(header);
    const ListEnd end = m.Rows<Gen::Sync>(base, static_cast<uint32_t>(n), *list, filt.get());
    if (end != ListEnd::Done) return Impl::Finish(end, {list.get(), filt.get()});
    if (syncIndex == kSyncAll) filt->Put(m.separator);
    if (!list->Close()) return Impl::Finish(ListEnd::WriteFailed, {filt.get()});
  }
  return Impl::Finish(ListEnd::Done, {filt.get()});
}

ListEnd IvListWriter::WriteNoSyncList(uint32_t start) {
  Impl& m = *impl_;
  std::unique_ptr<OutFile> filt = m.Open(kFilterFileName);
  if (!filt) return ListEnd::CannotCreate;
  std::unique_ptr<OutFile> list = m.Open(NoSyncListFileName(m.settings.offset));
  if (!list) return Impl::Finish(ListEnd::CannotCreate, {filt.get()});
  list->Put(m.plainHeader);
  filt->Put(m.plainHeader);
  const uint32_t base = Advance(start, static_cast<uint32_t>(m.settings.offset));
  return Impl::Finish(m.Rows<Gen::NoSync>(base, 0, *list, filt.get()), {list.get(), filt.get()});
}

ListEnd IvListWriter::WritePlainList(uint32_t start, PlainMode mode) {
  Impl& m = *impl_;
  const bool roaming = mode == PlainMode::Roaming;
  std::unique_ptr<OutFile> list =
      m.Open(roaming ? RoamingListFileName(m.settings.offset) : std::string(kUncorrectedFileName));
  if (!list) return ListEnd::CannotCreate;
  std::unique_ptr<OutFile> filt;
  if (roaming) {
    filt = m.Open(kFilterFileName);
    if (!filt) return Impl::Finish(ListEnd::CannotCreate, {list.get()});
    filt->Put(m.plainHeader);
  }
  list->Put(m.plainHeader);
  return Impl::Finish(m.Rows<Gen::Plain>(start, 0, *list, filt.get()), {list.get(), filt.get()});
}

}  // namespace engine
