#include "platform/web/page_storage.h"

namespace platform {

namespace {

class StoredWriter final : public pc::FileWriter {
 public:
  StoredWriter(std::unique_ptr<pc::FileWriter> inner, bool (*store)()) : inner_(std::move(inner)), store_(store) {}

  void write(std::string_view bytes) override { inner_->write(bytes); }

  bool commit() override {
    if (!inner_->commit()) return false;
    if (store_()) return true;
    store_failed_ = true;
    return false;
  }

  pc::WriteFailure failure() const override {
    const pc::WriteFailure inner = inner_->failure();
    return inner == pc::WriteFailure::none && store_failed_ ? pc::WriteFailure::other : inner;
  }

 private:
  std::unique_ptr<pc::FileWriter> inner_;
  bool (*store_)();
  bool store_failed_ = false;
};

class PageStorage final : public pc::Storage {
 public:
  PageStorage(std::unique_ptr<pc::Storage> files, bool (*store)()) : files_(std::move(files)), store_(store) {}

  int layers() const override { return files_->layers(); }
  void list(int layer, pc::NameVisitor visit) const override { files_->list(layer, visit); }
  std::optional<std::uint64_t> size(int layer, std::string_view name) const override {
    return files_->size(layer, name);
  }
  std::unique_ptr<pc::FileSource> open(int layer, std::string_view name) const override {
    return files_->open(layer, name);
  }
  std::unique_ptr<pc::FileWriter> create(std::string_view name, std::string_view target,
                                         pc::WriteFailure& why) const override {
    std::unique_ptr<pc::FileWriter> writer = files_->create(name, target, why);
    if (!writer) return nullptr;
    return std::make_unique<StoredWriter>(std::move(writer), store_);
  }
  void remove_unfinished_writes(std::string_view name) const override { files_->remove_unfinished_writes(name); }

 private:
  std::unique_ptr<pc::Storage> files_;
  bool (*store_)();
};

}  // namespace

std::unique_ptr<pc::Storage> page_storage(std::unique_ptr<pc::Storage> files, bool (*store)()) {
  return std::make_unique<PageStorage>(std::move(files), store);
}

}  // namespace platform
