// The windows that F1 and F2 lay over the game: the help screen (how to play, the host's
// keys and where the saves are, in Czech and English) and the last lines the game said.
// Each is a frame of its own made from the game's frame, so video memory and the game's
// state are never touched and every host draws it as it draws the game.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "hosts/registry/registry.h"
#include "pc/frame.h"
#include "text/kstring.h"

namespace hosts::help {

// `game` with the help window drawn over it, in the Czech font, without the pointer or the
// cursor. `keys` are the host's own keys; `saves` the directory the saves go to.
pc::Frame help_frame(const pc::Frame& game, std::span<const HostKey> keys, const std::filesystem::path& saves);

// `game` with the last lines the game said (oldest first) in a window over it, the same way;
// a line too long for the window is cut at its edge.
pc::Frame last_texts_frame(const pc::Frame& game, std::span<const text::PString> said);

// The lines of those windows as they read, title first (code-page bytes), for reading aloud.
std::vector<std::string> help_lines(std::span<const HostKey> keys, const std::filesystem::path& saves);
std::vector<std::string> last_texts_lines(std::span<const text::PString> said);

}  // namespace hosts::help
