// The shiny PID search and the Restricted PID search: every creature of a trainer's shiny PIDs
// (or of the Restricted origin seeds) that passes the filters, one CSV line each.
//
// The bytes go out to an output file in large blocks: lines are formatted into a buffer with the
// constant texts encoded to code page 932 once, and every line ends in CR LF.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/output_file.h"
#include "core/rng.h"
#include "core/seed_recovery.h"
#include "core/shiny_filter.h"
#include "core/sink.h"

namespace engine {

// The header line of both CSV files in the current language, in code page 932 with CR LF.
const std::string& ShinyCsvHeader();

// The memo lines the walks show as they go ("約%d%完了" and "Restrict PID検索中... 約%d%完了"), in the
// current language.
std::string ShinyProgressLine(int count);
std::string RestrictedProgressLine(int count);

// The constant texts of the lines, in the language of the search.
struct ShinyLineTexts;

// How a walk ended.
enum class WalkEnd { Done, Stopped, WriteFailed };

// The search context: the current PID and its halves, the Restricted flag and seed, the current
// IVs and hidden power, and the lines formatted so far. The walks drive it one PID at a time and
// hand its lines to the output.
class ShinySearchContext {
 public:
  explicit ShinySearchContext(const rng::strShinyFilter& filter);
  ShinySearchContext(const ShinySearchContext&) = delete;
  ShinySearchContext& operator=(const ShinySearchContext&) = delete;

  // The PID from its halves, found by the shiny walk (Restricted flag clear).
  void SetPid(uint32_t high, uint32_t low);
  // The PID of a Restricted origin seed (Restricted flag set).
  void SetRestrictedSeed(uint32_t seed);

  // The cheap tests of the current PID (nature, gender, ability); on success, the seed scan.
  void ShinyPidFilter();
  // The seven PIDs the shiny walk takes with the high half `high`, the low halves high ^ tsv ^ 0
  // to 6 for the ID pair's value tsv (TID xor SID), each through ShinyPidFilter.
  void ShinyPidsOfHigh(uint32_t high, uint32_t tsv);
  // Every seed that generates the current PID, in ascending order, normal order before reversed
  // order; the lines of each pattern test that passes ShinyIvFilter and whose switch is on.
  void ShinySeedScan();

  // The lines formatted since the last Clear(), in code page 932 with CR LF.
  const char* data() const { return buffer_.get(); }
  size_t size() const { return used_; }
  void Clear() { used_ = 0; }

 private:
  enum class Ending;
  // The IV half of one call (15 bits of its seed's output) as the pattern tests use it, with its
  // shares of the hidden-power key as the first and as the second half of an IV word.
  struct CallIvs {
    uint32_t half, keyAsFirst, keyAsSecond;
  };
  static CallIvs IvsOfCall(uint32_t seed);
  // Tests the IV word of two calls and its hidden power against the filter, and keeps both for
  // the line writer.
  bool ShinyIvFilter(const CallIvs& first, const CallIvs& second);
  void ScanNormal();
  void ScanReversed(uint32_t origin, uint32_t s2);  // s2: the seed of call 2
  // The pattern and the ending of each pair of calls 3 to 6 that an order tests: (3, 4), (3, 5),
  // (4, 5), (4, 6) and (5, 6).
  struct Placement {
    int patternId;
    Ending ending;
  };
  using Placements = std::array<Placement, 5>;
  // The five pairs after call 2 (seed s2) of a seed whose call 1 follows origin, tested in order.
  void TestPlacements(uint32_t origin, uint32_t s2, const Placements& placements);
  // The tests and the line writer move `p`, the end of the lines in the buffer: the lines of a
  // seed go to Room() and end at Done().
  void Test(const CallIvs& first, const CallIvs& second, int patternId, Ending ending, uint32_t origin, char*& p);
  void WriteLine(Ending ending, uint32_t origin, char*& p);
  char* Room();  // the end of the lines, with room for five more
  void Done(const char* p) { used_ = static_cast<size_t>(p - buffer_.get()); }

  // Filter, resolved once: -1 any, -2 a text that matches nothing, else the index or bit.
  int nature_, ability_;
  uint8_t gender_;
  std::array<bool, 9> on_;
  bool normalOn_, reversedOn_;
  // The IV and hidden-power tests as tables: by first IV half (HP, Atk, Def), by second IV half
  // (Spe, SpA, SpD), and by the hidden-power key (the low two bits of all six IVs).
  std::bitset<0x8000> firstPass_, secondPass_;
  std::bitset<0x1000> mezapaPass_;
  bool everyIvPasses_ = false;  // all three tables full: the IV filter passes every word

  const rng::RecoveryTable& back_;     // seeds whose previous seed has a given output
  const rng::RecoveryTable& forward_;  // seeds whose next seed has a given output
  rng::LowHalves found_;               // the look-up at hand, reused
  std::array<uint32_t, rng::LowHalves::kCapacity> seeds_;

  uint32_t pid_ = 0, high_ = 0, low_ = 0;
  bool restricted_ = false;
  uint32_t restrictedSeed_ = 0;
  uint32_t ivWord_ = 0;     // the IVs ShinyIvFilter saw last
  uint32_t mezapaKey_ = 0;  // and their hidden power

  // The PID's columns of the line (number, nature, gender value, ability), built once per PID.
  static constexpr size_t kPidColumnsSlot = 48;
  char pidColumns_[kPidColumnsSlot + 16];
  size_t pidColumnsSize_ = 0;
  bool pidColumnsReady_ = false;

  // The formatted lines; the buffer grows when the lines of one more seed might not fit.
  std::unique_ptr<char[]> buffer_;
  size_t capacity_ = 0;
  size_t used_ = 0;

  const ShinyLineTexts& texts_;  // taken at the start in the current language
};

// The shiny walk for the ID pair (both 0..65535): the high halves from `firstHigh` to `lastHigh`
// (1 to 65535 for the whole search), seven PIDs each. The progress lines go to `memo` at every
// high half that is a multiple of 1311, with the count of the whole walk at that point, and the
// output is flushed there. `progress` is asked for a stop once per high half; the output then
// holds exactly the lines of the high halves before it.
//
// Two threads format stretches of high halves by turns, and each writes its own stretches, in
// walk order, while the other formats; `out`, `memo` and `progress` are called from either
// thread, one call at a time.
WalkEnd ShinyWalk(uint16_t tid, uint16_t sid, const rng::strShinyFilter& filter, rng::OutputFile& out, rng::LineSink& memo,
                  rng::Progress& progress, uint32_t firstHigh = 1, uint32_t lastHigh = 0xFFFF);

// The Restricted walk: origin seeds from `firstSeed` to `lastSeed` (0 to 0xEFFF for the whole
// search), with its progress lines at every seed that is a multiple of 1311.
WalkEnd RestrictedWalk(const rng::strShinyFilter& filter, rng::OutputFile& out, rng::LineSink& memo, rng::Progress& progress,
                       uint32_t firstSeed = 0, uint32_t lastSeed = 0xEFFF);

}  // namespace engine
