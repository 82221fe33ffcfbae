#include "hosts/window/speaker.h"

#include <SDL.h>

namespace hosts::window {

namespace {
constexpr std::int16_t loudness = 6000;  // of 32767: a speaker, not an alarm
constexpr std::uint64_t close_after_ms = 3000;
}  // namespace

Speaker::~Speaker() { close(); }

bool Speaker::open() {
  if (device_ != 0) return true;
  if (unavailable_) return false;
  // The audio subsystem starts with the device, not with the window: it brings a thread
  // of its own that watches for devices coming and going.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    unavailable_ = true;
    return false;
  }
  SDL_AudioSpec wanted{}, got{};
  wanted.freq = 48000;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;  // about 10 ms: a tone starts and stops when the game says
  wanted.callback = &Speaker::fill;
  wanted.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unavailable_ = true;
    return false;
  }
  wave_.emplace(got.freq, loudness);  // before the device runs: it opens paused
  return true;
}

void Speaker::close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

void Speaker::tone(int hz) {
  if (hz <= 0) return silence();
  if (!open()) return;
  SDL_LockAudioDevice(device_);
  wave_->set_frequency(hz);
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, 0);
  sounding_ = true;
}

void Speaker::silence() {
  if (device_ == 0 || !sounding_) return;
  SDL_LockAudioDevice(device_);
  wave_->set_frequency(0);
  SDL_UnlockAudioDevice(device_);
  sounding_ = false;
  silent_since_ms_ = SDL_GetTicks64();
}

void Speaker::rest(std::uint64_t now_ms) {
  if (ms_until_rest(now_ms) == 0) close();
}

std::int64_t Speaker::ms_until_rest(std::uint64_t now_ms) const {
  if (device_ == 0 || sounding_) return -1;
  const std::uint64_t silent_for = now_ms - silent_since_ms_;
  return silent_for >= close_after_ms ? 0 : static_cast<std::int64_t>(close_after_ms - silent_for);
}

void Speaker::fill(void* self, Uint8* stream, int length) {
  auto* speaker = static_cast<Speaker*>(self);
  speaker->wave_->fill({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 2});
}

}  // namespace hosts::window
