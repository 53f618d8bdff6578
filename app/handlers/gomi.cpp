/*
 * Computes a seed from the date, time and delay fields, and writes the frames of a seed to a file.
 * MakeDateSeed leaves its result in ListSeed and DumpSeedFrames reads it from there, so the form
 * alone carries the seed between them. The dump passes through a sink that remembers a failed
 * write until Close reports it.
 */
#include "app/handlers/gomi.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "app/disk_folder.h"
#include "app/handlers/common.h"
#include "app/handlers/handlers.h"
#include "app/readers.h"
#include "core/cp932.h"
#include "timing/date_seed.h"
#include "creatures/seed_frames.h"

namespace app {

namespace {

// Same order as NowFieldTexts, year to second, because FillDateFields pairs the two by index.
constexpr const char* kDateFields[6] = {"Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss"};

// Lines to a file in code page 932 with CR LF, converted a block at a time. The first failed
// write is kept and every later line dropped.
class Cp932FileSink : public rng::LineSink {
 public:
  explicit Cp932FileSink(std::unique_ptr<rng::OutputFile> file) : file_(std::move(file)) {}
  void Line(std::string_view utf8) override {
    if (failed_) return;
    block_.append(utf8);
    block_.push_back('\n');
    // Tested only after a whole line is in, so no character is split between two conversions; a
    // block can therefore exceed 65536 bytes.
    if (block_.size() >= kBlockBytes) WriteBlock();
  }
  // Writes what is left and closes the file; false when any write failed.
  bool Close() {
    // Lines short of a full block are still waiting here and would be lost without this call.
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

}  // namespace

void FillDateFields(Form& form) {
  const std::array<std::string, 6> texts = NowFieldTexts();
  for (size_t i = 0; i < texts.size(); ++i) form.SetText(kDateFields[i], texts[i]);
}

void MakeDateSeed(Form& form) {
  engine::DateTimeDelay d;
  // A text that is no integer takes the default beside it; with none readable the date is
  // 2000-01-01 00:00:00, delay 0.
  d.delay = ReadIntDef(form.Text("r4value"), 0);
  d.year = ReadIntDef(form.Text("Edityy"), 2000);
  d.month = ReadIntDef(form.Text("Editmm"), 1);
  d.day = ReadIntDef(form.Text("Editdd"), 1);
  d.hour = ReadIntDef(form.Text("Edithh"), 0);
  d.minute = ReadIntDef(form.Text("Editnn"), 0);
  d.second = ReadIntDef(form.Text("Editss"), 0);
  form.SetText("ListSeed", engine::SeedFieldText(engine::DateSeed(d)));
}

void DumpSeedFrames(Form& form) {
  // Read before Create, which empties an existing file, so an exception from the conversion leaves
  // an earlier dump untouched.
  const uint32_t seed = static_cast<uint32_t>(ReadInt64(form.Text("ListSeed")));
  std::unique_ptr<rng::OutputFile> file = DiskFolder().Create(kSeedDumpFile);
  if (!file) {
    form.Information(kCannotCreateOutput);
    return;
  }
  Cp932FileSink sink(std::move(file));
  engine::WriteSeedFrames(seed, sink);
  if (!sink.Close()) form.Information(kWriteFailed);
}

void Button11Click(Context& ctx) { MakeDateSeed(ctx.form); }

void Button12Click(Context& ctx) {
  // Must come first, since MakeDateSeed reads the date back from these fields.
  FillDateFields(ctx.form);
  MakeDateSeed(ctx.form);
}

void Button10Click(Context& ctx) { DumpSeedFrames(ctx.form); }
void Button17Click(Context& ctx) { ctx.form.MemoClear("CheckMemo"); }
void Button13Click(Context&) {}
void Button18Click(Context&) {}

}  // namespace app
