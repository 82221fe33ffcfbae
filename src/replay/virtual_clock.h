// The virtual clock that a replay runs on, which a recording keeps too so that its replay
// sees every input at the same point of the game: every read of the mouse and every key
// test costs `poll_cost_us`, a delay its length, and a key read that waits on an empty
// buffer lasts until the next input.
#pragma once

#include <cstdint>

namespace replay {

constexpr std::int64_t poll_cost_us = 10;

}  // namespace replay
