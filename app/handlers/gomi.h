// The "gomi" tab: the seed of a date, a time and a delay; the frame dump to "seed.txt"; clearing
// the "pid" tab's memo. (FillDateFields, also run at start-up, is declared in handlers.h.)
#pragma once

#include <string_view>

#include "app/events.h"

namespace app {

inline constexpr std::string_view kSeedDumpFile = "seed.txt";

// Reads the delay and the six date fields (each with its default) and writes the seed to ListSeed.
void MakeDateSeed(Form& form);
// Reads ListSeed and writes the frames after it to "seed.txt" in the working directory.
void DumpSeedFrames(Form& form);

void Button11Click(Context& ctx);  // seed生成
void Button12Click(Context& ctx);  // 現在の日付
void Button10Click(Context& ctx);  // test: the frame dump
void Button17Click(Context& ctx);  // R: empties CheckMemo
void Button13Click(Context& ctx);  // test3: does nothing
void Button18Click(Context& ctx);  // mt: does nothing

}  // namespace app
