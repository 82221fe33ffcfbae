#include "platform/posix/game_directory.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/posix/posix_storage.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<fs::path> player_directory() {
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
  if (!error)
    for (const fs::path& candidate : {bin / "pictures", (bin / VRBOL_PICTURES_FROM_BINARY).lexically_normal()})
      if (fs::is_directory(candidate, error)) return candidate;
  return VRBOL_INSTALLED_PICTURES;
}

std::unique_ptr<pc::Storage> open_game_directory(const std::optional<std::string>& dir, bool for_replay) {
  std::vector<fs::path> directories;
  std::error_code error;
  if (dir) {
    const fs::file_status status = fs::status(*dir, error);
    if (!fs::exists(status)) throw NoGameDirectory("no such directory: " + *dir);
    if (!fs::is_directory(status)) throw NoGameDirectory("not a directory: " + *dir);
    directories = {fs::path(*dir)};
  } else if (for_replay) {
    directories = {fs::current_path()};
  } else {
    const std::optional<fs::path> own = player_directory();
    if (!own)
      throw NoGameDirectory("neither XDG_DATA_HOME nor HOME is set, so there is no player's directory;"
                            " name the game directory with --dir DIR");
    fs::create_directories(*own, error);
    if (error) throw std::runtime_error("cannot make the player's directory " + own->string() + ": " + error.message());
    directories = {*own, shipped_pictures_directory()};
  }
  return posix_storage(std::move(directories));
}

}  // namespace platform
