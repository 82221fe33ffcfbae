/*
 * Marks quick repeats of a click key before passing them on. Both key events go through marked,
 * which compares each with the one before it; keys that are not click keys pass through as no key.
 */
#include "hosts/terminal/held_keys.h"

namespace hosts::terminal {

namespace {

// The click keys, each by a code of its own (characters stand for themselves).
constexpr char32_t enter = U'\r', backspace = 0x08, del = 0x7F;

std::optional<char32_t> click_key(pc::Key key) {
  switch (key) {
    case pc::Key::enter: return enter;
    case pc::Key::backspace: return backspace;
    case pc::Key::del: return del;
    default: return std::nullopt;
  }
}

}  // namespace

unsigned HeldKeys::marked(std::optional<char32_t> key, unsigned modifiers) {
  const std::int64_t now = now_ms_();
  const bool repeat = key && key == last_click_key_ && now - last_at_ms_ < repeat_gap_ms;
  // Other keys store nothing here, so Enter, a, Enter is never a repeat. Enter at 0, 500 and 530
  // ms marks only the third, 30 ms after the second.
  last_click_key_ = key;
  last_at_ms_ = now;
  return repeat ? modifiers | pc::auto_repeat : modifiers;
}

void HeldKeys::key_pressed(pc::Key key, unsigned modifiers) { next_->key_pressed(key, marked(click_key(key), modifiers)); }

void HeldKeys::character_typed(char32_t c, unsigned modifiers) {
  next_->character_typed(c, marked(c == U' ' ? std::optional(c) : std::nullopt, modifiers));
}

}  // namespace hosts::terminal
