/*
 * Finds a free numbered name for a screenshot and writes the frame under it. save lists the
 * directory, next_number turns the listing into a starting number, and numbered_name makes a file
 * name of each number tried. The listing may be out of date by then, so claim_new_file decides
 * whether a name is free. Separately, pictures_entry picks the pictures directory out of the text
 * of a user-dirs file.
 */
#include "hosts/screenshot/screenshot.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "hosts/screenshot/system.h"
#include "platform/utf8_path.h"
#include "vga/vga.h"

namespace hosts::screenshot {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view prefix = "vrbol-", suffix = ".png";

}  // namespace

std::optional<fs::path> pictures_entry(std::string_view user_dirs, const fs::path& home) {
  constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
  while (!user_dirs.empty()) {
    const std::size_t end = user_dirs.find('\n');
    std::string_view line = user_dirs.substr(0, end);
    // A last line without a newline gives npos, and npos + 1 would wrap to 0: nothing would be
    // removed and the loop would not end.
    user_dirs.remove_prefix(end == std::string_view::npos ? user_dirs.size() : end + 1);
    if (!line.starts_with(key)) continue;
    line.remove_prefix(key.size());
    const std::size_t close = line.find('"');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view value = line.substr(0, close);
    if (value.starts_with("$HOME/")) {
      if (value.size() == 6) return std::nullopt;  // "$HOME/" alone: the directory is turned off
      return home / value.substr(6);
    }
    if (value.starts_with('/')) return fs::path(value);
    return std::nullopt;
  }
  return std::nullopt;
}

int next_number(const std::vector<std::string>& names) {
  int highest = 0;
  for (std::string_view name : names) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) continue;
    name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Nine digits at most keep std::stoi and the final + 1 within a 32-bit int. "vrbol-007.png"
    // leaves "007" and counts as 7.
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string_view::npos) continue;
    highest = std::max(highest, std::stoi(std::string(name)));
  }
  return highest + 1;
}

std::string numbered_name(int number) {
  char digits[16];
  // Three digits are a minimum width, not a limit: 1000 gives "vrbol-1000.png".
  std::snprintf(digits, sizeof digits, "%03d", number);
  return std::string(prefix) + digits + std::string(suffix);
}

fs::path save(const pc::Frame& frame, const fs::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error))
    names.push_back(platform::utf8_of(entry.path().filename()));
  // A directory that cannot be opened gives an end iterator, so the loop above runs zero times and
  // the error shows up only here.
  if (error) throw std::runtime_error("cannot read " + platform::utf8_of(directory) + ": " + error.message());
  // The name is taken by creating the file, so a picture that appeared meanwhile (another
  // game taking one) is passed over rather than written over.
  for (int number = next_number(names);; ++number) {
    const fs::path path = directory / numbered_name(number);
    if (claim_new_file(path)) {
      try {
        vga::write_png(path, frame);
      } catch (...) {
        // The claimed file would otherwise stay behind as a broken picture and use up its number.
        fs::remove(path, error);
        throw;
      }
      return path;
    }
    // A failed claim has two meanings. If the file exists, the next number is tried; if not,
    // creation itself failed, and trying on could go on without end.
    if (!fs::exists(path, error)) throw std::runtime_error("cannot write " + platform::utf8_of(path));
  }
}

}  // namespace hosts::screenshot
