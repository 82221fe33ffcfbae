/*
 * Answers where things are from the environment and from the running binary's own path. Saves and
 * settings follow the same pattern: an absolute XDG variable wins, otherwise a fixed path under
 * HOME.
 */
#include "platform/game_directory.h"
#include "platform/player_settings.h"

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
  // An empty HOME counts as unset: joined as it is, it would give the relative
  // ".local/share/vrbol", which depends on the current directory.
  if (!home || !*home) return std::nullopt;
  return fs::path(home) / ".local" / "share" / "vrbol";
}

fs::path shipped_pictures_directory() {
  // Run from the build tree the pictures stand beside the binary; installed, they stand
  // where the install put them relative to the binary, wherever the prefix was moved.
  std::error_code error;
  const fs::path bin = fs::read_symlink("/proc/self/exe", error).parent_path();
  // A failed link read leaves `bin` empty, and the candidates would then be relative paths, so
  // they are tried only without an error. The installed path below is returned without a check.
  if (!error)
    for (const fs::path& candidate : {bin / "pictures", (bin / VRBOL_PICTURES_FROM_BINARY).lexically_normal()})
      if (fs::is_directory(candidate, error)) return candidate;
  return VRBOL_INSTALLED_PICTURES;
}

const char* no_player_directory_reason() { return "neither XDG_DATA_HOME nor HOME is set"; }

std::unique_ptr<pc::Storage> directory_storage(std::vector<fs::path> directories) {
  return posix_storage(std::move(directories));
}

std::optional<fs::path> settings_file() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && fs::path(config).is_absolute())
    return fs::path(config) / "vrbol" / "vrbol.conf";
  const char* home = std::getenv("HOME");
  if (!home || !*home) return std::nullopt;
  return fs::path(home) / ".config" / "vrbol" / "vrbol.conf";
}

std::string system_language() {
  // Empty variables are passed over: LANGUAGE="" with LC_ALL="cs_CZ" gives "cs_CZ". A LANGUAGE
  // list such as "cs:en" is returned whole.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return {};
}

}  // namespace platform
