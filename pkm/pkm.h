// The pkm record (the game's saved record of one creature) as the check reads it: the first 135
// bytes, little-endian fields at fixed offsets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace pkm {

inline constexpr size_t kRecordSize = 135;  // bytes 0..134; nothing after them is read
using RecordBuffer = std::array<uint8_t, kRecordSize>;

struct strPkmIds {
  uint32_t pid;
  uint32_t tid;
  uint32_t sid;
};

// Reads the fields of a record buffer it points at; it does not own the buffer.
class clspkm {
 public:
  clspkm() = default;
  void SetData(const uint8_t* buffer) { data_ = buffer; }
  // PID (4 bytes at offset 0), TID (2 at 12), SID (2 at 14).
  strPkmIds GetIds() const;
  // The IV word (4 bytes at offset 56); bits 30 and 31 hold other data of the record.
  uint32_t GetIvWord() const;

 private:
  const uint8_t* data_ = nullptr;
};

// Reads bytes 0..134 of the file at `path` into `buffer`, 0xFF for every byte past the end of a
// shorter file. Only a regular file is read: a folder, a file that is missing or may not be read,
// a pipe or a device counts as a file that cannot be opened, and the answer is false.
bool ReadRecord(const std::string& path, RecordBuffer& buffer);

}  // namespace pkm
