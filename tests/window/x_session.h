// A private X server (Xvfb) for a test, the vrbol window on it, and the means to look at
// the window and to close it the way a window manager's close button does.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace window_test {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
  // Black outside the picture (an empty one when the window could not be grabbed).
  std::uint32_t at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<std::size_t>(y) * width + x] : 0;
  }
};

// A child process, killed and reaped if still running when this goes; it runs in
// `directory`, or in this process's own when that is empty.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env,
        const std::filesystem::path& output, const std::filesystem::path& directory = {});
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // The exit status once the child has ended within `timeout`; nullopt if it runs on.
  std::optional<int> wait_exit(std::chrono::milliseconds timeout);

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
};

class XSession {
 public:
  XSession();  // starts Xvfb on a free display; throws std::runtime_error if it cannot
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  const std::string& display_name() const { return name_; }
  // Runs a command with DISPLAY set (xdotool); returns its standard output.
  std::string run(const std::string& command) const;

  // The top-level window named `title`, waited for up to `timeout`.
  std::optional<Window> find_window(const std::string& title, std::chrono::milliseconds timeout) const;
  Image grab(Window window) const;
  // Grabs the window until `ready` holds or `timeout` passes; returns the last grab.
  Image grab_until(Window window, const std::function<bool(const Image&)>& ready,
                   std::chrono::milliseconds timeout) const;
  // Asks the window to close (WM_DELETE_WINDOW), as a window manager does.
  void request_close(Window window) const;
  // The window's class as the desktop matches it to its entry (WM_CLASS: name, then class).
  std::pair<std::string, std::string> wm_class(Window window) const;
  // The window's icon as the desktop shows it (_NET_WM_ICON), its pixels 0xAARRGGBB; width 0
  // when it has none.
  Image icon(Window window) const;

 private:
  pid_t server_ = -1;
  std::string name_;
  ::Display* display_ = nullptr;
};

}  // namespace window_test
