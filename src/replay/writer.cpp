/*
 * Builds the lines of a script as strings without a line end, leaving the output to the caller.
 * Names come from replay/words.h, and times are formatted so that no microsecond is lost.
 */
#include "replay/writer.h"

#include <cstdio>

#include "replay/words.h"
#include "text/codepage.h"

namespace replay {

namespace {

// Virtual microseconds as the script's milliseconds: "50", "0.01".
std::string milliseconds(std::int64_t us) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%03lld", static_cast<long long>(us / 1000), static_cast<long long>(us % 1000));
  std::string s = text;
  // The three decimals guarantee a point that stops the trimming, so 100000 gives "100.000", then
  // "100." and at last "100", while 10 gives "0.01".
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string key_word(const ScriptCommand& command) {
  // A named key wins; the character counts only when no key is set.
  if (command.key) return std::string(replay::key_name(*command.key));
  if (command.character == U' ') return "SPACE";
  std::string word;
  text::append_utf8(word, command.character);
  return word;
}

}  // namespace

std::string command_line(const ScriptCommand& command) {
  switch (command.kind) {
    case ScriptCommand::Kind::move:
      return "move " + std::to_string(command.column) + ' ' + std::to_string(command.row);
    case ScriptCommand::Kind::buttons:
      return command.buttons == 0 ? std::string("release") : "press " + button_word(command.buttons);
    case ScriptCommand::Kind::key:
      return "key " + modifier_prefix(command.modifiers) + key_word(command);
    case ScriptCommand::Kind::screen:
      return "screen " + command.file;
    case ScriptCommand::Kind::note:
      return "note " + command.note;
    case ScriptCommand::Kind::wait:
      // A wait yields an empty string here; wait_line writes one from a duration.
      break;
  }
  return {};
}

std::string wait_line(std::int64_t us) { return "wait " + milliseconds(us); }

std::string time_line(std::int64_t us) {
  const std::int64_t seconds = us / 1'000'000;
  char text[40];
  // Hours are not wrapped at 24; 3661000005 gives 01:01:01.000005.
  std::snprintf(text, sizeof text, "time %02lld:%02lld:%02lld.%06lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
                static_cast<long long>(us % 1'000'000));
  return text;
}

std::string mouse_line(pc::PointingDevice device) { return "mouse " + std::string(device_name(device)); }

}  // namespace replay
