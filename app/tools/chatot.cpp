// "ペラップで確認" on the "seed" tab: the pitch of each frame after a seed, or the frames whose
// pitches fit the ones heard, oldest first.
#include <optional>
#include <vector>

#include "app/memo_sink.h"
#include "app/tools/seed_tab.h"
#include "app/tools/tools.h"
#include "timing/chatot.h"

namespace app {

namespace {

constexpr Field kSeed{.control = "ChatotSeed", .reader = Reader::Hex};
// The upper limit comes from the engine's constant, but the box spells the number out, so both
// must change together.
constexpr Field kFrameMax{.control = "ChatotFrameMax", .reader = Reader::Int, .note = "the last frame looked at",
                          .range = {0, engine::kChatotFrameMax, "フレームは0から100000000までの数を入力してください"}};
constexpr Field kPitches{.control = "ChatotPitches", .reader = Reader::Text,
                         .note = "the pitches heard, oldest first, separated by blanks or commas: L, ML, M, MH, H, "
                                 "H/MH, MH/M, M/ML, ML/L, or * for any; empty: list the frames"};
constexpr Field kFields[] = {kSeed, kFrameMax, kPitches};
constexpr ShownBox kBoxes[] = {
    {engine::kChatotPitchesBox, "{box} for an unknown pitch"},
};

// Reads the seed, the last frame and the pitches in that order, then leaves listing or matching to
// ChatotCheck, which gets both kinds of request through the same settings.
void CheckChatot(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kSeedMemo);
  engine::ChatotSettings s;
  s.seed = ReadHexField(f, kSeed);
  s.frameMax = ReadField(f, kFrameMax);
  const std::optional<std::vector<engine::ChatotToken>> pitches = engine::ParseChatotPitches(ReadTextField(f, kPitches));
  // This tests whether parsing succeeded, not whether there are pitches. An empty list that parsed
  // is let through, since an empty field asks for the frames to be listed.
  if (!pitches) EndWithBox(f, engine::kChatotPitchesBox);
  s.pitches = *pitches;
  MemoSink sink(f, kSeedMemo);
  // No progress object is passed, unlike in the grid checks, so the call offers no way to stop it
  // from the form.
  engine::ChatotCheck(s, sink);
}

}  // namespace

const Tool kChatotTool{
    .name = "chatot",
    .button = "ChatotButton",
    .summary = "Chatot's pitch of each frame after a seed, or the frames that fit the pitches heard",
    .run = CheckChatot,
    .fields = kFields,
    .output = "SeedMemo, emptied first: without pitches, `N回目 PITCH VALUE` for frames 0 to 999 at most (and a line when the range was longer); with pitches, `N回目まで一致　次はN+1回目` for each frame whose pitches and those before it fit (1000 at most, then how many more), and the number of matches or 一致なし",
    .boxes = kBoxes,
};

}  // namespace app
