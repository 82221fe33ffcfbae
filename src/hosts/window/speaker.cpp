#include "hosts/window/speaker.h"

#include <SDL.h>

namespace hosts::window {

namespace {
constexpr std::int16_t loudness = 6000;  // of 32767: a speaker, not an alarm
}

Speaker::Speaker() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
  SDL_AudioSpec wanted{}, got{};
  wanted.freq = 48000;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;  // about 10 ms: a tone starts and stops when the game says
  wanted.callback = &Speaker::fill;
  wanted.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ != 0) wave_.emplace(got.freq, loudness);
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

// A paused device costs nothing while the speaker is off, which is nearly always.
void Speaker::tone(int hz) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  wave_->set_frequency(hz);
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, hz > 0 ? 0 : 1);
}

void Speaker::silence() { tone(0); }

void Speaker::fill(void* self, Uint8* stream, int length) {
  auto* speaker = static_cast<Speaker*>(self);
  speaker->wave_->fill({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 2});
}

}  // namespace hosts::window
