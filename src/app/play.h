// The game played on a host, from its first screen to its end: what vrbol does once the
// command line has chosen the host, the game directory and where the texts go.
#pragma once

#include <memory>

#include "app/game_texts.h"
#include "pc/host.h"
#include "pc/storage.h"

namespace app {

// Runs the game on `host` until it ends (the player quits, or closes the host), then
// finishes the host. The game itself always ends with status 0.
int play(pc::Host& host, std::unique_ptr<pc::Storage> storage, TextFanout& texts);

}  // namespace app
