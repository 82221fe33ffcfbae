// The game's files in directories of a POSIX file system. Names beginning with a dot are
// hidden, as files with the hidden attribute are in DOS; the files being written are such.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pc/storage.h"

namespace platform {

// A platform that keeps its files in memory and stores them elsewhere on request (a
// browser's IndexedDB under emscripten) names the step that stores them: it is given the
// finished file's path and the path it is to replace, and stores that one file under the
// target's name. It runs before the rename, so a failed store leaves the directory as it
// was, and a commit is done only once it has succeeded. Without one, a commit ends at the
// synced directory.
using CommitStore = bool (*)(const char* written, const char* target);
void set_commit_store(CommitStore store);

class PosixStorage final : public pc::Storage {
 public:
  // directories[0] is the game directory, where files are created; the others are read-only.
  explicit PosixStorage(std::vector<std::filesystem::path> directories);

  int layers() const override { return static_cast<int>(directories_.size()); }
  void list(int layer, pc::NameVisitor visit) const override;
  std::optional<std::uint64_t> size(int layer, std::string_view name) const override;
  std::unique_ptr<pc::FileSource> open(int layer, std::string_view name) const override;
  std::unique_ptr<pc::FileWriter> create(std::string_view name, std::string_view target,
                                         pc::WriteFailure& why) const override;
  void remove_unfinished_writes(std::string_view name) const override;

 private:
  std::vector<std::string> directories_;
};

inline std::unique_ptr<pc::Storage> posix_storage(std::vector<std::filesystem::path> directories) {
  return std::make_unique<PosixStorage>(std::move(directories));
}

}  // namespace platform
