// The keyboard as a pointing device, and the texts the game shows handed to a listener.
#include <algorithm>
#include <cctype>

#include "pc/key_bindings.h"
#include "pc/machine.h"

namespace pc {

namespace {

// Something to read: a letter or a digit (every byte above 127 is a letter of the page).
bool readable(text::Bytes line) {
  return std::any_of(line.begin(), line.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 128 || std::isalnum(b);
  });
}

text::Bytes trimmed(text::Bytes line) {
  const auto first = line.find_first_not_of(' ');
  if (first == text::Bytes::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace

void Machine::set_targets(std::span<const Cell> targets) {
  target_source_ = nullptr;
  shortcut_count_ = 0;
  target_count_ = std::min(targets.size(), targets_.size());
  std::copy_n(targets.begin(), target_count_, targets_.begin());
  ++targets_version_;
}

void Machine::set_target_source(TargetSource source) {
  target_source_ = std::move(source);
  target_count_ = 0;
  shortcut_count_ = 0;
  ++targets_version_;
}

void Machine::set_shortcuts(std::span<const Shortcut> shortcuts) {
  shortcut_count_ = std::min(shortcuts.size(), shortcuts_.size());
  std::copy_n(shortcuts.begin(), shortcut_count_, shortcuts_.begin());
}

bool Machine::keyboard_points() const { return mouse_.answering() && mouse_reads_since_key_look_ >= 2; }

void Machine::point_with_arrived_keys() {
  for (; !arrived_.empty(); arrived_.pop_front())
    if (!keyboard_points() || !point_with_key(arrived_.front())) type_key(arrived_.front());
}

bool Machine::point_with_key(const ArrivedKey& key) {
  const KeyChord pressed = key.named ? KeyChord::of(key.key, key.modifiers) : KeyChord::of(key.character, key.modifiers);
  const std::optional<std::size_t> bound = pointer_keys().action_of(pressed);
  if (!bound) return false;
  const bool repeated = (key.modifiers & auto_repeat) != 0;
  switch (static_cast<PointerAction>(*bound)) {
    case PointerAction::left: move_pointer_by(-1, 0); return true;
    case PointerAction::right: move_pointer_by(1, 0); return true;
    case PointerAction::up: move_pointer_by(0, -1); return true;
    case PointerAction::down: move_pointer_by(0, 1); return true;
    case PointerAction::far_left: move_pointer_by(-far_step_cells, 0); return true;
    case PointerAction::far_right: move_pointer_by(far_step_cells, 0); return true;
    case PointerAction::far_up: move_pointer_by(0, -far_step_cells); return true;
    case PointerAction::far_down: move_pointer_by(0, far_step_cells); return true;
    case PointerAction::click: return click_with_key(left_button, repeated);
    case PointerAction::right_click: return click_with_key(right_button, repeated);
    case PointerAction::next_target: point_at_target(1); return true;
    case PointerAction::previous_target: point_at_target(-1); return true;
    case PointerAction::inventory: return click_shortcut('i', repeated);
    case PointerAction::save: return click_shortcut('s', repeated);
    case PointerAction::load: return click_shortcut('l', repeated);
    case PointerAction::quit: return click_shortcut('k', repeated);
    case PointerAction::menu:
      point_at(menu_bar_first_column * mouse_pixels_per_cell, menu_bar_row * mouse_pixels_per_cell);
      return true;
  }
  return false;
}

// A held key clicks once; with a mouse button down the key cannot click and is typed.
bool Machine::click_with_key(std::uint16_t button, bool repeated) {
  if (mouse_.host_buttons_held()) return false;
  if (!repeated) click_by_key(button);
  return true;
}

void Machine::point_at(int x, int y) {
  mouse_.move_to(x, y);
  ++activity_;
  screen_changed_ = true;
}

// A shortcut points at its cell and clicks there, as a click key does; where the screen
// has no such shortcut the key is typed.
bool Machine::click_shortcut(char letter, bool repeated) {
  const auto end = shortcuts_.begin() + static_cast<std::ptrdiff_t>(shortcut_count_);
  const auto found = std::find_if(shortcuts_.begin(), end, [letter](const Shortcut& s) { return s.key == letter; });
  if (found == end || mouse_.host_buttons_held()) return false;
  if (repeated) return true;
  point_at(found->cell.column * mouse_pixels_per_cell, found->cell.row * mouse_pixels_per_cell);
  click_by_key(left_button);
  return true;
}

void Machine::move_pointer_by(int columns, int rows) {
  const int column = std::clamp(mouse_.pointer_x() / mouse_pixels_per_cell + columns, 0, screen_columns - 1);
  const int row = std::clamp(mouse_.pointer_y() / mouse_pixels_per_cell + rows, 0, screen_rows - 1);
  point_at(column * mouse_pixels_per_cell, row * mouse_pixels_per_cell);
}

// A press and its release, as one report brings them: the driver holds the release back
// for the shortest click's readings, so the game sees both.
void Machine::click_by_key(std::uint16_t button) {
  buttons_changed(button);
  buttons_changed(0);
}

// The next target after the one the pointer is on (or before it); from anywhere else, the
// first (or the last). The pointer is on a target when it is on what the target stands for
// (as the game's source tells), or on its very cell.
void Machine::point_at_target(int direction) {
  const Cell here{mouse_.pointer_x() / mouse_pixels_per_cell, mouse_.pointer_y() / mouse_pixels_per_cell};
  std::size_t under_pointer = TargetList::none;
  if (target_source_) {
    const TargetList list = target_source_(targets_, here);
    target_count_ = std::min(list.count, targets_.size());
    under_pointer = list.under_pointer;
  }
  if (target_count_ == 0) return;
  const auto count = static_cast<int>(target_count_);
  const auto at = under_pointer < target_count_
                      ? static_cast<std::ptrdiff_t>(under_pointer)
                      : std::find(targets_.begin(), targets_.begin() + count, here) - targets_.begin();
  int next = 0;
  if (at < count)
    next = (static_cast<int>(at) + direction + count) % count;
  else if (direction < 0)
    next = count - 1;
  point_at(targets_[next].column * mouse_pixels_per_cell, targets_[next].row * mouse_pixels_per_cell);
}

void Machine::say(TextKind kind, text::Bytes line) {
  line = trimmed(line);
  // The status line written again with what it already shows says nothing new.
  const bool repeated = kind == TextKind::label && last_label_ == line;
  last_label_ = kind == TextKind::label ? line : text::Bytes();
  if (!readable(line) || repeated) return;
  // A cue is for the moment it is said; read again it tells nothing.
  if (kind == TextKind::cue) {
    if (text_sink_) text_sink_->text_shown(kind, line);
    return;
  }
  if (last_texts_.size() == kept_texts) last_texts_.erase(last_texts_.begin());
  last_texts_.emplace_back(line);
  if (text_sink_) text_sink_->text_shown(kind, line);
}

void Machine::read_aloud(TextKind kind, text::Bytes line) {
  line = trimmed(line);
  if (text_sink_ && readable(line)) text_sink_->text_shown(kind, line);
}

}  // namespace pc
