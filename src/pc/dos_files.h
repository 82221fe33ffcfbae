// DOS files as the game sees them: one directory made of a writable game directory laid
// over read-only ones (the pictures that ship with the game). Names are found without
// regard to letter case; only ordinary files match, as a search with attribute 20h finds.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct DirectoryEntry {
  std::filesystem::path path;
  std::uintmax_t size = 0;
};

// Sequential byte reading; every byte past the end reads as 26 (Ctrl-Z), as DOS gives it.
class FileReader {
 public:
  static constexpr int end_of_file_byte = 26;

  explicit FileReader(std::FILE* file) : file_(file) {}
  FileReader(FileReader&& other) noexcept : file_(other.file_) { other.file_ = nullptr; }
  FileReader& operator=(FileReader&&) = delete;
  ~FileReader();

  std::uint8_t read_byte();
  bool at_end() const { return at_end_; }
  bool failed() const { return failed_; }  // a read error, not the end

 private:
  std::FILE* file_;
  bool at_end_ = false;
  bool failed_ = false;
};

// Why a file could not be written, as far as the player can do something about it.
enum class WriteFailure { none, disk_full, no_permission, other };

// Writes a file beside the one it replaces and puts it in place only when it is complete
// and on disk, so a failed write never destroys the old file.
class FileWriter {
 public:
  FileWriter(std::filesystem::path target, std::filesystem::path temporary, std::FILE* file);
  FileWriter(FileWriter&& other) noexcept;
  FileWriter& operator=(FileWriter&&) = delete;
  ~FileWriter();  // abandons an uncommitted file

  void write(std::string_view bytes);
  // Flushes, syncs, renames over the target and syncs the directory, so that once this
  // says true no power cut brings the old file back. False if anything failed; before the
  // rename that leaves the old file untouched and the temporary file gone.
  bool commit();
  // Why writing or committing failed; none while nothing has.
  WriteFailure failure() const { return failure_; }

 private:
  void abandon();
  bool fail(int error_number);  // notes the first failure; always false

  std::filesystem::path target_, temporary_;
  std::FILE* file_;
  bool ok_ = true;
  WriteFailure failure_ = WriteFailure::none;
};

class DosFiles {
 public:
  // directories[0] is the game directory, where files are created; the others are read-only.
  explicit DosFiles(std::vector<std::filesystem::path> directories);

  std::optional<DirectoryEntry> find(std::string_view name) const;
  std::optional<FileReader> open(const DirectoryEntry& entry) const;
  // A new file for `name` in the game directory (replacing one whose name differs only in
  // case); nullopt if it cannot even be created, and then `why` says why.
  std::optional<FileWriter> create(std::string_view name, WriteFailure* why = nullptr) const;

  // Removes what a run killed in the middle of writing `name` left in the game directory:
  // create's hidden temporary files for that name, and nothing else.
  void remove_unfinished_writes(std::string_view name) const;

  const std::filesystem::path& game_directory() const { return directories_.front(); }

 private:
  std::optional<std::filesystem::path> match_in(const std::filesystem::path& directory,
                                                std::string_view name) const;

  std::vector<std::filesystem::path> directories_;
};

// A DOS file name is one name in the current directory: no path separators, no dot names.
bool is_plain_file_name(std::string_view name);

}  // namespace pc
