// The help screen that F1 lays over the game: how to play, the host's keys and where the
// saves are, in Czech and English. It is a frame of its own made from the game's frame, so
// video memory and the game's state are never touched and every host draws it as it draws
// the game.
#pragma once

#include <filesystem>
#include <span>

#include "hosts/registry/registry.h"
#include "pc/frame.h"

namespace hosts::help {

// `game` with the help window drawn over it, in the Czech font, without the pointer or the
// cursor. `keys` are the host's own keys; `saves` the directory the saves go to.
pc::Frame help_frame(const pc::Frame& game, std::span<const HostKey> keys, const std::filesystem::path& saves);

}  // namespace hosts::help
