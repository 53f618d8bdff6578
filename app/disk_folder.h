// Output files in the working directory, written with plain large writes.
#pragma once

#include "planning/iv_list.h"

namespace app {

class DiskFolder : public planning::ListFolder {
 public:
  // Names are UTF-8 file names relative to the working directory.
  std::unique_ptr<planning::ListFile> Create(std::string_view utf8Name) override;
};

}  // namespace app
