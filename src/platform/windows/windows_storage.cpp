/*
 * Keeps files in Windows directories: reading goes by layer, and new files are made in the first
 * directory. A write goes to a hidden temporary file beside its target, and commit() flushes,
 * closes and renames it, so the target keeps its old contents until the new ones are complete. A
 * writer destroyed without a commit deletes its temporary; remove_unfinished_writes() clears away
 * those that an ended process left. Names come in as UTF-8 and become UTF-16 where a path is
 * built.
 */
#include "platform/windows/windows_storage.h"

#include <windows.h>

#include <random>

#include "platform/temporary_names.h"
#include "platform/windows/utf16.h"

namespace platform {

namespace {

pc::WriteFailure failure_of(DWORD error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE: return pc::WriteFailure::disk_full;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return pc::WriteFailure::no_permission;
    default: return pc::WriteFailure::other;
  }
}

std::wstring joined(const std::wstring& directory, std::string_view name) { return directory + L'\\' + wide(name); }

bool is_ordinary_file(DWORD attributes) {
  return !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

// Calls `visit` with the name of each ordinary file of `directory` and whether the player
// sees it, until it says enough.
template <class Visit>
void each_ordinary_file(const std::wstring& directory, Visit&& visit) {
  WIN32_FIND_DATAW entry;
  const HANDLE listing = ::FindFirstFileExW((directory + L"\\*").c_str(), FindExInfoBasic, &entry,
                                            FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  // A directory that is missing or cannot be read lists as an empty one; the caller gets no error.
  if (listing == INVALID_HANDLE_VALUE) return;
  do {
    // In a do loop, continue goes to the condition, so the next entry is still fetched.
    if (!is_ordinary_file(entry.dwFileAttributes)) continue;
    const bool hidden = entry.cFileName[0] == L'.' || (entry.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN);
    if (visit(narrow(entry.cFileName), hidden)) break;
  } while (::FindNextFileW(listing, &entry));
  ::FindClose(listing);
}

std::string temporary_name(std::string_view name, std::mt19937& random) {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string out = temporary_prefix(name);
  // The size of letters counts its terminator, so one less leaves 62 characters and indexes from 0
  // to 61.
  for (std::size_t i = 0; i < temporary_suffix_length; ++i) out += letters[random() % (sizeof letters - 1)];
  return out;
}


class WindowsFileSource final : public pc::FileSource {
 public:
  explicit WindowsFileSource(HANDLE file) : file_(file) {}
  ~WindowsFileSource() override { ::CloseHandle(file_); }

  std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override {
    DWORD got = 0;
    // ReadFile counts in 32 bits, so one call asks for 1 GiB at most and a larger buffer comes
    // back partly filled.
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1u << 30));
    // An error gives nullopt, while the end of the file gives 0.
    if (!::ReadFile(file_, buffer.data(), want, &got, nullptr)) return std::nullopt;
    return got;
  }

 private:
  HANDLE file_;
};

// Owns the open temporary file until commit() closes it; file_ other than INVALID_HANDLE_VALUE
// means that the temporary is still this object's to delete.
class WindowsFileWriter final : public pc::FileWriter {
 public:
  WindowsFileWriter(std::wstring target, std::wstring temporary, HANDLE file)
      : target_(std::move(target)), temporary_(std::move(temporary)), file_(file) {}
  ~WindowsFileWriter() override {
    if (file_ != INVALID_HANDLE_VALUE) {
      ::CloseHandle(file_);
      ::DeleteFileW(temporary_.c_str());
    }
  }

  void write(std::string_view bytes) override {
    // WriteFile may take less than it was offered, so the rest goes round again: 2.5 GiB goes as
    // 1, 1 and 0.5. After the first failure later bytes are dropped, and the caller learns of it
    // from commit() or failure().
    while (file_ != INVALID_HANDLE_VALUE && failure_ == pc::WriteFailure::none && !bytes.empty()) {
      DWORD written = 0;
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      if (::WriteFile(file_, bytes.data(), chunk, &written, nullptr))
        bytes.remove_prefix(written);
      else
        fail(::GetLastError());
    }
  }

  // Flushes the file to the disk, then moves it over the target in one step that is itself
  // written through before the call returns.
  bool commit() override {
    if (file_ == INVALID_HANDLE_VALUE) return false;
    if (failure_ == pc::WriteFailure::none && !::FlushFileBuffers(file_)) fail(::GetLastError());
    if (!::CloseHandle(file_)) fail(::GetLastError());
    // Set before the move, so that the destructor neither closes the handle twice nor deletes by
    // the temporary's old name.
    file_ = INVALID_HANDLE_VALUE;
    if (failure_ == pc::WriteFailure::none) {
      // The finished file is an ordinary one; its dotted name still hides it until it moves.
      if (::SetFileAttributesW(temporary_.c_str(), FILE_ATTRIBUTE_NORMAL) &&
          ::MoveFileExW(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
      fail(::GetLastError());
    }
    ::DeleteFileW(temporary_.c_str());
    return false;
  }

  pc::WriteFailure failure() const override { return failure_; }

 private:
  void fail(DWORD error) {  // notes the first failure
    if (failure_ == pc::WriteFailure::none) failure_ = failure_of(error);
  }

  std::wstring target_, temporary_;
  HANDLE file_;
  pc::WriteFailure failure_ = pc::WriteFailure::none;
};

}  // namespace

WindowsStorage::WindowsStorage(std::vector<std::filesystem::path> directories) {
  for (const std::filesystem::path& directory : directories) directories_.push_back(directory.wstring());
}

// visit ends the listing by returning true; a hidden file gives false without a call, so the
// listing goes on. at() throws std::out_of_range for a layer that does not exist.
void WindowsStorage::list(int layer, pc::NameVisitor visit) const {
  each_ordinary_file(directories_.at(layer),
                     [&](const std::string& name, bool hidden) { return !hidden && visit(name); });
}

std::optional<std::uint64_t> WindowsStorage::size(int layer, std::string_view name) const {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(joined(directories_.at(layer), name).c_str(), GetFileExInfoStandard, &data) ||
      !is_ordinary_file(data.dwFileAttributes))
    return std::nullopt;
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::unique_ptr<pc::FileSource> WindowsStorage::open(int layer, std::string_view name) const {
  const HANDLE file = ::CreateFileW(joined(directories_.at(layer), name).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<WindowsFileSource>(file);
}

std::unique_ptr<pc::FileWriter> WindowsStorage::create(std::string_view name, std::string_view target,
                                                       pc::WriteFailure& why) const {
  const std::wstring& directory = directories_.front();
  static std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring temporary = joined(directory, temporary_name(name, random));
    // CREATE_NEW fails on a name already in use, so no other file is overwritten and the loop
    // tries another name. Sharing nothing keeps other programs out while it is written.
    const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file != INVALID_HANDLE_VALUE)
      return std::make_unique<WindowsFileWriter>(joined(directory, target), std::move(temporary), file);
    if (const DWORD error = ::GetLastError(); error != ERROR_FILE_EXISTS) {
      why = failure_of(error);
      return nullptr;
    }
  }
  why = pc::WriteFailure::other;
  return nullptr;
}

void WindowsStorage::remove_unfinished_writes(std::string_view name) const {
  const std::wstring& directory = directories_.front();
  // Temporaries are hidden, so the hidden flag is passed over here. One still open in a writer
  // stays, since it was opened without sharing and the deletion fails.
  each_ordinary_file(directory, [&](const std::string& candidate, bool) {
    if (is_temporary_of(candidate, name)) ::DeleteFileW(joined(directory, candidate).c_str());
    return false;
  });
}

}  // namespace platform
