// The window and what it shows: the VGA picture of the last frame, scaled to the window
// at 4:3 or with square pixels, letterboxed, windowed or full screen. Drawn on the CPU
// straight into the window's pixels, and only where the picture changed: a blink, the
// cursor or the pointer moving a cell costs a few cells, not the window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "hosts/window/layout.h"
#include "hosts/window/scaler.h"
#include "pc/frame.h"
#include "vga/vga.h"

namespace hosts::window {

struct DisplayOptions {
  bool fullscreen = false;
  int scale = 0;  // a whole multiple of the picture; 0: as large as the window allows
};

class Display {
 public:
  // Needs SDL's video subsystem; throws std::runtime_error if no window opens.
  explicit Display(const DisplayOptions& options = {});
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Paints `cells` of the frame in the given blink phase and shows them; the rest of the
  // picture stays as it was.
  void show(const pc::Frame& frame, vga::Phase phase, const pc::CellSet& cells);
  // Shows the whole picture again, laid out anew (after a resize or an expose).
  void refresh();

  void toggle_fullscreen();
  void toggle_aspect();
  void set_title(const char* title) { SDL_SetWindowTitle(window_, title); }

  // The driver's virtual pixel under window pixel (x, y). Over the picture the system
  // pointer is hidden, since the driver's own pointer is drawn there.
  VirtualPixel pointer_at(int x, int y);

 private:
  using Picture = std::span<vga::Argb, vga::pixel_count>;

  // The window's surface, with the picture laid out anew if the surface is new; nullptr
  // if there is none now.
  SDL_Surface* window_surface(bool& laid_out_anew);
  void draw_everything(SDL_Surface* surface);
  SDL_Rect draw(SDL_Surface* surface, Rect from);

  SDL_Window* window_ = nullptr;
  SDL_Surface* laid_out_for_ = nullptr;  // the window surface the layout was made for
  int laid_out_w_ = 0, laid_out_h_ = 0;
  Aspect aspect_ = Aspect::monitor;
  int scale_ = 0;
  Rect picture_rect_;
  Scaler scaler_;
  // The picture at its size in the window, for a window whose pixels the scaler cannot
  // write itself; none otherwise.
  std::vector<std::uint32_t> scaled_pixels_;
  SDL_Surface* scaled_ = nullptr;  // over scaled_pixels_
  std::vector<vga::Argb> shown_;              // the picture on screen
  bool system_pointer_shown_ = true;
};

}  // namespace hosts::window
