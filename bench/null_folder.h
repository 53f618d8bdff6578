// Output files that are thrown away as they are written, for the benchmarks of the writers.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/output_file.h"

namespace bench {

class NullFolder : public rng::OutputFolder {
 public:
  uint64_t bytes = 0;
  std::unique_ptr<rng::OutputFile> Create(std::string_view) override { return std::make_unique<File>(*this); }

 private:
  struct File : rng::OutputFile {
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
