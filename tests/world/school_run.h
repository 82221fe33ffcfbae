// Plays a new game on a scripted host, in a game directory of its own that holds a plain
// picture for every file the rooms open: dots, with the file's name in the middle row.
#pragma once

#include <filesystem>
#include <string>

#include "pc/host.h"

namespace world_tests {

class GameDir {
 public:
  GameDir();
  ~GameDir();
  GameDir(const GameDir&) = delete;
  GameDir& operator=(const GameDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Starts the program on `host` with a fresh game and runs it until it ends.
pc::Ending play_new_game(pc::Host& host, const GameDir& dir);

// Row r (0-based) of the frame, one character per cell (the pictures' names are ASCII).
std::string row_text(const pc::Frame& frame, int row);

}  // namespace world_tests
