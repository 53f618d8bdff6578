// What the shiny search and the Restricted search of the "pid" tab share: their memo and texts,
// the group's filter fields and pattern boxes, the output file, and a walk into it to its end.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/control_names.h"
#include "app/disk_folder.h"
#include "app/form.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tool.h"
#include "app/tools/shiny_filter_fields.h"
#include "core/lang.h"
#include "core/output_file.h"
#include "core/shiny_filter.h"
#include "searches/shiny_search.h"

namespace app {

inline constexpr std::string_view kMemo = "CheckMemo";
inline constexpr std::string_view kRunning = "処理中・・・終わるときは強制終了してください。";
inline constexpr std::string_view kNoPercent = "約0%完了";

// The group's filter fields.
inline constexpr ShinyFilterFields kShinyFilter = MakeShinyFilterFields(
    {.nature = "ShinyNatureFilter", .ability = "ShinyAbilityFilter", .gender = "ShinyGenderFilter",
     .ivMin = {"ShinyIVHPFilter", "ShinyIVAtkFilter", "ShinyIVDefFilter", "ShinyIVAgiFilter", "ShinyIVSAtkFilter",
               "ShinyIVSDefFilter"},
     .hiddenType = "ShinyIVHiddenPowerTypeFilter", .hiddenPower = "ShinyIVHiddenPowerValueFilter"},
    "low 8 bits; a gender value at least this passes");
inline constexpr std::array<Field, 11> kShinyFilterFields = kShinyFilter.All();

// The group's pattern boxes, by pattern number 1 to 8 (index 0 unused).
inline constexpr std::array<Field, 9> kPatternBoxes = PatternCheckFields(kShinyPatternChecks);

// The boxes of the patterns `ids`, in that order, for a tool's record.
template <size_t N>
constexpr std::array<Field, N> PatternBoxFields(const std::array<size_t, N>& ids) {
  return PatternFields(kPatternBoxes, ids);
}

// The output file: the walks hand over their lines, already code page 932 with CR LF, in blocks
// of up to a few megabytes, each of which goes to the system in one call.
using CsvFile = std::unique_ptr<rng::OutputFile>;

rng::strShinyFilter ReadShinyFilter(Form& f);

// Closes the file after a walk (it then replaces the file of its name) and tells the user how it
// ended; a failure is the folder's.
void Finish(Form& f, const rng::OutputFolder& folder, CsvFile& file, engine::WalkEnd end, std::string_view doneLine);
bool WriteHeader(CsvFile& file);

// A walk of the group into its file: creates the file `name` (in Japanese) with its header, a
// failure reported and the tool ended there; then `read()` gives what the walk needs,
// `walk(read's value, file, memo, progress)` writes the rows after the memo's start lines (`where`,
// the translated line saying where the results go, first), and Finish tells the end with `doneLine`.
template <class Read, class Walk>
void WalkToFile(Form& f, std::string_view name, const std::string& where, const std::string& doneLine, Read&& read,
                Walk&& walk) {
  DiskFolder folder;
  CsvFile file = folder.Create(rng::Tr(name));
  if (!file || !WriteHeader(file)) {
    ReportFileFailure(f, folder);
    return;
  }
  const auto input = read();
  f.MemoAppend(kMemo, where);
  f.MemoAppend(kMemo, rng::Tr(kRunning));
  f.MemoAppend(kMemo, rng::Tr(kNoPercent));
  MemoSink memo(f, kMemo);
  FormProgress progress(f);
  const engine::WalkEnd end = walk(input, *file, memo, progress);
  Finish(f, folder, file, end, doneLine);
}

}  // namespace app
