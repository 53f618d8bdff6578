// Output files in the working directory, written with plain large writes.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "core/output_file.h"

namespace app {

// Output files in the working directory (or the folder a name gives), each piece with plain write
// calls (no buffer of its own).
//
// A file is written under a name of its own in the same folder, `.NAME.XXXXXX.tmp`, and renamed
// over NAME when it is closed: until then, and for good when the run fails or drops it, whatever
// had the name stays as it was, and two runs at once each leave a whole file of their own. The
// rename replaces a symbolic link at NAME, never the file it points to. A folder or a special file
// (a pipe, a device) at NAME, or a file there that may not be written, is not replaced: the file
// cannot be created. The page's worker (web/site/worker.js) knows the temporary names by that shape.
//
// The folder must outlive its files.
class DiskFolder : public rng::OutputFolder {
 public:
  // Names are UTF-8 file names relative to the working directory.
  std::unique_ptr<rng::OutputFile> Create(std::string_view utf8Name) override;
  std::optional<rng::FileFailure> Failure() const override;

  // Notes a failure, which Failure then gives; the files call it.
  void NoteFailure(rng::FileFailure::Step step, std::string_view name, int error);

 private:
  mutable std::mutex mutex_;
  std::optional<rng::FileFailure> failure_;
};

}  // namespace app
