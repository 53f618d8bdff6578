// The hit check on the calibration's largest grid (60 seconds and 1,000 delays on either side)
// with frames ±100 around frame 300: 242,121 seeds, 48,666,321 frames. Arg 0: Platinum grass, no
// lead; 1: シンクロ of the caught nature (half the frames have it); 2: メロメロボディ on a super
// rod; 3: the nature alone known with シンクロ (every frame of that nature is a match, the 1,000
// nearest kept); 4: STEP-2's list (シンクロ有り) as the target search makes its rows.
#include <benchmark/benchmark.h>

#include "bench/counting_sink.h"
#include "core/rng.h"
#include "searches/hit_check.h"

namespace {

void BM_HitCheckLargestGrid(benchmark::State& state) {
  engine::HitCheckSettings s;
  s.grid = {{2009, 3, 7, 9, 30, 15}, 30000, 60, 1000};
  s.frame = 300;
  s.frameRange = 100;
  s.wild.levelMin = 30;
  s.wild.levelMax = 40;
  s.wild.rate = 75;
  s.wild.syncNature = 13;
  if (state.range(0) == 1 || state.range(0) == 3) s.wild.lead = engine::WildLead::Synchronize;
  if (state.range(0) == 2) {
    s.wild.kind = engine::WildKind::SuperRod;
    s.wild.lead = engine::WildLead::CuteCharmFemale;
  }
  // The creature of frame 300 of the aimed seed itself.
  engine::CalibrationPoint aimed{};
  engine::WalkCalibrationGrid({s.grid.aim, s.grid.delay, 0, 0}, [&](const engine::CalibrationPoint& p) { aimed = p; });
  engine::WildFrame w = engine::GenerateWildFrame(rng::Jump(s.frame)(aimed.seed), s.wild);
  if (state.range(0) == 4) {
    s.list = engine::HitListSettings{engine::ListKind::Sync, 13, 0};
    engine::ListCreature c{};
    engine::ListFrames(engine::ListKind::Sync, 13, 1).Make(rng::Jump(s.frame)(aimed.seed), 1, &c);
    w.pid = c.pid;
    w.nature = rng::NatureIndex(c.pid);
    w.ivWord = c.ivWord;
  }
  s.caught.natures = engine::FrameFilter::NatureSet(state.range(0) == 3 ? 13 : static_cast<int32_t>(w.nature));
  if (state.range(0) != 3) s.caught.ivMin = s.caught.ivMax = engine::ShownIvsOf(w.ivWord);
  s.caught.ratio = s.list ? engine::kFixedRatio : s.wild.ratio;
  // シンクロ of the caught nature: every other frame has it.
  if (s.wild.lead == engine::WildLead::Synchronize) s.wild.syncNature = static_cast<uint32_t>(s.caught.OneNature());
  uint64_t matches = 0;
  for (auto _ : state) {
    bench::CountingSink out;
    matches = engine::HitCheck(s, out).count;
    benchmark::DoNotOptimize(out.bytes);
  }
  state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_HitCheckLargestGrid)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
