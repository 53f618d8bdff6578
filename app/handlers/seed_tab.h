// The "seed" tab: the dates and times of a seed, calibration around an aimed date, time and
// delay, and the search for the start-up seeds that give a wanted creature. Each tool clears
// SeedMemo before it reads its fields.
#pragma once

#include <string_view>

#include "app/events.h"

namespace app {

inline constexpr std::string_view kSeedMemo = "SeedMemo";
inline constexpr std::string_view kYearOutOfRange = "年は2000から2099までの数を入力してください";

// Start-up: the year fields from the current year and the calibration's date fields from the
// current local date and time.
void FillSeedTabFields(Form& form);

void SeedTimesButtonClick(Context& ctx);     // 日時を列挙
void CalibrateButtonClick(Context& ctx);     // キャリブレーション
void TargetSearchButtonClick(Context& ctx);  // 初期seedを検索

}  // namespace app
