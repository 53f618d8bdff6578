// What the shiny search and the Restricted search of the "pid" tab share: their memo and texts,
// the group's filter fields and pattern boxes, the output file, and how a walk ends.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/disk_folder.h"
#include "app/form.h"
#include "app/tool.h"
#include "core/output_file.h"
#include "core/shiny_filter.h"
#include "searches/shiny_search.h"

namespace app {

inline constexpr std::string_view kMemo = "CheckMemo";
inline constexpr std::string_view kRunning = "処理中・・・終わるときは強制終了してください。";
inline constexpr std::string_view kNoPercent = "約0%完了";

// The group's filter fields, in the order they are read: nature, ability, gender value, the six
// IV minimums, hidden power type and power.
inline constexpr std::array<Field, 11> kShinyFilterFields = {{
    {.control = "ShinyNatureFilter", .reader = Reader::Text},
    {.control = "ShinyAbilityFilter", .reader = Reader::Text},
    {.control = "ShinyGenderFilter", .reader = Reader::IntDef, .note = "low 8 bits; a gender value at least this passes"},
    {.control = "ShinyIVHPFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ShinyIVAtkFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ShinyIVDefFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ShinyIVAgiFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ShinyIVSAtkFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ShinyIVSDefFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ShinyIVHiddenPowerTypeFilter", .reader = Reader::Text},
    {.control = "ShinyIVHiddenPowerValueFilter", .reader = Reader::IntDef, .note = "a hidden power at least this passes"},
}};

// The group's pattern boxes, by pattern number 1 to 8 (index 0 unused).
inline constexpr std::array<Field, 9> kPatternBoxes = {{
    {.control = "", .reader = Reader::Checked},
    {.control = "ShinyCheck1", .reader = Reader::Checked},
    {.control = "ShinyCheck2", .reader = Reader::Checked},
    {.control = "ShinyCheck3", .reader = Reader::Checked},
    {.control = "ShinyCheck4", .reader = Reader::Checked},
    {.control = "ShinyCheck5", .reader = Reader::Checked},
    {.control = "ShinyCheck6", .reader = Reader::Checked},
    {.control = "ShinyCheck7", .reader = Reader::Checked},
    {.control = "ShinyCheck8", .reader = Reader::Checked},
}};

// The output file: the walks hand over their lines, already code page 932 with CR LF, in blocks
// of up to a few megabytes, each of which goes to the system in one call.
using CsvFile = std::unique_ptr<rng::OutputFile>;

rng::strShinyFilter ReadShinyFilter(Form& f);

// Closes the file after a walk (it then replaces the file of its name) and tells the user how it
// ended; a failure is the folder's.
void Finish(Form& f, const rng::OutputFolder& folder, CsvFile& file, engine::WalkEnd end, std::string_view doneLine);
bool WriteHeader(CsvFile& file);

}  // namespace app
