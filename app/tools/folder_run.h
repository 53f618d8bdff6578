// A tool's run that writes its file into the current folder and ends as ShowWriterEnd
// (app/handlers/common.h) says: the lists and the searches alike.
#pragma once

#include <string_view>

#include "app/disk_folder.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"

namespace app {

// Runs `run(folder, memo, progress)`, a search that writes its file into the current folder and its
// lines to the memo `memoName` and returns how its file ended; then shows that end.
template <class Run>
void RunIntoCurrentFolder(Form& f, std::string_view memoName, Run&& run) {
  DiskFolder folder;
  MemoSink memo(f, memoName);
  FormProgress progress(f);
  ShowWriterEnd(f, memoName, folder, run(folder, memo, progress));
}

}  // namespace app
