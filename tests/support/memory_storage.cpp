/*
 * Keeps layers of named files in vectors and serves them through the storage interface. Reading
 * goes from a name through find to a source with its own copy of the bytes; writing gathers bytes
 * in a writer that reaches layer 0 only on commit. Both put and commit end in store, so replacing
 * works the same either way. A layer number out of range throws from at().
 */
#include "memory_storage.h"

#include <algorithm>

namespace testing_support {

namespace {

class BytesSource final : public pc::FileSource {
 public:
  BytesSource(std::string bytes, bool trickle, bool fails)
      : bytes_(std::move(bytes)), trickle_(trickle), fails_(fails) {}

  std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override {
    if (fails_) return std::nullopt;
    // The smallest of buffer space, bytes left and the trickle limit; without trickle the third
    // term repeats the buffer size and changes nothing. With "abc", a buffer of 8 and trickle, the
    // reads give 1, 1, 1 and then 0, which marks the end.
    const std::size_t n = std::min({buffer.size(), bytes_.size() - taken_, trickle_ ? std::size_t{1} : buffer.size()});
    std::copy_n(bytes_.data() + taken_, n, buffer.data());
    taken_ += n;
    return n;
  }

 private:
  std::string bytes_;
  bool trickle_, fails_;
  std::size_t taken_ = 0;
};

}  // namespace

std::unique_ptr<pc::FileSource> bytes_source(std::string bytes, bool trickle) {
  return std::make_unique<BytesSource>(std::move(bytes), trickle, false);
}

void MemoryStorage::put(int layer, const std::string& name, const std::string& bytes, bool unreadable) {
  store(layer, {name, bytes, unreadable});
}

void MemoryStorage::store(int layer, File file) const {
  std::vector<File>& files = layers_.at(layer);
  // A file of the same name is replaced where it stands, so it keeps its place in the listing
  // order.
  auto old = std::find_if(files.begin(), files.end(), [&](const File& f) { return f.name == file.name; });
  if (old != files.end())
    *old = std::move(file);
  else
    files.push_back(std::move(file));
}

std::vector<std::pair<std::string, std::string>> MemoryStorage::files(int layer) const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const File& f : layers_.at(layer)) out.emplace_back(f.name, f.bytes);
  return out;
}

const MemoryStorage::File* MemoryStorage::find(int layer, std::string_view name) const {
  for (const File& f : layers_.at(layer))
    if (f.name == name) return &f;
  return nullptr;
}

void MemoryStorage::list(int layer, pc::NameVisitor visit) const {
  for (const File& f : layers_.at(layer))
    if (visit(f.name)) return;
}

std::optional<std::uint64_t> MemoryStorage::size(int layer, std::string_view name) const {
  if (const File* f = find(layer, name)) return f->bytes.size();
  return std::nullopt;
}

std::unique_ptr<pc::FileSource> MemoryStorage::open(int layer, std::string_view name) const {
  const File* f = find(layer, name);
  if (!f) return nullptr;
  // The source copies the bytes, so a later put or commit under this name does not change what an
  // open source reads. An unreadable file still opens; its reads are what fail.
  return std::make_unique<BytesSource>(f->bytes, false, f->unreadable);
}

std::unique_ptr<pc::FileWriter> MemoryStorage::create(std::string_view, std::string_view target,
                                                      pc::WriteFailure&) const {
  class Writer final : public pc::FileWriter {
   public:
    // Holds a reference to the storage, which must outlive the writer. A writer dropped before
    // commit leaves the old file as it was.
    Writer(const MemoryStorage& storage, std::string target) : storage_(storage), target_(std::move(target)) {}
    void write(std::string_view bytes) override { bytes_ += bytes; }
    bool commit() override {
      storage_.store(0, {target_, bytes_});
      return true;
    }
    pc::WriteFailure failure() const override { return pc::WriteFailure::none; }

   private:
    const MemoryStorage& storage_;
    std::string target_, bytes_;
  };
  return std::make_unique<Writer>(*this, std::string(target));
}

}  // namespace testing_support
