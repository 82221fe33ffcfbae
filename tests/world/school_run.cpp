/*
 * Builds a throwaway game directory filled with plain pictures and runs the whole program in it on
 * the caller's host. The machine's DOS files come from that directory's path, so the GameDir must
 * outlive the run. The program's own end and the host's closing both arrive as exceptions and
 * become the returned ending.
 */
#include "school_run.h"

#include <random>

#include "pc/machine.h"
#include "platform/posix/posix_storage.h"
#include "plain_pictures.h"
#include "shell/startup.h"
#include "world/rooms.h"

namespace world_tests {

namespace fs = std::filesystem;

GameDir::GameDir() {
  std::random_device random;
  path_ = fs::temp_directory_path() / ("vrbol-school-" + std::to_string(random()));
  fs::create_directories(path_);
  testing_support::write_plain_pictures(path_);
}

GameDir::~GameDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code error;
  fs::remove_all(path_, error);
}

pc::Ending play_new_game(pc::Host& host, const GameDir& dir) {
  pc::Machine machine(host, pc::DosFiles(platform::posix_storage({dir.path()})));
  pc::MachineScope scope(machine);
  shell::Game game(world::rooms());
  try {
    shell::start_up(game);
  } catch (const pc::ProgramEnded& end) {
    return end.ending;
  } catch (const pc::HostClosed& closed) {
    return closed.ending;
  }
  return pc::Ending::quit;
}

std::string row_text(const pc::Frame& frame, int row) {
  std::string text;
  for (int column = 0; column < pc::screen_columns; ++column) text += static_cast<char>(frame.character(column, row));
  return text;
}

}  // namespace world_tests
