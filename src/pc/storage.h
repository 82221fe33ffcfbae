// Where the game's files are kept, as the machine it runs on keeps them. A storage is a
// stack of directories: layer 0 is the game directory, where files are written; the layers
// above it are read-only (the pictures that ship with the game). It stores names exactly
// as given; every DOS rule about names (letter case, which names are files at all) is
// DosFiles', over this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace pc {

// Why a file could not be written, as far as the player can do something about it.
enum class WriteFailure { none, disk_full, no_permission, other };

// A file open for reading from its start.
class FileSource {
 public:
  virtual ~FileSource() = default;
  // The next bytes into `buffer`: at least one and at most its size, or 0 at the end;
  // nullopt on a read error.
  virtual std::optional<std::size_t> read(std::span<std::uint8_t> buffer) = 0;
};

// A file being written beside the one it replaces, put in place only when it is complete
// and lasting, so a failed write never destroys the old file. Destroyed uncommitted, it is
// abandoned and leaves nothing behind.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  virtual void write(std::string_view bytes) = 0;
  // Puts the file in place; once this says true, no power cut brings the old file back.
  // False if anything failed; before the file is put in place that leaves the old file
  // untouched and nothing of the new one.
  virtual bool commit() = 0;
  // Why writing or committing failed; none while nothing has.
  virtual WriteFailure failure() const = 0;
};

// Something to call with each name of a listing, without owning it (nothing to allocate).
// Returning true ends the listing.
class NameVisitor {
 public:
  template <class F>
  NameVisitor(F& f) : context_(&f), call_([](void* c, std::string_view name) { return (*static_cast<F*>(c))(name); }) {}
  bool operator()(std::string_view name) const { return call_(context_, name); }

 private:
  void* context_;
  bool (*call_)(void*, std::string_view);
};

class Storage {
 public:
  virtual ~Storage() = default;

  virtual int layers() const = 0;
  // Visits the name of every ordinary file of `layer` that the player sees there (not
  // directories, not what the platform hides), in no particular order, until `visit` says
  // enough. Each call looks afresh, so a file added or removed meanwhile is seen.
  virtual void list(int layer, NameVisitor visit) const = 0;
  // The size of the file of exactly this name in `layer` (a name may lead through one
  // subfolder of it, "en/NAME"); nullopt if there is none.
  virtual std::optional<std::uint64_t> size(int layer, std::string_view name) const = 0;
  virtual std::unique_ptr<FileSource> open(int layer, std::string_view name) const = 0;
  // A file that becomes `target` in the game directory when committed (replacing a file of
  // that name). It is written under `name`, the name the game asked for, so that
  // remove_unfinished_writes(name) finds it if the program dies before the commit. Null if
  // it cannot even be created, and then `why` says why.
  virtual std::unique_ptr<FileWriter> create(std::string_view name, std::string_view target,
                                             WriteFailure& why) const = 0;
  // Removes from the game directory what create left of `name` in a run killed in the
  // middle of writing it, and nothing else.
  virtual void remove_unfinished_writes(std::string_view name) const = 0;
};

}  // namespace pc
