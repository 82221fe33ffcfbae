// The words of the replay script format: key names, modifier prefixes, button words and the
// mouse's kinds. The reader and the writer both take them from here, so a recording always
// says what a replay understands.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "pc/host.h"
#include "pc/keyboard.h"

namespace replay {

// Every key with a name in a script ("ESC", "F1", "PGDN", ...): the keys that bring no text.
// F11 and F12 give the game nothing (a recording leaves them out); hosts keep them.
std::span<const std::pair<std::string_view, pc::Key>> key_names();
std::optional<pc::Key> key_named(std::string_view name);
std::string_view key_name(pc::Key key);

// "Shift+", "Ctrl+", "Alt+" and "Repeat+" in front of a key, in that order.
std::string modifier_prefix(unsigned modifiers);
// Takes the prefixes off the front of `word` and returns the modifiers they name.
unsigned take_modifiers(std::string& word);

// "left", "right", "both", "middle", or the driver's word 1 to 7.
std::optional<std::uint16_t> buttons_named(std::string_view word);
std::string button_word(std::uint16_t buttons);

// `mouse present|fallback|none`.
std::optional<pc::PointingDevice> device_named(std::string_view word);
std::string_view device_name(pc::PointingDevice device);

}  // namespace replay
