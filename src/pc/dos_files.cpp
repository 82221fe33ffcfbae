#include "pc/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <system_error>

namespace pc {

namespace fs = std::filesystem;

namespace {

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

WriteFailure failure_of(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteFailure::disk_full;
    case EACCES:
    case EPERM:
    case EROFS: return WriteFailure::no_permission;
    default: return WriteFailure::other;
  }
}

// The mode a file created here gets: the old file's when it replaces one, otherwise what
// an ordinary new file gets under the umask. mkstemp alone would leave every save 0600.
mode_t mode_for(const fs::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Makes a rename in `directory` survive a power cut. A file system that cannot sync a
// directory (EINVAL) keeps its entries by other means.
bool sync_directory(const fs::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

// A file being written is "." + its name + "." + six letters or digits from mkstemp.
std::string temporary_pattern(std::string_view name) { return "." + std::string(name) + ".XXXXXX"; }

bool is_temporary_of(std::string_view candidate, std::string_view name) {
  const std::string pattern = temporary_pattern(name);
  if (candidate.size() != pattern.size() || candidate.substr(0, pattern.size() - 6) != pattern.substr(0, pattern.size() - 6))
    return false;
  for (char c : candidate.substr(pattern.size() - 6))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

FileReader::~FileReader() {
  if (file_) std::fclose(file_);
}

std::uint8_t FileReader::read_byte() {
  if (at_end_ || failed_) return end_of_file_byte;
  const int c = std::fgetc(file_);
  if (c == EOF) {
    if (std::ferror(file_)) failed_ = true;
    at_end_ = true;
    return end_of_file_byte;
  }
  return static_cast<std::uint8_t>(c);
}

FileWriter::FileWriter(fs::path target, fs::path temporary, std::FILE* file)
    : target_(std::move(target)), temporary_(std::move(temporary)), file_(file) {}

FileWriter::FileWriter(FileWriter&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      file_(other.file_),
      ok_(other.ok_),
      failure_(other.failure_) {
  other.file_ = nullptr;
}

FileWriter::~FileWriter() {
  if (file_) abandon();
}

bool FileWriter::fail(int error_number) {
  if (failure_ == WriteFailure::none) failure_ = failure_of(error_number);
  return false;
}

void FileWriter::write(std::string_view bytes) {
  if (file_ && ok_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) ok_ = fail(errno);
}

bool FileWriter::commit() {
  if (!file_) return false;
  if (ok_ && (std::fflush(file_) != 0 || ::fsync(fileno(file_)) != 0)) ok_ = fail(errno);
  if (std::fclose(file_) != 0 && ok_) ok_ = fail(errno);
  file_ = nullptr;
  std::error_code error;
  if (ok_) {
    fs::rename(temporary_, target_, error);
    if (!error) return sync_directory(target_.parent_path()) || fail(errno);
    fail(error.value());
  }
  fs::remove(temporary_, error);
  return false;
}

void FileWriter::abandon() {
  std::fclose(file_);
  file_ = nullptr;
  std::error_code error;
  fs::remove(temporary_, error);
}

DosFiles::DosFiles(std::vector<fs::path> directories) : directories_(std::move(directories)) {}

std::optional<fs::path> DosFiles::match_in(const fs::path& directory, std::string_view name) const {
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    if (candidate.front() == '.') continue;  // hidden
    if (!same_name_ignoring_case(candidate, name)) continue;
    if (!it->is_regular_file(error)) continue;
    return it->path();
  }
  return std::nullopt;
}

std::optional<DirectoryEntry> DosFiles::find(std::string_view name) const {
  if (!is_plain_file_name(name)) return std::nullopt;
  for (const fs::path& directory : directories_) {
    if (auto path = match_in(directory, name)) {
      std::error_code error;
      const auto size = fs::file_size(*path, error);
      if (!error) return DirectoryEntry{*path, size};
    }
  }
  return std::nullopt;
}

std::optional<FileReader> DosFiles::open(const DirectoryEntry& entry) const {
  std::FILE* file = std::fopen(entry.path.c_str(), "rb");
  if (!file) return std::nullopt;
  return FileReader(file);
}

std::optional<FileWriter> DosFiles::create(std::string_view name, WriteFailure* why) const {
  const auto failed = [why](int error_number) {
    if (why) *why = failure_of(error_number);
    return std::nullopt;
  };
  if (!is_plain_file_name(name)) return failed(EINVAL);
  const fs::path& directory = game_directory();
  fs::path target = match_in(directory, name).value_or(directory / std::string(name));
  std::string pattern = (directory / temporary_pattern(name)).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return failed(errno);
  std::FILE* file = ::fchmod(fd, mode_for(target)) == 0 ? ::fdopen(fd, "wb") : nullptr;
  if (!file) {
    const int error_number = errno;
    ::close(fd);
    ::unlink(pattern.c_str());
    return failed(error_number);
  }
  return FileWriter(std::move(target), fs::path(pattern), file);
}

void DosFiles::remove_unfinished_writes(std::string_view name) const {
  std::error_code error;
  for (fs::directory_iterator it(game_directory(), error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (is_temporary_of(it->path().filename().string(), name) && it->is_regular_file(ignored))
      fs::remove(it->path(), ignored);
  }
}

}  // namespace pc
