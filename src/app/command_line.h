// The command line: which of the registered hosts plays, where the game directory is, and
// what the chosen host was given.
#pragma once

#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "hosts/registry/registry.h"

namespace app {

using UsageError = hosts::UsageError;

// Options that every host takes: what the game shows kept and spoken, the session recorded.
struct CommonOption {
  std::string_view name;        // "--record"
  std::string_view value_name;  // "FILE"; empty for a flag without a value
  std::string_view help;
  bool scripted_too;            // a scripted host takes it as well
  bool needs_speech = false;    // offered only by a build with a speech service
};
extern const std::vector<CommonOption> common_options;
// Whether --help and the usage line offer the option: a build without a speech service
// still takes --speak (and says it cannot speak) but does not offer it.
bool offered(const CommonOption& option);

struct Options {
  enum class Mode { play, help, version } mode = Mode::play;
  std::optional<std::string> dir;
  const hosts::HostEntry* host = nullptr;  // set for play
  hosts::HostArguments arguments;
  std::vector<std::pair<std::string, std::string>> common;  // the common options given

  std::optional<std::string> common_option(std::string_view name) const;
};

Options parse_command_line(const std::vector<std::string>& args, const std::vector<hosts::HostEntry>& hosts);

// The host that plays when the command line names none; none when this build has no such host.
const hosts::HostEntry* host_without_flag(const std::vector<hosts::HostEntry>& hosts);

// "usage: vrbol ..." with a form for every host, and a line end.
std::string usage_text(const std::vector<hosts::HostEntry>& hosts);

// "--dump, --trace and --mouse": a host's options as a sentence names them.
std::string option_list(const hosts::HostEntry& host);

}  // namespace app
