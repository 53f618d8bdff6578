// Lines to an output file in code page 932 with CR LF, converted a block at a time. The first
// failed write is kept and every later line dropped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/cp932.h"
#include "core/output_file.h"
#include "core/sink.h"

namespace rng {

class Cp932LineFile : public LineSink {
 public:
  explicit Cp932LineFile(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {}
  void Line(std::string_view utf8) override {
    if (failed_) return;
    block_.append(utf8);
    block_.push_back('\n');
    if (block_.size() >= kBlockBytes) WriteBlock();
  }
  // True while every write so far went through.
  bool Good() const { return !failed_; }
  // Writes what is left and closes the file, which then replaces the file of its name; false when
  // any write failed (the file of that name is then left as it was).
  bool Close() {
    WriteBlock();
    if (!file_->Close()) failed_ = true;
    return !failed_;
  }

 private:
  static constexpr size_t kBlockBytes = 1 << 16;
  void WriteBlock() {
    if (failed_ || block_.empty()) return;
    const std::string bytes = ToCp932Crlf(block_);
    block_.clear();
    if (!file_->Write(bytes.data(), bytes.size())) failed_ = true;
  }
  std::unique_ptr<OutputFile> file_;
  std::string block_;
  bool failed_ = false;
};

}  // namespace rng
