// The program's start on this system: its arguments in UTF-8, and its output where the
// player who started it sees it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The arguments after the program's name, in UTF-8. On Windows they are read from the
// system's UTF-16 command line: argv holds them in the ANSI code page, which cannot spell
// every name.
std::vector<std::string> program_arguments(int argc, char** argv);

// A Windows program for the GUI subsystem has no console: when it was started from one, its
// standard output and error go there (unless they were redirected), in UTF-8. Elsewhere it
// does nothing.
void connect_to_console();

// Replaces this process with the program `name` that stands beside this one's binary, given
// this one's arguments (argv, its name first) unchanged. Returns only when it cannot: why.
std::string run_beside(std::string_view name, char** argv);

}  // namespace platform
