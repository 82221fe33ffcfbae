// The game's files on a web page: a storage whose files live in memory (emscripten's file
// system over the POSIX storage) and are stored in the browser (IndexedDB) by a step of the
// page's. A commit is done only once that step has succeeded, after the file is in place
// in memory; a failed step is a failed commit.
#pragma once

#include <memory>

#include "pc/storage.h"

namespace platform {

// `files` with every commit followed by `store`, which says whether the browser has them.
std::unique_ptr<pc::Storage> page_storage(std::unique_ptr<pc::Storage> files, bool (*store)());

}  // namespace platform
