#include "hosts/terminal/input_sequences.h"

#include <algorithm>

namespace hosts::terminal {
namespace {

constexpr char esc = '\x1b';
// No report or key is nearly this long; a control sequence that is goes unread.
constexpr std::size_t longest_sequence = 256;
// A terminal's size is a 16-bit count of cells: a coordinate beyond it is garbage.
constexpr int largest_cell = 0xFFFF;

using Kind = InputPiece::Kind;

InputPiece piece(Kind kind, std::size_t length) { return {kind, length}; }
InputPiece unfinished() { return piece(Kind::unfinished, 0); }
InputPiece character(char32_t c, std::size_t length) {
  InputPiece p = piece(Kind::character, length);
  p.character = c;
  return p;
}
InputPiece mouse(const MouseReport& report, std::size_t length) {
  InputPiece p = piece(Kind::mouse, length);
  p.mouse = report;
  return p;
}
// The bytes so far of something cut short: dropped at the end, else waited for.
InputPiece cut_short(std::string_view bytes, bool at_end) {
  return at_end ? piece(Kind::dropped, bytes.size()) : unfinished();
}

bool within(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

int clamped_cell(long long one_based) { return static_cast<int>(std::clamp(one_based - 1, 0LL, 0LL + largest_cell)); }

InputPiece utf8_character(std::string_view bytes, bool at_end) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return character(lead, 1);
  const std::size_t length = within(lead, 0xC2, 0xDF) ? 2 : within(lead, 0xE0, 0xEF) ? 3 : within(lead, 0xF0, 0xF4) ? 4 : 0;
  if (length == 0) return piece(Kind::dropped, 1);  // a stray continuation byte, or no lead byte of UTF-8
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if (k == bytes.size()) return cut_short(bytes, at_end);
    const auto next = static_cast<unsigned char>(bytes[k]);
    if ((next & 0xC0) != 0x80) return piece(Kind::dropped, k);
    c = (c << 6) | (next & 0x3F);
  }
  constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < shortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return piece(Kind::dropped, length);
  return character(c, length);
}

// `b ; x ; y` after the `<`: exactly three decimal numbers.
bool read_sgr_numbers(std::string_view body, long long (&numbers)[3]) {
  int count = 0;
  std::size_t k = 0;
  for (;;) {
    if (count == 3 || k == body.size() || !within(body[k], '0', '9')) return false;
    long long value = 0;
    for (; k < body.size() && within(body[k], '0', '9'); ++k) value = std::min(value * 10 + (body[k] - '0'), 1LL << 40);
    numbers[count++] = value;
    if (k == body.size()) return count == 3;
    if (body[k++] != ';') return false;
  }
}

// ESC [ M and three bytes, each 32 more than its value; column and row count from 1.
InputPiece x10_report(std::string_view bytes, bool at_end) {
  constexpr std::size_t length = 6;
  if (bytes.size() < length) return cut_short(bytes, at_end);
  const auto value = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]) - 32; };
  if (value(3) < 0) return piece(Kind::dropped, length);
  return mouse({value(3), clamped_cell(value(4)), clamped_cell(value(5)), false}, length);
}

// ESC [, parameter bytes, intermediate bytes and a final byte: an SGR mouse report, or a
// sequence for a key the game does not have.
InputPiece control_sequence(std::string_view bytes, bool at_end) {
  if (bytes.size() >= 3 && bytes[2] == 'M') return x10_report(bytes, at_end);
  std::size_t k = 2;
  while (k < bytes.size() && k < longest_sequence && within(bytes[k], 0x30, 0x3F)) ++k;
  while (k < bytes.size() && k < longest_sequence && within(bytes[k], 0x20, 0x2F)) ++k;
  if (k == longest_sequence) return piece(Kind::overlong, k);
  if (k == bytes.size()) return cut_short(bytes, at_end);
  if (!within(bytes[k], 0x40, 0x7E)) return piece(Kind::dropped, k);  // broken off by a byte it cannot hold
  const std::string_view body = bytes.substr(2, k - 2);
  const char final_byte = bytes[k];
  long long numbers[3];
  if (body.starts_with('<') && (final_byte == 'M' || final_byte == 'm') && read_sgr_numbers(body.substr(1), numbers))
    return mouse({static_cast<int>(std::min(numbers[0], 0xFFLL)), clamped_cell(numbers[1]), clamped_cell(numbers[2]),
                  final_byte == 'm'},
                 k + 1);
  return piece(Kind::dropped, k + 1);
}

// In application keypad mode (which curses asks for) the keypad's keys send ESC O and a
// letter from j to y: the characters * + , - . / and the digits.
char keypad_character(char letter) {
  constexpr std::string_view keypad = "*+,-./0123456789";
  return within(letter, 'j', 'y') ? keypad[static_cast<std::size_t>(letter - 'j')] : '\0';
}

}  // namespace

InputPiece first_piece(std::string_view bytes, std::span<const KeyString> keys, bool at_end) {
  if (bytes[0] != esc) return utf8_character(bytes, at_end);
  // The longest key that the bytes begin with, unless they may still become a longer one.
  const KeyString* longest = nullptr;
  bool longer_may_come = false;
  for (const KeyString& k : keys) {
    if (bytes.starts_with(k.bytes)) {
      if (longest == nullptr || k.bytes.size() > longest->bytes.size()) longest = &k;
    } else if (std::string_view(k.bytes).starts_with(bytes)) {
      longer_may_come = true;
    }
  }
  if (longer_may_come && !at_end) return unfinished();
  if (longest != nullptr) {
    InputPiece p = piece(Kind::key, longest->bytes.size());
    p.key = longest->key;
    return p;
  }
  if (bytes.size() == 1) return at_end ? character(U'\x1b', 1) : unfinished();
  if (bytes[1] == '[') return control_sequence(bytes, at_end);
  if (bytes[1] == 'O') {  // ESC O and one more byte: the keypad, or a key the game does not have
    if (bytes.size() == 2) return cut_short(bytes, at_end);
    if (const char c = keypad_character(bytes[2])) return character(static_cast<unsigned char>(c), 3);
    return piece(Kind::dropped, within(bytes[2], 0x40, 0x7E) ? 3 : 2);
  }
  return character(U'\x1b', 1);  // Esc, and what follows it on its own (Alt with a key)
}

std::size_t rest_of_overlong(std::string_view bytes, bool& ended) {
  std::size_t k = 0;
  while (k < bytes.size() && within(bytes[k], 0x20, 0x3F)) ++k;
  ended = k < bytes.size();
  if (ended && within(bytes[k], 0x40, 0x7E)) ++k;  // its final byte; any other breaks it off and stays
  return k;
}

}  // namespace hosts::terminal
