// What screenshots need of the system they are taken on (system_posix.cpp, system_windows.cpp).
#pragma once

#include <filesystem>

namespace hosts::screenshot {

// Creates `path` as an empty file if no file has that name yet; false if one has (or it
// cannot be created).
bool claim_new_file(const std::filesystem::path& path);

}  // namespace hosts::screenshot
