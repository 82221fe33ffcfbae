// The game's files in directories of a Windows file system, named in UTF-16 so that a
// player's folder under any user name opens. Names beginning with a dot are hidden, as on the
// other systems, and so are files with the hidden attribute; the files being written are both.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pc/storage.h"

namespace platform {

class WindowsStorage final : public pc::Storage {
 public:
  // directories[0] is the game directory, where files are created; the others are read-only.
  explicit WindowsStorage(std::vector<std::filesystem::path> directories);

  int layers() const override { return static_cast<int>(directories_.size()); }
  void list(int layer, pc::NameVisitor visit) const override;
  std::optional<std::uint64_t> size(int layer, std::string_view name) const override;
  std::unique_ptr<pc::FileSource> open(int layer, std::string_view name) const override;
  std::unique_ptr<pc::FileWriter> create(std::string_view name, std::string_view target,
                                         pc::WriteFailure& why) const override;
  void remove_unfinished_writes(std::string_view name) const override;

 private:
  std::vector<std::wstring> directories_;
};

}  // namespace platform
