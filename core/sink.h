// The small interfaces through which engines hand out their lines and hear about stops.
#pragma once

#include <cstdint>
#include <string_view>

namespace rng {

struct LineSink {
  virtual ~LineSink() = default;
  virtual void Line(std::string_view utf8) = 0;
};

// Long runs poll Stopped() now and then and report how far they are.
struct Progress {
  virtual ~Progress() = default;
  virtual bool Stopped() const { return false; }
  virtual void Advance(uint64_t /*done*/, uint64_t /*total*/) {}
};

}  // namespace rng
