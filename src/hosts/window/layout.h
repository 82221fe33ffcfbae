// Where the 720x400 picture goes in the window, and which virtual mouse pixel a window
// pixel is. Pure arithmetic, so it is tested without a display.
#pragma once

namespace hosts::window {

enum class Aspect {
  monitor,  // 4:3, as a VGA monitor stretched mode 3
  square,   // one picture pixel a square
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// Where the picture (720x540 at 4:3, 720x400 square) goes in the window, centred. With
// `scale` 0 it fills the window as far as its shape allows (the scaler keeps the pixels
// sharp); with a whole multiple it has that size, and where the window is too small for
// that, it fills the window.
Rect picture_rect(int window_width, int window_height, Aspect aspect, int scale = 0);

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};

// The whole multiple of the picture a window opens at: `scale`, but no larger than fits
// within `bounds`, or with `scale` 0 the largest that fits; at least once.
int window_scale(Size bounds, Aspect aspect, int scale = 0);

// The window size that shows the picture window_scale(bounds, aspect, scale) times.
Size initial_window_size(Size bounds, Aspect aspect, int scale = 0);

// The driver's virtual pixel (x 0..639, y 0..199) under window pixel (x, y); outside the
// picture (or before there is one) -1 or one past the last, so a press there is no press.
struct VirtualPixel {
  int x = 0, y = 0;
  bool operator==(const VirtualPixel&) const = default;
};
VirtualPixel virtual_pixel(const Rect& picture, int x, int y);

bool contains(const Rect& rect, int x, int y);

}  // namespace hosts::window
