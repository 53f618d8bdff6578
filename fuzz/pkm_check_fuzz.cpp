// Any bytes dropped as a pkm file: three memo lines per file (its path, the values line and the
// verdict), and only bytes 0..134 count. Each input is dropped three times: as it is, cut to
// 135 bytes (a shorter one filled up with 0xFF, as the reader fills it), and those 135 bytes
// followed by other bytes. All three must give the same two lines after the path.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_form.h"
#include "fuzz/fuzz_check.h"
#include "pkm/check.h"
#include "pkm/pattern.h"
#include "pkm/pkm.h"

namespace {

// A folder of its own for the three files, removed at exit.
char gFolder[] = "/tmp/rngcalc-pkm-fuzz-XXXXXX";

const std::string& Folder() {
  static const std::string folder = [] {
    FUZZ_CHECK(::mkdtemp(gFolder) != nullptr);
    std::atexit([] { std::filesystem::remove_all(gFolder); });
    return std::string(gFolder);
  }();
  return folder;
}

void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(f.good());
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// Every verdict the check can give: a placement's normal-order label, its reversed-order label
// with the Restricted text, "Chain Shiny", or no combination.
bool IsVerdict(std::string_view line) {
  if (line == pkm::kChainShinyVerdict || line == pkm::kNoCombination) return true;
  for (const pkm::Placement& p : pkm::kPlacements) {
    if (line == p.normalLabel) return true;
    if (line.substr(0, p.reversedLabel.size()) != p.reversedLabel) continue;
    const std::string_view rest = line.substr(p.reversedLabel.size());
    if (rest == " : Restricted" || rest == " : UnRestricted") return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> whole(data, data + size);
  std::vector<uint8_t> record(data, data + std::min(size, pkm::kRecordSize));
  record.resize(pkm::kRecordSize, 0xFF);
  std::vector<uint8_t> longer = record;
  for (size_t i = 0; i < size + 7; ++i) longer.push_back(static_cast<uint8_t>(~(i < size ? data[i] : i)));

  const std::vector<std::string> paths = {Folder() + "/as-given.pkm", Folder() + "/record.pkm",
                                          Folder() + "/longer.pkm"};
  Write(paths[0], whole);
  Write(paths[1], record);
  Write(paths[2], longer);

  app::HeadlessForm form;
  form.MemoClear("CheckMemo");
  form.Drop(paths);
  FUZZ_CHECK(form.Errors().empty());
  const std::vector<std::string> lines = form.MemoLines("CheckMemo");
  FUZZ_CHECK(lines.size() == 3 * paths.size());

  // The values line straight from the record's bytes: IV word at 56, PID at 0.
  const std::string values = pkm::ValuesLine(Le(record, 56, 4), Le(record, 0, 4));
  for (size_t f = 0; f < paths.size(); ++f) {
    FUZZ_CHECK(lines[3 * f] == paths[f]);
    FUZZ_CHECK(lines[3 * f + 1] == values);
    FUZZ_CHECK(IsVerdict(lines[3 * f + 2]));
    FUZZ_CHECK(lines[3 * f + 2] == lines[2]);
  }
  return 0;
}
