// The controls of the "gomi" tab (TabSheet3): the seed of a date, a time and a delay; in creation
// order, as the control table (app/control_table.cpp) takes them.
#pragma once

#include "app/controls/rows.h"

namespace app::rows {

inline constexpr ControlSpec kGomiTabRows[] = {
    // The date fields show the current date and time once start-up has filled them.
    Edit("Edityy", kGomiTab, 24, 141, 46, "Edityy"),
    Edit("Editmm", kGomiTab, 76, 141, 46, "Edit2"),
    Edit("Editdd", kGomiTab, 128, 141, 46, "Edit2"),
    Edit("Edithh", kGomiTab, 180, 141, 46, "Edit2"),
    Edit("Editnn", kGomiTab, 232, 141, 46, "Edit2"),
    Edit("Editss", kGomiTab, 284, 141, 46, "Edit2"),
    Edit(kDateDelayEdit, kGomiTab, 342, 141, 60, ""),
    Button(kDateSeedButton, kGomiTab, 414, 139, 75, "seed生成"),
    Button(kNowSeedButton, kGomiTab, 496, 139, 80, "現在の日付"),
    Button(kTest3Button, kGomiTab, 584, 139, 60, "test3"),
    Label("Label_Edit2", kGomiTab, 24, 183, 60, "誤差の範囲"),
    Edit(kErrorRangeMinEdit, kGomiTab, 88, 180, 50, "-10"),
    Edit(kErrorRangeMaxEdit, kGomiTab, 146, 180, 50, "0"),
    Label("Label_SaveLoadCalls", kGomiTab, 24, 223, 190, "セーブ読み込み直後の乱数消費回数"),
    Edit("ListAreaChangeShake", kGomiTab, 218, 220, 70, "0xED4"),
    Button(kClearMemoRButton, kGomiTab, 24, 260, 40, "R"),
    Button(kSeedDumpButton, kGomiTab, 72, 260, 60, "test"),
    Button(kMtButton, kGomiTab, 140, 260, 60, "mt"),
};

}  // namespace app::rows
