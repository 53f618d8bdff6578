// "捕まえた個体から" on the "seed" tab: the creature caught after an attempt, against every seed of
// the calibration's grid and the frames around the aimed one, with the settings of the tab the
// seed was found with (the wild tab's game, kind and lead, or STEP-2's list as the target search
// reads it); the matches nearest the aim first, and their delay into the timer's correction when
// they have one.
#include <array>
#include <string>

#include "app/combo_items.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tools/list_tab.h"
#include "app/tools/seed_tab.h"
#include "app/tools/tools.h"
#include "app/tools/wild_tab.h"
#include "core/lang.h"
#include "searches/hit_check.h"
#include "searches/target_search.h"

namespace app {

namespace {

constexpr std::string_view kIvBox = "個体値は0から31までの数を入力してください（分からない個体値は空欄）";
constexpr Field kFrame{.control = "HitFrame", .reader = Reader::Int, .note = "the frame aimed at",
                       .range = {0, engine::kHitFrameMax, "フレームは0から1000000までの数を入力してください"}};
constexpr Field kFrameRange{.control = "HitFrameRange", .reader = Reader::Int,
                            .note = "the frames tried on either side of the aimed one (from frame 0 at least)",
                            .range = {0, engine::kHitFrameRangeMax, "フレームの範囲は0から100までの数を入力してください"}};
constexpr Field kNature = ComboField("HitNature", kNatures, "捕まえた個体の性格を1つ選んでください",
                                     "the caught creature's nature");
constexpr Field IvField(std::string_view control) {
  return {.control = control, .reader = Reader::Text,
          .note = "the caught creature's IV: empty when not known, else 0 to 31 (else the box \"{box}\")",
          .noteBox = kIvBox};
}
// In the order of the filter's IVs: H, A, B, C, D, S.
constexpr std::array<Field, 6> kIvs = {IvField("HitHP"),   IvField("HitAtk"),  IvField("HitDef"),
                                       IvField("HitSAtk"), IvField("HitSDef"), IvField("HitSpe")};
constexpr Field kGender = ComboField("HitGender", engine::kGenderFilterNames, "捕まえた個体の性別を1つ選んでください",
                                     "item 0 when not known, else ♂ or ♀ (judged by the wild tab's gender ratio)");
constexpr Field kAbility = ComboField("HitAbility", kAbilities, "捕まえた個体の特性を1つ選んでください",
                                      "item 0 when not known, else the first or the second ability");
constexpr Field kSource = ComboField("HitSource", kHitSources, "設定を読むタブを1つ選んでください",
                                     "item 0: the wild tab's encounters (its settings; its filter is read too, not used); item 1: the list tab's STEP-2 list as the target search reads it (its type, synchronize nature and offsets; no gender)");
constexpr auto kFields =
    Fields(Fields(Fields(kCalibrationGridFields, std::array{kFrame, kFrameRange, kNature}),
                  Fields(kIvs, std::array{kGender, kAbility, kSource})),
           Fields(kWildTabFields, kListStartFields));
constexpr auto kBoxes = Joined(
    std::array<ShownBox, 1>{{{kNoSuchDate, "{box} when the aimed date and time is not a real one of a year 2000 to 2099"}}},
    kWildBoxes);
constexpr std::string_view kWrites[] = {kDelayHitControl};

void CheckHit(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kSeedMemo);
  engine::HitCheckSettings s;
  s.grid = ReadCalibrationGrid(f);
  s.frame = ReadField(f, kFrame);
  s.frameRange = ReadField(f, kFrameRange);
  s.caught.natures = engine::FrameFilter::NatureSet(ReadIndex(f, kNature));
  for (size_t k = 0; k < kIvs.size(); ++k) {
    if (IsBlank(f, kIvs[k])) continue;  // not known: any IV
    const int32_t iv = IntOfText(f, kIvs[k], ReadTextField(f, kIvs[k]), kIvBox);
    if (iv < 0 || iv > 31) EndWithBox(f, kIvBox);
    s.caught.ivMin[k] = s.caught.ivMax[k] = static_cast<uint32_t>(iv);
  }
  s.caught.gender = static_cast<engine::FrameGender>(ReadIndex(f, kGender));
  s.caught.ability = ReadIndex(f, kAbility) - 1;
  const bool fromList = ReadIndex(f, kSource) == 1;
  // The game, kind and lead the seed was found with: the wild tab as it stands (its filter is read
  // with it and not used), or STEP-2's list; both are read, the one chosen is used.
  const WildTabInput wild = ReadWildTab(f);
  s.wild = wild.settings;
  s.caught.ratio = s.wild.placed ? engine::kFixedRatio : s.wild.ratio;  // a place's species: their own
  s.caught.tid = s.wild.tid;
  s.caught.sid = s.wild.sid;
  const int32_t calls = ReadField(f, kListCallsField);
  const std::optional<engine::ListKind> type = engine::ListKindOf(ReadTextField(f, kListTypeField));
  const int32_t sync = ReadIndex(f, kListSyncField);
  const int32_t offset = ReadField(f, kListOffsetField);
  if (fromList) {
    if (!type) {
      f.MemoAppend(kSeedMemo, rng::Tr(kUnknownType));
      return;
    }
    if (*type == engine::ListKind::Sync && (sync < 0 || sync > 24)) EndWithBox(f, kListSyncBox);
    s.list = engine::HitListSettings{*type, *type == engine::ListKind::Sync ? static_cast<uint32_t>(sync) : 0,
                                     engine::ListCallsToFrameZero(*type, calls, offset)};
    s.caught.ratio = engine::kFixedRatio;  // the list has no gender ratio
  }
  RunGridCheck(f, [&](MemoSink& sink, FormProgress& progress) { return engine::HitCheck(s, sink, &progress); });
}

}  // namespace

const Tool kHitCheckTool{
    .name = "hit-check",
    .button = "HitCheckButton",
    .summary = "the seeds, delays, seconds and frames around an aim whose creature is the one caught",
    .run = CheckHit,
    .fields = kFields,
    .longRun = true,  // the largest grid with frames ±100 tries 48,666,321 frames
    .output = "SeedMemo, emptied first (with the list chosen, an unknown STEP-2 type gives its failure line alone): one line per match, nearest the aim first (by the second, the delay, then the frame): the calibration's line up to the seed, the frame and its offset, the PID and the slot; at most 1,000, then a line with the number of all; then, when every match has one delay (of one seed, or of the seeds the date formula gives at two seconds), the line saying it went into TimerDelayHit, for matches of several delays the number of matches and seeds and a request to narrow them with the coins, Chatot or the calls, for none a line saying so and, for each lead, game of the other method and kind that would match (and the creature without its gender and ability, or without its nature), a line with its number of matches; the stop line instead of the end when stopped",
    .writes = kWrites,
    .boxes = kBoxes,
};

}  // namespace app
