// "電話で確認" in the calibration group of the "seed" tab: HeartGold/SoulSilver's check of the seed
// hit. For every seed of the calibration's grid, the routes the roaming creatures go to on Continue
// and the first phone answers after them, marked where they begin with the answers heard; one match
// is the delay hit, which goes to the timer's correction.
#include <optional>
#include <string>

#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tools/seed_tab.h"
#include "app/tools/tools.h"
#include "core/lang.h"
#include "timing/calls.h"

namespace app {

namespace {

// Named once because the field's note, the shown boxes and the refusal in CheckCalls all use this
// text and have to agree.
constexpr std::string_view kKindsBox = "電話の答えは3通り（E K P）か2通り（E K）を選んでください";

constexpr Field kCalls{.control = "CalCalls", .reader = Reader::Text,
                       .note = "the answers heard, oldest first: E, K or P in either case; blanks and commas "
                               "skipped; up to 20, else the box \"{box}\"",
                       .noteBox = engine::kCallAnswersBox};
constexpr Field kKinds{.control = "CalCallAnswers", .reader = Reader::Index,
                       .note = "item 0: three kinds of answer (Irwin, and Elm late in the story), item 1: two "
                               "(Elm earlier); no item selected gives the box \"{box}\"",
                       .noteBox = kKindsBox};
constexpr Field kRaikou{.control = "CalRaikou", .reader = Reader::Checked, .note = "Raikou roams"};
// The range gives only the outer bounds. A number in a gap, such as 40, passes 0 to 46 and is left
// to the IsRoamerRoute test in ReadRoamer, which answers with this same box.
constexpr Field kRaikouRoute{.control = "CalRaikouRoute", .reader = Reader::Int,
                             .note = "the route Raikou is on now, 0 when not known; 29 to 39 or 42 to 46",
                             .range = {0, 46, "ライコウの道路は0（不明）か、29から39、42から46の数を入力してください"}};
constexpr Field kEntei{.control = "CalEntei", .reader = Reader::Checked, .note = "Entei roams"};
constexpr Field kEnteiRoute{.control = "CalEnteiRoute", .reader = Reader::Int,
                            .note = "the route Entei is on now, 0 when not known; 29 to 39 or 42 to 46",
                            .range = {0, 46, "エンテイの道路は0（不明）か、29から39、42から46の数を入力してください"}};
constexpr Field kLati{.control = "CalLati", .reader = Reader::Checked, .note = "Latias or Latios roams"};
// The gaps here are 23, 25 and 27: they lie within 0 to 28 and are turned down only by ReadRoamer.
constexpr Field kLatiRoute{.control = "CalLatiRoute", .reader = Reader::Int,
                           .note = "the route Latias or Latios is on now, 0 when not known; 1 to 22, 24, 26 or 28",
                           .range = {0, 28, "ラティの道路は0（不明）か、1から22、24、26、28の数を入力してください"}};
// Unlike the roamers' routes, this one gets no second test in CheckCalls, so the range is the
// whole check made there.
constexpr Field kPlayerRoute{.control = "CalPlayerRoute", .reader = Reader::Int,
                             .note = "the route the player came from before the place of the save, 0 for none",
                             .range = {0, 48, "前にいた道路は0（なし）から48までの数を入力してください"}};
// The grid's fields come first, then this tool's own, in the order in which CheckCalls reads them.
constexpr auto kFields = Fields(kCalibrationGridFields, std::array{kCalls, kKinds, kRaikou, kRaikouRoute, kEntei,
                                                                   kEnteiRoute, kLati, kLatiRoute, kPlayerRoute});
// The first entry's text speaks for several boxes: its four {box} marks follow the order of the
// four entries, so keep both in step when adding or moving one.
constexpr ShownBox kBoxes[] = {
    {kNoSuchDate, "{box} when the aimed date and time is not a real one of a year 2000 to 2099; {box} when the answers heard are not so; {box} when no item of CalCallAnswers is selected; {box} for a P among the answers with two kinds chosen; a roamer's route box also when the route lies in its range but is not one the roamer can be on"},
    {engine::kCallAnswersBox},
    {kKindsBox},
    {engine::kTwoKindsBox},
};
constexpr std::string_view kWrites[] = {kDelayHitControl};

// A roamer's tick and current route; a route it cannot be on gives the route field's box.
void ReadRoamer(Form& f, engine::Roamer who, const Field& active, const Field& route, engine::RoamerSetup& s) {
  // The enum's value is the index into both arrays, so a roamer's tick and its route share one
  // slot.
  const size_t k = static_cast<size_t>(who);
  s.active[k] = ReadChecked(f, active);
  s.current[k] = ReadField(f, route);
  // 0 stands for an unknown route and skips the test. The tick is not looked at, so an impossible
  // route ends the run even for a roamer that is not ticked.
  if (s.current[k] != 0 && !engine::IsRoamerRoute(who, s.current[k])) EndWithBox(f, route.range.box);
}

// Gathers every setting before the grid is walked, so a refused field ends the run before any line
// is written. The order of the reads decides which box appears when several fields are wrong.
void CheckCalls(Context& ctx) {
  Form& f = ctx.form;
  // Emptied before the first read, so a run that ends with a box leaves no lines of an earlier
  // check behind.
  f.MemoClear(kSeedMemo);
  engine::CallCheckSettings s;
  s.grid = ReadCalibrationGrid(f);
  const std::optional<std::string> answers = engine::ParseCallAnswers(ReadTextField(f, kCalls));
  // The dereference below relies on EndWithBox not returning; the same holds for the other
  // refusals in this function.
  if (!answers) EndWithBox(f, engine::kCallAnswersBox);
  s.answers = *answers;
  const int32_t kinds = ReadIndex(f, kKinds);
  // A negative index means no item is selected. The upper bound comes from the table of names, so
  // the cast below only sees an index that has a name.
  if (kinds < 0 || kinds >= static_cast<int32_t>(engine::kCallAnswerKindNames.size())) EndWithItemBox(f, kKinds, kKindsBox);
  s.kinds = static_cast<engine::CallAnswerKinds>(kinds);
  // Only a capital P is looked for, although the field takes either case, so this relies on
  // ParseCallAnswers handing back capitals. It needs both the answers and the kinds, hence its
  // place after the two reads. With no answers there is no P and the test passes.
  if (s.kinds == engine::CallAnswerKinds::kTwo && s.answers.find('P') != std::string::npos)
    EndWithBox(f, engine::kTwoKindsBox);
  // The three calls fill separate slots of the same setup; their order matters only for which
  // roamer's box comes first.
  ReadRoamer(f, engine::Roamer::kRaikou, kRaikou, kRaikouRoute, s.roamers);
  ReadRoamer(f, engine::Roamer::kEntei, kEntei, kEnteiRoute, s.roamers);
  ReadRoamer(f, engine::Roamer::kLati, kLati, kLatiRoute, s.roamers);
  s.roamers.playerRoute = ReadField(f, kPlayerRoute);

  // A stopped check has no delay hit.
  RunGridCheck(f, [&](MemoSink& sink, FormProgress& progress) { return engine::CallCheck(s, sink, progress); });
}

}  // namespace

// The lists and texts here are written by hand beside CheckCalls, so a change to what it reads,
// writes or shows has to be repeated here.
const Tool kCallCheckTool{
    .name = "call-check",
    .button = "CallCheckButton",
    .summary = "HeartGold/SoulSilver: the roamers' routes and the phone answers after Continue of the seeds around "
               "an aim, marked where they begin with the answers heard",
    .run = CheckCalls,
    .fields = kFields,
    .longRun = true,
    .output = "SeedMemo, emptied first: one line per second and delay of the calibration's grid (date and time, delay, offsets, seed; \" R\", \" E\", \" L\" with the route of each roamer ticked; the seed's first 20 answers), \" ← 一致\" after those whose answers begin with the answers heard; with answers heard, the number of matches or a line saying none matched, or for exactly one match the line saying its delay went into TimerDelayHit; \"処理を中断しました。\" instead when stopped",
    .writes = kWrites,
    .boxes = kBoxes,
};

}  // namespace app
