// The window host on the command line: `--window`.
#include "hosts/registry/registry.h"
#include "hosts/window/window_host.h"

namespace hosts {

namespace {

std::unique_ptr<pc::Host> make_window_play(const HostArguments&) { return make_window_host(); }

const bool registered = register_host({
    .flag = "--window",
    .flag_value = "",
    .options = {},
    .help = "play in a window",
    .scripted = false,
    .order = 20,
    .make = make_window_play,
});

}  // namespace

}  // namespace hosts
