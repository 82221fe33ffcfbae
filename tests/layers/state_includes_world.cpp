// Must not compile with the state layer's include paths: the world sits above the state.
#include "world/rooms.h"
