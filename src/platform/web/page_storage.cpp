/*
 * Builds a POSIX storage that carries the page's store step with it.
 */
#include "platform/web/page_storage.h"

namespace platform {

std::unique_ptr<pc::Storage> page_storage(std::vector<std::filesystem::path> directories, CommitStep store) {
  return std::make_unique<PosixStorage>(std::move(directories), store);
}

}  // namespace platform
