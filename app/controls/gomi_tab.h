// The controls of the "gomi" tab (TabSheet3): the seed of a date, a time and a delay; in creation
// order, as the control table (app/control_table.cpp) takes them.
#pragma once

#include "app/controls/rows.h"

namespace app::rows {

inline constexpr ControlSpec kGomiTab[] = {
    // The date fields show the current date and time once start-up has filled them.
    Edit("Edityy", "TabSheet3", 24, 141, 46, "Edityy"),
    Edit("Editmm", "TabSheet3", 76, 141, 46, "Edit2"),
    Edit("Editdd", "TabSheet3", 128, 141, 46, "Edit2"),
    Edit("Edithh", "TabSheet3", 180, 141, 46, "Edit2"),
    Edit("Editnn", "TabSheet3", 232, 141, 46, "Edit2"),
    Edit("Editss", "TabSheet3", 284, 141, 46, "Edit2"),
    Edit("r4value", "TabSheet3", 342, 141, 60, ""),
    Button("Button11", "TabSheet3", 414, 139, 75, "seed生成"),
    Button("Button12", "TabSheet3", 496, 139, 80, "現在の日付"),
    Button("Button13", "TabSheet3", 584, 139, 60, "test3"),
    Label("Label_Edit2", "TabSheet3", 24, 183, 60, "誤差の範囲"),
    Edit("Edit2", "TabSheet3", 88, 180, 50, "-10"),
    Edit("Edit3", "TabSheet3", 146, 180, 50, "0"),
    Label("Label_SaveLoadCalls", "TabSheet3", 24, 223, 190, "セーブ読み込み直後の乱数消費回数"),
    Edit("ListAreaChangeShake", "TabSheet3", 218, 220, 70, "0xED4"),
    Button("Button17", "TabSheet3", 24, 260, 40, "R"),
    Button("Button10", "TabSheet3", 72, 260, 60, "test"),
    Button("Button18", "TabSheet3", 140, 260, 60, "mt"),
};

}  // namespace app::rows
