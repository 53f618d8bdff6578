#include "app/disk_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>

namespace app {

namespace {

// The folder part of a name ("" for the working directory) and the name in it.
std::string_view FolderOf(std::string_view name) {
  const size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash + 1);
}

// A temporary name beside `name` that no file has yet; opens it. -1 (errno set) when none can be made.
int OpenTemporary(const std::string& name, std::string& temp) {
  static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static std::atomic<uint64_t> serial{0};
  const std::string_view folder = FolderOf(name);
  const std::string_view base = std::string_view(name).substr(folder.size());
  for (int attempt = 0; attempt < 100; ++attempt) {
    uint64_t x = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 (static_cast<uint64_t>(::getpid()) << 32) ^ (serial.fetch_add(1) * 0x9E3779B97F4A7C15ull);
    std::string tag;
    for (int i = 0; i < 6; ++i, x /= 62) tag += kDigits[x % 62];
    temp = std::string(folder) + '.' + std::string(base) + '.' + tag + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

class DiskFile : public rng::OutputFile {
 public:
  DiskFile(DiskFolder& folder, int fd, std::string name, std::string temp)
      : folder_(folder), fd_(fd), name_(std::move(name)), temp_(std::move(temp)) {}
  // Dropped without Close: the temporary file goes, the file of the name stays as it was.
  ~DiskFile() override {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
  }

  bool Write(const char* data, size_t size) override {
    if (failed_) return false;
    while (size > 0) {
      const ssize_t n = ::write(fd_, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // A short write is followed by one that says why; a write of nothing says nothing.
        Fail(rng::FileFailure::Step::Write, n < 0 ? errno : ENOSPC);
        return false;
      }
      data += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }

  bool Close() override {
    if (fd_ < 0) return !failed_;
    const int closed = ::close(fd_);
    const int closeError = errno;
    fd_ = -1;
    if (closed != 0 && !failed_) Fail(rng::FileFailure::Step::Write, closeError);
    if (!failed_ && ::rename(temp_.c_str(), name_.c_str()) != 0) Fail(rng::FileFailure::Step::Create, errno);
    if (failed_) ::unlink(temp_.c_str());
    return !failed_;
  }

 private:
  void Fail(rng::FileFailure::Step step, int error) {
    failed_ = true;
    folder_.NoteFailure(step, name_, error);
  }

  DiskFolder& folder_;
  int fd_;
  const std::string name_, temp_;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<rng::OutputFile> DiskFolder::Create(std::string_view utf8Name) {
  const std::string name(utf8Name);
  // What stands at the name now: a link is replaced, as an absent name is made; a regular file is
  // replaced where it may be written, and its permissions go to the new one.
  struct stat old {};
  const bool exists = ::lstat(name.c_str(), &old) == 0;
  if (exists && !S_ISLNK(old.st_mode)) {
    int refused = 0;
    if (S_ISDIR(old.st_mode)) refused = EISDIR;
    else if (!S_ISREG(old.st_mode)) refused = EEXIST;
    else if (::access(name.c_str(), W_OK) != 0) refused = errno;
    if (refused != 0) {
      NoteFailure(rng::FileFailure::Step::Create, name, refused);
      return nullptr;
    }
  }
  std::string temp;
  const int fd = OpenTemporary(name, temp);
  if (fd < 0) {
    NoteFailure(rng::FileFailure::Step::Create, name, errno);
    return nullptr;
  }
  if (exists && S_ISREG(old.st_mode)) (void)::fchmod(fd, old.st_mode & 07777);
  return std::make_unique<DiskFile>(*this, fd, name, std::move(temp));
}

void DiskFolder::NoteFailure(rng::FileFailure::Step step, std::string_view name, int error) {
  const std::string_view given = FolderOf(name);
  rng::FileFailure f{.step = step, .name = std::string(name.substr(given.size())), .folder = {}, .error = error};
  // The folder as the user knows it: the working directory, or the one the name gives.
  if (given.empty() || given.front() != '/') {
    char cwd[4096];
    f.folder = ::getcwd(cwd, sizeof cwd) ? cwd : ".";  // a folder removed meanwhile has no path
    if (!given.empty() && f.folder.back() != '/') f.folder.push_back('/');
  }
  f.folder.append(given);
  if (f.folder.size() > 1 && f.folder.back() == '/') f.folder.pop_back();
  std::lock_guard<std::mutex> lock(mutex_);
  failure_ = std::move(f);
}

std::optional<rng::FileFailure> DiskFolder::Failure() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return failure_;
}

}  // namespace app
