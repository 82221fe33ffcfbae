/*
 * Decides which directories make up the game's storage, then hands the list to a storage factory.
 * Order matters: the first entry becomes layer 0, the one that is written to.
 */
#include "platform/game_directory.h"

#include <system_error>

#include "platform/utf8_path.h"

namespace platform {

namespace fs = std::filesystem;

std::unique_ptr<pc::Storage> open_game_directory(const std::optional<std::string>& dir, bool for_replay,
                                                 StorageOver storage) {
  std::vector<fs::path> directories;
  std::error_code error;
  if (dir) {
    // With `error` passed, a failed look-up does not throw; it yields a status that exists()
    // rejects, so an unreadable path is also reported as missing.
    const fs::file_status status = fs::status(utf8_path(*dir), error);
    if (!fs::exists(status)) throw NoGameDirectory("no such directory: " + *dir);
    if (!fs::is_directory(status)) throw NoGameDirectory("not a directory: " + *dir);
    directories = {utf8_path(*dir)};
  } else if (for_replay) {
    directories = {fs::current_path()};
  } else {
    const std::optional<fs::path> own = player_directory();
    if (!own)
      throw NoGameDirectory(std::string(no_player_directory_reason()) +
                            ", so there is no player's directory; name the game directory with --dir DIR");
    // An existing directory is no error, so later runs pass through here unchanged.
    fs::create_directories(*own, error);
    if (error) throw std::runtime_error("cannot make the player's directory " + utf8_of(*own) + ": " + error.message());
    directories = {*own, shipped_pictures_directory()};
  }
  return (storage ? storage : directory_storage)(std::move(directories));
}

}  // namespace platform
