// Screenshots on Linux: the XDG pictures directory.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "hosts/screenshot/screenshot.h"
#include "hosts/screenshot/system.h"

namespace hosts::screenshot {

namespace fs = std::filesystem;

namespace {

bool is_a_directory(const fs::path& path) {
  std::error_code error;
  // With the error_code overload, a path that is missing or cannot be examined gives false instead
  // of an exception.
  return fs::is_directory(path, error);
}

std::optional<fs::path> environment_path(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;  // only absolute paths count
  return fs::path(value);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, in which pictures_entry finds no entry,
  // so the search moves on to ~/Pictures.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

fs::path pictures_directory(const fs::path& fallback) {
  // Without an absolute HOME the fallback is used at once, even if XDG_CONFIG_HOME is set.
  if (const std::optional<fs::path> home = environment_path("HOME")) {
    const fs::path config = environment_path("XDG_CONFIG_HOME").value_or(*home / ".config");
    if (const auto named = pictures_entry(read_file(config / "user-dirs.dirs"), *home); named && is_a_directory(*named))
      return *named;
    if (is_a_directory(*home / "Pictures")) return *home / "Pictures";
  }
  return fallback;
}

bool claim_new_file(const fs::path& path) {
  // The "x" makes fopen fail when the file exists, so checking and creating are one step and two
  // processes cannot both claim a name.
  std::FILE* claimed = std::fopen(path.c_str(), "wbx");
  if (!claimed) return false;
  std::fclose(claimed);
  return true;
}

}  // namespace hosts::screenshot
