/*
 * Chooses the directories in a fixed order of precedence: the one named on the command line, the
 * current one for a scripted host, then the player's own with the shipped pictures behind it. Bad
 * choices end as a UsageError.
 */
#include "app/game_directories.h"

#include <cstdlib>

namespace app {

namespace fs = std::filesystem;

std::optional<fs::path> player_directory() {
  // An empty value is not absolute either, so it falls through to HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
    return fs::path(data) / "vrbol";
  const char* home = std::getenv("HOME");
  if (!home || !*home) return std::nullopt;
  return fs::path(home) / ".local" / "share" / "vrbol";
}

fs::path shipped_pictures_directory() {
  // Run from the build tree the pictures stand beside the binary; installed, they stand
  // where the install put them relative to the binary, wherever the prefix was moved.
  std::error_code error;
  const fs::path bin = fs::read_symlink("/proc/self/exe", error).parent_path();
  // When the link cannot be read, both candidates are skipped and the path fixed at build time is
  // returned, without a check that it exists.
  if (!error)
    for (const fs::path& candidate : {bin / "pictures", (bin / VRBOL_PICTURES_FROM_BINARY).lexically_normal()})
      if (fs::is_directory(candidate, error)) return candidate;
  return VRBOL_INSTALLED_PICTURES;
}

std::vector<fs::path> game_directories(const Options& options) {
  if (options.dir) {
    std::error_code error;
    const fs::file_status status = fs::status(*options.dir, error);
    if (!fs::exists(status)) throw UsageError{"no such directory: " + *options.dir};
    if (!fs::is_directory(status)) throw UsageError{"not a directory: " + *options.dir};
    return {fs::path(*options.dir)};
  }
  // Needs options.host set, as it is after parsing for play.
  if (options.host->scripted) return {fs::current_path()};
  const std::optional<fs::path> own = player_directory();
  if (!own)
    throw UsageError{"neither XDG_DATA_HOME nor HOME is set, so there is no player's directory;"
                     " name the game directory with --dir DIR"};
  // Does nothing when the directory is already there; a failure to create it throws a filesystem
  // error, not a UsageError.
  fs::create_directories(*own);
  return {*own, shipped_pictures_directory()};
}

}  // namespace app
