// The game's files in directories of a POSIX file system. Names beginning with a dot are
// hidden, as files with the hidden attribute are in DOS; the files being written are such.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pc/storage.h"

namespace platform {

// A step that each commit takes once the file is written and synced, before it is put in
// place: it is given the finished file's path and the path it is to replace. A failed step
// leaves the directory as it was, and a commit is done only once the step has succeeded.
// Without one, a commit ends at the synced directory.
using CommitStep = bool (*)(const char* written, const char* target);

class PosixStorage final : public pc::Storage {
 public:
  // directories[0] is the game directory, where files are created; the others are read-only.
  explicit PosixStorage(std::vector<std::filesystem::path> directories, CommitStep commit_step = nullptr);

  int layers() const override { return static_cast<int>(directories_.size()); }
  void list(int layer, pc::NameVisitor visit) const override;
  std::optional<std::uint64_t> size(int layer, std::string_view name) const override;
  std::unique_ptr<pc::FileSource> open(int layer, std::string_view name) const override;
  std::unique_ptr<pc::FileWriter> create(std::string_view name, std::string_view target,
                                         pc::WriteFailure& why) const override;
  void remove_unfinished_writes(std::string_view name) const override;

 private:
  std::vector<std::string> directories_;
  CommitStep commit_step_;
};

inline std::unique_ptr<pc::Storage> posix_storage(std::vector<std::filesystem::path> directories) {
  return std::make_unique<PosixStorage>(std::move(directories));
}

}  // namespace platform
