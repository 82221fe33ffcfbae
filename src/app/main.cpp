// vrbol: the command line, the host, the game, and the host restored at the end.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_directories.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/screen_dump.h"
#include "pc/machine.h"
#include "shell/startup.h"
#include "world/rooms.h"
#ifdef VRBOL_HAVE_TERMINAL
#include "hosts/terminal/terminal_host.h"
#endif
#ifdef VRBOL_HAVE_WINDOW
#include "hosts/window/window_host.h"
#endif
#ifdef VRBOL_HAVE_VGA
#include "vga/vga.h"
#endif

namespace {

const char* ending_name(pc::Ending ending) {
  switch (ending) {
    case pc::Ending::quit: return "quit";
    case pc::Ending::halt: return "halt";
    case pc::Ending::script: return "script";
  }
  return "?";
}

void write_screen(const pc::Frame& frame, const std::string& file) {
#ifdef VRBOL_HAVE_VGA
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) {
    vga::write_png(file, frame, 1);
    return;
  }
#endif
  std::ofstream(file, std::ios::binary) << hosts::screen_dump(frame);
}

// Runs the game on `host` until it ends; the game always ends with status 0.
int play(pc::Host& host, const app::Options& options, pc::Machine*& running) {
  pc::Machine machine(host, pc::DosFiles(app::game_directories(options)));
  running = &machine;
  pc::MachineScope scope(machine);
  std::ofstream trace;
  if (!options.trace.empty()) {
    trace.open(options.trace);
    machine.set_trace(&trace);
  }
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
  if (!options.dump.empty()) write_screen(machine.frame(), options.dump);
  running = nullptr;
  return 0;
}

std::unique_ptr<pc::Host> make_host(const app::Options& options, pc::Machine*& running) {
  switch (options.mode) {
    case app::Options::Mode::replay: {
      std::ifstream in(options.script);
      if (!in) throw std::runtime_error("cannot read the script " + options.script);
      hosts::ReplayScript script;
      try {
        script = hosts::parse_replay_script(in);
      } catch (const hosts::ScriptError& e) {
        std::cerr << options.script << ':' << e.line << ": " << e.what() << '\n';
        std::exit(2);
      }
      return std::make_unique<hosts::HeadlessHost>(script, options.mouse, [&running](const std::string& file) {
        if (running) write_screen(running->frame(), file);
      });
    }
    case app::Options::Mode::window:
#ifdef VRBOL_HAVE_WINDOW
      return hosts::make_window_host();
#else
      throw std::runtime_error("this vrbol was built without the window host; play in the terminal");
#endif
    default:
#ifdef VRBOL_HAVE_TERMINAL
      return hosts::make_terminal_host();
#else
      throw std::runtime_error("this vrbol was built without the terminal host; use --replay");
#endif
  }
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const app::UsageError& e) {
    std::cerr << "vrbol: " << e.message << '\n' << app::usage_text;
    return 2;
  }
  if (options.mode == app::Options::Mode::help) {
    std::cout << app::usage_text
              << "\nA Czech point-and-click adventure in a school on an ordinary day, played with the mouse.\n"
                 "  (no flag)   play in the terminal\n"
                 "  --window    play in a window\n"
                 "  --replay    run a replay script headless (--dump, --trace and --mouse go with it)\n"
                 "  --dir DIR   the game directory: pictures are read and saves written there\n"
                 "\nWithout --dir, saves go to the player's directory, "
              << app::player_directory().string() << ",\nlaid over the pictures that ship with the game, "
              << app::shipped_pictures_directory().string() << ".\n";
    return 0;
  }
  if (options.mode == app::Options::Mode::version) {
    std::cout << "vrbol " VRBOL_VERSION "\n";
    return 0;
  }
  pc::Machine* running = nullptr;
  try {
    std::unique_ptr<pc::Host> host = make_host(options, running);
    return play(*host, options, running);
  } catch (const std::exception& e) {
    std::cerr << "vrbol: " << e.what() << '\n';
    return 1;
  }
}
