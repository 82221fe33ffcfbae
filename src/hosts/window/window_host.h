// The desktop window host: the VGA picture in an SDL window, mouse, keyboard and speaker.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "pc/host.h"

namespace hosts {

struct WindowOptions {
  bool fullscreen = false;
  int scale = 0;  // a whole multiple of the picture; 0: as large as the window allows
  std::filesystem::path game_directory;  // where the saves go, as the help screen says
  std::optional<std::filesystem::path> settings_file = std::nullopt;  // the one read at start, as it says too
  bool high_contrast = false;
};

// Opens the window. Throws std::runtime_error, with a hint to play in the terminal, when
// no display can be opened.
std::unique_ptr<pc::Host> make_window_host(const WindowOptions& options = {});

}  // namespace hosts
