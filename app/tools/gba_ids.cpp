// "IDの候補" on the "gba" tab: the trainer ID and secret ID a new GBA game can get at each frame.
#include <optional>
#include <string>

#include "app/memo_sink.h"
#include "app/readers.h"
#include "app/tools/gba_tab.h"
#include "app/tools/tools.h"
#include "creatures/gba_ids.h"

namespace app {

namespace {

// The gba-list and gba-search tools read this same control as a ranged number through kGbaTid.
// Here it stays text, because only the games that draw the secret ID from a given trainer ID
// convert it.
constexpr Field kTid{.control = "GbaTID", .reader = Reader::Text,
                     .note = "FireRed/LeafGreen and Emerald: the trainer ID the secret ID is drawn from, an integer 0 to 65535 (else the conversion error or the box {box})", .noteBox = kGbaIdBox};
constexpr Field kSeed{.control = "GbaIdSeed", .reader = Reader::Hex, .note = "Ruby/Sapphire: the 16-bit start-up seed; read only there",
                      .range = {0, engine::kGbaStartupSeedMax, kGbaSeed16Box}};
constexpr Field kFrameMax{.control = "GbaIdFrameMax", .reader = Reader::Int, .note = "frames 0 to this are listed",
                          .range = {0, engine::kGbaIdFrameMax, "フレームは0から1000000までの数を入力してください"}};
// Read as text so that a blank field (any ID) stays distinct from a typed 0, which asks for ID 0.
constexpr Field kWantTid{.control = "GbaIdWantTID", .reader = Reader::Text,
                         .note = "Ruby/Sapphire: the ID wanted; empty: any; else 0 to 65535"};
constexpr Field kWantSid{.control = "GbaIdWantSID", .reader = Reader::Text,
                         .note = "the secret ID wanted; empty: any; else 0 to 65535"};
constexpr Field kShinyPid{.control = "GbaIdShinyPID", .reader = Reader::Text,
                          .note = "a PID the pair must make shiny (an integer, its low 32 bits); empty: none"};
constexpr Field kFields[] = {kGbaGame, kTid, kSeed, kFrameMax, kWantTid, kWantSid, kShinyPid};
constexpr ShownBox kBoxes[] = {
    {kGbaIdBox, "{box} for an ID outside it"},
};

// The set is matched byte by byte, so a full-width space counts through its own bytes. An empty
// text finds nothing either and is blank too.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t　") == std::string::npos; }

// An ID of a field's text (0..65535), or none for an empty text.
std::optional<uint32_t> OptionalId(Form& f, const Field& field, const std::string& text) {
  if (Blank(text)) return std::nullopt;
  const int32_t id = IntOfText(f, field, text);
  // Tested while still signed: after the cast, -1 would be 4294967295.
  if (id < 0 || id > 65535) EndWithBox(f, kGbaIdBox);
  return static_cast<uint32_t>(id);
}

// The game's idsFromStartupSeed decides which inputs count. With it the seed and the wanted
// trainer ID are converted, without it the given trainer ID. The other side's texts are fetched
// but not converted, so leftovers in them cannot end the run.
void ListIds(Context& ctx) {
  Form& f = ctx.form;
  engine::GbaIdQuery q;
  q.game = static_cast<engine::GbaGame>(ReadIndex(f, kGbaGame));
  const bool fromSeed = engine::GbaTraits(q.game).idsFromStartupSeed;
  const std::string tid = ReadTextField(f, kTid), seed = f.Text(kSeed.control);
  if (fromSeed) {
    q.seed = HexOfText(f, kSeed, seed);
  } else {
    const int32_t id = IntOfText(f, kTid, tid, kGbaIdBox);
    if (id < 0 || id > 65535) EndWithBox(f, kGbaIdBox);
    q.tid = static_cast<uint32_t>(id);
  }
  q.frameMax = static_cast<uint32_t>(ReadField(f, kFrameMax));
  const std::string wantTid = ReadTextField(f, kWantTid);
  // Left unset for the other games, where the trainer ID is an input and not a result to match.
  if (fromSeed) q.wantTid = OptionalId(f, kWantTid, wantTid);
  q.wantSid = OptionalId(f, kWantSid, ReadTextField(f, kWantSid));
  const std::string pid = ReadTextField(f, kShinyPid);
  // Goes through 64 bits so that a PID above 2147483647 fits. The cast then keeps the low half:
  // 4294967297 becomes 1 and -1 becomes FFFFFFFF.
  if (!Blank(pid)) q.shinyPid = static_cast<uint32_t>(ReadInt64(FoldedText(kShinyPid, pid)));
  // Cleared only once the inputs are accepted, so a box raised above leaves the previous list in
  // the memo.
  f.MemoClear(kGbaMemo);
  MemoSink sink(f, kGbaMemo);
  engine::ListGbaIds(q, sink);
}

}  // namespace

const Tool kGbaIdsTool{
    .name = "gba-ids",
    .button = "GbaIdsButton",
    .summary = "the trainer ID and secret ID of each frame of a new GBA game, kept when they fit what is wanted",
    .run = ListIds,
    .fields = kFields,
    .output = "GbaMemo, emptied first: the header `回数,ID,裏ID`, the first 1000 fitting rows `frame,ID,secret ID`, then `一致 N件` or `一致なし`",
    .boxes = kBoxes,
};

}  // namespace app
