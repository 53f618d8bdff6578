#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {
    "ShinyNatureFilter", "ShinyAbilityFilter", "ShinyGenderFilter", "ShinyIVHPFilter",
    "ShinyIVAtkFilter",  "ShinyIVDefFilter",   "ShinyIVAgiFilter",  "ShinyIVSAtkFilter",
    "ShinyIVSDefFilter", "ShinyIVHiddenPowerTypeFilter", "ShinyIVHiddenPowerValueFilter",
    "ShinyCheck4",       "ShinyCheck7",        "ShinyCheck8"};
}

const CliTool kRestrictedSearchTool{"restricted-search", "Button8",
                                    "every creature of the Restricted seeds that passes the filters, to Restricted.csv",
                                    kReads};

}  // namespace app
