// "test" on the "gomi" tab: the 65,537 frames after ListSeed written to seed.txt.
#include <memory>
#include <string>

#include "app/disk_folder.h"
#include "app/handlers/common.h"
#include "app/tools/tools.h"
#include "core/cp932_line_file.h"
#include "creatures/seed_frames.h"

namespace app {

namespace {

constexpr Field kSeed{.control = "ListSeed", .reader = Reader::Int64};
constexpr Field kFields[] = {kSeed};
constexpr OutputFile kFiles[] = {{"seed.txt"}};

void DumpSeedFrames(Context& ctx) {
  Form& form = ctx.form;
  const uint32_t seed = ReadLow32(form, kSeed);
  std::unique_ptr<rng::OutputFile> file = DiskFolder().Create(kFiles[0].name);
  if (!file) {
    form.Information(kCannotCreateOutput);
    return;
  }
  rng::Cp932LineFile sink(std::move(file));
  engine::WriteSeedFrames(seed, sink);
  if (!sink.Close()) form.Information(kWriteFailed);
}

}  // namespace

const Tool kSeedDumpTool{
    .name = "seed-dump",
    .button = "Button10",
    .summary = "the 65,537 frames after ListSeed written to seed.txt",
    .run = DumpSeedFrames,
    .fields = kFields,
    .files = kFiles,
    .boxes = "a box when seed.txt cannot be created or written",
};

}  // namespace app
