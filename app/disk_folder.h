// Output files in the working directory, written with plain large writes.
#pragma once

#include <cstdio>
#include <string_view>

#include "creatures/iv_list.h"

namespace app {

// Creates a file for writing in the working directory (a UTF-8 name), emptying one of that name,
// as the output files are opened; returns its descriptor, or -1 when it cannot be created. It
// never waits: a named pipe that no program reads from counts as a file that cannot be created.
int CreateOutputFile(std::string_view utf8Name);

// The same as a stdio stream opened "wb"; nullptr when the file cannot be created.
std::FILE* CreateOutputStream(std::string_view utf8Name);

class DiskFolder : public engine::ListFolder {
 public:
  // Names are UTF-8 file names relative to the working directory.
  std::unique_ptr<engine::ListFile> Create(std::string_view utf8Name) override;
};

}  // namespace app
