#include "platform/posix/posix_storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/temporary_names.h"

namespace platform {

namespace {

CommitStore commit_store = nullptr;

pc::WriteFailure failure_of(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return pc::WriteFailure::disk_full;
    case EACCES:
    case EPERM:
    case EROFS: return pc::WriteFailure::no_permission;
    default: return pc::WriteFailure::other;
  }
}

// A directory and a name in it as one path, built on the stack: a look-up allocates nothing.
class JoinedPath {
 public:
  JoinedPath(const std::string& directory, std::string_view name) {
    fits_ = directory.size() + 1 + name.size() < sizeof path_;
    if (!fits_) return;
    std::memcpy(path_, directory.data(), directory.size());
    path_[directory.size()] = '/';
    std::memcpy(path_ + directory.size() + 1, name.data(), name.size());
    path_[directory.size() + 1 + name.size()] = '\0';
  }
  // Null for a path too long for the system, which then names no file.
  const char* c_str() const { return fits_ ? path_ : nullptr; }

 private:
  char path_[PATH_MAX];
  bool fits_;
};

bool is_hidden(const char* name) { return name[0] == '.'; }

// Whether the entry is an ordinary file, following a symbolic link to what it names.
bool is_ordinary_file(DIR* directory, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat st {};
  return ::fstatat(::dirfd(directory), entry.d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

// Calls `visit` with each ordinary file of `directory` until it says enough.
template <class Visit>
void each_ordinary_file(const std::string& directory, Visit&& visit) {
  DIR* listing = ::opendir(directory.c_str());
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing))
    if (is_ordinary_file(listing, *entry) && visit(listing, entry->d_name)) break;
  ::closedir(listing);
}

// The mode a file created here gets: the old file's when it replaces one, otherwise what
// an ordinary new file gets under the umask. mkstemp alone would leave every save 0600.
mode_t mode_for(const char* target) {
  struct stat old {};
  if (::stat(target, &old) == 0) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Makes a rename in `directory` survive a power cut. A file system that cannot sync a
// directory (EINVAL) keeps its entries by other means. The file is in place whatever this
// does, so a failure is only noted: the player's save is there, its durability in doubt.
void sync_directory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
  const int why = errno;
  if (fd >= 0) ::close(fd);
  if (!synced)
    std::fprintf(stderr, "vrbol: the file is saved, but %s could not be synced to disk: %s\n", directory.c_str(),
                 std::strerror(why));
}

// mkstemp fills in the six letters or digits.
std::string temporary_pattern(std::string_view name) { return temporary_prefix(name) + "XXXXXX"; }


class PosixFileSource final : public pc::FileSource {
 public:
  explicit PosixFileSource(int fd) : fd_(fd) {}
  ~PosixFileSource() override { ::close(fd_); }

  std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) return std::nullopt;
    }
  }

 private:
  int fd_;
};

class PosixFileWriter final : public pc::FileWriter {
 public:
  PosixFileWriter(std::string directory, std::string target, std::string temporary, int fd)
      : directory_(std::move(directory)), target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}
  ~PosixFileWriter() override {
    if (fd_ >= 0) {
      ::close(fd_);
      ::unlink(temporary_.c_str());
    }
  }

  void write(std::string_view bytes) override {
    while (fd_ >= 0 && failure_ == pc::WriteFailure::none && !bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written >= 0)
        bytes.remove_prefix(static_cast<std::size_t>(written));
      else if (errno != EINTR)
        fail(errno);
    }
  }

  // Syncs, has the platform store it, renames over the target and syncs the directory.
  // Until the rename the old file stands, so a failure anywhere before leaves it as it was.
  bool commit() override {
    if (fd_ < 0) return false;
    if (failure_ == pc::WriteFailure::none && ::fsync(fd_) != 0) fail(errno);
    if (::close(fd_) != 0) fail(errno);
    fd_ = -1;
    if (failure_ == pc::WriteFailure::none && commit_store && !commit_store(temporary_.c_str(), target_.c_str()))
      fail(EIO);
    if (failure_ == pc::WriteFailure::none) {
      if (::rename(temporary_.c_str(), target_.c_str()) == 0) {
        sync_directory(directory_);
        return true;
      }
      fail(errno);
    }
    ::unlink(temporary_.c_str());
    return false;
  }

  pc::WriteFailure failure() const override { return failure_; }

 private:
  bool fail(int error_number) {  // notes the first failure; always false
    if (failure_ == pc::WriteFailure::none) failure_ = failure_of(error_number);
    return false;
  }

  std::string directory_, target_, temporary_;
  int fd_;
  pc::WriteFailure failure_ = pc::WriteFailure::none;
};

}  // namespace

void set_commit_store(CommitStore store) { commit_store = store; }

PosixStorage::PosixStorage(std::vector<std::filesystem::path> directories) {
  for (const std::filesystem::path& directory : directories) directories_.push_back(directory.string());
}

void PosixStorage::list(int layer, pc::NameVisitor visit) const {
  each_ordinary_file(directories_.at(layer), [&](DIR*, const char* name) { return !is_hidden(name) && visit(name); });
}

std::optional<std::uint64_t> PosixStorage::size(int layer, std::string_view name) const {
  const JoinedPath path(directories_.at(layer), name);
  struct stat st {};
  if (!path.c_str() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

std::unique_ptr<pc::FileSource> PosixStorage::open(int layer, std::string_view name) const {
  const JoinedPath path(directories_.at(layer), name);
  const int fd = path.c_str() ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
  if (fd < 0) return nullptr;
  return std::make_unique<PosixFileSource>(fd);
}

std::unique_ptr<pc::FileWriter> PosixStorage::create(std::string_view name, std::string_view target,
                                                     pc::WriteFailure& why) const {
  const std::string& directory = directories_.front();
  std::string target_path = directory + "/" + std::string(target);
  std::string temporary = directory + "/" + temporary_pattern(name);
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    why = failure_of(errno);
    return nullptr;
  }
  if (::fchmod(fd, mode_for(target_path.c_str())) != 0) {
    why = failure_of(errno);
    ::close(fd);
    ::unlink(temporary.c_str());
    return nullptr;
  }
  return std::make_unique<PosixFileWriter>(directory, std::move(target_path), std::move(temporary), fd);
}

void PosixStorage::remove_unfinished_writes(std::string_view name) const {
  each_ordinary_file(directories_.front(), [&](DIR* listing, const char* candidate) {
    if (is_temporary_of(candidate, name)) ::unlinkat(::dirfd(listing), candidate, 0);
    return false;
  });
}

}  // namespace platform
