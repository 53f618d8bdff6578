#include "searches/startup_search.h"

#include <array>
#include <cstdio>
#include <memory>

#include "core/cp932.h"
#include "core/format.h"
#include "core/lang.h"

namespace engine {

const std::vector<uint16_t>& PlaceTable() {
  // Built once, even with several threads, and never changed after, so a walk may keep a pointer
  // into it.
  static const std::vector<uint16_t> place = [] {
    constexpr rng::LcgStep kNext = rng::Jump(1);
    std::vector<uint16_t> p(65536);
    uint32_t low = 0;
    for (uint32_t n = 0; n < 65536; ++n) {
      p[low] = static_cast<uint16_t>(n);
      low = kNext(low) & 0xFFFFu;
    }
    return p;
  }();
  return place;
}

StartupFrameWalk::StartupFrameWalk(const StartupSeeds& seeds, int32_t frameMax, uint32_t callsToFrameZero)
    : seeds_(seeds), frameMax_(static_cast<uint32_t>(frameMax)) {
  constexpr rng::LcgStep kBack = rng::Jump(-1);
  const uint32_t frames = frameMax_ + 1;
  back_.resize(frames);
  rng::LcgStep step = rng::Jump(-int64_t{callsToFrameZero});
  for (uint32_t f = 0; f < frames; ++f, step = kBack.After(step)) back_[f] = step;
  delayPlaces_ = DelayPlaces(seeds);
  toFrameZeroPlace_ = callsToFrameZero & 0xFFFFu;
}

std::vector<uint16_t> DelayPlaces(const StartupSeeds& seeds) {
  const uint32_t delays = seeds.Delays();
  // The delays' seeds' low bits: `delays` values in a row from `first`, around 65,536.
  const uint32_t first = StartSeed(0, 0, seeds.year, seeds.delayMin) & 0xFFFFu;
  std::vector<uint16_t> places;
  places.reserve(delays);
  // A few delays: each one's place, found bit by bit.
  constexpr uint32_t kFound = 1024;
  if (delays <= kFound) {
    for (uint32_t d = 0; d < delays; ++d) places.push_back(static_cast<uint16_t>(PlaceInCycle((first + d) & 0xFFFFu)));
    std::sort(places.begin(), places.end());
    return places;
  }
  if (delays >= 65536) {  // every place
    for (uint32_t p = 0; p < 65536; ++p) places.push_back(static_cast<uint16_t>(p));
    return places;
  }
  // Many: the cycle gone through once, in place order, kept where its low bits are a delay's: 16
  // places a step in two vectors of eight 16-bit lanes (lane j at the places 16 i + j). The test
  // (low - first) < delays is made on signed lanes with the top bit flipped, which is the unsigned
  // order and what the vector unit compares.
  using Lanes = uint16_t __attribute__((vector_size(16)));
  using SignedLanes = int16_t __attribute__((vector_size(16)));
  using Halves = uint64_t __attribute__((vector_size(16)));
  constexpr uint32_t kLanes = 16;
  constexpr rng::LcgStep kLaneStep = rng::Jump(kLanes);
  const auto mul = static_cast<uint16_t>(kLaneStep.mul), add = static_cast<uint16_t>(kLaneStep.add);
  const auto from = static_cast<uint16_t>(first);
  const auto bound = static_cast<int16_t>(static_cast<uint16_t>(delays ^ 0x8000u));
  Lanes a{}, b{};  // the places 16 i + 0..7 and 16 i + 8..15
  for (uint32_t j = 0; j < 8; ++j) {
    a[j] = static_cast<uint16_t>(rng::Jump(j)(0));
    b[j] = static_cast<uint16_t>(rng::Jump(j + 8)(0));
  }
  places.resize(delays);
  size_t n = 0;
  for (uint32_t i = 0; i < 65536; i += kLanes, a = a * mul + add, b = b * mul + add) {
    const SignedLanes keptA = reinterpret_cast<SignedLanes>((a - from) ^ 0x8000) < bound;
    const SignedLanes keptB = reinterpret_cast<SignedLanes>((b - from) ^ 0x8000) < bound;
    const Halves any = reinterpret_cast<Halves>(keptA | keptB);
    if ((any[0] | any[1]) == 0) continue;
    for (uint32_t j = 0; j < 8; ++j)
      if (keptA[j] != 0) places[n++] = static_cast<uint16_t>(i + j);
    for (uint32_t j = 0; j < 8; ++j)
      if (keptB[j] != 0) places[n++] = static_cast<uint16_t>(i + 8 + j);
  }
  return places;
}

void AppendStartupKey(std::string& cp932, uint32_t seed, int32_t year) {
  char key[40];
  // Every seed found is a start-up seed of the year, so its hour and delay exist.
  const HourDelay hd = *HourDelayOf(seed, year);
  const int n = std::snprintf(key, sizeof key, "%08X,%02d,%d,", seed, hd.hour, hd.delay);
  cp932.append(key, static_cast<size_t>(n));
}

std::string StartupSearchEndLine(uint32_t rows, std::string_view file) {
  return rng::Format(rng::Tr("初期seed検索終了。%u件見つかりました。結果は%sに出力されました。"), rows,
                     std::string(file).c_str());
}

std::string MemoFirstRowsLine(uint32_t rows, std::string_view file) {
  return rng::Format(rng::Tr("（先頭1000件を表示。全%u件は %s）"), rows, std::string(file).c_str());
}

namespace {

// The rows to the file, a block of bytes at a time, and the first of them to the memo.
class StartupWriter : public StartupRowSink {
 public:
  StartupWriter(const StartupSearchFile& file, int32_t year, uint32_t cap, rng::OutputFile& out, rng::LineSink& memo)
      : file_(file), year_(year), cap_(cap), out_(out), memo_(memo) {}

  bool Row(uint32_t seed, std::string_view cp932) override {
    if (failed_) return false;
    if (rows_ == cap_) {
      capped_ = true;
      return false;
    }
    const size_t at = bytes_.size();
    file_.appendKey(bytes_, seed, year_);
    bytes_.append(cp932);
    if (rows_ < kStartupMemoRows)
      memo_.Line(rng::FromCp932(std::string_view(bytes_).substr(at, bytes_.size() - at - 2)));  // without CR LF
    ++rows_;
    if (bytes_.size() >= kBlockBytes) WriteBlock();
    return !failed_;
  }
  // Writes the rest; false when any write failed.
  bool Close() {
    WriteBlock();
    return out_.Close() && !failed_;
  }
  bool WriteHeader(const std::string& utf8) {
    bytes_ = rng::ToCp932Crlf(utf8 + "\n");
    WriteBlock();
    return !failed_;
  }
  uint32_t rows() const { return rows_; }
  bool capped() const { return capped_; }

 private:
  static constexpr size_t kBlockBytes = 1 << 16;
  void WriteBlock() {
    if (!failed_ && !bytes_.empty() && !out_.Write(bytes_.data(), bytes_.size())) failed_ = true;
    bytes_.clear();
  }

  const StartupSearchFile& file_;
  const int32_t year_;
  const uint32_t cap_;
  rng::OutputFile& out_;
  rng::LineSink& memo_;
  std::string bytes_;
  uint32_t rows_ = 0;
  bool capped_ = false, failed_ = false;
};

}  // namespace

StartupSearchEnd RunStartupSearch(const StartupSearchFile& file, int32_t year, uint32_t cap, StartupRows& rows,
                                  rng::OutputFolder& folder, rng::LineSink& memo, rng::Progress& progress) {
  StartupSearchEnd result;
  std::unique_ptr<rng::OutputFile> out = folder.Create(file.name);
  if (!out) {
    result.end = ListEnd::CannotCreate;
    return result;
  }
  const std::string header = std::string(rng::Tr(file.keyHeader)) + std::string(file.rowHeader);
  StartupWriter writer(file, year, cap, *out, memo);
  bool ok = writer.WriteHeader(header);
  if (ok && file.memoHeader) memo.Line(header);
  const bool stopped = ok && !rows.Find(writer, progress);
  ok = writer.Close() && ok;
  result.rows = writer.rows();
  result.capped = writer.capped();
  if (!ok) {
    result.end = ListEnd::WriteFailed;
  } else if (stopped) {
    result.end = ListEnd::Stopped;
  } else {
    if (result.capped) memo.Line(rng::Tr(kStartupCapLine));
    if (result.rows > kStartupMemoRows) memo.Line(MemoFirstRowsLine(result.rows, file.name));
    memo.Line(file.endLine(result.rows, file.name));
  }
  return result;
}

}  // namespace engine
