#include "hosts/help/help_gate.h"

#include "hosts/help/help_screen.h"
#include "vga/contrast.h"

namespace hosts::help {

bool HelpGate::take_change() {
  const bool changed = changed_;
  changed_ = false;
  return changed;
}

pc::Frame HelpGate::shown(const pc::Frame& game) const {
  if (!is_open()) return high_contrast_ ? vga::high_contrast(game) : game;
  return high_contrast_ ? vga::high_contrast(over_frame(game)) : over_frame(game);
}

pc::Frame HelpGate::over_frame(const pc::Frame& game) const {
  if (overlay_ == Overlay::last_texts) return last_texts_frame(game, last_texts());
  return help_frame(game, keys_, facts_);
}

void HelpGate::open(Overlay overlay) {
  overlay_ = overlay;
  changed_ = true;
  reading_ = overlay == Overlay::help ? help_lines(keys_, facts_) : last_texts_lines(last_texts());
  read_line_ = 0;
  game_->read_aloud(pc::TextKind::window, reading_.front());
}

// Reads the next line down (`step` 1) or up (-1) from the one read last, passing blank
// ones; at either end it stays. Each is said as a label: moving on cuts short the line
// before.
void HelpGate::read(int step) {
  int at = read_line_;
  do at += step;
  while (at > 0 && at < static_cast<int>(reading_.size()) && reading_[at].find_first_not_of(' ') == std::string::npos);
  if (at < 0 || at >= static_cast<int>(reading_.size())) return;
  read_line_ = at;
  game_->read_aloud(pc::TextKind::label, reading_[at]);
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

// Full screen and the aspect change the window and leave the help as it is; any other key
// closes the help and is swallowed. A host's key held down acts once.
bool HelpGate::take_host_key(const pc::KeyChord& pressed) {
  const std::optional<HostAction> action = host_action_of(pressed);
  if (action && (pressed.modifiers & pc::auto_repeat) && action != HostAction::mark) return true;
  const bool shapes_window = action == HostAction::fullscreen || action == HostAction::aspect;
  if (shapes_window && host_keys_ && host_keys_(*action)) return true;
  if (is_open()) {
    close();
    return true;
  }
  if (action == HostAction::help) {
    open(Overlay::help);
  } else if (action == HostAction::last_texts) {
    open(Overlay::last_texts);
  } else if (action == HostAction::contrast) {
    high_contrast_ = !high_contrast_;
    changed_ = true;
  } else {
    return action && host_keys_ && host_keys_(*action);
  }
  return true;
}

void HelpGate::key_pressed(pc::Key key, unsigned modifiers) {
  if (is_open() && (key == pc::Key::up || key == pc::Key::down) && modifiers == 0)
    return read(key == pc::Key::up ? -1 : 1);
  if (!take_host_key(pc::KeyChord::of(key, modifiers))) game_->key_pressed(key, modifiers);
}

void HelpGate::character_typed(char32_t c, unsigned modifiers) {
  if (!take_host_key(pc::KeyChord::of(c, modifiers))) game_->character_typed(c, modifiers);
}

}  // namespace hosts::help
