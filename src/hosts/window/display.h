// The window and what it shows: the VGA picture of the last frame, scaled to the window
// at 4:3 or with square pixels, letterboxed, windowed or full screen.
#pragma once

#include <SDL.h>

#include <vector>

#include "hosts/window/layout.h"
#include "pc/host.h"
#include "vga/vga.h"

namespace hosts::window {

class Display {
 public:
  Display();  // needs SDL's video subsystem; throws std::runtime_error if no window opens
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Paints the frame in the given blink phase and shows it.
  void show(const pc::Frame& frame, vga::Phase phase);
  // Shows the last painted picture again, laid out anew (after a resize or an expose).
  void refresh();

  void toggle_fullscreen();
  void toggle_aspect();

  // The driver's virtual pixel under window pixel (x, y). Over the picture the system
  // pointer is hidden, since the driver's own pointer is drawn there.
  VirtualPixel pointer_at(int x, int y);

 private:
  void ensure_prescaled(int width, int height);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;     // 720x400, the picture as VGA makes it
  SDL_Texture* prescaled_ = nullptr;   // whole multiples of it, smoothed down to the window
  int prescaled_w_ = 0, prescaled_h_ = 0;
  Aspect aspect_ = Aspect::monitor;
  Rect picture_rect_;
  bool system_pointer_shown_ = true;
  std::vector<vga::Argb> pixels_;
};

}  // namespace hosts::window
