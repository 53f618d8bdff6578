#include "searches/startup_search.h"

#include <array>
#include <cstdio>
#include <cstring>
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
  // Many: the cycle gone through once, in place order, marked where its low bits are a delay's,
  // 16 places a step (lane j at the places 16 i + j), on 16-bit values as the vector unit has them.
  constexpr uint32_t kLanes = 16;
  constexpr rng::LcgStep kLaneStep = rng::Jump(kLanes);
  const auto mul = static_cast<uint16_t>(kLaneStep.mul), add = static_cast<uint16_t>(kLaneStep.add);
  const auto from = static_cast<uint16_t>(first), count = static_cast<uint16_t>(delays);
  std::array<uint16_t, kLanes> low{};
  for (uint32_t j = 0; j < kLanes; ++j) low[j] = static_cast<uint16_t>(rng::Jump(j)(0));
  std::vector<uint8_t> marked(65536);
  for (uint32_t i = 0; i < 65536; i += kLanes)
    for (uint32_t j = 0; j < kLanes; ++j) {
      marked[i + j] = static_cast<uint16_t>(low[j] - from) < count ? 1 : 0;
      low[j] = static_cast<uint16_t>(low[j] * mul + add);
    }
  for (uint32_t p = 0; p < 65536; p += 8) {
    uint64_t eight;
    std::memcpy(&eight, &marked[p], 8);
    for (uint32_t k = 0; eight != 0; ++k, eight >>= 8)
      if (eight & 1u) places.push_back(static_cast<uint16_t>(p + k));
  }
  return places;
}

void StartupRows::AppendKey(std::string& cp932, size_t i, int32_t year) const {
  const uint32_t seed = Seed(i);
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

StartupSearchEnd RunStartupSearch(const StartupSearchFile& file, int32_t year, uint32_t cap, StartupRows& rows,
                                  rng::OutputFolder& folder, rng::LineSink& memo, rng::Progress& progress) {
  StartupSearchEnd result;
  std::unique_ptr<rng::OutputFile> out = folder.Create(file.name);
  if (!out) {
    result.end = ListEnd::CannotCreate;
    return result;
  }
  std::string bytes = rng::ToCp932Crlf(std::string(rng::Tr(file.keyHeader)) + std::string(file.rowHeader) + "\n");
  bool ok = out->Write(bytes.data(), bytes.size());
  bytes.clear();
  bool stopped = ok && !rows.Find(progress);
  const size_t found = ok && !stopped ? rows.Count() : 0;
  result.capped = found > cap;
  const size_t count = std::min<size_t>(found, cap);

  // The rows go out a stretch at a time, with a poll for a stop before each.
  constexpr size_t kStretch = 4096;
  for (size_t i = 0; ok && !stopped && i < count; ++i) {
    if (i % kStretch == 0 && i > 0) {
      ok = out->Write(bytes.data(), bytes.size());
      bytes.clear();
      if (!ok) break;
      stopped = progress.Stopped();
      if (stopped) break;
    }
    const size_t at = bytes.size();
    rows.AppendKey(bytes, i, year);
    rows.Append(bytes, i);
    if (i < kStartupMemoRows)
      memo.Line(rng::FromCp932(std::string_view(bytes).substr(at, bytes.size() - at - 2)));  // without CR LF
    ++result.rows;
  }
  if (ok && !bytes.empty()) ok = out->Write(bytes.data(), bytes.size());
  ok = out->Close() && ok;
  if (!ok) {
    result.end = ListEnd::WriteFailed;
  } else if (stopped) {
    result.end = ListEnd::Stopped;
  } else {
    if (result.capped) memo.Line(rng::Tr(kStartupCapLine));
    memo.Line(file.endLine(result.rows, file.name));
  }
  return result;
}

}  // namespace engine
