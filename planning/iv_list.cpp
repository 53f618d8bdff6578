#include "planning/iv_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/cp932.h"
#include "core/hidden_power.h"
#include "core/rng.h"

namespace planning {

namespace {

constexpr uint32_t kNatureDivisor = 0xA3E;  // a 16-bit output / 0xA3E gives a nature 0..24

constexpr std::string_view kPlainHeader = "回数,H,A,B,C,D,S,性格,めざぱタイプ,めざぱ威力,特性値,性別値\n";
constexpr std::string_view kSeparator = "----------------------------------------------------\n\n";

// The bits that decide a hidden power: bit 0 of each IV (type) and bit 1 (power), HP first.
constexpr uint32_t TypeBits(uint32_t w) {
  return (w & 1u) | ((w >> 4) & 2u) | ((w >> 8) & 4u) | ((w >> 12) & 8u) | ((w >> 16) & 16u) | ((w >> 20) & 32u);
}
constexpr uint32_t HiddenKey(uint32_t w) { return TypeBits(w) * 64u + TypeBits(w >> 1); }

int IndexIn(std::string_view text, const auto& names, int none) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) return static_cast<int>(i);
  return none;
}

// The filter record turned into indices once, so that a row is tested without any text.
struct RowFilter {
  bool shinyOnly;
  uint32_t idPair;
  int nature;   // -1 any; 25 no row (a text that is no nature name)
  uint32_t genderMax;
  int ability;  // -1 any; 0 first, 1 second; 2 no row
  int hiddenType;  // -1 any; 16 no row
  int32_t hiddenMin;
  std::array<uint32_t, 6> ivMin;  // packing order
  std::array<int, 64> typeOf{};
  std::array<int32_t, 64> powerOf{};

  explicit RowFilter(const rng::strShinyFilter& f)
      : shinyOnly(f.shinyOnly),
        idPair(static_cast<uint32_t>(f.idPair)),
        nature(f.natureText == rng::kAny ? -1 : IndexIn(f.natureText, rng::kNatureNames, 25)),
        genderMax(f.gender),
        ability(f.abilityText == rng::kAny      ? -1
                : f.abilityText == rng::kAbility1 ? 0
                : f.abilityText == rng::kAbility2 ? 1
                                                  : 2),
        hiddenType(f.hiddenPowerType == rng::kAny ? -1 : IndexIn(f.hiddenPowerType, rng::kHiddenPowerTypes, 16)),
        hiddenMin(f.hiddenPowerMin),
        ivMin{f.ivMin[0], f.ivMin[1], f.ivMin[2], f.ivMin[3], f.ivMin[4], f.ivMin[5]} {
    for (int t = 0; t < 64; ++t) {
      typeOf[static_cast<size_t>(t)] = t * 15 / 63;
      powerOf[static_cast<size_t>(t)] = t * 40 / 63 + 30;
    }
  }

  bool Passes(uint32_t pid, uint32_t natureIndex, uint32_t w) const {
    if (shinyOnly && ((pid >> 16) ^ (pid & 0xFFFFu) ^ idPair) > 7u) return false;
    if (nature >= 0 && natureIndex != static_cast<uint32_t>(nature)) return false;
    if ((pid & 0xFFu) > genderMax) return false;
    if (ability >= 0 && (pid & 1u) != static_cast<uint32_t>(ability)) return false;
    if (hiddenType >= 0 && typeOf[TypeBits(w)] != hiddenType) return false;
    if (powerOf[TypeBits(w >> 1)] < hiddenMin) return false;
    for (size_t k = 0; k < 6; ++k)
      if (((w >> (5 * k)) & 31u) < ivMin[k]) return false;
    return true;
  }
};

// Every constant piece of a row, already in code page 932 and padded to its column width.
struct RowTables {
  char kaime[8];                                 // "回目,"
  std::array<std::array<char, 4>, 32> two{};     // "%02d,"
  std::array<std::array<char, 16>, 25> nature{}; // "%-10s,"
  std::array<std::array<char, 16>, 4096> hidden{};  // "%-10s,%02d," by type bits * 64 + power bits
  std::array<std::array<char, 8>, 256> abilityGender{};  // "%d,%03d" by PID & 0xFF
  std::array<std::array<char, 4>, 8> mark{};     // ",★%d" for 0..7
  std::string star;                              // ",★"

  RowTables() {
    const auto put = [](char* dst, size_t room, const std::string& bytes, size_t expected) {
      if (bytes.size() != expected || bytes.size() > room) throw std::logic_error("row cell of unexpected width");
      std::memcpy(dst, bytes.data(), bytes.size());
    };
    put(kaime, sizeof kaime, rng::ToCp932("回目,"), 5);
    char buf[32];
    for (int i = 0; i < 32; ++i) {
      std::snprintf(buf, sizeof buf, "%02d,", i);
      put(two[static_cast<size_t>(i)].data(), 4, buf, 3);
    }
    for (size_t n = 0; n < 25; ++n)
      put(nature[n].data(), 16, rng::ToCp932(rng::PadCp932(rng::kNatureNames[n], 10, true) + ","), 11);
    for (int t = 0; t < 64; ++t)
      for (int u = 0; u < 64; ++u) {
        std::snprintf(buf, sizeof buf, ",%02d,", u * 40 / 63 + 30);
        const std::string_view type = rng::kHiddenPowerTypes[static_cast<size_t>(t * 15 / 63)];
        put(hidden[static_cast<size_t>(t * 64 + u)].data(), 16, rng::ToCp932(rng::PadCp932(type, 10, true)) + buf, 14);
      }
    for (int g = 0; g < 256; ++g) {
      std::snprintf(buf, sizeof buf, "%d,%03d", (g & 1) + 1, g);
      put(abilityGender[static_cast<size_t>(g)].data(), 8, buf, 5);
    }
    star = rng::ToCp932(",★");
    for (int v = 0; v < 8; ++v) put(mark[static_cast<size_t>(v)].data(), 4, star + static_cast<char>('0' + v), 4);
  }
};

// The frame counter as decimal digits, at least five ("%05d"), counted up in place.
struct Counter {
  char digits[16] = {'0', '0', '0', '0', '0'};
  int len = 5;
  void Increment() {
    for (int i = len - 1; i >= 0; --i) {
      if (digits[i] != '9') {
        ++digits[i];
        return;
      }
      digits[i] = '0';
    }
    std::memmove(digits + 1, digits, static_cast<size_t>(len));
    digits[0] = '1';
    ++len;
  }
};

// The longest row: a counter of 10 digits (copied as 16), fixed cells, a negative shiny value.
constexpr size_t kRowRoom = 160;

char* FormatRow(char* p, const RowTables& t, const Counter& c, uint32_t pid, uint32_t natureIndex, uint32_t w,
                uint32_t idPair) {
  std::memcpy(p, c.digits, 16);
  p += c.len;
  std::memcpy(p, t.kaime, 8);
  p += 5;
  // H, A, B, C, D, S: HP, Atk, Def, SpA, SpD, then Spe.
  for (uint32_t shift : {0u, 5u, 10u, 20u, 25u, 15u}) {
    std::memcpy(p, t.two[(w >> shift) & 31u].data(), 4);
    p += 3;
  }
  std::memcpy(p, t.nature[natureIndex].data(), 16);
  p += 11;
  std::memcpy(p, t.hidden[HiddenKey(w)].data(), 16);
  p += 14;
  std::memcpy(p, t.abilityGender[pid & 0xFFu].data(), 8);
  p += 5;
  const int32_t v = static_cast<int32_t>((pid >> 16) ^ (pid & 0xFFFFu) ^ idPair);
  if (v > 7) {
    *p++ = ' ';
  } else if (v >= 0) {
    std::memcpy(p, t.mark[static_cast<size_t>(v)].data(), 4);
    p += 4;
  } else {
    std::memcpy(p, t.star.data(), t.star.size());
    p += t.star.size();
    p += std::snprintf(p, 16, "%d", v);
  }
  *p++ = '\r';
  *p++ = '\n';
  return p;
}

// A file with a large buffer: rows are formatted straight into it, and it goes out in large writes.
class OutBuffer {
 public:
  static constexpr size_t kCapacity = size_t{1} << 20;

  explicit OutBuffer(std::unique_ptr<ListFile> file)
      : file_(std::move(file)), buf_(new char[kCapacity + kRowRoom]), pos(buf_.get()), limit(buf_.get() + kCapacity) {}
  ~OutBuffer() { Close(); }

  void Put(std::string_view bytes) {
    for (size_t done = 0; done < bytes.size();) {
      const size_t n = std::min(bytes.size() - done, static_cast<size_t>(limit - pos) + kRowRoom);
      std::memcpy(pos, bytes.data() + done, n);
      pos += n;
      done += n;
      if (pos >= limit) Flush();
    }
  }
  // Writes out what the buffer holds; after a failure nothing more is written.
  void Flush() {
    if (!failed_ && pos != buf_.get()) failed_ = !file_->Write(buf_.get(), static_cast<size_t>(pos - buf_.get()));
    pos = buf_.get();
  }
  bool failed() const { return failed_; }
  // Flushes and closes; false when anything written to this file was lost.
  bool Close() {
    if (!file_) return !failed_;
    Flush();
    failed_ = !file_->Close() || failed_;
    file_.reset();
    return !failed_;
  }

 private:
  std::unique_ptr<ListFile> file_;
  std::unique_ptr<char[]> buf_;
  bool failed_ = false;

 public:
  char* pos;          // where the next row goes
  char* const limit;  // flush once a row ends at or past this
};

enum class Gen { Sync, NoSync, Plain };

struct Creature {
  uint32_t pid, natureIndex, ivWord;
};

}  // namespace

uint32_t Advance(uint32_t seed, uint32_t n) {
  rng::LcgStep power{rng::kNextMul, rng::kNextAdd}, total{};
  for (; n != 0; n >>= 1, power = power.After(power))
    if (n & 1u) total = power.After(total);
  return total(seed);
}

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
  return RowFilter(filter).Passes(pid, rng::NatureIndex(pid), ivWord);
}

std::string ShinyMark(int32_t idPair, uint32_t pid) {
  const int32_t v = static_cast<int32_t>((pid >> 16) ^ (pid & 0xFFFFu) ^ static_cast<uint32_t>(idPair));
  return v <= 7 ? ",★" + std::to_string(v) : " ";
}

struct IvListWriter::Impl {
  const ListSettings& settings;
  ListFolder& folder;
  rng::Progress& progress;
  const uint64_t totalRows;
  const uint32_t block, size;  // frames per block; outputs held (block + margin)
  uint64_t done = 0;
  RowFilter filter;
  RowTables tables;
  std::string plainHeader, separator;

  // The window: out[i] is the output of the state i calls after the block's base, nat[i] the
  // nature of the PID whose low half is out[i] and high half out[i + 1].
  std::vector<uint16_t> out;
  std::vector<uint8_t> nat;
  uint32_t lastState = 0;  // the state at position size - 1
  uint32_t nextBase = 0;   // the state at position block

  Impl(const ListSettings& s, ListFolder& f, rng::Progress& p, uint64_t total, WindowShape shape)
      : settings(s),
        folder(f),
        progress(p),
        totalRows(total),
        block(std::max<uint32_t>(shape.block, 1)),
        size(block + std::max<uint32_t>(shape.margin, 8)),
        filter(s.filter),
        plainHeader(rng::ToCp932Crlf(kPlainHeader)),
        separator(rng::ToCp932Crlf(kSeparator)),
        out(size),
        nat(size) {}

  void Fill(uint32_t base) {
    uint32_t s = base;
    for (uint32_t i = 0; i < size; ++i) {
      out[i] = static_cast<uint16_t>(s >> 16);
      if (i == block) nextBase = s;
      lastState = s;
      s = rng::PrngNext(s);
    }
    for (uint32_t i = 0; i + 1 < size; ++i) nat[i] = static_cast<uint8_t>(rng::NatureIndex((uint32_t{out[i + 1]} << 16) | out[i]));
  }

  Creature At(uint32_t q, uint32_t natureIndex) const {
    return {(uint32_t{out[q + 1]} << 16) | out[q], natureIndex, rng::MakeIvWord(out[q + 2], out[q + 3])};
  }

  // The nature search from PID position q on, two calls per try, until the PID has `target`.
  Creature Search(uint32_t q, uint32_t target) const {
    while (q + 3 < size) {
      if (nat[q] == target) return At(q, target);
      q += 2;
    }
    // Past the window: step on from its last state.
    uint64_t pos = size - 1;
    uint32_t s = lastState;
    const auto outAt = [&](uint64_t i) -> uint32_t {
      if (i < size) return out[i];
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

  template <Gen G>
  Creature Frame(uint32_t p, uint32_t syncNature) const {
    if constexpr (G == Gen::Plain) {
      return At(p + 1, nat[p + 1]);
    } else if constexpr (G == Gen::NoSync) {
      return Search(p + 2, out[p + 1] / kNatureDivisor);
    } else {
      if (out[p + 1] < 0x8000u) return Search(p + 2, syncNature);
      return Search(p + 3, out[p + 2] / kNatureDivisor);
    }
  }

  // Writes the rows of one list: to `list`, and those that pass the filter to `filt`.
  template <Gen G>
  ListEnd Rows(uint32_t base, uint32_t syncNature, OutBuffer& list, OutBuffer* filt) {
    const uint32_t idPair = filter.idPair;
    Counter counter;
    const uint32_t count = settings.count > 0 ? static_cast<uint32_t>(settings.count) : 0;
    for (uint32_t first = 0; first < count; first += block) {
      if (progress.Stopped()) return ListEnd::Stopped;
      Fill(base);
      const uint32_t frames = std::min(block, count - first);
      for (uint32_t p = 0; p < frames; ++p) {
        const Creature c = Frame<G>(p, syncNature);
        char* row = list.pos;
        list.pos = FormatRow(row, tables, counter, c.pid, c.natureIndex, c.ivWord, idPair);
        counter.Increment();
        if (filt && filter.Passes(c.pid, c.natureIndex, c.ivWord)) {
          const size_t n = static_cast<size_t>(list.pos - row);
          std::memcpy(filt->pos, row, n);
          filt->pos += n;
          if (filt->pos >= filt->limit) filt->Flush();
        }
        if (list.pos >= list.limit) list.Flush();
      }
      if (list.failed() || (filt && filt->failed())) return ListEnd::WriteFailed;
      base = nextBase;
      done += frames;
      progress.Advance(done, totalRows);
    }
    return ListEnd::Done;
  }

  std::unique_ptr<OutBuffer> Open(std::string_view name) {
    std::unique_ptr<ListFile> f = folder.Create(name);
    return f ? std::make_unique<OutBuffer>(std::move(f)) : nullptr;
  }

  // Closes the files of a writer that ended with `end`; a lost write turns any end into WriteFailed.
  static ListEnd Finish(ListEnd end, std::initializer_list<OutBuffer*> files) {
    bool ok = true;
    for (OutBuffer* f : files)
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
  std::unique_ptr<OutBuffer> filt = m.Open(kFilterFileName);
  if (!filt) return ListEnd::CannotCreate;
  const uint32_t base = Advance(start, static_cast<uint32_t>(m.settings.offset));
  for (int n = 0; n < 25; ++n) {
    if (syncIndex != n && syncIndex != kSyncAll) continue;
    std::unique_ptr<OutBuffer> list = m.Open(SyncListFileName(n, m.settings.offset));
    if (!list) return Impl::Finish(ListEnd::CannotCreate, {filt.get()});
    const std::string header =
        syncIndex == kSyncAll
            ? rng::ToCp932Crlf("シンクロ " + std::string(rng::kNatureNames[static_cast<size_t>(n)]) + " \n\n") + m.plainHeader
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
  std::unique_ptr<OutBuffer> filt = m.Open(kFilterFileName);
  if (!filt) return ListEnd::CannotCreate;
  std::unique_ptr<OutBuffer> list = m.Open(NoSyncListFileName(m.settings.offset));
  if (!list) return Impl::Finish(ListEnd::CannotCreate, {filt.get()});
  list->Put(m.plainHeader);
  filt->Put(m.plainHeader);
  const uint32_t base = Advance(start, static_cast<uint32_t>(m.settings.offset));
  return Impl::Finish(m.Rows<Gen::NoSync>(base, 0, *list, filt.get()), {list.get(), filt.get()});
}

ListEnd IvListWriter::WritePlainList(uint32_t start, PlainMode mode) {
  Impl& m = *impl_;
  const bool roaming = mode == PlainMode::Roaming;
  std::unique_ptr<OutBuffer> list = m.Open(roaming ? RoamingListFileName(m.settings.offset) : std::string(kUncorrectedFileName));
  if (!list) return ListEnd::CannotCreate;
  std::unique_ptr<OutBuffer> filt;
  if (roaming) {
    filt = m.Open(kFilterFileName);
    if (!filt) return Impl::Finish(ListEnd::CannotCreate, {list.get()});
    filt->Put(m.plainHeader);
  }
  list->Put(m.plainHeader);
  return Impl::Finish(m.Rows<Gen::Plain>(start, 0, *list, filt.get()), {list.get(), filt.get()});
}

}  // namespace planning
