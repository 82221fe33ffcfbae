// The directories the game sees as its one DOS directory.
#pragma once

#include <filesystem>
#include <vector>

#include "app/command_line.h"

namespace app {

// With --dir, that directory alone. Otherwise a replay uses the current directory, and
// play the player's own directory (created on first run) laid over the shipped pictures.
std::vector<std::filesystem::path> game_directories(const Options& options);

std::filesystem::path player_directory();
std::filesystem::path shipped_pictures_directory();

}  // namespace app
