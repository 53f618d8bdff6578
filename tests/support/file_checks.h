// Checks on the files a tool leaves in its folder: closed, and whole code-page-932 lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "core/cp932.h"

namespace app::testing_support {

inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every regular file of a folder (not its subfolders), by name.
inline std::map<std::string, std::string> FilesIn(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().filename().string()] = Slurp(e.path());
  return files;
}

// The files of this process that are still open inside `dir`.
inline std::vector<std::string> OpenFilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> open;
  const std::string prefix = dir.string() + "/";
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(e.path(), ec);
    if (!ec && target.string().rfind(prefix, 0) == 0) open.push_back(target.string());
  }
  return open;
}

// What is wrong with a file's bytes: empty, or whole code-page-932 lines each ending in CR LF,
// is right; anything else is named.
inline std::string LinesFault(const std::string& bytes) {
  if (bytes.empty()) return "";
  if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0) return "ends inside a line";
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return "LF without CR at " + std::to_string(i);
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return "CR without LF at " + std::to_string(i);
  }
  if (rng::ToCp932(rng::FromCp932(bytes)) != bytes) return "not code page 932";
  return "";
}

// A code-page-932 file's lines without their CR LF, in UTF-8.
inline std::vector<std::string> FileLines(const std::filesystem::path& p) {
  const std::string text = rng::FromCp932(Slurp(p));
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

}  // namespace app::testing_support
