// What the page asks before it stores a file the player uploads: is it a save this game
// can load? The game's own reader answers, so the page never stores a file the load list
// would then show as damaged.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "state/save_file.h"

namespace {

class UploadedBytes final : public pc::FileSource {
 public:
  explicit UploadedBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override {
    const std::size_t n = std::min(buffer.size(), bytes_.size());
    std::copy_n(bytes_.begin(), n, buffer.begin());
    bytes_ = bytes_.subspan(n);
    return n;
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

// Where the page puts the file: no save is longer.
std::array<std::uint8_t, state::longest_save> uploaded;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::uint8_t* vrbol_upload_buffer() { return uploaded.data(); }

// 1 if the first `size` bytes of the upload buffer are a whole save, 0 if not.
EMSCRIPTEN_KEEPALIVE int vrbol_is_save(int size) {
  if (size < 0 || static_cast<std::size_t>(size) > uploaded.size()) return 0;
  pc::FileReader reader(std::make_unique<UploadedBytes>(std::span(uploaded.data(), static_cast<std::size_t>(size))));
  return state::decode_save(reader) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int vrbol_save_positions() { return state::save_positions; }

EMSCRIPTEN_KEEPALIVE int vrbol_longest_save() { return static_cast<int>(state::longest_save); }

}  // extern "C"
