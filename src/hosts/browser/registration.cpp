// The browser host on the command line: the page starts the game without a flag.
#include "hosts/browser/browser_host.h"
#include "hosts/registry/registry.h"

namespace hosts {

namespace {

std::unique_ptr<pc::Host> make_browser_play(const HostArguments& arguments) {
  return make_browser_host(arguments.game_directory, arguments.high_contrast);
}

const bool registered = register_host({
    .flag = "",
    .flag_value = "",
    .options = {},
    .help = "play in the browser page",
    .keys = browser_keys(),
    .scripted = false,
    .order = 10,
    .make = make_browser_play,
});

}  // namespace

}  // namespace hosts
