// The one interface through which every writer puts out its files: the IV lists, the target
// search, the shiny and Restricted searches and the frame dump. The program writes to disk
// (app/disk_folder.h), the tests to memory (tests/support/memory_folder.h).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rng {

// One output file being written. What is written becomes the file of its name only when Close
// succeeds: a file dropped unclosed (a run that ended in a box, a cancel) or one whose write
// failed leaves whatever had that name before as it was.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Appends the bytes; false when they could not all be written.
  virtual bool Write(const char* data, size_t size) = 0;
  // Hands what was written on to the file itself; false on failure. A file that writes straight
  // through has nothing to hand on.
  virtual bool Flush() { return true; }
  // Closes the file and makes it the file of its name; false when that failed or anything written
  // to it was lost (the file of that name is then left as it was).
  virtual bool Close() = 0;
};

// Why a file could not be created or written.
struct FileFailure {
  enum class Step { Create, Write } step = Step::Create;
  std::string name;    // the file, as the writer named it
  std::string folder;  // where it was to be, "" when the folder cannot tell
  int error = 0;       // the system's error number, 0 when it gave none
};

// Where the files go (the working directory, or memory in tests).
class OutputFolder {
 public:
  virtual ~OutputFolder() = default;
  // Starts a file of that name, to replace one of that name once closed; nullptr when it cannot
  // be created.
  virtual std::unique_ptr<OutputFile> Create(std::string_view utf8Name) = 0;
  // The last file of this folder that could not be created or written, if any.
  virtual std::optional<FileFailure> Failure() const { return std::nullopt; }
};

}  // namespace rng
