// Where the game's files are on this system: the directory the command line names, or the
// player's own directory laid over the pictures that ship with the game. Each system's
// folder under platform/ implements this.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pc/storage.h"

namespace platform {

// There is no game directory to play in; the message says why and what to do.
struct NoGameDirectory : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// With `dir`, that directory alone. Otherwise a replay uses the current directory, and
// play the player's own directory (created on first run) laid over the shipped pictures.
// Throws NoGameDirectory for a `dir` that is no directory and for play without a player's
// directory; std::runtime_error when the player's directory cannot be made. The files are
// kept by `storage` where one is given (a host's own), otherwise by this system's storage.
using StorageOver = std::unique_ptr<pc::Storage> (*)(std::vector<std::filesystem::path> directories);
std::unique_ptr<pc::Storage> open_game_directory(const std::optional<std::string>& dir, bool for_replay,
                                                 StorageOver storage = nullptr);

// $XDG_DATA_HOME/vrbol, or ~/.local/share/vrbol when XDG_DATA_HOME is unset, empty or
// relative (the XDG rules ignore a relative one); none when HOME is unset too.
std::optional<std::filesystem::path> player_directory();
std::filesystem::path shipped_pictures_directory();

// Why this system has no player's directory, when player_directory() finds none.
const char* no_player_directory_reason();

// This system's storage over `directories`: the first is the game directory, the others
// are read-only layers over it.
std::unique_ptr<pc::Storage> directory_storage(std::vector<std::filesystem::path> directories);

}  // namespace platform
