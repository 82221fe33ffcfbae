// Any bytes as a save file that Load reads: the reader reads no more than the longest save,
// and a record it accepts, written again, loads back the same.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "state/save_file.h"

namespace {

// Counts what the reader takes from the file.
struct Served {
  const std::uint8_t* data;
  std::size_t size, taken;
};

ssize_t serve(void* cookie, char* buffer, std::size_t size) {
  auto& s = *static_cast<Served*>(cookie);
  const std::size_t n = std::min(size, s.size - s.taken);
  std::copy(s.data + s.taken, s.data + s.taken + n, buffer);
  s.taken += n;
  return static_cast<ssize_t>(n);
}

std::optional<state::GameState> decode(const std::uint8_t* data, std::size_t size, std::size_t* taken = nullptr) {
  Served served{data, size, 0};
  std::FILE* file = ::fopencookie(&served, "rb", {serve, nullptr, nullptr, nullptr});
  std::setvbuf(file, nullptr, _IONBF, 0);
  pc::FileReader reader(file);
  auto record = state::decode_save(reader);
  if (taken) *taken = served.taken;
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
