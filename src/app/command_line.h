// The command line: which host plays, where the game directory is, and the replay files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pc/host.h"

namespace app {

struct Options {
  enum class Mode { terminal, window, replay, help, version } mode = Mode::terminal;
  std::optional<std::string> dir;
  std::string script, dump, trace;
  pc::PointingDevice mouse = pc::PointingDevice::driver;
};

struct UsageError {
  std::string message;
};

Options parse_command_line(const std::vector<std::string>& args);  // throws UsageError

extern const char* const usage_text;

}  // namespace app
