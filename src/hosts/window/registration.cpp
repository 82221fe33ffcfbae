// The window host on the command line, in the program that plays it: `--window
// [--fullscreen] [--scale N]`.
#include <charconv>
#include <string>

#include "hosts/registry/registry.h"
#include "hosts/window/window_entry.h"
#include "hosts/window/window_host.h"

namespace hosts {

namespace {

// Beyond eight times the picture no display has room.
constexpr int largest_scale = 8;

// The number must use up the whole text: "3x" stops at the x and is refused, as are an empty value
// and one too large for an int.
int scale_of(const std::string& value) {
  int scale = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
  if (error != std::errc() || end != value.data() + value.size() || scale < 1 || scale > largest_scale)
    throw UsageError{"--scale takes a whole number from 1 to " + std::to_string(largest_scale) + ", not '" + value +
                     "'"};
  return scale;
}

std::unique_ptr<pc::Host> make_window_play(const HostArguments& arguments) {
  WindowOptions options;
  options.fullscreen = arguments.option("--fullscreen").has_value();
  if (const auto scale = arguments.option("--scale")) options.scale = scale_of(*scale);
  options.game_directory = arguments.game_directory;
  options.settings_file = arguments.settings_file;
  options.high_contrast = arguments.high_contrast;
  return make_window_host(options);
}

const bool registered = register_host(window_entry(make_window_play));

}  // namespace

}  // namespace hosts
