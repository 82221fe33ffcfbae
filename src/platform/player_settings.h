// Where the player's settings live and which language the player's system speaks. Each
// system's folder under platform/ implements this.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// $XDG_CONFIG_HOME/vrbol/vrbol.conf (~/.config when it is unset or relative) on Linux,
// %APPDATA%\vrbol\vrbol.ini on Windows; none when the system names no such place.
std::optional<std::filesystem::path> settings_file();

// The language the player's system is set to, as it names it ("en_GB.UTF-8", "cs_CZ",
// "en-GB"); empty when it names none. On Linux the locale's variables in gettext's order
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), on Windows the user's display language.
std::string system_language();

}  // namespace platform
