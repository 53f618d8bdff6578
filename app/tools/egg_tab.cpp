#include "app/tools/egg_tab.h"

#include <string>

#include "app/control_table.h"
#include "app/handlers/common.h"

namespace app {

namespace {

// The selected item of a combo; none selected: the box, and the tool ends.
int32_t ReadItem(Form& f, const Field& field, std::string_view box) {
  const int32_t index = ReadIndex(f, field);
  const ControlSpec* row = FindControl(field.control);
  if (index < 0 || row == nullptr || static_cast<size_t>(index) >= row->items.size()) EndWithBox(f, box);
  return index;
}

}  // namespace

HeldEggQuery ReadHeldEgg(Form& f) {
  HeldEggQuery q;
  const auto& fields = kHeldEggFields;
  q.held.masuda = ReadChecked(f, fields[0]);
  q.held.tid = static_cast<uint32_t>(ReadField(f, fields[1]));
  q.held.sid = static_cast<uint32_t>(ReadField(f, fields[2]));
  q.held.ratio = engine::kEggGenderRatios[static_cast<size_t>(ReadItem(f, fields[3], "性別比を1つ選んでください"))];
  q.filter.nature = ReadItem(f, fields[4], "性格を1つ選んでください") - 1;
  q.filter.ability = ReadItem(f, fields[5], "特性を1つ選んでください") - 1;
  q.filter.gender = ReadItem(f, fields[6], "性別を1つ選んでください") - 1;
  q.filter.shinyOnly = ReadChecked(f, fields[7]);
  return q;
}

PickupQuery ReadPickup(Form& f) {
  PickupQuery q;
  const auto& fields = kPickupFields;
  q.game = static_cast<engine::EggGame>(ReadItem(f, fields[0], "ゲームを1つ選んでください"));
  // The fields go H A B C D S; the game numbers the stats HP, Atk, Def, Spe, SpA, SpD.
  constexpr size_t kStat[6] = {0, 1, 2, 4, 5, 3};
  for (size_t k = 0; k < 6; ++k) q.a[kStat[k]] = static_cast<uint8_t>(ReadField(f, fields[1 + k]));
  for (size_t k = 0; k < 6; ++k) q.b[kStat[k]] = static_cast<uint8_t>(ReadField(f, fields[7 + k]));
  for (size_t k = 0; k < 6; ++k) {
    const int32_t least = ReadField(f, fields[13 + 2 * k]);
    const int32_t most = ReadField(f, fields[14 + 2 * k]);
    if (least > most) EndWithBox(f, kEggIvRangeBox);
    q.filter.min[kStat[k]] = static_cast<uint8_t>(least);
    q.filter.max[kStat[k]] = static_cast<uint8_t>(most);
  }
  q.filter.hiddenType = ReadItem(f, fields[25], "めざめるパワーのタイプを1つ選んでください") - 1;
  q.filter.hiddenPower = ReadField(f, fields[26]);
  return q;
}

EggSearchRange ReadEggSearchRange(Form& f) {
  EggSearchRange r;
  r.seeds.year = ReadField(f, kEggSearchFields[0]);
  r.seeds.delayMin = ReadField(f, kEggSearchFields[1]);
  r.seeds.delayMax = ReadField(f, kEggSearchFields[2]);
  if (r.seeds.delayMin < 0 || r.seeds.delayMin > r.seeds.delayMax || r.seeds.delayMax > 65535)
    EndWithBox(f, kEggDelayBox);
  r.frameMax = ReadField(f, kEggSearchFields[3]);
  return r;
}

std::string EggCountLine(uint32_t rows) {
  return rows == 0 ? std::string("一致なし") : "一致 " + std::to_string(rows) + "件";
}

void EndEggSearch(Form& f, engine::ListEnd end) {
  switch (end) {
    case engine::ListEnd::CannotCreate:
      f.Information(kCannotCreateOutput);
      break;
    case engine::ListEnd::WriteFailed:
      f.Information(kWriteFailed);
      break;
    case engine::ListEnd::Stopped:
      f.MemoAppend(kEggMemo, kStopped);
      break;
    case engine::ListEnd::Done:
      break;
  }
}

}  // namespace app
