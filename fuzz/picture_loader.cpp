// Any bytes as a picture file, of any length: the game paints it (the image form at 4000
// bytes, the cell form otherwise) and the picture tool decodes it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "pc/host.h"
#include "pc/machine.h"
#include "platform/posix/posix_storage.h"
#include "picture/picture.h"
#include "screen/pictures.h"

namespace {

namespace fs = std::filesystem;

// A host with nothing to show that answers every wait with Enter, as a player would the
// report of a picture that cannot be read.
class Player final : public pc::Host {
 public:
  pc::PointingDevice pointing_device() const override { return pc::PointingDevice::driver; }
  void poll(pc::InputSink&) override {}
  void present(const pc::Frame&) override {}
  void wait(pc::InputSink& sink, bool) override { sink.key_pressed(pc::Key::enter, 0); }
  void delay(pc::InputSink&, int) override {}
  void tone(int) override {}
  void silence() override {}
  std::int64_t time_of_day_us() override { return 0; }
  void finish(pc::Ending, const pc::Frame&) override {}
};

// One machine for the whole run, on a game directory of its own.
struct Game {
  Game()
      : dir(fs::temp_directory_path() / ("vrbol-fuzz-" + std::to_string(::getpid()))),
        machine(player, pc::DosFiles(platform::posix_storage({(fs::create_directories(dir), dir)}))),
        scope(machine) {}
  ~Game() { fs::remove_all(dir); }

  fs::path dir;
  Player player;
  pc::Machine machine;
  pc::MachineScope scope;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game game;
  std::ofstream(game.dir / "obraz.obr", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  screen::show_picture("obraz.obr");
  picture::decode({data, size});
  return 0;
}
