#include "replay/words.h"

#include <vector>

namespace replay {

namespace {

using pc::Key;

// The machine's names, and the keys DOS never gave the game but a host may take.
const std::vector<std::pair<std::string_view, Key>>& names() {
  static const std::vector<std::pair<std::string_view, Key>> all = [] {
    std::vector<std::pair<std::string_view, Key>> list(pc::key_names().begin(), pc::key_names().end());
    list.insert(list.end(), {{"F11", Key::f11}, {"F12", Key::f12}});
    return list;
  }();
  return all;
}

// Repeat+: the keyboard's own repeat of a held key.
constexpr std::pair<std::string_view, unsigned> prefixes[] = {
    {"Shift+", pc::shift}, {"Ctrl+", pc::ctrl}, {"Alt+", pc::alt}, {"Repeat+", pc::auto_repeat}};

constexpr std::pair<std::string_view, std::uint16_t> button_words[] = {
    {"left", pc::left_button}, {"right", pc::right_button}, {"both", pc::left_button | pc::right_button},
    {"middle", pc::middle_button}};

constexpr std::pair<std::string_view, pc::PointingDevice> devices[] = {
    {"present", pc::PointingDevice::driver}, {"fallback", pc::PointingDevice::needs_driver},
    {"none", pc::PointingDevice::none}};

}  // namespace

std::span<const std::pair<std::string_view, Key>> key_names() { return names(); }

std::optional<Key> key_named(std::string_view name) {
  for (const auto& [n, key] : names())
    if (n == name) return key;
  return std::nullopt;
}

std::string_view key_name(Key key) {
  for (const auto& [n, k] : names())
    if (k == key) return n;
  return {};
}

std::string modifier_prefix(unsigned modifiers) {
  std::string prefix;
  for (const auto& [p, bit] : prefixes)
    if (modifiers & bit) prefix += p;
  return prefix;
}

unsigned take_modifiers(std::string& word) {
  unsigned modifiers = 0;
  for (bool more = true; more && word.size() > 1;) {
    more = false;
    for (const auto& [prefix, bit] : prefixes)
      if (word.size() > prefix.size() && word.compare(0, prefix.size(), prefix) == 0) {
        modifiers |= bit;
        word.erase(0, prefix.size());
        more = true;
      }
  }
  return modifiers;
}

std::optional<std::uint16_t> buttons_named(std::string_view word) {
  for (const auto& [w, buttons] : button_words)
    if (w == word) return buttons;
  if (word.size() == 1 && word[0] >= '1' && word[0] <= '7') return static_cast<std::uint16_t>(word[0] - '0');
  return std::nullopt;
}

std::string button_word(std::uint16_t buttons) {
  for (const auto& [w, b] : button_words)
    if (b == buttons) return std::string(w);
  return std::to_string(buttons);
}

std::optional<pc::PointingDevice> device_named(std::string_view word) {
  for (const auto& [w, device] : devices)
    if (w == word) return device;
  return std::nullopt;
}

std::string_view device_name(pc::PointingDevice device) {
  for (const auto& [w, d] : devices)
    if (d == device) return w;
  return "present";
}

}  // namespace replay
