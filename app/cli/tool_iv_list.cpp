#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"ListCount",
                                       "ListSeed",
                                       "ListSync",
                                       "ListOffsetA",
                                       "ListType",
                                       "ListOffsetB",
                                       "ListNatureFilter",
                                       "ListAbilityFilter",
                                       "ListGenderFilter",
                                       "ListIVHPFilter",
                                       "ListIVAtkFilter",
                                       "ListIVDefFilter",
                                       "ListIVAgiFilter",
                                       "ListIVSAtkFilter",
                                       "ListIVSDefFilter",
                                       "ListHiddenTypeFilter",
                                       "ListHiddenValueFilter",
                                       "ListisShiny",
                                       "ListTID",
                                       "ListSID"};
}

const CliTool kIvListTool{"iv-list", "Button16",
                          "the IV list files after a seed and their filtered extract, in the current folder", kReads};

}  // namespace app
