#include "hosts/window/display.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "hosts/window/icon.h"

namespace hosts::window {

namespace {

// Call it right after the SDL call that failed, since SDL keeps one error text that later calls
// may replace.
std::runtime_error sdl_failure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Display::Display(const DisplayOptions& options) : scale_(options.scale), shown_(vga::pixel_count, vga::palette[0]) {
  // On X11 the window's own shared-memory pixels are the cheapest way to the screen; SDL
  // would otherwise put an OpenGL texture in between, which costs more than it saves for
  // a picture that changes a few cells at a time (and much more without a GPU).
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  // Room for the window's frame: at most nine tenths of the desktop. A scale asked for that
  // does not fit would open a window beyond the screen's edges: the largest that fits.
  const Size bounds{usable.w * 9 / 10, usable.h * 9 / 10};
  if (const int fitting = window_scale(bounds, aspect_, scale_); fitting < scale_) {
    std::fprintf(stderr, "vrbol: --scale %d does not fit the desktop (%dx%d): the window opens at --scale %d\n",
                 scale_, usable.w, usable.h, fitting);
    scale_ = fitting;
  }
  const Size size = initial_window_size(bounds, aspect_, scale_);
  window_ = SDL_CreateWindow("vrbol", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                             SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!window_) throw sdl_failure("cannot open a window");
  set_icon(window_);
  SDL_SetWindowMinimumSize(window_, vga::width / 4, vga::height / 4);
  if (!SDL_GetWindowSurface(window_)) throw sdl_failure("cannot draw in the window");
}

// scaled_ goes first, while the vector under its pixels still exists. The window's surface belongs
// to SDL and goes with the window.
Display::~Display() {
  if (scaled_) SDL_FreeSurface(scaled_);
  if (window_) SDL_DestroyWindow(window_);
}

SDL_Surface* Display::window_surface(bool& laid_out_anew) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  laid_out_anew = false;
  if (!surface) return nullptr;
  if (surface == laid_out_for_ && surface->w == laid_out_w_ && surface->h == laid_out_h_) return surface;
  picture_rect_ = picture_rect(surface->w, surface->h, aspect_, scale_);
  scaler_.set_size(picture_rect_.w, picture_rect_.h);
  if (scaled_) SDL_FreeSurface(scaled_);
  scaled_ = nullptr;
  // The scaler writes 0xAARRGGBB words: into a window of that layout straight, into any
  // other through a picture of its own that SDL converts.
  const bool direct = !SDL_MUSTLOCK(surface) && (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                                                 surface->format->format == SDL_PIXELFORMAT_ARGB8888);
  scaled_pixels_.assign(direct ? 0 : static_cast<std::size_t>(picture_rect_.w) * picture_rect_.h, 0);
  if (!direct) {
    scaled_ = SDL_CreateRGBSurfaceWithFormatFrom(scaled_pixels_.data(), picture_rect_.w, picture_rect_.h, 32,
                                                 picture_rect_.w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!scaled_) return nullptr;
    SDL_SetSurfaceBlendMode(scaled_, SDL_BLENDMODE_NONE);  // a copy, not a blend
  }
  laid_out_for_ = surface;
  laid_out_w_ = surface->w;
  laid_out_h_ = surface->h;
  laid_out_anew = true;
  return surface;
}

void Display::show(const pc::Frame& frame, vga::Phase phase, const pc::CellSet& cells) {
  if (cells.none()) return;
  vga::render_cells(frame, Picture(shown_.data(), vga::pixel_count), phase, cells);
  bool laid_out_anew;
  SDL_Surface* surface = window_surface(laid_out_anew);
  if (!surface) return;
  if (laid_out_anew) return draw_everything(surface);
  std::array<vga::PixelRect, pc::screen_rows> rows;
  const int row_count = vga::row_rects(cells, rows);
  std::array<SDL_Rect, pc::screen_rows> changed;
  int count = 0;
  for (int k = 0; k < row_count; ++k) {
    const SDL_Rect r = draw(surface, {rows[k].x, rows[k].y, rows[k].w, rows[k].h});
    if (r.w > 0 && r.h > 0) changed[count++] = r;
  }
  if (count > 0) SDL_UpdateWindowSurfaceRects(window_, changed.data(), count);
}

void Display::refresh() {
  bool laid_out_anew;
  if (SDL_Surface* surface = window_surface(laid_out_anew)) draw_everything(surface);
}

void Display::draw_everything(SDL_Surface* surface) {
  // Blackens the bars around the picture, which draw never reaches.
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  draw(surface, {0, 0, vga::width, vga::height});
  SDL_UpdateWindowSurface(window_);
}

// Scales the picture pixels `from` into their place in the window; returns where.
SDL_Rect Display::draw(SDL_Surface* surface, Rect from) {
  const std::span<const vga::Argb, vga::pixel_count> picture(shown_.data(), vga::pixel_count);
  if (!scaled_) {
    const int pitch = surface->pitch / 4;
    std::uint32_t* at = static_cast<std::uint32_t*>(surface->pixels) + picture_rect_.y * pitch + picture_rect_.x;
    const Rect r = scaler_.scale(picture, from, at, pitch);
    return {picture_rect_.x + r.x, picture_rect_.y + r.y, r.w, r.h};
  }
  const Rect r = scaler_.scale(picture, from, scaled_pixels_.data(), picture_rect_.w);
  SDL_Rect source{r.x, r.y, r.w, r.h};
  SDL_Rect target{picture_rect_.x + r.x, picture_rect_.y + r.y, r.w, r.h};
  SDL_BlitSurface(scaled_, &source, surface, &target);
  return target;
}

// Nothing is redrawn here: window_surface notices the new surface or size at the next draw.
void Display::toggle_fullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::toggle_aspect() {
  aspect_ = aspect_ == Aspect::monitor ? Aspect::square : Aspect::monitor;
  // The window's surface stays the same when only the aspect changes, so the layout must be
  // dropped by hand or refresh would reuse it.
  laid_out_for_ = nullptr;
  refresh();
}

VirtualPixel Display::pointer_at(int x, int y) {
  const bool over_picture = contains(picture_rect_, x, y);
  // The two are equal only when the pointer's state is wrong for its place, so SDL is called just
  // on crossing the picture's edge.
  if (over_picture == system_pointer_shown_) {
    system_pointer_shown_ = !over_picture;
    SDL_ShowCursor(system_pointer_shown_ ? SDL_ENABLE : SDL_DISABLE);
  }
  return virtual_pixel(picture_rect_, x, y);
}

}  // namespace hosts::window
