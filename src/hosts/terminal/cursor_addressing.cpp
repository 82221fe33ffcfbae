/*
 * Looks up the terminal's "cup" string in terminfo and words the reason when it is missing.
 */
#include "hosts/terminal/cursor_addressing.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace hosts::terminal {

std::optional<std::string> why_no_cursor_addressing() {
  const char* term = std::getenv("TERM");
  const std::string name = "TERM=" + std::string(term != nullptr ? term : "");
  int error = 0;
  // Given somewhere to put the error, setupterm returns it instead of printing a message and
  // exiting.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return "terminfo does not know this terminal (" + name + ")";
  const char* cup = tigetstr("cup");
  // Tested before del_curterm, which frees the data cup points into.
  const bool addressable = cup != nullptr && cup != reinterpret_cast<const char*>(-1) && *cup != '\0';
  del_curterm(cur_term);
  if (!addressable) return "this terminal (" + name + ") cannot place the cursor";
  return std::nullopt;
}

}  // namespace hosts::terminal
