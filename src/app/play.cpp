/*
 * Builds the machine on the host and the storage, runs the game within its scope, and turns either
 * exception that ends a game into the ending handed to finish and named in the closing trace line.
 */
#include "app/play.h"

#include <string>

#include "pc/machine.h"
#include "shell/startup.h"
#include "world/rooms.h"

namespace app {

namespace {

const char* ending_name(pc::Ending ending) {
  switch (ending) {
    case pc::Ending::quit: return "quit";
    case pc::Ending::halt: return "halt";
    case pc::Ending::script: return "script";
  }
  return "?";
}

}  // namespace

int play(pc::Host& host, std::unique_ptr<pc::Storage> storage, TextFanout& texts) {
  pc::Machine machine(host, pc::DosFiles(std::move(storage)));
  pc::MachineScope scope(machine);
  machine.set_trace(host.trace());
  if (!texts.empty()) machine.set_text_sink(&texts);
  // Stands when start_up returns by itself instead of throwing.
  pc::Ending ending = pc::Ending::quit;
  try {
    shell::Game game(world::rooms());
    shell::start_up(game);
  } catch (const pc::ProgramEnded& end) {
    ending = end.ending;
  } catch (const pc::HostClosed& closed) {
    ending = closed.ending;
  }
  machine.finish(ending);
  machine.trace_line(std::string("end ") + ending_name(ending));
  return 0;
}

}  // namespace app
