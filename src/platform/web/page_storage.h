// The game's files on a web page: they live in the page's memory (emscripten's file system,
// a POSIX one) and are kept in the browser (IndexedDB) by a step of the page's, which each
// commit takes before the file is put in place. A save is done only once the browser has
// it; one the browser fails to store is a failed save that leaves the old file as it was.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "pc/storage.h"
#include "platform/posix/posix_storage.h"

namespace platform {

// The storage over `directories` (the first the game directory), with `store` given each
// finished file and the path it is to replace.
std::unique_ptr<pc::Storage> page_storage(std::vector<std::filesystem::path> directories, CommitStep store);

}  // namespace platform
