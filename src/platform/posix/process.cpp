/*
 * Splits off the program's arguments and starts a sibling program in this process's place.
 */
#include "platform/process.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

std::vector<std::string> program_arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

void connect_to_console() {}

std::string run_beside(std::string_view name, char** argv) {
  std::error_code error;
  // The kernel's link gives the binary's full path, where argv[0] may be a bare name found through
  // PATH.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "cannot tell where this program stands: " + error.message();
  const std::filesystem::path program = self.parent_path() / name;
  ::execv(program.c_str(), argv);
  return program.string() + ": " + std::strerror(errno);
}

}  // namespace platform
