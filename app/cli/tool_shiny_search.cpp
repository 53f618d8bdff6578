#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {
    "TIDEdit",          "SIDEdit",          "ShinyNatureFilter", "ShinyAbilityFilter",
    "ShinyGenderFilter", "ShinyIVHPFilter", "ShinyIVAtkFilter",  "ShinyIVDefFilter",
    "ShinyIVAgiFilter",  "ShinyIVSAtkFilter", "ShinyIVSDefFilter", "ShinyIVHiddenPowerTypeFilter",
    "ShinyIVHiddenPowerValueFilter", "ShinyCheck1", "ShinyCheck2", "ShinyCheck3",
    "ShinyCheck4",       "ShinyCheck5",     "ShinyCheck6",       "ShinyCheck7",
    "ShinyCheck8"};
}

const CliTool kShinySearchTool{"shiny-search", "Button5",
                               "every shiny creature of the ID pair that passes the filters, to out.csv", kReads};

}  // namespace app
