/*
 * Finds, opens and creates files in a stack of storage layers, comparing names as DOS does. A
 * lookup walks the layers from 0 up and stops at the first that can give the file, so a lower
 * number hides a higher one. The entry it returns carries the layer and the stored spelling, which
 * opening then uses. The reader hands out bytes from a buffer and refills it when it runs empty.
 */
#include "pc/dos_files.h"

namespace pc {

namespace {

// Only A to Z fold; a byte above 127 matches nothing but itself.
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (folded(a[i]) != folded(b[i])) return false;
  return true;
}

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

std::uint8_t FileReader::read_byte() {
  // Both positions start at 0, so the first call already fills the buffer. Once the source has
  // ended or failed it is not read again.
  if (next_ == filled_) {
    if (at_end_ || failed_) return end_of_file_byte;
    const std::optional<std::size_t> got = source_->read(buffer_);
    if (!got || *got == 0) {
      // An error sets both flags, a true end only `at_end_`, so failed() is what tells them apart.
      failed_ = !got;
      at_end_ = true;
      return end_of_file_byte;
    }
    next_ = 0;
    filled_ = *got;
  }
  return buffer_[next_++];
}

DosFiles::DosFiles(std::unique_ptr<Storage> storage) : storage_(std::move(storage)) {}

std::optional<std::string> DosFiles::match_in(int layer, std::string_view name) const {
  std::optional<std::string> match;
  auto matches = [&](std::string_view stored) {
    if (!same_name_ignoring_case(stored, name)) return false;
    match.emplace(stored);
    return true;
  };
  storage_->list(layer, matches);
  return match;
}

std::optional<DirectoryEntry> DosFiles::find(std::string_view name) const {
  if (!is_plain_file_name(name)) return std::nullopt;
  for (int layer = 0; layer < storage_->layers(); ++layer) {
    if (std::optional<std::string> stored = match_in(layer, name)) {
      // A name that is listed but gives no size is passed over, and the next layer gets its turn.
      if (const std::optional<std::uint64_t> size = storage_->size(layer, *stored))
        return DirectoryEntry{layer, std::move(*stored), *size};
    }
  }
  return std::nullopt;
}

std::optional<DirectoryEntry> DosFiles::find_variant(std::string_view folder, std::string_view name) const {
  if (!is_plain_file_name(name) || !is_plain_file_name(folder)) return std::nullopt;
  for (int layer = 0; layer < storage_->layers(); ++layer) {
    const std::optional<std::string> stored = match_in(layer, name);
    // A variant counts only where the same layer holds the plain file too. If PIC.A is stored as
    // pic.a and the folder is en, en/pic.a is tried first.
    if (!stored) continue;
    std::string variant = std::string(folder) + '/' + *stored;
    if (const std::optional<std::uint64_t> size = storage_->size(layer, variant))
      return DirectoryEntry{layer, std::move(variant), *size};
    if (const std::optional<std::uint64_t> size = storage_->size(layer, *stored))
      return DirectoryEntry{layer, *stored, *size};
  }
  return std::nullopt;
}

std::optional<FileReader> DosFiles::open(const DirectoryEntry& entry) const {
  std::unique_ptr<FileSource> source = storage_->open(entry.layer, entry.name);
  if (!source) return std::nullopt;
  return FileReader(std::move(source));
}

std::unique_ptr<FileWriter> DosFiles::create(std::string_view name, WriteFailure* why) const {
  // A name refused below never reaches the storage, and is reported as `other`.
  WriteFailure failure = WriteFailure::other;
  std::unique_ptr<FileWriter> file;
  if (is_plain_file_name(name)) {
    const std::optional<std::string> stored = match_in(0, name);
    file = storage_->create(name, stored ? std::string_view(*stored) : name, failure);
  }
  if (!file && why) *why = failure;
  return file;
}

void DosFiles::remove_unfinished_writes(std::string_view name) const { storage_->remove_unfinished_writes(name); }

}  // namespace pc
