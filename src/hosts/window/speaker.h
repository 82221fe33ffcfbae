// The speaker through SDL audio. SDL's audio and the device start with the first tone and
// stop after a while of silence, so a quiet game keeps no audio thread busy. Without an audio device
// the game plays on in silence.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <optional>

#include "hosts/window/square_wave.h"

namespace hosts::window {

class Speaker {
 public:
  Speaker() = default;  // needs SDL's audio subsystem to sound at all
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void tone(int hz);
  void silence();
  // Closes the device once it has been silent for a while; `now_ms` as SDL_GetTicks64.
  void rest(std::uint64_t now_ms);
  // Milliseconds until rest would close the device (0: now), -1 when it will not.
  std::int64_t ms_until_rest(std::uint64_t now_ms) const;

 private:
  bool open();
  void close();
  static void fill(void* self, Uint8* stream, int length);

  SDL_AudioDeviceID device_ = 0;
  std::optional<SquareWave> wave_;
  bool sounding_ = false;
  bool unavailable_ = false;  // no audio here: the game plays on in silence
  std::uint64_t silent_since_ms_ = 0;
};

}  // namespace hosts::window
