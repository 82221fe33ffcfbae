#include "app/game_directories.h"

#include <cstdlib>
#include <stdexcept>

namespace app {

namespace fs = std::filesystem;

fs::path player_directory() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vrbol";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; use --dir DIR");
  return fs::path(home) / ".local" / "share" / "vrbol";
}

fs::path shipped_pictures_directory() {
  // Run from the build tree the pictures stand beside the binary; installed, they stand
  // where the install put them relative to the binary, wherever the prefix was moved.
  std::error_code error;
  const fs::path bin = fs::read_symlink("/proc/self/exe", error).parent_path();
  if (!error)
    for (const fs::path& candidate : {bin / "pictures", (bin / VRBOL_PICTURES_FROM_BINARY).lexically_normal()})
      if (fs::is_directory(candidate, error)) return candidate;
  return VRBOL_INSTALLED_PICTURES;
}

std::vector<fs::path> game_directories(const Options& options) {
  if (options.dir) {
    if (!fs::is_directory(*options.dir)) throw std::runtime_error("no such directory: " + *options.dir);
    return {fs::path(*options.dir)};
  }
  if (options.mode == Options::Mode::replay) return {fs::current_path()};
  const fs::path own = player_directory();
  fs::create_directories(own);
  return {own, shipped_pictures_directory()};
}

}  // namespace app
