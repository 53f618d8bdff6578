// "test" on the "gomi" tab: the 65,537 frames after ListSeed written to seed.txt.
#include <memory>
#include <string>

#include "app/control_names.h"
#include "app/disk_folder.h"
#include "app/handlers/common.h"
#include "app/tools/tools.h"
#include "core/cp932_line_file.h"
#include "core/lang.h"
#include "creatures/seed_frames.h"

namespace app {

namespace {

constexpr Field kSeed{.control = "ListSeed", .reader = Reader::Int64};
constexpr Field kFields[] = {kSeed};
constexpr ShownBox kBoxes[] = {
    {kCannotCreateOutput, "a box when seed.txt cannot be created or written"},
    {kWriteFailed},
};
// The name in Japanese; --help and the dump show it in the current language.
constexpr OutputFile kFiles[] = {{"seed.txt"}};

void DumpSeedFrames(Context& ctx) {
  Form& form = ctx.form;
  const uint32_t seed = ReadLow32(form, kSeed);
  DiskFolder folder;
  std::unique_ptr<rng::OutputFile> file = folder.Create(rng::Tr(kFiles[0].name));
  if (!file) {
    ReportFileFailure(form, folder);
    return;
  }
  rng::Cp932LineFile sink(std::move(file));
  engine::WriteSeedFrames(seed, sink);
  if (!sink.Close()) ReportFileFailure(form, folder);
}

}  // namespace

const Tool kSeedDumpTool{
    .name = "seed-dump",
    .button = kSeedDumpButton,
    .summary = "the 65,537 frames after ListSeed written to seed.txt",
    .run = DumpSeedFrames,
    .fields = kFields,
    .files = kFiles,
    .boxes = kBoxes,
};

}  // namespace app
