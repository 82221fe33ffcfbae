// A terminal sends a held key as the same bytes again and again, as if it were pressed
// anew. A click key (Enter, Space, Backspace, Delete) that comes again sooner than a hand
// presses one twice is taken for the keyboard's repeat of a held key and marked so, for
// the machine to click once. The first repeat, after the keyboard's delay, passes for a
// press of its own: a held key clicks twice here, never a dozen times.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "pc/input.h"

namespace hosts::terminal {

class HeldKeys final : public pc::InputSink {
 public:
  // Quicker than any hand presses a key twice, slower than any keyboard repeats one.
  static constexpr std::int64_t repeat_gap_ms = 100;

  // `now_ms`: a monotonic clock in milliseconds.
  explicit HeldKeys(std::function<std::int64_t()> now_ms) : now_ms_(std::move(now_ms)) {}

  // Input passes to `next` from now on; returns this, to be given the input.
  HeldKeys& over(pc::InputSink& next) {
    next_ = &next;
    return *this;
  }

  void pointer_moved(int x, int y) override { next_->pointer_moved(x, y); }
  void buttons_changed(std::uint16_t buttons) override { next_->buttons_changed(buttons); }
  void key_pressed(pc::Key key, unsigned modifiers) override;
  void character_typed(char32_t c, unsigned modifiers) override;
  pc::Frame current_frame() const override { return next_->current_frame(); }
  std::vector<text::PString> last_texts() const override { return next_->last_texts(); }

 private:
  // The key's own modifiers, with `auto_repeat` when it repeats the click key before it.
  unsigned marked(std::optional<char32_t> click_key, unsigned modifiers);

  std::function<std::int64_t()> now_ms_;
  pc::InputSink* next_ = nullptr;
  std::optional<char32_t> last_click_key_;
  std::int64_t last_at_ms_ = 0;
};

}  // namespace hosts::terminal
