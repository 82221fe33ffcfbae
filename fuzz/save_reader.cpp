// Any bytes as a save file that Load reads: the reader reads no more than the longest save,
// and a record it accepts, written again, loads back the same.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_check.h"
#include "state/save_file.h"

namespace {

// The bytes a byte at each read, counting what the reader takes.
class Served final : public pc::FileSource {
 public:
  Served(const std::uint8_t* data, std::size_t size, std::size_t& taken) : data_(data), size_(size), taken_(taken) {}
  std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override {
    if (taken_ == size_) return 0;
    buffer[0] = data_[taken_++];
    return 1;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t& taken_;
};

std::optional<state::GameState> decode(const std::uint8_t* data, std::size_t size, std::size_t* taken = nullptr) {
  std::size_t served = 0;
  pc::FileReader reader(std::make_unique<Served>(data, size, served));
  auto record = state::decode_save(reader);
  if (taken) *taken = served;
  return record;
}

// Characters below the shift are stored from EFh up, which sums differently on loading;
// the game never holds them.
bool holds_only_game_characters(const state::GameState& s) {
  for (const text::PString& slot : s.slots)
    for (char c : slot.view())
      if (static_cast<std::uint8_t>(c) < state::character_shift) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t taken = 0;
  const auto record = decode(data, size, &taken);
  fuzz::check(taken <= state::longest_save, "the reader reads past the longest save");
  if (!record || !holds_only_game_characters(*record)) return 0;
  const std::string again = state::encode_save("", *record);
  const auto back = decode(reinterpret_cast<const std::uint8_t*>(again.data()), again.size());
  fuzz::check(back.has_value(), "a loaded game, saved again, does not load");
  for (int slot = 0; slot <= state::highest_slot; ++slot)
    fuzz::check(back->slots[slot] == record->slots[slot], "a loaded game, saved again, loads differently");
  return 0;
}
