// "test" on the "gomi" tab: the 65,537 frames after ListSeed written to seed.txt.
#include <memory>
#include <string>

#include "app/disk_folder.h"
#include "app/handlers/common.h"
#include "app/tools/tools.h"
#include "core/cp932.h"
#include "creatures/seed_frames.h"

namespace app {

namespace {

constexpr Field kSeed{.control = "ListSeed", .reader = Reader::Int64};
constexpr Field kFields[] = {kSeed};
constexpr OutputFile kFiles[] = {{"seed.txt"}};

// Lines to a file in code page 932 with CR LF, converted a block at a time. The first failed
// write is kept and every later line dropped.
class Cp932FileSink : public rng::LineSink {
 public:
  explicit Cp932FileSink(std::unique_ptr<rng::OutputFile> file) : file_(std::move(file)) {}
  void Line(std::string_view utf8) override {
    if (failed_) return;
    block_.append(utf8);
    block_.push_back('\n');
    if (block_.size() >= kBlockBytes) WriteBlock();
  }
  // Writes what is left and closes the file; false when any write failed.
  bool Close() {
    WriteBlock();
    if (!file_->Close()) failed_ = true;
    return !failed_;
  }

 private:
  static constexpr size_t kBlockBytes = 1 << 16;
  void WriteBlock() {
    if (failed_ || block_.empty()) return;
    const std::string bytes = rng::ToCp932Crlf(block_);
    block_.clear();
    if (!file_->Write(bytes.data(), bytes.size())) failed_ = true;
  }
  std::unique_ptr<rng::OutputFile> file_;
  std::string block_;
  bool failed_ = false;
};

void DumpSeedFrames(Context& ctx) {
  Form& form = ctx.form;
  const uint32_t seed = ReadLow32(form, kSeed);
  std::unique_ptr<rng::OutputFile> file = DiskFolder().Create(kFiles[0].name);
  if (!file) {
    form.Information(kCannotCreateOutput);
    return;
  }
  Cp932FileSink sink(std::move(file));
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
