/*
 * Passes host input on to the game while no overlay is open, and uses it up to close the overlay
 * while one is. Buttons are tracked as three masks, so a press that closed the help stays hidden
 * until its release. The game must be set with over() before input arrives.
 */
#include "hosts/help/help_gate.h"

namespace hosts::help {

bool HelpGate::take_change() {
  const bool changed = changed_;
  changed_ = false;
  return changed;
}

void HelpGate::open(Overlay overlay) {
  overlay_ = overlay;
  changed_ = true;
}

void HelpGate::close() {
  if (!is_open()) return;
  overlay_ = Overlay::none;
  changed_ = true;
  if (unsent_pointer_) {
    game_->pointer_moved(unsent_pointer_->first, unsent_pointer_->second);
    unsent_pointer_.reset();
  }
}

void HelpGate::pointer_moved(int x, int y) {
  if (is_open())
    unsent_pointer_.emplace(x, y);
  else
    game_->pointer_moved(x, y);
}

void HelpGate::buttons_changed(std::uint16_t buttons) {
  // Only buttons newly down count. With the help open, a change from 0 to 1 gives pressed 1,
  // withheld 1 and 0 for the game, which hears nothing.
  const auto pressed = static_cast<std::uint16_t>(buttons & ~held_);
  held_ = buttons;
  if (is_open() && pressed != 0) {
    withheld_ |= pressed;
    close();
  }
  withheld_ &= buttons;  // a button let go is the game's again
  const auto for_game = static_cast<std::uint16_t>(buttons & ~withheld_);
  if (for_game == game_buttons_) return;
  // Let go while the help was open: the game hears it at once, as a release.
  game_buttons_ = for_game;
  game_->buttons_changed(for_game);
}

void HelpGate::key_pressed(pc::Key key, unsigned modifiers) {
  if (is_open()) return close();
  if (key == pc::Key::f1 && modifiers == 0) return open(Overlay::help);
  if (key == pc::Key::f2 && modifiers == 0) return open(Overlay::last_texts);
  // Asked after F1 and F2, so a host cannot take those two without modifiers.
  if (host_keys_ && host_keys_(key, modifiers)) return;
  game_->key_pressed(key, modifiers);
}

void HelpGate::character_typed(char32_t c, unsigned modifiers) {
  if (is_open()) return close();
  game_->character_typed(c, modifiers);
}

}  // namespace hosts::help
