// Screenshots: the screen as the VGA showed it, written as vrbol-001.png, vrbol-002.png, ...
// into the player's pictures directory, never over a file that is there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/frame.h"

namespace hosts::screenshot {

// The pictures directory that a user-dirs.dirs file names (XDG_PICTURES_DIR="$HOME/..."
// or an absolute path), if it names one.
std::optional<std::filesystem::path> pictures_entry(std::string_view user_dirs, const std::filesystem::path& home);

// Where screenshots go: on Linux the XDG pictures directory, else ~/Pictures; on Windows the
// user's Pictures folder; else `fallback`;
// only a directory that exists counts.
std::filesystem::path pictures_directory(const std::filesystem::path& fallback);

// The number the next screenshot takes among `names` (the files of its directory): one
// past the highest vrbol-NNN.png there, so the pictures keep the order they were taken in.
int next_number(const std::vector<std::string>& names);

// "vrbol-007.png"
std::string numbered_name(int number);

// Writes `frame` (without the mouse pointer) as the next numbered PNG in `directory` and
// returns its path. Throws std::runtime_error when it cannot be written.
std::filesystem::path save(const pc::Frame& frame, const std::filesystem::path& directory);

}  // namespace hosts::screenshot
