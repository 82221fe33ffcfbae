#include "pc/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace pc {

// Only a report of a new position moves the pointer: a report of the place the host last
// named (a button report carries its position) leaves the pointer where the limits put it.
void MouseDriver::host_moved(int x, int y) {
  if (x == reported_x_ && y == reported_y_) return;
  reported_x_ = host_x_ = x;
  reported_y_ = host_y_ = y;
}

void MouseDriver::move_to(int x, int y) {
  host_x_ = x;
  host_y_ = y;
}

namespace {

bool on_screen(int x, int y) { return x >= 0 && x < mouse_width && y >= 0 && y < mouse_height; }

}  // namespace

void MouseDriver::host_buttons(std::uint16_t buttons) {
  const auto newly_pressed = static_cast<std::uint16_t>(buttons & ~pressed_);
  pressed_ = buttons;
  if (!on_screen(host_x_, host_y_)) ignored_ |= newly_pressed;
  ignored_ &= buttons;
  const auto delivered = static_cast<std::uint16_t>(buttons & ~ignored_);
  if (delivered == host_buttons_) return;
  const bool moved = pending_.empty() ? clamp_x(host_x_) != read_x_ || clamp_y(host_y_) != read_y_
                                      : host_x_ != pending_.back().x || host_y_ != pending_.back().y;
  if (moved) queue(host_buttons_);
  host_buttons_ = delivered;
  queue(delivered);
}

void MouseDriver::queue(std::uint16_t buttons) {
  // A flood of changes keeps its newest state rather than growing without bound.
  if (pending_.full()) pending_.pop_back();
  pending_.push_back({buttons, host_x_, host_y_});
}

void MouseDriver::forget_changes_since(std::size_t kept) {
  while (pending_.size() > kept) pending_.pop_back();
  // This is the state the game will hold after the kept entries. If a press and its release were
  // both dropped, it already equals host_buttons_ and nothing is added.
  const std::uint16_t last = pending_.empty() ? buttons_ : pending_.back().buttons;
  if (last != host_buttons_) queue(host_buttons_);
}

void MouseDriver::reset() {
  if (!answering_) return;
  hide_counter_ = -1;
  min_x_ = 0, max_x_ = mouse_width - 1, min_y_ = 0, max_y_ = mouse_height - 1;
}

void MouseDriver::show() {
  if (answering_ && hide_counter_ < 0) ++hide_counter_;
}

void MouseDriver::hide() {
  if (answering_) --hide_counter_;
}

MouseDriver::Registers MouseDriver::read() {
  if (!answering_) return {0xFFFF, 0xFFFF, 0xFFFF};  // nobody answers: the registers stay as they were
  if (held_readings_ < shortest_click_readings) ++held_readings_;
  if (pending_.empty() || held_readings_ < shortest_click_readings) {
    if (pending_.empty()) read_x_ = clamp_x(host_x_), read_y_ = clamp_y(host_y_);
  } else {
    const Change change = pending_.front();
    pending_.pop_front();
    if (change.buttons != buttons_) {
      held_readings_ = 0;
      pin_into_limits();
    }
    buttons_ = change.buttons;
    read_x_ = clamp_x(change.x), read_y_ = clamp_y(change.y);
  }
  return {buttons_, static_cast<std::uint16_t>(read_x_), static_cast<std::uint16_t>(read_y_)};
}

// A click is made where the limits hold the pointer, so the pointer stays there: when the
// limits widen again it is not back where the host last put it, under the button.
void MouseDriver::pin_into_limits() {
  host_x_ = clamp_x(host_x_);
  host_y_ = clamp_y(host_y_);
}

void MouseDriver::set_horizontal_limits(int min_x, int max_x) {
  if (!answering_) return;
  // std::clamp is undefined when its low bound exceeds the high one, so reversed limits are
  // exchanged.
  if (min_x > max_x) std::swap(min_x, max_x);
  min_x_ = min_x;
  max_x_ = max_x;
}

void MouseDriver::set_vertical_limits(int min_y, int max_y) {
  if (!answering_) return;
  if (min_y > max_y) std::swap(min_y, max_y);
  min_y_ = min_y;
  max_y_ = max_y;
}

int MouseDriver::pointer_x() const { return clamp_x(host_x_); }
int MouseDriver::pointer_y() const { return clamp_y(host_y_); }
int MouseDriver::clamp_x(int x) const { return std::clamp(x, min_x_, max_x_); }
int MouseDriver::clamp_y(int y) const { return std::clamp(y, min_y_, max_y_); }

}  // namespace pc
