/*
 * Turns SDL key presses and text input into calls on a pc::InputSink. Text goes through type_text
 * one character at a time. A key press goes through type_key, which tries Ctrl with a letter
 * first, then the named keys, and returns false without calling the sink when neither matches.
 * Nothing is kept between calls, so modifiers, Num Lock and repeat come in with each one.
 */
#include "hosts/window/keys.h"

#include <optional>

#include "text/kstring.h"

namespace hosts::window {

namespace {

// A cursor-block key, or its keypad twin while Num Lock is off.
std::optional<pc::Key> cursor_key(SDL_Keycode key, bool num_lock) {
  switch (key) {
    case SDLK_UP: return pc::Key::up;
    case SDLK_DOWN: return pc::Key::down;
    case SDLK_LEFT: return pc::Key::left;
    case SDLK_RIGHT: return pc::Key::right;
    case SDLK_HOME: return pc::Key::home;
    case SDLK_END: return pc::Key::end;
    case SDLK_PAGEUP: return pc::Key::page_up;
    case SDLK_PAGEDOWN: return pc::Key::page_down;
    case SDLK_INSERT: return pc::Key::insert;
    case SDLK_DELETE: return pc::Key::del;
    default: break;
  }
  // With Num Lock on, keypad digits end here, so type_key sends no cursor key beside the digit's
  // text.
  if (num_lock) return std::nullopt;
  switch (key) {
    case SDLK_KP_8: return pc::Key::up;
    case SDLK_KP_2: return pc::Key::down;
    case SDLK_KP_4: return pc::Key::left;
    case SDLK_KP_6: return pc::Key::right;
    case SDLK_KP_7: return pc::Key::home;
    case SDLK_KP_1: return pc::Key::end;
    case SDLK_KP_9: return pc::Key::page_up;
    case SDLK_KP_3: return pc::Key::page_down;
    case SDLK_KP_0: return pc::Key::insert;
    case SDLK_KP_PERIOD: return pc::Key::del;
    default: return std::nullopt;
  }
}

// Relies on F1 to F12 being consecutive in pc::Key as in SDL: F5 is SDLK_F1 + 4, hence pc::Key::f1
// + 4.
std::optional<pc::Key> named_key(SDL_Keycode key, bool num_lock) {
  switch (key) {
    case SDLK_ESCAPE: return pc::Key::escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return pc::Key::enter;
    case SDLK_BACKSPACE: return pc::Key::backspace;
    case SDLK_TAB: return pc::Key::tab;
    default: break;
  }
  // F11 and F12 the game never reads; the window's gate takes them.
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<pc::Key>(static_cast<int>(pc::Key::f1) + (key - SDLK_F1));
  return cursor_key(key, num_lock);
}

unsigned modifiers_of(std::uint16_t sdl) {
  return ((sdl & KMOD_SHIFT) ? pc::shift : 0u) | ((sdl & KMOD_CTRL) ? pc::ctrl : 0u) |
         ((sdl & KMOD_ALT) ? pc::alt : 0u);
}

}  // namespace

void type_text(std::string_view utf8, pc::InputSink& sink, bool repeat) {
  // decode_utf8 has to move i past what it read: nothing else advances the loop.
  for (std::size_t i = 0; i < utf8.size();) sink.character_typed(text::decode_utf8(utf8, i), repeat ? pc::auto_repeat : 0u);
}

bool type_key(SDL_Keycode key, std::uint16_t modifiers, pc::InputSink& sink, bool repeat) {
  const unsigned held = modifiers_of(modifiers) | (repeat ? pc::auto_repeat : 0u);
  // Ctrl with a letter brings no text input; AltGr (Ctrl+Alt on some layouts) does.
  if ((held & pc::ctrl) && !(held & pc::alt) && !(modifiers & KMOD_MODE) && key >= SDLK_a && key <= SDLK_z) {
    // Ctrl+C is SDLK_a + 2, sent as 'c' with ctrl alone; Shift and auto-repeat are not passed on.
    sink.character_typed(static_cast<char32_t>(U'a' + (key - SDLK_a)), pc::ctrl);
    return true;
  }
  const std::optional<pc::Key> named = named_key(key, modifiers & KMOD_NUM);
  if (!named) return false;
  sink.key_pressed(*named, held);
  return true;
}

}  // namespace hosts::window
