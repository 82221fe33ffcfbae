// DOS files as the game sees them: one directory made of the storage's writable game
// directory laid over its read-only layers (the pictures that ship with the game). Names
// are found without regard to letter case; only ordinary files match, as a search with
// attribute 20h finds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "pc/storage.h"

namespace pc {

// A file found: the layer it is in, its name as stored there, its size.
struct DirectoryEntry {
  int layer = 0;
  std::string name;
  std::uint64_t size = 0;
};

// Sequential byte reading; every byte past the end reads as 26 (Ctrl-Z), as DOS gives it.
class FileReader {
 public:
  static constexpr int end_of_file_byte = 26;

  explicit FileReader(std::unique_ptr<FileSource> source) : source_(std::move(source)) {}

  std::uint8_t read_byte();
  bool at_end() const { return at_end_; }
  bool failed() const { return failed_; }  // a read error, not the end

 private:
  std::unique_ptr<FileSource> source_;
  std::array<std::uint8_t, 512> buffer_{};
  std::size_t next_ = 0, filled_ = 0;
  bool at_end_ = false;
  bool failed_ = false;
};

class DosFiles {
 public:
  explicit DosFiles(std::unique_ptr<Storage> storage);

  std::optional<DirectoryEntry> find(std::string_view name) const;
  // `name`, or its variant in `folder` (a subfolder of the layers, e.g. a language's
  // pictures): each layer from the game directory up offers the variant beside its own
  // file before that file, so a player's own file still wins over a variant shipped in a
  // layer beneath it. The variant bears the name of the file it stands for in that layer.
  std::optional<DirectoryEntry> find_variant(std::string_view folder, std::string_view name) const;
  std::optional<FileReader> open(const DirectoryEntry& entry) const;
  // A new file for `name` in the game directory (replacing one whose name differs only in
  // case); null if it cannot even be created, and then `why` says why.
  std::unique_ptr<FileWriter> create(std::string_view name, WriteFailure* why = nullptr) const;

  // Removes what a run killed in the middle of writing `name` left in the game directory.
  void remove_unfinished_writes(std::string_view name) const;

 private:
  // The stored name in `layer` that `name` matches, if any.
  std::optional<std::string> match_in(int layer, std::string_view name) const;

  std::unique_ptr<Storage> storage_;
};

// Names as DOS compares them: letters in either case are the same letter.
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// A DOS file name is one name in the current directory: no path separators, no dot names.
bool is_plain_file_name(std::string_view name);

}  // namespace pc
