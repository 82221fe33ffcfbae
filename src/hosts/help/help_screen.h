// The windows that F1 and F2 lay over the game: the help screen (how to play, the host's
// keys and where the saves are, in Czech and English) and the last lines the game said.
// Each is a frame of its own made from the game's frame, so video memory and the game's
// state are never touched and every host draws it as it draws the game.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hosts/registry/registry.h"
#include "pc/frame.h"
#include "text/kstring.h"

namespace hosts::help {

// What the help tells the player of the program around the game: where it keeps its files
// and how the language is chosen.
struct HelpFacts {
  std::filesystem::path saves;  // the directory the saves go to
  // The settings file the program reads at start; none where it reads none (the page).
  std::optional<std::filesystem::path> settings;
  // The language is chosen on the page around the game, not with --lang.
  bool language_on_page = false;
};

// `game` with the help window drawn over it, in the Czech font, without the pointer or the
// cursor. `keys` are the host's own keys.
pc::Frame help_frame(const pc::Frame& game, std::span<const HostKey> keys, const HelpFacts& facts);

// `game` with the last lines the game said (oldest first) in a window over it, the same way;
// a line too long for the window is cut at its edge.
pc::Frame last_texts_frame(const pc::Frame& game, std::span<const text::PString> said);

// The lines of those windows as they read, title first (code-page bytes), for reading aloud.
std::vector<std::string> help_lines(std::span<const HostKey> keys, const HelpFacts& facts);
std::vector<std::string> last_texts_lines(std::span<const text::PString> said);

}  // namespace hosts::help
