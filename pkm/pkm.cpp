#include "pkm/pkm.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pkm {

namespace {
uint32_t Le(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
}  // namespace

strPkmIds clspkm::GetIds() const { return {Le(data_ + 0, 4), Le(data_ + 12, 2), Le(data_ + 14, 2)}; }

uint32_t clspkm::GetIvWord() const { return Le(data_ + 56, 4); }

bool ReadRecord(const std::string& path, RecordBuffer& buffer) {
  // Non-blocking, so that opening a named pipe cannot hang; no controlling terminal either.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  size_t got = 0;
  while (got < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // end of file, or a read error: the rest reads as past the end
    }
  }
  ::close(fd);
  for (size_t i = got; i < buffer.size(); ++i) buffer[i] = 0xFF;
  return true;
}

}  // namespace pkm
