// The game's icon on its window, for the title bar and the task bar.
#pragma once

#include <SDL.h>

namespace hosts::window {

void set_icon(SDL_Window* window);

}  // namespace hosts::window
