// The command line: which of the registered hosts plays, where the game directory is, and
// what the chosen host was given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/registry/registry.h"

namespace app {

using UsageError = hosts::UsageError;

struct Options {
  enum class Mode { play, help, version } mode = Mode::play;
  std::optional<std::string> dir;
  const hosts::HostEntry* host = nullptr;  // set for play
  hosts::HostArguments arguments;
  hosts::HostArguments common;  // the options every host takes (common_options)
};

// Options that every host takes, whichever plays: what the game shows, kept and spoken.
extern const std::vector<hosts::HostOption> common_options;

Options parse_command_line(const std::vector<std::string>& args, const std::vector<hosts::HostEntry>& hosts);

// "usage: vrbol ..." with a form for every host, and a line end.
std::string usage_text(const std::vector<hosts::HostEntry>& hosts);

// "--dump, --trace and --mouse": a host's options as a sentence names them.
std::string option_list(const hosts::HostEntry& host);

}  // namespace app
