// Compiles with the state layer's include paths: the screen sits below the state.
#include "screen/windows.h"
#include "state/game_state.h"
