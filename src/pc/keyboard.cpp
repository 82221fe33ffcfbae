/*
 * Translates a host's key or character into the bytes a DOS keyboard read returns, and maps keys
 * to their script names and back. Named keys become a control byte or 0 and a scan code; text goes
 * through the game's code page. A count of 0 means that the press gives the game nothing. Some
 * codes are computed from a key's place in the enum, so the order of Key matters here.
 */
#include "pc/keyboard.h"

#include "text/kstring.h"

namespace pc {

namespace {

KeyBytes one(std::uint8_t byte) { return {{byte, 0}, 1}; }
KeyBytes extended(int scan_code) { return {{0, static_cast<std::uint8_t>(scan_code)}, 2}; }

// The cursor block's scan codes, in the order of Key from `up`.
constexpr int cursor_scan_codes[] = {72, 80, 75, 77, 71, 79, 73, 81, 82, 83};

// F11 and F12 are absent, so key_name gives an empty name for them.
constexpr std::pair<std::string_view, Key> names[] = {
    {"ESC", Key::escape}, {"ENTER", Key::enter}, {"BACKSPACE", Key::backspace}, {"TAB", Key::tab},
    {"UP", Key::up},      {"DOWN", Key::down},   {"LEFT", Key::left},           {"RIGHT", Key::right},
    {"HOME", Key::home},  {"END", Key::end},     {"PGUP", Key::page_up},        {"PGDN", Key::page_down},
    {"INS", Key::insert}, {"DEL", Key::del},     {"F1", Key::f1},               {"F2", Key::f2},
    {"F3", Key::f3},      {"F4", Key::f4},       {"F5", Key::f5},               {"F6", Key::f6},
    {"F7", Key::f7},      {"F8", Key::f8},       {"F9", Key::f9},               {"F10", Key::f10},
};

}  // namespace

KeyBytes dos_key(Key key, unsigned modifiers) {
  switch (key) {
    case Key::escape: return one(27);
    case Key::enter: return one(13);
    case Key::backspace: return one(8);
    case Key::tab: return (modifiers & shift) ? extended(15) : one(9);
    case Key::f11:
    case Key::f12: return {};  // DOS's keyboard read of the time never gave these
    default: break;
  }
  if (key >= Key::f1 && key <= Key::f10) {
    // F1..F10 are 59..68; with Shift 84..93, with Ctrl 94..103, with Alt 104..113.
    const int n = static_cast<int>(key) - static_cast<int>(Key::f1);
    // With several modifiers held, Alt wins over Ctrl and Ctrl over Shift: Shift+Alt+F3 has n = 2
    // and gives 106.
    if (modifiers & alt) return extended(104 + n);
    if (modifiers & ctrl) return extended(94 + n);
    if (modifiers & shift) return extended(84 + n);
    return extended(59 + n);
  }
  // Key::left is 2 places after `up`, so it gives 75. Modifiers change nothing for these keys.
  return extended(cursor_scan_codes[static_cast<int>(key) - static_cast<int>(Key::up)]);
}

KeyBytes dos_character(char32_t c, unsigned modifiers) {
  // With Alt held as well, the character counts as text. Ctrl with anything but a letter also
  // falls through to the text rules.
  if ((modifiers & ctrl) && !(modifiers & alt)) {
    if (c >= U'a' && c <= U'z') return one(static_cast<std::uint8_t>(c - U'a' + 1));
    if (c >= U'A' && c <= U'Z') return one(static_cast<std::uint8_t>(c - U'A' + 1));
  }
  // Control characters do not pass as text: Enter or Tab has to come as a Key.
  if (c < 0x20 || c == 0x7F) return {};
  const int byte = text::kamenicky_byte(c);
  // A character the code page lacks is dropped, not replaced.
  if (byte < 0) return {};
  return one(static_cast<std::uint8_t>(byte));
}

std::span<const std::pair<std::string_view, Key>> key_names() { return names; }

std::optional<Key> key_named(std::string_view name) {
  for (const auto& [n, key] : names)
    if (n == name) return key;
  return std::nullopt;
}

std::string_view key_name(Key key) {
  for (const auto& [n, k] : names)
    if (k == key) return n;
  return {};
}

}  // namespace pc
