// The hosts this program was built with. Each host's folder registers itself here: its
// flag, the options that go with it, its line of --help and how it is made. The command
// line and the help text are read from this list, so a new host is a new folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pc/host.h"
#include "pc/storage.h"
#include "text/kstring.h"

namespace hosts {

// A command line that cannot be carried out, found before anything runs (exit status 2).
// `show_usage` adds the usage line after the message.
struct UsageError {
  std::string message;
  bool show_usage = true;
};

// An option that only one host takes.
struct HostOption {
  std::string_view name;        // "--dump"
  std::string_view value_name;  // "FILE"; empty for a flag without a value
};

// What the command line gave the chosen host.
struct HostArguments {
  std::string flag_value;  // the value of the host's own flag, if it takes one
  std::vector<std::pair<std::string, std::string>> options;  // in the order given
  std::filesystem::path game_directory;  // where saves are written (and screenshots, failing better)
  std::optional<std::filesystem::path> settings_file;  // the one read at start, if any, for the help
  bool high_contrast = false;            // start in the high-contrast colours

  std::optional<std::string> option(std::string_view name) const;
};

// A key that the host keeps for itself instead of passing it to the game, for --help and
// the help screen.
struct HostKey {
  std::string_view key;      // "F11", "Alt+Enter": the default
  text::Bytes czech;         // what it does, in the game's code page
  std::string_view english;  // the same in English (plain ASCII, so in the code page too)
  int action = -1;           // its place in host_keys()'s table, where the player may bind it
};
// A host that reads gamepads lists this among its keys: the help lists the pad's buttons.
constexpr int pad_buttons_action = -2;
constexpr HostKey pad_buttons_key{"", "", "", pad_buttons_action};

struct HostEntry {
  std::string_view flag;        // "--window"; empty for the host that plays without a flag
  std::string_view flag_value;  // "SCRIPT" when the flag takes a value
  std::vector<HostOption> options;
  std::string_view help;        // what it does, for --help
  std::span<const HostKey> keys;  // the keys it keeps, for --help
  bool scripted = false;        // without --dir it uses the current directory, not the player's
  // It plays without a flag too where no host is built that plays without one (the window
  // on Windows, which has no terminal host).
  bool plays_when_alone = false;
  int order = 0;                // its place in the usage line and in --help
  // Throws UsageError for arguments it cannot use, std::runtime_error when it cannot start.
  std::unique_ptr<pc::Host> (*make)(const HostArguments&) = nullptr;
  // The program that plays the host where it is not this one: found beside this one and
  // started in its place with the same arguments, so that this program links none of the
  // host's libraries. Empty: `make` plays it here.
  std::string_view program = {};
  // The storage the host brings for the game's directories (the first is the game directory,
  // the others read-only), where its platform keeps files in a way of its own (the page
  // stores them in the browser); none: this system's storage.
  std::unique_ptr<pc::Storage> (*storage)(std::vector<std::filesystem::path> directories) = nullptr;
};

// Called once by each host, at start-up, from its own folder.
bool register_host(HostEntry entry);

// Every host built in, in their order.
const std::vector<HostEntry>& registered_hosts();

}  // namespace hosts
