// The speaker through SDL audio. Without an audio device the game plays on in silence.
#pragma once

#include <SDL_audio.h>

#include <optional>

#include "hosts/window/square_wave.h"

namespace hosts::window {

class Speaker {
 public:
  Speaker();  // needs SDL's audio subsystem; stays silent if it has none
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void tone(int hz);
  void silence();

 private:
  static void fill(void* self, Uint8* stream, int length);

  SDL_AudioDeviceID device_ = 0;
  std::optional<SquareWave> wave_;
};

}  // namespace hosts::window
