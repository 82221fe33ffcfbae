// An input sink that keeps what a host's keys put into the keyboard buffer, as the machine
// would: so a host's key tests read the bytes the game gets.
#pragma once

#include <string>

#include "pc/host.h"

namespace testing_support {

struct KeyRecorder : pc::InputSink {
  std::string bytes;
  void pointer_moved(int, int) override {}
  void buttons_changed(std::uint16_t) override {}
  void key_pressed(pc::Key key, unsigned modifiers) override { keep(pc::dos_key(key, modifiers)); }
  void character_typed(char32_t c, unsigned modifiers) override { keep(pc::dos_character(c, modifiers)); }
  pc::Frame current_frame() const override { return {}; }

 private:
  void keep(const pc::KeyBytes& key) {
    for (int k = 0; k < key.count; ++k) bytes.push_back(static_cast<char>(key.bytes[k]));
  }
};

}  // namespace testing_support
