// Output files that are thrown away as they are written, for the benchmarks of the writers.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "creatures/iv_list.h"

namespace bench {

class NullFolder : public engine::ListFolder {
 public:
  uint64_t bytes = 0;
  std::unique_ptr<engine::ListFile> Create(std::string_view) override { return std::make_unique<File>(*this); }

 private:
  struct File : engine::ListFile {
    explicit File(NullFolder& f) : folder(f) {}
    bool Write(const char* data, size_t size) override {
      benchmark::DoNotOptimize(data);
      folder.bytes += size;
      return true;
    }
    bool Close() override { return true; }
    NullFolder& folder;
  };
};

}  // namespace bench
