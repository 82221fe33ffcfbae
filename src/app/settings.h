// The player's settings file: the choices that stay between games (language, window
// scale and full screen, speech), read at start; the command line wins over it.
//
//   # a comment
//   language = en         cs or en
//   scale = 2             the window's scale, 1 to 8
//   fullscreen = yes      yes or no
//   speak = yes           yes or no
//
//   [keys]                the keys of the player's choice, after the settings above
//   click = F5, SPACE     an action and its keys in place of the defaults, named as the
//   help = Shift+F1       replay scripts name them, with Shift+, Ctrl+ and Alt+; or pad
//   next = PAD_X          buttons (PAD_A, PAD_LB, …) in place of the action's buttons
//
// A damaged or unknown entry is reported and ignored.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "pc/key_bindings.h"

namespace app {

struct Settings {
  std::optional<std::string> language;
  std::optional<int> scale;
  std::optional<bool> fullscreen;
  std::optional<bool> speak;
  struct Binding {
    std::string action;
    std::vector<pc::KeyChord> keys;
  };
  std::vector<Binding> keys;  // in the file's order
};

// The settings in `text`; each entry that cannot be used adds one line "NAME:LINE: why"
// to `problems`.
Settings parse_settings(std::string_view text, const std::string& name, std::vector<std::string>& problems);

// The settings in `file`; a file that does not exist is no settings and no problem.
Settings read_settings_file(const std::filesystem::path& file, std::vector<std::string>& problems);

// "cs or en": the languages this vrbol speaks, for messages.
std::string language_list();

// The language a locale or display language starts with ("en_GB.UTF-8", "en-US") where the
// game has it, Czech for anything else.
std::string language_of_system(std::string_view system);

// The language to play in: the flag's, else the file's, else the system's.
std::string chosen_language(const std::optional<std::string>& flag, const Settings& settings, std::string_view system);

// Adds to `options` what the settings ask for and the command line left unsaid: the scale
// and full screen where the chosen host takes them, speech where it plays, and the keys.
void apply_settings(Options& options, const Settings& settings);
// The keys and pad buttons of the settings' [keys], bound in the pointer's table and the
// hosts'.
void bind_keys(const Settings& settings);

}  // namespace app
