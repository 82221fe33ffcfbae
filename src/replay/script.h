// Reading a replay script: one command a line, each taking effect one step after the one before.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pc/host.h"
#include "pc/keyboard.h"

namespace replay {

struct ScriptCommand {
  enum class Kind { move, buttons, key, wait, screen, note };
  Kind kind = Kind::wait;
  std::int64_t at_us = 0;        // virtual time at which it takes effect
  int column = 0, row = 0;       // move
  std::uint16_t buttons = 0;     // buttons
  std::optional<pc::Key> key;    // key: a key by its name...
  char32_t character = 0;        // ...or else a character of text
  unsigned modifiers = 0;        // key: Shift, Ctrl and Alt held with it
  std::string file;              // screen
  std::string note;              // note: a line for the transcript, in UTF-8
};

struct ScriptError : std::runtime_error {
  ScriptError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
  int line;
};

struct ReplayScript {
  std::vector<ScriptCommand> commands;  // in time order
  std::int64_t end_us = 0;              // one second after the last command
  std::optional<std::int64_t> start_time_of_day_us;  // `time`: the clock when the run starts
  std::optional<pc::PointingDevice> pointing_device;  // `mouse`: unless the command line says
};

// Parses a whole script; throws ScriptError for the first malformed line.
ReplayScript parse_replay_script(std::istream& in);

}  // namespace replay
