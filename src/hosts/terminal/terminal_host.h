// The host for play in a terminal: ncursesw for set-up and output; the input it reads and
// decodes itself.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include "hosts/registry/registry.h"
#include "pc/host.h"

namespace hosts {

// Why the terminal cannot show the game, found before it is touched: the player's setup,
// not a fault, so the command line treats it as a usage error.
struct UnsuitableTerminal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Takes over the terminal on stdin and stdout until finish. Throws UnsuitableTerminal when
// either is not a terminal or the terminal cannot place the cursor, std::runtime_error when
// curses cannot start on it. Saves go to `game_directory`, which the help screen names with
// the settings file read, if any.
std::unique_ptr<pc::Host> make_terminal_host(std::filesystem::path game_directory = {},
                                             std::optional<std::filesystem::path> settings_file = {},
                                             bool high_contrast = false);

// The keys the terminal host keeps for itself.
std::span<const HostKey> terminal_keys();

}  // namespace hosts
