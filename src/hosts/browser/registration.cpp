// The browser host on the command line: the page starts the game without a flag.
#include "hosts/browser/browser_host.h"
#include "hosts/browser/page.h"
#include "hosts/registry/registry.h"
#include "platform/web/page_storage.h"

namespace hosts {

namespace {

std::unique_ptr<pc::Host> make_browser_play(const HostArguments& arguments) {
  return make_browser_host(arguments.game_directory, arguments.high_contrast);
}

// A save is done when the browser has it, not when it is in the page's memory.
std::unique_ptr<pc::Storage> browser_storage(std::vector<std::filesystem::path> directories) {
  return platform::page_storage(std::move(directories), browser::store_file);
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
    .storage = browser_storage,
});

}  // namespace

}  // namespace hosts
