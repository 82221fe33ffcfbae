// Between a host's input and the game: the help key (F1) opens the help screen and the
// last-texts key (F2) the last lines the game said, and while either is open no input reaches the game; any key or the press of a
// button closes it and is swallowed too.
// Buttons pressed on the help stay away from the game until they are let go, and the
// pointer's last move goes to the game when the help closes, so the game sees the mouse as
// it is and never a click it was not given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "hosts/registry/host_keys.h"
#include "pc/input.h"

namespace hosts::help {

class HelpGate final : public pc::InputSink {
 public:
  // A host's own key, taken before the game sees it: true when the host has the action.
  using HostKeys = std::function<bool(HostAction)>;
  explicit HelpGate(HostKeys host_keys = {}) : host_keys_(std::move(host_keys)) {}

  // Input passes to `game` from now on; returns the gate, to be given the input.
  HelpGate& over(pc::InputSink& game) {
    game_ = &game;
    return *this;
  }

  enum class Overlay { none, help, last_texts };
  Overlay overlay() const { return overlay_; }
  bool is_open() const { return overlay_ != Overlay::none; }
  // Whether an overlay opened or closed since the last call.
  bool take_change();

  void pointer_moved(int x, int y) override;
  void buttons_changed(std::uint16_t buttons) override;
  void key_pressed(pc::Key key, unsigned modifiers) override;
  void character_typed(char32_t c, unsigned modifiers) override;
  pc::Frame current_frame() const override { return game_->current_frame(); }
  std::vector<text::PString> last_texts() const override { return game_->last_texts(); }

 private:
  void open(Overlay overlay);
  // False when the key is for the game.
  bool take_host_key(const pc::KeyChord& pressed);
  void close();

  HostKeys host_keys_;
  pc::InputSink* game_ = nullptr;
  Overlay overlay_ = Overlay::none;
  bool changed_ = false;
  std::uint16_t held_ = 0;        // the buttons as the host has them
  std::uint16_t withheld_ = 0;    // those pressed on the help, until let go
  std::uint16_t game_buttons_ = 0;  // the buttons as the game was told
  std::optional<std::pair<int, int>> unsent_pointer_;
};

}  // namespace hosts::help
