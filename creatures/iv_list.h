// IV lists: for every frame after a starting seed, the creature that a generation beginning at
// that frame gives (with synchronize, without it, or roaming), one row per frame in a list file,
// and the rows that pass the list filter copied to the filter file.
//
// The frames come from creatures/list_frames.h, the filter from creatures/list_filter.h and the
// rows' text from creatures/list_row.h; rows are formatted straight into large code-page-932
// buffers by two threads, each taking every other block and writing it to the files itself, in
// file order, while the other formats the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/output_file.h"
#include "core/rng.h"
#include "core/shiny_filter.h"
#include "core/sink.h"
#include "creatures/list_filter.h"
#include "creatures/list_frames.h"
#include "creatures/list_row.h"

namespace engine {

// How one writer ended.
enum class ListEnd {
  Done,
  CannotCreate,  // a file could not be created; the files already written stay
  WriteFailed,   // a write or a close failed; the writer stopped and closed its files
  Stopped,       // the user asked to stop; everything written so far is in the files
};

enum class PlainMode { Roaming, Uncorrected };

// What one click gives every list it writes.
struct ListSettings {
  int32_t count = 0;   // rows per list; 0 or less gives headers only
  int32_t offset = 0;  // calls skipped after each base (synchronize and no synchronize); at least 0
  rng::strShinyFilter filter;
};

// The frames per block, formatted by one thread into buffers of its own and written by it (the two
// threads take the blocks in turn; a poll for a stop before every second block, a progress report
// after it), and the calls kept beyond a block for the nature searches that run past it; a search
// that runs past those too steps on from the last one. Tests use small shapes to cross every
// border often.
struct WindowShape {
  uint32_t block = 32768;
  uint32_t margin = 4096;
};

// The names of the files in Japanese; the writer creates them under the names of the current
// language (rng::Tr of these and of the formats of the functions below).
inline constexpr std::string_view kFilterFileName = "フィルタ.txt";
inline constexpr std::string_view kUncorrectedFileName = "補正無しリスト Normal-DP.txt";
inline constexpr int32_t kSyncAll = 25;  // the synchronize selection "全て出力"

std::string SyncListFileName(int nature, int32_t offset);
std::string NoSyncListFileName(int32_t offset);
std::string RoamingListFileName(int32_t offset);

// Rows that the lists of one click hold together, for the progress report.
uint64_t SyncListRows(int32_t count, int32_t syncIndex);

class IvListWriter {
 public:
  // `totalRows` is what Advance reports as the total; the writer counts the rows it has done
  // across all its calls.
  IvListWriter(const ListSettings& settings, rng::OutputFolder& folder, rng::Progress& progress, uint64_t totalRows,
               WindowShape shape = {});
  ~IvListWriter();
  IvListWriter(const IvListWriter&) = delete;
  IvListWriter& operator=(const IvListWriter&) = delete;

  // One list per synchronize nature (syncIndex 0..24, or every nature for 25; any other index
  // writes none), and the filter file.
  ListEnd WriteSyncLists(uint32_t start, int32_t syncIndex);
  ListEnd WriteNoSyncList(uint32_t start);
  ListEnd WritePlainList(uint32_t start, PlainMode mode);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
