// The "list" tab: the seed from a creature's IVs (STEP-1) and the IV lists after a seed (STEP-2).
#pragma once

#include <string_view>

#include "app/events.h"
#include "core/shiny_filter.h"

namespace app {

inline constexpr std::string_view kNegativeOffset = "未使用欄には0以上の数を入力してください";
inline constexpr std::string_view kUnknownType = "処理失敗";

// STEP-2's filter group read into the filter record, in STEP-2's order with its readers and
// defaults: nature, ability, gender value, the six IV minimums, hidden power type and power, the
// shiny box, then the ID and the secret ID (their xor; strict integers).
void ReadListFilter(const Form& f, rng::strShinyFilter& filter);

void Button19Click(Context& ctx);  // "計算": seeds and PIDs from the IVs and nature
void Button16Click(Context& ctx);  // "リスト出力": the list files and the filter file

}  // namespace app
