// The keyboard as DOS gives it: text input in the game's code page, and the keys that are
// no text as their control byte or as 0 followed by their scan code.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <string_view>

#include "pc/host.h"

namespace hosts::window {

// Types the Kamenický byte of each character of `utf8`; characters the page lacks and
// control characters are dropped.
void type_text(std::string_view utf8, pc::InputSink& sink);

// Types the bytes of a key press that brings no text input (Esc, Enter, Backspace, Tab,
// Ctrl+letter, the cursor block, the keypad without Num Lock, F1..F10 with or without
// Shift, Ctrl or Alt). Returns false for any other key.
bool type_key(SDL_Keycode key, std::uint16_t modifiers, pc::InputSink& sink);

}  // namespace hosts::window
