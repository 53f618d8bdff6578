// Output files of the list writers kept in memory, for the engine tests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/output_file.h"

namespace engine::testing_support {

// Files in memory; chosen names can be refused or fail on write.
class MemoryFolder : public rng::OutputFolder {
 public:
  std::map<std::string, std::string, std::less<>> files;
  std::vector<std::string> created;  // in order of creation
  std::set<std::string, std::less<>> refuse, failWrites;
  // A write that would take a file beyond its limit fails (and writes nothing).
  std::map<std::string, size_t, std::less<>> sizeLimit;
  std::set<std::string, std::less<>> open;  // created and not yet closed

  std::unique_ptr<rng::OutputFile> Create(std::string_view name) override {
    if (refuse.count(name)) return nullptr;
    created.emplace_back(name);
    std::string& text = files[std::string(name)];
    text.clear();
    open.emplace(name);
    auto file = std::make_unique<File>(*this, std::string(name), text, failWrites.count(name) > 0);
    if (const auto it = sizeLimit.find(name); it != sizeLimit.end()) file->limit = it->second;
    return file;
  }

 private:
  struct File : rng::OutputFile {
    File(MemoryFolder& folder, std::string name, std::string& text, bool fail)
        : folder(folder), name(std::move(name)), text(text), fail(fail) {}
    ~File() override { Close(); }
    bool Write(const char* data, size_t size) override {
      if (fail || text.size() + size > limit) return false;
      text.append(data, size);
      return true;
    }
    bool Close() override {
      folder.open.erase(name);
      return true;
    }
    MemoryFolder& folder;
    std::string name;
    std::string& text;
    bool fail;
    size_t limit = SIZE_MAX;
  };
};

}  // namespace engine::testing_support
