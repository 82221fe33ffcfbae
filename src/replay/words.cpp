/*
 * Turns script words into the machine's values and back. Keys and modifiers are handed to the
 * machine's own tables, while buttons and mouse kinds are searched in two small tables here, each
 * used in both directions, so one entry serves reading and writing alike. An unknown button or
 * mouse word gives an empty optional.
 */
#include "replay/words.h"

#include <vector>

#include "pc/key_bindings.h"

namespace replay {

namespace {

using pc::Key;

// The machine's names, and the keys DOS never gave the game but a host may take.
const std::vector<std::pair<std::string_view, Key>>& names() {
  // Joined once, on the first call, and kept static so that the span key_names hands out stays
  // valid.
  static const std::vector<std::pair<std::string_view, Key>> all = [] {
    std::vector<std::pair<std::string_view, Key>> list(pc::key_names().begin(), pc::key_names().end());
    list.insert(list.end(), pc::host_only_key_names().begin(), pc::host_only_key_names().end());
    return list;
  }();
  return all;
}

constexpr std::pair<std::string_view, std::uint16_t> button_words[] = {
    {"left", pc::left_button}, {"right", pc::right_button}, {"both", pc::left_button | pc::right_button},
    {"middle", pc::middle_button}};

constexpr std::pair<std::string_view, pc::PointingDevice> devices[] = {
    {"present", pc::PointingDevice::driver}, {"fallback", pc::PointingDevice::needs_driver},
    {"none", pc::PointingDevice::none}};

}  // namespace

std::span<const std::pair<std::string_view, Key>> key_names() { return names(); }

std::optional<Key> key_named(std::string_view name) { return pc::any_key_named(name); }

std::string_view key_name(Key key) { return pc::any_key_name(key); }

std::string modifier_prefix(unsigned modifiers) { return pc::modifier_prefix(modifiers); }

unsigned take_modifiers(std::string& word) {
  std::string_view rest = word;
  const unsigned modifiers = pc::take_modifier_prefixes(rest, true);  // a script records repeats
  // `rest` looks into `word`, so the remainder is copied to a new string before `word` is
  // overwritten.
  word = std::string(rest);
  return modifiers;
}

std::optional<std::uint16_t> buttons_named(std::string_view word) {
  for (const auto& [w, buttons] : button_words)
    if (w == word) return buttons;
  // Only a single digit passes: "5" gives 5, while "0", "8" and "12" give nothing.
  if (word.size() == 1 && word[0] >= '1' && word[0] <= '7') return static_cast<std::uint16_t>(word[0] - '0');
  return std::nullopt;
}

std::string button_word(std::uint16_t buttons) {
  for (const auto& [w, b] : button_words)
    if (b == buttons) return std::string(w);
  // A combination without a word becomes its number, which buttons_named takes back for 1 to 7.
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
