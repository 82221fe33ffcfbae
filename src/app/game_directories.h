// The directories the game sees as its one DOS directory.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/command_line.h"

namespace app {

// With --dir, that directory alone. Otherwise a scripted host uses the current directory, and
// play the player's own directory (created on first run) laid over the shipped pictures.
// Throws UsageError for a --dir that is no directory and for play without a player's
// directory.
std::vector<std::filesystem::path> game_directories(const Options& options);

// $XDG_DATA_HOME/vrbol, or ~/.local/share/vrbol when XDG_DATA_HOME is unset, empty or
// relative (the XDG rules ignore a relative one); none when HOME is unset too.
std::optional<std::filesystem::path> player_directory();
std::filesystem::path shipped_pictures_directory();

}  // namespace app
