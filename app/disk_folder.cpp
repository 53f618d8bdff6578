#include "app/disk_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace app {

namespace {

class DiskFile : public rng::OutputFile {
 public:
  explicit DiskFile(int fd) : fd_(fd) {}
  ~DiskFile() override { Close(); }

  bool Write(const char* data, size_t size) override {
    while (size > 0) {
      const ssize_t n = ::write(fd_, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        failed_ = true;
        return false;
      }
      data += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }

  bool Close() override {
    if (fd_ < 0) return !failed_;
    const int r = ::close(fd_);
    fd_ = -1;
    return r == 0 && !failed_;
  }

 private:
  int fd_;
  bool failed_ = false;  // a write was lost
};

}  // namespace

int CreateOutputFile(std::string_view utf8Name) {
  const std::string name(utf8Name);
  // Without O_NONBLOCK, opening a pipe for writing waits until a reader comes.
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) return -1;
  // Once open, writes wait for the file as usual.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::unique_ptr<rng::OutputFile> DiskFolder::Create(std::string_view utf8Name) {
  const int fd = CreateOutputFile(utf8Name);
  if (fd < 0) return nullptr;
  return std::make_unique<DiskFile>(fd);
}

}  // namespace app
