// The browser host: the screen painted into the page's canvas, the page's mouse, keys and
// gamepads as input, Web Audio as the speaker, F1 and F2 over the game, F12 a screenshot to
// download, and the game's texts to the page's live region and speech. Its waits yield to
// the browser until the page has input or a timer runs out.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "hosts/registry/registry.h"
#include "pc/host.h"

namespace hosts {

// `saves` is where the game writes its saves, for the help to name; `high_contrast` starts
// it in the high-contrast colours.
std::unique_ptr<pc::Host> make_browser_host(const std::filesystem::path& saves, bool high_contrast);

// The keys the page keeps for itself, for the help and --help.
std::span<const HostKey> browser_keys();

}  // namespace hosts
