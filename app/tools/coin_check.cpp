// "コインで確認" in the calibration group of the "seed" tab: the first coin flips of every seed of the
// calibration's grid, marked where they begin with the flips seen; one match is the delay hit,
// which goes to the timer's correction.
#include <optional>
#include <string>

#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tools/seed_tab.h"
#include "app/tools/tools.h"
#include "core/lang.h"
#include "timing/coin.h"

namespace app {

namespace {

constexpr Field kFlips{.control = "CalFlips", .reader = Reader::Text,
                       .note = "the flips seen: H or T in either case, or 表 and 裏; blanks and commas skipped; up to 100, else the box \"{box}\"", .noteBox = engine::kCoinFlipsBox};
constexpr auto kFields = Fields(kCalibrationGridFields, std::array{kFlips});
constexpr ShownBox kBoxes[] = {
    {kNoSuchDate, "{box} when the aimed date and time is not a real one of a year 2000 to 2099"},
};
constexpr std::string_view kWrites[] = {kDelayHitControl};

void CheckCoins(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kSeedMemo);
  const engine::CalibrationGrid grid = ReadCalibrationGrid(f);
  const std::optional<std::string> flips = engine::ParseCoinFlips(ReadTextField(f, kFlips));
  if (!flips) EndWithBox(f, engine::kCoinFlipsBox);
  RunGridCheck(f, [&](MemoSink& sink, FormProgress& progress) {
    return engine::CoinCheck(grid, *flips, sink, true, &progress);
  });
}

}  // namespace

const Tool kCoinCheckTool{
    .name = "coin-check",
    .button = "CoinCheckButton",
    .summary = "the coin flips of the seeds around an aim, marked where they begin with the flips seen",
    .run = CheckCoins,
    .fields = kFields,
    .longRun = true,  // the largest grid writes 242,121 lines
    .output = "SeedMemo, emptied first: one line per second and delay of the calibration's grid (date and time, delay, offsets, seed, the seed's first 20 flips), \" ← 一致\" after those whose flips begin with the flips seen; with flips seen, the number of matches or a line saying none matched, or for exactly one match the line saying its delay went into TimerDelayHit",
    .writes = kWrites,
    .boxes = kBoxes,
};

}  // namespace app
