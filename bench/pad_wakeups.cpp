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
#include <memory>
#include <thread>
#include <vector>

#include "hosts/window/window_host.h"
#include "virtual_pad.h"

namespace {

struct Nothing : pc::InputSink {
  pc::Frame frame;
  void pointer_moved(int, int) override {}
  void buttons_changed(std::uint16_t) override {}
  void key_pressed(pc::Key, unsigned) override {}
  void character_typed(char32_t, unsigned) override {}
  pc::Frame current_frame() const override { return frame; }
};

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
  std::vector<std::unique_ptr<testing_support::VirtualPad>> pads;
  while (!ended) {
    host->wait(game, false);
    while (static_cast<int>(pads.size()) < lines) {
      pads.push_back(std::make_unique<testing_support::VirtualPad>());
      std::cout << "pad" << std::endl;
    }
  }
  pads.clear();
  reader.join();
  host->finish(pc::Ending::halt, game.frame);
}
