// When a wait of the window host ends: at the first moment something on the screen or in
// the speaker has to change, and never for nothing.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace hosts::window {

// How long a wait sleeps, for SDL_WaitEventTimeout: until the first of the given stretches
// ends (microseconds from now; negative for one that never ends), in whole milliseconds
// rounded up so the wait ends at or after it; -1, no end at all, when every one is endless.
int sleep_ms(std::initializer_list<std::int64_t> stretches_us);

}  // namespace hosts::window
