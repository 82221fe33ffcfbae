/*
 * Finds the player's pictures directory and saves frames there as numbered PNG files. The
 * directory comes from the user-dirs.dirs file, then from a Pictures folder under HOME, then from
 * the caller. save picks a number from the names present, claims the name by creating an empty
 * file, and then has the picture written over its own claim.
 */
#include "hosts/screenshot/screenshot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "vga/vga.h"

namespace hosts::screenshot {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view prefix = "vrbol-", suffix = ".png";

bool is_a_directory(const fs::path& path) {
  // With an error code, a path that is missing or cannot be examined counts as no directory
  // instead of throwing.
  std::error_code error;
  return fs::is_directory(path, error);
}

std::optional<fs::path> environment_path(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;  // only absolute paths count
  return fs::path(value);
}

std::string read_file(const fs::path& path) {
  // A file that cannot be opened reads as an empty string, in which pictures_entry finds no entry.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::optional<fs::path> pictures_entry(std::string_view user_dirs, const fs::path& home) {
  constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
  while (!user_dirs.empty()) {
    const std::size_t end = user_dirs.find('\n');
    std::string_view line = user_dirs.substr(0, end);
    user_dirs.remove_prefix(end == std::string_view::npos ? user_dirs.size() : end + 1);
    // The key must start the line, so indented and commented lines are passed over. The first line
    // that has it decides, even if its value turns out unusable.
    if (!line.starts_with(key)) continue;
    line.remove_prefix(key.size());
    const std::size_t close = line.find('"');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view value = line.substr(0, close);
    if (value.starts_with("$HOME/")) {
      if (value.size() == 6) return std::nullopt;  // "$HOME/" alone: the directory is turned off
      // Drops the six characters of "$HOME/": with home /home/u, "$HOME/Pics" becomes
      // /home/u/Pics.
      return home / value.substr(6);
    }
    if (value.starts_with('/')) return fs::path(value);
    return std::nullopt;
  }
  return std::nullopt;
}

fs::path pictures_directory(const fs::path& fallback) {
  if (const std::optional<fs::path> home = environment_path("HOME")) {
    const fs::path config = environment_path("XDG_CONFIG_HOME").value_or(*home / ".config");
    if (const auto named = pictures_entry(read_file(config / "user-dirs.dirs"), *home); named && is_a_directory(*named))
      return *named;
    if (is_a_directory(*home / "Pictures")) return *home / "Pictures";
  }
  return fallback;
}

// Gaps are not filled: vrbol-001.png and vrbol-003.png give 4.
int next_number(const std::vector<std::string>& names) {
  int highest = 0;
  for (std::string_view name : names) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) continue;
    name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Nine digits at most fit an int, also after the final + 1; longer numbers are ignored, not
    // parsed.
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string_view::npos) continue;
    highest = std::max(highest, std::stoi(std::string(name)));
  }
  return highest + 1;
}

std::string numbered_name(int number) {
  char digits[16];
  // Three digits are a minimum: 1000 gives vrbol-1000.png, which next_number still reads.
  std::snprintf(digits, sizeof digits, "%03d", number);
  return std::string(prefix) + digits + std::string(suffix);
}

fs::path save(const pc::Frame& frame, const fs::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error))
    names.push_back(entry.path().filename().string());
  if (error) throw std::runtime_error("cannot read " + directory.string() + ": " + error.message());
  // The name is taken by creating the file, so a picture that appeared meanwhile (another
  // game taking one) is passed over rather than written over.
  for (int number = next_number(names);; ++number) {
    const fs::path path = directory / numbered_name(number);
    // The "x" makes fopen fail on a file that exists, so testing and claiming the name are one
    // step.
    if (std::FILE* claimed = std::fopen(path.string().c_str(), "wbx")) {
      std::fclose(claimed);
      try {
        vga::write_png(path, frame);
      } catch (...) {
        // Removes the empty claim, which would otherwise stay as a broken picture and use up its
        // number. The error code keeps a failed removal from replacing the first exception.
        fs::remove(path, error);
        throw;
      }
      return path;
    }
    // If the file exists, the name was merely taken and the next number is tried; otherwise
    // nothing can be created here, and going on would not end.
    if (!fs::exists(path, error)) throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace hosts::screenshot
