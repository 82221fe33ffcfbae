// The browser host: the screen painted into the page's canvas, the page's mouse and keys
// as input, Web Audio as the speaker. Its waits yield to the browser until the page has
// input or a timer runs out.
#pragma once

#include <memory>

#include "pc/host.h"

namespace hosts {

std::unique_ptr<pc::Host> make_browser_host();

}  // namespace hosts
