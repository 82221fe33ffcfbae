// Between a host's input and the game: the help key (F1) opens the help screen and the
// last-texts key (F2) the last lines the game said, and while either is open no input
// reaches the game. Its title is read aloud as it opens and Up and Down read it line by
// line; any other key or the press of a button closes it and is swallowed too. The
// contrast key (F9) turns the high-contrast colours on and off. The keys are the ones bound
// in host_keys().
// Buttons pressed on the help stay away from the game until they are let go, and the
// pointer's last move goes to the game when the help closes, so the game sees the mouse as
// it is and never a click it was not given.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hosts/help/help_layout.h"
#include "hosts/help/help_screen.h"
#include "hosts/registry/host_keys.h"
#include "hosts/registry/registry.h"
#include "pc/input.h"

namespace hosts::help {

// The keys the gate takes, as every host lists them in its help.
inline constexpr HostKey help_key{"F1", "nápověda"_k, "help", int(HostAction::help)};
inline constexpr HostKey last_texts_key{"F2", "poslední texty hry"_k, "the game's last texts", int(HostAction::last_texts)};
inline constexpr HostKey contrast_key{"F9", "vysoký kontrast barev"_k, "high-contrast colours", int(HostAction::contrast)};
static_assert(fit_the_help(std::array{help_key, last_texts_key, contrast_key}));

class HelpGate final : public pc::InputSink {
 public:
  // A host's own key, taken before the game sees it: true when the host has the action.
  using HostKeys = std::function<bool(HostAction)>;
  // `keys` are the host's own keys and `facts` what the help tells of the host.
  explicit HelpGate(HostKeys host_keys = {}, std::span<const HostKey> keys = {}, HelpFacts facts = {})
      : host_keys_(std::move(host_keys)), keys_(keys), facts_(std::move(facts)) {}

  // Input passes to `game` from now on; returns the gate, to be given the input.
  HelpGate& over(pc::InputSink& game) {
    game_ = &game;
    return *this;
  }

  enum class Overlay { none, help, last_texts };
  Overlay overlay() const { return overlay_; }
  bool is_open() const { return overlay_ != Overlay::none; }
  // Whether an overlay opened or closed, or the colours changed, since the last call.
  bool take_change();
  // What the host shows for the game's frame `game`: the open overlay over it, in high
  // contrast while that is on.
  pc::Frame shown(const pc::Frame& game) const;
  bool high_contrast() const { return high_contrast_; }
  void set_high_contrast(bool on) { high_contrast_ = on; }

  void pointer_moved(int x, int y) override;
  void buttons_changed(std::uint16_t buttons) override;
  void key_pressed(pc::Key key, unsigned modifiers) override;
  void character_typed(char32_t c, unsigned modifiers) override;
  pc::Frame current_frame() const override { return game_->current_frame(); }
  // The pad's button that closed an overlay is no key for the game either.
  bool key_from_pad(pc::Key key) override { return !is_open() && withheld_ == 0 && game_->key_from_pad(key); }
  std::vector<text::PString> last_texts() const override { return game_->last_texts(); }

 private:
  void open(Overlay overlay);
  // False when the key is for the game.
  bool take_host_key(const pc::KeyChord& pressed);
  void close();
  void read(int step);
  pc::Frame over_frame(const pc::Frame& game) const;

  HostKeys host_keys_;
  std::span<const HostKey> keys_;
  HelpFacts facts_;
  std::vector<std::string> reading_;  // the open overlay's lines, title first
  int read_line_ = 0;
  pc::InputSink* game_ = nullptr;
  Overlay overlay_ = Overlay::none;
  bool high_contrast_ = false;
  bool changed_ = false;
  std::uint16_t held_ = 0;        // the buttons as the host has them
  std::uint16_t withheld_ = 0;    // those pressed on the help, until let go
  std::uint16_t game_buttons_ = 0;  // the buttons as the game was told
  std::optional<std::pair<int, int>> unsent_pointer_;
};

}  // namespace hosts::help
