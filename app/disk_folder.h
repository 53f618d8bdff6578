// Output files in the working directory, written with plain large writes.
#pragma once

#include <memory>
#include <string_view>

#include "core/output_file.h"

namespace app {

// Creates a file for writing in the working directory (a UTF-8 name), emptying one of that name,
// as the output files are opened; returns its descriptor, or -1 when it cannot be created. It
// never waits: a named pipe that no program reads from counts as a file that cannot be created.
int CreateOutputFile(std::string_view utf8Name);

// Output files in the working directory, each piece with plain write calls (no buffer of its own).
class DiskFolder : public rng::OutputFolder {
 public:
  // Names are UTF-8 file names relative to the working directory.
  std::unique_ptr<rng::OutputFile> Create(std::string_view utf8Name) override;
};

}  // namespace app
