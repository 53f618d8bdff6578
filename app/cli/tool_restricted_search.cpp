/*
 * Describes the restricted-search tool, which applies the filters of shiny-search to the
 * Restricted seeds and writes Restricted.csv.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// The fields are those of shiny-search without the ID pair and with only the pattern checks 4, 7
// and 8. An IV field that holds no integer filters at 16, not at 0, so a blank field still drops
// creatures with a lower IV; 0 lets every IV pass.
constexpr ControlRead kReads[] = {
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
    {"ShinyCheck4", Reader::Checked},
    {"ShinyCheck7", Reader::Checked},
    {"ShinyCheck8", Reader::Checked},
};
constexpr std::string_view kFiles[] = {"Restricted.csv"};
}

// A declined confirmation still exits with 0, so the exit code alone does not show that a search
// ran.
const CliTool kRestrictedSearchTool{
    .name = "restricted-search",
    .control = "Button8",
    .summary = "every creature of the Restricted seeds that passes the filters, to Restricted.csv",
    .reads = kReads,
    .output = "CheckMemo: where the results go, then, emptied, the end line (or the stopped line)",
    .files = kFiles,
    .boxes = "a box when Restricted.csv cannot be created or written; before the search a confirmation "
             "(answered by --yes or on stdin; キャンセル ends the run, exit 0)",
};

}  // namespace app
