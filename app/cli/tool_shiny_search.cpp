/*
 * Describes the shiny-search tool, which finds the shiny creatures of an ID pair and writes those
 * that pass the filters to out.csv.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// An ID field without an integer counts as 1 and is searched, while an integer outside 0 to 65535
// brings a box. The IV limits fall back to 16 and use the low 8 bits, so 256 acts as 0. Unlike
// restricted-search, this tool reads all eight pattern checks.
constexpr ControlRead kReads[] = {
    {"TIDEdit", Reader::IntDef, 1, "0 to 65535"},
    {"SIDEdit", Reader::IntDef, 1, "0 to 65535"},
    {"ShinyNatureFilter", Reader::Text},
    {"ShinyAbilityFilter", Reader::Text},
    {"ShinyGenderFilter", Reader::IntDef, 0, "low 8 bits; a gender value at least this passes"},
    {"ShinyIVHPFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ShinyIVAtkFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ShinyIVDefFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ShinyIVAgiFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ShinyIVSAtkFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ShinyIVSDefFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ShinyIVHiddenPowerTypeFilter", Reader::Text},
    {"ShinyIVHiddenPowerValueFilter", Reader::IntDef, 0, "a hidden power at least this passes"},
    {"ShinyCheck1", Reader::Checked},
    {"ShinyCheck2", Reader::Checked},
    {"ShinyCheck3", Reader::Checked},
    {"ShinyCheck4", Reader::Checked},
    {"ShinyCheck5", Reader::Checked},
    {"ShinyCheck6", Reader::Checked},
    {"ShinyCheck7", Reader::Checked},
    {"ShinyCheck8", Reader::Checked},
};
constexpr std::string_view kFiles[] = {"out.csv"};
}

// CheckMemo ends up without results: it is emptied before the end line, and the creatures
// themselves are in out.csv.
const CliTool kShinySearchTool{
    .name = "shiny-search",
    .control = "Button5",
    .summary = "every shiny creature of the ID pair that passes the filters, to out.csv",
    .reads = kReads,
    .output = "CheckMemo: where the results go, then, emptied, the end line (or the stopped line)",
    .files = kFiles,
    .boxes = "a box when out.csv cannot be created or written, or when an ID is outside 0 to 65535; "
             "before the search a confirmation (answered by --yes or on stdin; キャンセル ends the run, exit 0)",
};

}  // namespace app
