// Any bytes as a picture file, of any length: the game paints it (the image form at 4000
// bytes, the cell form otherwise) and the picture tool decodes it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "picture/picture.h"
#include "screen/pictures.h"

namespace {

namespace fs = std::filesystem;

// One machine for the whole run, on a game directory of its own.
struct Game {
  Game()
      : dir(fs::temp_directory_path() / ("vrbol-fuzz-" + std::to_string(::getpid()))),
        host(script(), pc::PointingDevice::driver, [](const std::string&) {}),
        machine(host, pc::DosFiles({(fs::create_directories(dir), dir)})),
        scope(machine) {}
  ~Game() { fs::remove_all(dir); }
  static hosts::ReplayScript script() {
    std::istringstream none;
    return hosts::parse_replay_script(none);
  }

  fs::path dir;
  hosts::HeadlessHost host;
  pc::Machine machine;
  pc::MachineScope scope;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game game;
  std::ofstream(game.dir / "obraz.obr", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  try {
    screen::show_picture("obraz.obr");
  } catch (const pc::HostClosed&) {
    // a picture too short for its form is reported, and the report waits for a key
  }
  picture::decode({data, size});
  return 0;
}
