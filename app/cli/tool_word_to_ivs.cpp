/*
 * Describes the word-to-ivs tool, the reverse of ivs-to-word.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// A word of 65 is HP 1 and Atk 2, since 65 = 1 + 2 x 32.
constexpr ControlRead kReads[] = {
    {"Edit1", Reader::Int, 0, "the IV word: HP, Atk, Def, Spe, SpA, SpD in five bits each from bit 0"},
};
constexpr std::string_view kWrites[] = {"GIVHP", "GIVAtk", "GIVDef", "GIVAgi", "GIVSAtk", "GIVSDef"};
}

const CliTool kWordToIvsTool{
    .name = "word-to-ivs",
    .control = "Button1",
    .summary = "the IV word of Edit1 unpacked into the six IV fields",
    .reads = kReads,
    .writes = kWrites,
};

}  // namespace app
