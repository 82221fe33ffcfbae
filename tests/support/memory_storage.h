// Storage in memory, for tests of the rules over it: layers of named files, each listed in
// the order it was put there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pc/storage.h"

namespace testing_support {

// The bytes, one at each read when `trickle` (as a pipe may give them).
std::unique_ptr<pc::FileSource> bytes_source(std::string bytes, bool trickle = false);

class MemoryStorage final : public pc::Storage {
 public:
  explicit MemoryStorage(int layers = 1) : layers_(layers) {}

  // A file of that name in `layer`; an unreadable one fails every read.
  void put(int layer, const std::string& name, const std::string& bytes, bool unreadable = false);
  // The names in `layer` and their bytes, in listing order.
  std::vector<std::pair<std::string, std::string>> files(int layer) const;

  int layers() const override { return static_cast<int>(layers_.size()); }
  void list(int layer, pc::NameVisitor visit) const override;
  std::optional<std::uint64_t> size(int layer, std::string_view name) const override;
  std::unique_ptr<pc::FileSource> open(int layer, std::string_view name) const override;
  // Committed, the bytes become the file `target` in layer 0.
  std::unique_ptr<pc::FileWriter> create(std::string_view name, std::string_view target,
                                         pc::WriteFailure& why) const override;
  void remove_unfinished_writes(std::string_view) const override {}

 private:
  struct File {
    std::string name, bytes;
    bool unreadable = false;
  };
  const File* find(int layer, std::string_view name) const;
  void store(int layer, File file) const;

  // Mutable: a writer that create hands out commits into it, as into a directory.
  mutable std::vector<std::vector<File>> layers_;
};

}  // namespace testing_support
