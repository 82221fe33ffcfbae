// SDL's keyboard in the machine's terms: text input as characters, the keys that bring no
// text by name with their modifiers. What DOS makes of them is the machine's business.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <string_view>

#include "pc/host.h"

namespace hosts::window {

// Hands over each character of `utf8`, as typed; `repeat` when the keyboard repeats a
// held key by itself.
void type_text(std::string_view utf8, pc::InputSink& sink, bool repeat = false);

// Hands over a key press that brings no text input (Esc, Enter, Backspace, Tab, Ctrl with
// a letter, the cursor block, the keypad without Num Lock, the function keys). Returns
// false for any other key.
bool type_key(SDL_Keycode key, std::uint16_t modifiers, pc::InputSink& sink, bool repeat = false);

}  // namespace hosts::window
