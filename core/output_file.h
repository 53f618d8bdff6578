// The one interface through which every writer puts out its files: the IV lists, the target
// search, the shiny and Restricted searches and the frame dump. The program writes to disk
// (app/disk_folder.h), the tests to memory (tests/support/memory_folder.h).
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace rng {

// One output file being written.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Appends the bytes; false when they could not all be written.
  virtual bool Write(const char* data, size_t size) = 0;
  // Hands what was written on to the file itself; false on failure. A file that writes straight
  // through has nothing to hand on.
  virtual bool Flush() { return true; }
  // Closes the file; false when that failed or anything written to it was lost.
  virtual bool Close() = 0;
};

// Where the files go (the working directory, or memory in tests).
class OutputFolder {
 public:
  virtual ~OutputFolder() = default;
  // Creates a file anew, emptying one of that name; nullptr when it cannot be created.
  virtual std::unique_ptr<OutputFile> Create(std::string_view utf8Name) = 0;
};

}  // namespace rng
