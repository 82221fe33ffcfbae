#include "pc/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace pc {

void MouseDriver::host_moved(int x, int y) {
  host_x_ = x;
  host_y_ = y;
}

void MouseDriver::host_buttons(std::uint16_t buttons) {
  if (buttons == host_buttons_) return;
  host_buttons_ = buttons;
  // A flood of changes keeps its newest state rather than growing without bound.
  if (pending_.size() == max_queued_changes) pending_.pop_back();
  pending_.push_back(buttons);
}

void MouseDriver::reset() {
  if (!answering_) return;
  hide_counter_ = -1;
  min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 199;
}

void MouseDriver::show() {
  if (answering_ && hide_counter_ < 0) ++hide_counter_;
}

void MouseDriver::hide() {
  if (answering_) --hide_counter_;
}

MouseDriver::Registers MouseDriver::read() {
  if (!answering_) return {0xFFFF, 0xFFFF, 0xFFFF};  // nobody answers: the registers stay as they were
  if (!pending_.empty()) {
    buttons_ = pending_.front();
    pending_.pop_front();
  }
  return {buttons_, static_cast<std::uint16_t>(pointer_x()), static_cast<std::uint16_t>(pointer_y())};
}

void MouseDriver::set_horizontal_limits(int min_x, int max_x) {
  if (!answering_) return;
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

int MouseDriver::pointer_x() const { return std::clamp(host_x_, min_x_, max_x_); }
int MouseDriver::pointer_y() const { return std::clamp(host_y_, min_y_, max_y_); }

}  // namespace pc
