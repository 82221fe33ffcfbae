#include "hosts/window/keys.h"

#include "text/kstring.h"

namespace hosts::window {

namespace {

void type_extended(std::uint8_t scan_code, pc::InputSink& sink) {
  sink.key_typed(0);
  sink.key_typed(scan_code);
}

// The scan code of a cursor-block key, or of its keypad twin while Num Lock is off.
int cursor_scan_code(SDL_Keycode key, bool num_lock) {
  switch (key) {
    case SDLK_UP: return 72;
    case SDLK_DOWN: return 80;
    case SDLK_LEFT: return 75;
    case SDLK_RIGHT: return 77;
    case SDLK_HOME: return 71;
    case SDLK_END: return 79;
    case SDLK_PAGEUP: return 73;
    case SDLK_PAGEDOWN: return 81;
    case SDLK_INSERT: return 82;
    case SDLK_DELETE: return 83;
    default: break;
  }
  if (num_lock) return -1;
  switch (key) {
    case SDLK_KP_8: return 72;
    case SDLK_KP_2: return 80;
    case SDLK_KP_4: return 75;
    case SDLK_KP_6: return 77;
    case SDLK_KP_7: return 71;
    case SDLK_KP_1: return 79;
    case SDLK_KP_9: return 73;
    case SDLK_KP_3: return 81;
    case SDLK_KP_0: return 82;
    case SDLK_KP_PERIOD: return 83;
    default: return -1;
  }
}

// F1..F10 are 59..68; with Shift 84..93, with Ctrl 94..103, with Alt 104..113.
int function_scan_code(SDL_Keycode key, std::uint16_t modifiers) {
  if (key < SDLK_F1 || key > SDLK_F10) return -1;
  const int n = key - SDLK_F1;
  if (modifiers & KMOD_ALT) return 104 + n;
  if (modifiers & KMOD_CTRL) return 94 + n;
  if (modifiers & KMOD_SHIFT) return 84 + n;
  return 59 + n;
}

}  // namespace

void type_text(std::string_view utf8, pc::InputSink& sink) {
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = text::decode_utf8(utf8, i);
    if (c < 0x20 || c == 0x7F) continue;
    const int byte = text::kamenicky_byte(c);
    if (byte >= 0) sink.key_typed(static_cast<std::uint8_t>(byte));
  }
}

bool type_key(SDL_Keycode key, std::uint16_t modifiers, pc::InputSink& sink) {
  switch (key) {
    case SDLK_ESCAPE: sink.key_typed(27); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: sink.key_typed(13); return true;
    case SDLK_BACKSPACE: sink.key_typed(8); return true;
    case SDLK_TAB:
      if (modifiers & KMOD_SHIFT) type_extended(15, sink);
      else sink.key_typed(9);
      return true;
    default: break;
  }
  const bool ctrl_only = (modifiers & KMOD_CTRL) && !(modifiers & (KMOD_ALT | KMOD_MODE));
  if (ctrl_only && key >= SDLK_a && key <= SDLK_z) {
    sink.key_typed(static_cast<std::uint8_t>(key - SDLK_a + 1));
    return true;
  }
  int scan = cursor_scan_code(key, modifiers & KMOD_NUM);
  if (scan < 0) scan = function_scan_code(key, modifiers);
  if (scan < 0) return false;
  type_extended(static_cast<std::uint8_t>(scan), sink);
  return true;
}

}  // namespace hosts::window
