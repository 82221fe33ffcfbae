// Where the window is an X11 one: a request about a window already gone does not end the
// game. Xlib's own answer to any error is to end the program, and SDL's safety net hands
// every error on to it; closing the window races with requests already on their way.
#pragma once

namespace hosts::window {

// Installs the handler after SDL has set up its video; does nothing off X11.
void tolerate_gone_windows();

}  // namespace hosts::window
