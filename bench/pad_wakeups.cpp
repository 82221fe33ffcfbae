// The window host with a gamepad, for bench/wakeups: SDL's virtual pad reaches only the
// process that attached it, so this runs the window host itself and lets the script
// measure it. It waits as the game does on a still picture; each line on standard input
// plugs in one more untouched pad ("pad" answers on standard output); the input's end
// ends it.
#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "hosts/window/window_host.h"

namespace {

struct Nothing : pc::InputSink {
  pc::Frame frame;
  void pointer_moved(int, int) override {}
  void buttons_changed(std::uint16_t) override {}
  void key_pressed(pc::Key, unsigned) override {}
  void character_typed(char32_t, unsigned) override {}
  pc::Frame current_frame() const override { return frame; }
};

void plug_in_pad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.name = "vrbol bench pad";
  if (SDL_JoystickAttachVirtualEx(&desc) < 0) std::fprintf(stderr, "no virtual pad: %s\n", SDL_GetError());
}

}  // namespace

int main() {
  auto host = hosts::make_window_host();
  Nothing game;
  game.frame.cursor_shape = 0x2000;  // no blinking cursor
  host->present(game.frame);
  const Uint32 poke = SDL_RegisterEvents(1);
  std::atomic<int> lines = 0;
  std::atomic<bool> ended = false;
  std::thread reader([&] {
    for (std::string line; std::getline(std::cin, line);) {
      ++lines;
      SDL_Event event{};
      event.type = poke;
      SDL_PushEvent(&event);
    }
    ended = true;
    SDL_Event event{};
    event.type = poke;
    SDL_PushEvent(&event);
  });
  std::cout << "ready" << std::endl;
  for (int pads = 0; !ended;) {
    host->wait(game, false);
    for (; pads < lines; ++pads) {
      plug_in_pad();
      std::cout << "pad" << std::endl;
    }
  }
  reader.join();
  host->finish(pc::Ending::halt, game.frame);
}
