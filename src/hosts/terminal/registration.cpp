// The terminal host on the command line: the host that plays when no host flag is given.
#include "hosts/registry/registry.h"
#include "hosts/terminal/terminal_host.h"

namespace hosts {

namespace {

std::unique_ptr<pc::Host> make_terminal_play(const HostArguments& arguments) {
  try {
    return make_terminal_host(arguments.game_directory, arguments.settings_file, arguments.high_contrast);
  } catch (const UnsuitableTerminal& e) {
    throw UsageError{e.what(), false};  // the player's setup: said plainly, no usage line
  }
}

const bool registered = register_host({
    .flag = "",
    .flag_value = "",
    .options = {},
    .help = "play in the terminal",
    .keys = terminal_keys(),
    .scripted = false,
    .order = 10,
    .make = make_terminal_play,
});

}  // namespace

}  // namespace hosts
