/*
 * Describes the encounter tool, which plans encounter checks through Button14.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// ListEncountType must match an entry of kEncountTypes in the control table, 草むら・ダンジョン or なみのり;
// the other fields are read as numbers.
constexpr ControlRead kReads[] = {
    {"ListEncountTarget", Reader::Int64},
    {"ListEncountSeed", Reader::Int64},
    {"ListEncountValue1", Reader::Int},
    {"ListEncountValue2", Reader::Int},
    {"ListEncountType", Reader::Text, 0, "one of the items; another text ends the run with the line \"エラー\""},
    {"ListEncounttemoti", Reader::Int},
};
}

const CliTool kEncounterTool{
    .name = "encounter",
    .control = "Button14",
    .summary = "how many encounter checks move the RNG to a target position",
    .reads = kReads,
    .output = "ListMemo, emptied first: the plan of encounter checks from ListEncountSeed to the target position",
};

}  // namespace app
