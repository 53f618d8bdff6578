/*
 * Describes the ivs-to-pid tool, which lists the PIDs that fit six IVs under the settings of the
 * pid tab's GroupBox2.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// Only the low 8 bits of GenderValue count: 256 acts as 0 and lets every gender value pass, while
// 255 passes 255 alone. Check1 to Check8 follow the pattern numbers here, although the window
// places Check4 after Check7.
constexpr ControlRead kReads[] = {
    {"NatureList", Reader::Text},
    {"AblityList", Reader::Text},
    {"GenderValue", Reader::IntDef, 0, "low 8 bits; a PID whose gender value is at least this passes"},
    {"Check1", Reader::Checked},
    {"Check2", Reader::Checked},
    {"Check3", Reader::Checked},
    {"Check4", Reader::Checked},
    {"Check5", Reader::Checked},
    {"Check6", Reader::Checked},
    {"Check7", Reader::Checked},
    {"Check8", Reader::Checked},
    {"GIVHP", Reader::Int},
    {"GIVAtk", Reader::Int},
    {"GIVDef", Reader::Int},
    {"GIVAgi", Reader::Int},
    {"GIVSAtk", Reader::Int},
    {"GIVSDef", Reader::Int},
};
}

const CliTool kIvsToPidTool{
    .name = "ivs-to-pid",
    .control = "Vorlisk",
    .summary = "every PID that the patterns give with the six IVs",
    .reads = kReads,
    .output = "CheckMemo, emptied first: a header with the IV word and the IVs, then one line per PID that passes "
              "the nature, ability, gender value and pattern settings (PID, nature, ability, gender value, pattern, "
              "origin seed or the Restricted text)",
};

}  // namespace app
