// The pointer after a run of conversation lines and pictures.
#pragma once

#include "mouse/mouse.h"

namespace world {

// A picture in the screen-image form leaves the pointer hidden, so a run of up to three
// pictures after the first hide takes up to four shows to bring it back; a show when it
// is already visible does nothing.
inline void show_pointer_after_pictures() {
  for (int k = 0; k < 4; ++k) mouse::mouse_show();
}

}  // namespace world
