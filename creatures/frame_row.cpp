/*
 * Turns a frame's cells into one comma-separated row and supplies the matching header. The words
 * of a language are looked up once and then shared by all its rows, which reach them through the
 * shape. The row grows from left to right, and the shape's flags decide where it stops, so header
 * and row must be given the same shape for their columns to line up.
 */
#include "creatures/frame_row.h"

#include "core/chatot_pitch.h"
#include "core/digits.h"
#include "core/hidden_power.h"
#include "core/rng.h"
#include "creatures/frame_filter.h"

namespace engine {

namespace {

// One literal each, as the catalogue knows them; every language's header ends in its tail.
constexpr std::string_view kHeader =
    "回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,色違い,持ち物,電話,ペラップ";
// Must stay equal to the end of the full header in every language, since the shorter header is
// made by cutting off this text's length.
constexpr std::string_view kWildHeaderTail = ",持ち物,電話,ペラップ";
constexpr std::string_view kSpeciesHeaderTail = ",ポケモン,特性";

RowWords MakeRowWords(rng::Language language) {
  RowWords w;
  w.language = language;
  for (size_t i = 0; i < w.natures.size(); ++i) w.natures[i] = rng::TrIn(language, rng::kNatureNames[i]);
  for (size_t i = 0; i < w.types.size(); ++i) w.types[i] = rng::TrIn(language, rng::kHiddenPowerTypes[i]);
  w.highest = rng::TrIn(language, "最高");
  for (size_t i = 0; i < w.items.size(); ++i) w.items[i] = rng::TrIn(language, kWildItemNames[i]);
  return w;
}

// "%u": the numbers of a row are never negative (a slot or a level without a number is a mark).
void AppendNumber(std::string& out, uint32_t v) {
  char text[rng::kPutNumberRoom];
  // PutUnsigned returns the end of the digits it wrote, so the difference is their count.
  out.append(text, static_cast<size_t>(rng::PutUnsigned(text, v) - text));
}

}  // namespace

const RowWords& RowWordsIn(rng::Language language) {
  // Each language's words are made on first use: a Japanese run never reads the catalogue.
  if (language == rng::Language::English) {
    // A function-local static is built once even when several threads arrive together, and the
    // returned reference stays valid for the rest of the run.
    static const RowWords english = MakeRowWords(rng::Language::English);
    return english;
  }
  static const RowWords japanese = MakeRowWords(rng::Language::Japanese);
  return japanese;
}

const RowWords& CurrentRowWords() { return RowWordsIn(rng::CurrentLanguage()); }

std::string_view FrameRowHeader(bool wildColumns) {
  const std::string_view header = rng::Tr(kHeader);
  // The length is taken from the translated tail, in bytes, because it differs between languages.
  return wildColumns ? header : header.substr(0, header.size() - rng::Tr(kWildHeaderTail).size());
}

std::string FrameRowHeader(const FrameRowShape& shape) {
  std::string header(FrameRowHeader(shape.wildColumns));
  if (shape.speciesColumns) header += rng::Tr(kSpeciesHeaderTail);
  return header;
}

void AppendFrameRow(std::string& out, const FrameRowCells& c, const FrameRowShape& shape) {
  AppendNumber(out, c.frame);
  out += c.encounter ? ",○," : ",×,";
  if (c.slot >= 0) {
    AppendNumber(out, static_cast<uint32_t>(c.slot));
  } else {
    out += '-';
  }
  out += ',';
  if (c.level > 0) {
    AppendNumber(out, static_cast<uint32_t>(c.level));
  } else {
    // Level 0 stands for the highest level, a negative one for no level.
    out += c.level == 0 ? shape.words->highest : "-";
  }
  // Exactly ten bytes, a comma on each side of eight hex digits, with no terminating zero; that is
  // why the append gives the size.
  char pid[10] = {','};
  pid[9] = ',';
  rng::PutHex8(pid + 1, c.pid);
  out.append(pid, sizeof pid);
  out += shape.words->natures[rng::NatureIndex(c.pid)];
  out += (c.pid & 1u) ? ",2," : ",1,";
  AppendNumber(out, rng::GenderValue(c.pid));
  // A species' ratio byte, when present, overrides the shape's ratio. The two judge differently:
  // byte 254 makes every PID female, while a plain ratio of 254 would leave gender values 254 and
  // 255 male.
  const FrameGender gender = c.speciesRatio >= 0 ? GenderOfSpecies(c.pid, static_cast<uint32_t>(c.speciesRatio))
                                                 : GenderOf(c.pid, shape.ratio);
  switch (gender) {
    case FrameGender::None:
      out += ",-";
      break;
    case FrameGender::Male:
      out += ",♂";
      break;
    case FrameGender::Female:
      out += ",♀";
      break;
  }
  for (const uint32_t iv : ShownIvsOf(c.ivWord)) {
    out += ',';
    AppendNumber(out, iv);
  }
  const rng::strMezapa hidden = rng::GetMezapa(c.ivWord);
  out += ',';
  out += shape.words->types[static_cast<size_t>(hidden.typeIndex)];
  out += ',';
  AppendNumber(out, static_cast<uint32_t>(hidden.power));
  const uint32_t v = rng::ShinyValue(c.pid, shape.tid, shape.sid);
  if (v < 8) {
    out += ",★";
    AppendNumber(out, v);
  } else {
    out += ",-";
  }
  // The eighteen columns so far are those of the header without its wild tail.
  if (!shape.wildColumns) return;
  out += ',';
  out += c.item;
  out += ',';
  // The phone and Chatot cells are both read from the same first call.
  out += PhoneAnswer(c.firstCall);
  out += ',';
  out += rng::ChatotPitchName(rng::ChatotValueOfOutput(c.firstCall));
  if (!shape.speciesColumns) return;
  out += ',';
  out += c.species;
  out += ',';
  out += c.ability;
}

std::string FrameRow(const FrameRowCells& c, const FrameRowShape& shape) {
  std::string row;
  AppendFrameRow(row, c, shape);
  return row;
}

}  // namespace engine
