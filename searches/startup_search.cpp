#include "searches/startup_search.h"

#include <cstdio>
#include <memory>

#include "core/cp932.h"
#include "core/format.h"
#include "core/lang.h"

namespace engine {

const std::vector<uint16_t>& PlaceTable() {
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
  for (int32_t d = seeds.delayMin; d <= seeds.delayMax; ++d)
    delayPlaces_.push_back(static_cast<uint16_t>(PlaceInCycle(StartSeed(0, 0, seeds.year, d))));
  std::sort(delayPlaces_.begin(), delayPlaces_.end());
  toFrameZeroPlace_ = callsToFrameZero & 0xFFFFu;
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
