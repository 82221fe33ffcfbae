// `vrbol --window` in the program without SDL: listed in --help and the usage line like any
// host, and played by the window program beside this one, which it starts in its place.
#include "hosts/window/window_entry.h"

namespace hosts {

namespace {

const bool registered = register_host(window_entry(nullptr, window_program));

}  // namespace

}  // namespace hosts
