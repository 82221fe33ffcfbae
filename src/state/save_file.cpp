#include "state/save_file.h"

#include <limits>

namespace state {

namespace {

constexpr std::uint8_t separator_byte = 0xFF;
constexpr int longest_checksum_digits = 10;  // 2147483647, the largest 32-bit value

std::uint8_t stored(char c) { return static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - character_shift); }
char restored(std::uint8_t b) { return static_cast<char>(static_cast<std::uint8_t>(b + character_shift)); }

// Reads at most longest_save bytes, so a huge foreign file is refused quickly.
class BoundedReader {
 public:
  explicit BoundedReader(pc::FileReader& file) : file_(file) {}

  // The next byte, or nothing at the end of the file, on a read error or past the bound.
  std::optional<std::uint8_t> next() {
    if (read_ == longest_save) return std::nullopt;
    const std::uint8_t b = file_.read_byte();
    if (file_.at_end() || file_.failed()) return std::nullopt;
    ++read_;
    return b;
  }

 private:
  pc::FileReader& file_;
  std::size_t read_ = 0;
};

}  // namespace

std::string save_file_name(int position) { return "vrbol" + std::to_string(position) + ".sav"; }

std::string encode_save(text::Bytes name, const GameState& state) {
  std::string out(name);
  std::int32_t checksum = 0;
  for (const text::PString& slot : state.slots) {
    out += slot_separator;
    for (char c : slot.view()) {
      out += static_cast<char>(stored(c));
      checksum += static_cast<std::uint8_t>(c);
    }
  }
  out += std::to_string(checksum);
  out += "\r\n";
  return out;
}

std::optional<GameState> decode_save(pc::FileReader& source) {
  BoundedReader file(source);

  // The save name: everything up to the separator that opens slot 0.
  std::optional<std::uint8_t> b;
  do b = file.next();
  while (b && *b != separator_byte);
  if (!b) return std::nullopt;

  // Slots 0 to 48, each ended by the separator that opens the next; slot 49 must be empty,
  // so its separator is followed directly by the checksum. The checksum adds each stored
  // byte and the shift as they are, not reduced to a character code: a file that stores a
  // byte from EFh up sums more than its characters' codes.
  GameState record;
  std::int32_t checksum = 0;
  for (int slot = 0; slot < highest_slot; ++slot) {
    text::PString& text = record.slots[slot];
    while ((b = file.next()) && *b != separator_byte) {
      if (text.size() == text::PString::capacity) return std::nullopt;
      text.push_back(restored(*b));
      checksum += *b + character_shift;
    }
    if (!b) return std::nullopt;
  }

  std::int64_t number = 0;
  int digits = 0;
  while ((b = file.next()) && *b >= '0' && *b <= '9') {
    if (++digits > longest_checksum_digits) return std::nullopt;
    number = number * 10 + (*b - '0');
  }
  if (digits == 0 || number > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  // Reading ends at the line end: whatever follows it (a Ctrl-Z a copy tool appended, an
  // editor's extra newline) is not the save's.
  if (!b || *b != '\r' || file.next() != '\n') return std::nullopt;
  if (number != checksum) return std::nullopt;
  return record;
}

}  // namespace state
