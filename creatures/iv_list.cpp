#include "creatures/iv_list.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/cp932.h"
#include "core/format.h"
#include "core/lang.h"
#include "core/portable.h"
#include "core/rng.h"

namespace engine {

namespace {

constexpr std::string_view kPlainHeader = "回数,H,A,B,C,D,S,性格,めざぱタイプ,めざぱ威力,特性値,性別値\n";
constexpr std::string_view kSeparator = "----------------------------------------------------\n\n";

// Formatted rows of one block, in a buffer kept for the whole click: its pages are mapped once,
// and the rows written from it are still in the cache of the core that formatted them.
struct Chunk {
  explicit Chunk(size_t capacity) : data(rng::MakeBuffer<char>(capacity)) {}
  std::unique_ptr<char[]> data;
  size_t size = 0;
};

// One file being written, each piece with one write; after a failed write the later ones are
// skipped.
class OutFile {
 public:
  explicit OutFile(std::unique_ptr<rng::OutputFile> file) : file_(std::move(file)) {}
  // Dropped unclosed (a run that ended in an error): the file of its name stays as it was.
  ~OutFile() = default;

  // A header or separator.
  void Put(std::string_view bytes) { Write(bytes.data(), bytes.size()); }
  void Write(const Chunk& chunk) { Write(chunk.data.get(), chunk.size); }
  // Whether a write has failed so far.
  bool failed() const { return failed_; }
  // Leaves the file unwritten: whatever had its name stays as it was.
  void Drop() {
    file_.reset();
    failed_ = true;
  }
  // Closes (the file then replaces the one of its name); false when anything written to it was lost.
  bool Close() {
    if (file_) {
      failed_ = !file_->Close() || failed_;
      file_.reset();
    }
    return !failed_;
  }

 private:
  void Write(const char* data, size_t size) {
    if (!failed_ && size > 0) failed_ = !file_->Write(data, size);
  }

  std::unique_ptr<rng::OutputFile> file_;
  bool failed_ = false;
};

// Runs one task at a time on a thread of its own.
class Helper {
 public:
  Helper() : thread_([this] { Run(); }) {}
  ~Helper() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Start(std::function<void()> task) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      task_ = std::move(task);
    }
    wake_.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return !task_; });
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return quit_ || task_; });
      if (!task_) return;
      lock.unlock();
      task_();
      lock.lock();
      task_ = nullptr;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::function<void()> task_;
  bool quit_ = false;
  std::thread thread_;
};

// Formats the rows of one block of frames from its window.
class BlockMaker : FrameWindow {
 public:
  BlockMaker(uint32_t block, uint32_t margin, const RowTables& tables, const RowFilter& filter)
      : FrameWindow(block, margin), tables_(tables), filter_(filter) {}

  // The rows of `frames` frames from `base` on, numbered from `firstFrame`, into `list`, and
  // those that pass the filter into `filt` (when given). Room: kMaxRow bytes a frame, and kSlack.
  template <ListKind G>
  void Make(uint32_t base, uint32_t firstFrame, uint32_t frames, uint32_t syncNature, Chunk& list, Chunk* filt) {
    Fill<G>(base, syncNature);
    Counter counter(tables_.kaime, firstFrame);
    const uint32_t idPair = filter_.idPair;
    char* pos = list.data.get();
    char* kept = filt ? filt->data.get() : nullptr;
    // Every row is copied to the filter buffer, and the filter file keeps it by moving on past it:
    // whether a row passes is as hard to predict as the rows themselves. A row is copied once the
    // next one is formatted: read back at once, it would wait for its cells' stores to land.
    const char* last = nullptr;  // the row formatted before, not yet copied
    size_t lastSize = 0, lastKept = 0;
    for (uint32_t p = 0; p < frames; ++p) {
      const FrameCreature c = Frame<G>(p, syncNature);
      char* row = pos;
      pos = FormatRow(row, tables_, counter, c.pid, c.natureIndex, c.ivWord, idPair);
      counter.Increment();
      if (kept) {
        if (last) {
          CopyRow(kept, last, lastSize);
          kept += lastKept;
        }
        last = row;
        lastSize = static_cast<size_t>(pos - row);
        lastKept = filter_.Passes(c.pid, c.natureIndex, c.ivWord) ? lastSize : 0;
      }
    }
    if (last) {
      CopyRow(kept, last, lastSize);
      kept += lastKept;
    }
    list.size = static_cast<size_t>(pos - list.data.get());
    if (filt) filt->size = static_cast<size_t>(kept - filt->data.get());
  }

 private:
  const RowTables& tables_;
  const RowFilter& filter_;
};

}  // namespace

std::string SyncListFileName(int nature, int32_t offset) {
  return rng::Format(rng::Tr("シンクロ有り(%02d - %s) Normal-DP + %d.txt"), nature,
                     std::string(rng::Tr(rng::kNatureNames[static_cast<size_t>(nature)])).c_str(), offset);
}
std::string NoSyncListFileName(int32_t offset) {
  return rng::Format(rng::Tr("シンクロ無し Normal-DP +%d.txt"), offset);
}
std::string RoamingListFileName(int32_t offset) {
  return rng::Format(rng::Tr("徘徊 Normal-DP +%d.txt"), offset);
}

namespace {

// The line above a nature's rows when every nature's list is written: "シンクロ <nature> " and a
// blank line.
std::string AllNaturesHeader(int nature) {
  const std::string name(rng::Tr(rng::kNatureNames[static_cast<size_t>(nature)]));
  return rng::ToCp932Crlf(rng::Format(rng::Tr("シンクロ %s \n\n"), name.c_str()));
}

}  // namespace

uint64_t SyncListRows(int32_t count, int32_t syncIndex) {
  const uint64_t rows = count > 0 ? static_cast<uint64_t>(count) : 0;
  return syncIndex == kSyncAll ? 25 * rows : (syncIndex >= 0 && syncIndex < 25 ? rows : 0);
}

// Block n of a list is formatted by thread n % 2 into buffers of its own; that thread then waits
// for its turn, when every earlier block has been written, and writes the block itself while the
// other thread formats the next one. So the bytes reach the files from the cache of the core that
// formatted them, in file order. Two blocks make a round: a poll for a stop before it, a progress
// report after it. A build without threads (rng::kWriterThreads) takes all the turns on the
// calling thread.
struct IvListWriter::Impl {
  const ListSettings& settings;
  rng::OutputFolder& folder;
  rng::Progress& progress;
  const uint64_t totalRows;
  const uint32_t block;
  uint64_t done = 0;
  RowFilter filter;
  RowTables tables;
  std::string plainHeader, separator;

  // What one thread formats with: its window and its buffers, reused for every block.
  struct Lane {
    Lane(uint32_t block, uint32_t margin, const RowTables& tables, const RowFilter& filter)
        : maker(block, margin, tables, filter), list(Capacity(block)), kept(Capacity(block)) {}
    static size_t Capacity(uint32_t block) { return size_t{block} * kMaxRow + kSlack; }
    BlockMaker maker;
    Chunk list, kept;
  };
  Lane lanes[2];
  // The second thread; none in a build without threads (rng::kWriterThreads).
  std::unique_ptr<Helper> helper = rng::kWriterThreads == 2 ? std::make_unique<Helper>() : nullptr;

  // One list being written by the two threads.
  struct Run {
    Run(uint32_t base, uint32_t syncNature, uint32_t count, uint32_t blocks, OutFile& list, OutFile* filt)
        : base(base), syncNature(syncNature), count(count), blocks(blocks), list(list), filt(filt) {}
    const uint32_t base;  // the base of frame 0
    const uint32_t syncNature;
    const uint32_t count;
    const uint32_t blocks;
    OutFile& list;
    OutFile* const filt;
    // The block written next, or kOver once the list has ended before its last block (a stop, a
    // failure, an exception).
    std::atomic<uint32_t> turn{0};
    ListEnd end = ListEnd::Done;  // how, when it was a stop or a failure
    std::mutex errorMutex;
    std::exception_ptr error;
  };
  static constexpr uint32_t kOver = UINT32_MAX;

  Impl(const ListSettings& s, rng::OutputFolder& f, rng::Progress& p, uint64_t total, WindowShape shape)
      : settings(s),
        folder(f),
        progress(p),
        totalRows(total),
        block(std::max<uint32_t>(shape.block, 1)),
        filter(s.filter),
        plainHeader(rng::ToCp932Crlf(rng::Tr(kPlainHeader))),
        separator(rng::ToCp932Crlf(kSeparator)),
        lanes{Lane(block, std::max<uint32_t>(shape.margin, 8), tables, filter),
              Lane(block, std::max<uint32_t>(shape.margin, 8), tables, filter)} {}

  // Writes the rows of one list: to `list`, and those that pass the filter to `filt`.
  template <ListKind G>
  ListEnd Rows(uint32_t base, uint32_t syncNature, OutFile& list, OutFile* filt) {
    const uint32_t count = settings.count > 0 ? static_cast<uint32_t>(settings.count) : 0;
    Run run(base, syncNature, count, count / block + (count % block != 0), list, filt);
    if (helper && run.blocks > 1) {
      helper->Start([this, &run] { Work<G>(run, 1, 2); });
      Work<G>(run, 0, 2);
      helper->Wait();
    } else {
      Work<G>(run, 0, 1);
    }
    if (run.error) std::rethrow_exception(run.error);
    return run.end;
  }

  // Formats and writes the blocks `thread`, `thread` + `step`, ... until the list ends: every
  // other one on two threads, all of them on one.
  template <ListKind G>
  void Work(Run& run, uint32_t thread, uint32_t step) {
    try {
      Lane& lane = lanes[thread];
      const rng::LcgStep oneBlock = rng::Jump(block);
      // From one block of this thread to its next.
      const rng::LcgStep nextBlock = step == 2 ? oneBlock.After(oneBlock) : oneBlock;
      uint32_t base = thread == 0 ? run.base : oneBlock(run.base);
      for (uint32_t n = thread; n < run.blocks; n += step, base = nextBlock(base)) {
        const uint32_t first = n * block;  // below count, so no overflow
        const uint32_t frames = std::min(block, run.count - first);
        lane.maker.Make<G>(base, first, frames, run.syncNature, lane.list, run.filt ? &lane.kept : nullptr);
        if (!WaitForTurn(run, n)) return;
        const bool goOn = Commit(run, lane, n, frames);
        PassTurn(run, n, goOn);
        if (!goOn) return;
      }
    } catch (...) {
      Abandon(run, std::current_exception());
    }
  }

  // Writes formatted block n, with the poll before a round and the report after it; false when
  // the list ends here, with run.end saying how.
  bool Commit(Run& run, const Lane& lane, uint32_t n, uint32_t frames) {
    if (n % 2 == 0 && progress.Stopped()) {
      run.end = ListEnd::Stopped;
      return false;
    }
    run.list.Write(lane.list);
    if (run.filt) run.filt->Write(lane.kept);
    if (run.list.failed() || (run.filt && run.filt->failed())) {
      run.end = ListEnd::WriteFailed;
      return false;
    }
    done += frames;
    if (n % 2 == 1 || n + 1 == run.blocks) progress.Advance(done, totalRows);
    return true;
  }

  // Waits until block n is the next to be written; false when the list has ended instead.
  static bool WaitForTurn(Run& run, uint32_t n) {
    for (uint32_t t = run.turn.load(std::memory_order_acquire); t != n; t = run.turn.load(std::memory_order_acquire)) {
      if (t == kOver) return false;
      run.turn.wait(t, std::memory_order_acquire);
    }
    return true;
  }
  // Block n is written: the next one's turn, or the end of the list; an end that the other
  // thread has set meanwhile stays.
  static void PassTurn(Run& run, uint32_t n, bool goOn) {
    uint32_t expected = n;
    run.turn.compare_exchange_strong(expected, goOn ? n + 1 : kOver, std::memory_order_release,
                                     std::memory_order_relaxed);
    run.turn.notify_all();
  }
  static void Abandon(Run& run, std::exception_ptr error) {
    {
      std::lock_guard<std::mutex> lock(run.errorMutex);
      if (!run.error) run.error = std::move(error);
    }
    run.turn.store(kOver, std::memory_order_release);
    run.turn.notify_all();
  }

  std::unique_ptr<OutFile> Open(std::string_view name) {
    std::unique_ptr<rng::OutputFile> f = folder.Create(name);
    return f ? std::make_unique<OutFile>(std::move(f)) : nullptr;
  }

  // Closes the files of a writer that ended with `end`; a lost write turns any end into WriteFailed.
  // A writer that failed drops them all, so the files of those names stay as they were.
  static ListEnd Finish(ListEnd end, std::initializer_list<OutFile*> files) {
    bool failed = end == ListEnd::CannotCreate || end == ListEnd::WriteFailed;
    for (OutFile* f : files) failed = failed || (f && f->failed());
    if (failed) {
      for (OutFile* f : files)
        if (f) f->Drop();
      return end == ListEnd::CannotCreate ? end : ListEnd::WriteFailed;
    }
    bool ok = true;
    for (OutFile* f : files)
      if (f) ok = f->Close() && ok;
    return ok ? end : ListEnd::WriteFailed;
  }
};

IvListWriter::IvListWriter(const ListSettings& settings, rng::OutputFolder& folder, rng::Progress& progress,
                           uint64_t totalRows, WindowShape shape)
    : impl_(std::make_unique<Impl>(settings, folder, progress, totalRows, shape)) {}

IvListWriter::~IvListWriter() = default;

ListEnd IvListWriter::WriteSyncLists(uint32_t start, int32_t syncIndex) {
  Impl& m = *impl_;
  std::unique_ptr<OutFile> filt = m.Open(rng::Tr(kFilterFileName));
  if (!filt) return ListEnd::CannotCreate;
  const uint32_t base = rng::Jump(m.settings.offset)(start);
  for (int n = 0; n < 25; ++n) {
    if (syncIndex != n && syncIndex != kSyncAll) continue;
    std::unique_ptr<OutFile> list = m.Open(SyncListFileName(n, m.settings.offset));
    if (!list) return Impl::Finish(ListEnd::CannotCreate, {filt.get()});
    const std::string header = syncIndex == kSyncAll ? AllNaturesHeader(n) + m.plainHeader : m.plainHeader;
    filt->Put(header);
    list->Put(header);
    const ListEnd end = m.Rows<ListKind::Sync>(base, static_cast<uint32_t>(n), *list, filt.get());
    if (end != ListEnd::Done) return Impl::Finish(end, {list.get(), filt.get()});
    if (syncIndex == kSyncAll) filt->Put(m.separator);
    if (!list->Close()) return Impl::Finish(ListEnd::WriteFailed, {filt.get()});
  }
  return Impl::Finish(ListEnd::Done, {filt.get()});
}

ListEnd IvListWriter::WriteNoSyncList(uint32_t start) {
  Impl& m = *impl_;
  std::unique_ptr<OutFile> filt = m.Open(rng::Tr(kFilterFileName));
  if (!filt) return ListEnd::CannotCreate;
  std::unique_ptr<OutFile> list = m.Open(NoSyncListFileName(m.settings.offset));
  if (!list) return Impl::Finish(ListEnd::CannotCreate, {filt.get()});
  list->Put(m.plainHeader);
  filt->Put(m.plainHeader);
  const uint32_t base = rng::Jump(m.settings.offset)(start);
  return Impl::Finish(m.Rows<ListKind::NoSync>(base, 0, *list, filt.get()), {list.get(), filt.get()});
}

ListEnd IvListWriter::WritePlainList(uint32_t start, PlainMode mode) {
  Impl& m = *impl_;
  const bool roaming = mode == PlainMode::Roaming;
  std::unique_ptr<OutFile> list =
      m.Open(roaming ? RoamingListFileName(m.settings.offset) : std::string(rng::Tr(kUncorrectedFileName)));
  if (!list) return ListEnd::CannotCreate;
  std::unique_ptr<OutFile> filt;
  if (roaming) {
    filt = m.Open(rng::Tr(kFilterFileName));
    if (!filt) return Impl::Finish(ListEnd::CannotCreate, {list.get()});
    filt->Put(m.plainHeader);
  }
  list->Put(m.plainHeader);
  return Impl::Finish(m.Rows<ListKind::Plain>(start, 0, *list, filt.get()), {list.get(), filt.get()});
}

}  // namespace engine
