#include "hosts/window/display.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hosts::window {

namespace {

std::runtime_error sdl_failure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

int ceil_div(int a, int b) { return (a + b - 1) / b; }

// An OpenGL that rasterises on the CPU (Mesa's llvmpipe, as under Xvfb or without a GPU
// driver) costs many times more than SDL's own software renderer for one flat picture.
bool gl_runs_on_cpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl") return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned gl_renderer = 0x1F01;
  const auto* name = get_string ? reinterpret_cast<const char*>(get_string(gl_renderer)) : nullptr;
  if (!name) return false;
  const std::string_view gl(name);
  return gl.find("llvmpipe") != gl.npos || gl.find("softpipe") != gl.npos || gl.find("Software") != gl.npos;
}

// The GPU where there is one, else SDL's software renderer drawing straight into the
// window's pixels. A renderer the player names in SDL_RENDER_DRIVER is taken as it is.
SDL_Renderer* make_renderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (renderer && (std::getenv("SDL_RENDER_DRIVER") || !gl_runs_on_cpu(renderer))) return renderer;
  if (renderer) SDL_DestroyRenderer(renderer);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Display::Display() : pixels_(vga::pixel_count) {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  // Room for the window's frame: at most nine tenths of the desktop.
  const Size size = initial_window_size({usable.w * 9 / 10, usable.h * 9 / 10}, aspect_);
  window_ = SDL_CreateWindow("vrbol", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) throw sdl_failure("cannot open a window");
  SDL_SetWindowMinimumSize(window_, vga::width / 4, vga::height / 4);
  renderer_ = make_renderer(window_);
  if (!renderer_) throw sdl_failure("cannot draw in the window");
  picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, vga::width,
                               vga::height);
  if (!picture_) throw sdl_failure("cannot make the screen texture");
  SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
  std::fill(pixels_.begin(), pixels_.end(), vga::palette[0]);
  SDL_UpdateTexture(picture_, nullptr, pixels_.data(), vga::width * 4);
}

Display::~Display() {
  if (prescaled_) SDL_DestroyTexture(prescaled_);
  if (picture_) SDL_DestroyTexture(picture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void Display::show(const pc::Frame& frame, vga::Phase phase) {
  vga::render(frame, std::span<vga::Argb, vga::pixel_count>(pixels_.data(), vga::pixel_count), phase);
  SDL_UpdateTexture(picture_, nullptr, pixels_.data(), vga::width * 4);
  refresh();
}

// Whole-number steps stay sharp by themselves. Any other size first grows the picture by
// whole numbers to at least the target size, then smooths it down: every picture pixel
// stays a crisp block, and only the block edges are blended.
void Display::refresh() {
  int window_w = 0, window_h = 0;
  SDL_GetRendererOutputSize(renderer_, &window_w, &window_h);
  picture_rect_ = picture_rect(window_w, window_h, aspect_);
  const SDL_Rect target{picture_rect_.x, picture_rect_.y, picture_rect_.w, picture_rect_.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const bool whole = target.w % vga::width == 0 && target.h % vga::height == 0;
  if (!whole) ensure_prescaled(ceil_div(target.w, vga::width) * vga::width, ceil_div(target.h, vga::height) * vga::height);
  if (!whole && prescaled_) {
    SDL_SetRenderTarget(renderer_, prescaled_);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, prescaled_, nullptr, &target);
  } else {
    SDL_RenderCopy(renderer_, picture_, nullptr, &target);
  }
  SDL_RenderPresent(renderer_);
}

void Display::ensure_prescaled(int width, int height) {
  if (prescaled_ && prescaled_w_ == width && prescaled_h_ == height) return;
  if (prescaled_) SDL_DestroyTexture(prescaled_);
  prescaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  prescaled_w_ = width;
  prescaled_h_ = height;
  if (prescaled_) SDL_SetTextureScaleMode(prescaled_, SDL_ScaleModeLinear);
}

void Display::toggle_fullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  refresh();
}

void Display::toggle_aspect() {
  aspect_ = aspect_ == Aspect::monitor ? Aspect::square : Aspect::monitor;
  refresh();
}

VirtualPixel Display::pointer_at(int x, int y) {
  // Mouse events come in window coordinates, the picture is laid out in output pixels.
  int window_w = 0, window_h = 0, output_w = 0, output_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  SDL_GetRendererOutputSize(renderer_, &output_w, &output_h);
  if (window_w > 0 && window_h > 0) {
    x = x * output_w / window_w;
    y = y * output_h / window_h;
  }
  const bool over_picture = contains(picture_rect_, x, y);
  if (over_picture == system_pointer_shown_) {
    system_pointer_shown_ = !over_picture;
    SDL_ShowCursor(system_pointer_shown_ ? SDL_ENABLE : SDL_DISABLE);
  }
  return virtual_pixel(picture_rect_, x, y);
}

}  // namespace hosts::window
