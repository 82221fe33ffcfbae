// vrbol: the command line, the host, the game, and the host restored at the end.
// Exit statuses: 0 the game ended, 2 a usage error (found before anything runs), 1 a
// failure while it ran (stated on stderr), 3 a replay whose game stopped polling.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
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

std::string cannot_write(const std::string& file) { return "cannot write " + file + ": " + std::strerror(errno); }

// Throws std::runtime_error naming the file and the reason when it cannot be written.
void write_screen(const pc::Frame& frame, const std::string& file) {
#ifdef VRBOL_HAVE_VGA
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) {
    vga::write_png(file, frame, 1);
    return;
  }
#endif
  std::ofstream out(file, std::ios::binary);
  out << hosts::screen_dump(frame);
  out.close();
  if (!out) throw std::runtime_error(cannot_write(file));
}

// An output file named on the command line, opened before anything runs so that one that
// cannot be written is a usage error and not a surprise at the end.
std::ofstream open_output(const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  if (!out) throw app::UsageError{cannot_write(file)};
  return out;
}

// What the command line names, checked and opened before the host takes over.
struct Start {
  std::vector<std::filesystem::path> directories;
  std::ofstream trace;
  std::optional<hosts::ReplayScript> script;
};

Start prepare(const app::Options& options) {
  Start start;
  start.directories = app::game_directories(options);
  if (options.mode == app::Options::Mode::replay) {
    std::ifstream in(options.script);
    if (!in) throw app::UsageError{"cannot read the script " + options.script + ": " + std::strerror(errno)};
    start.script = hosts::parse_replay_script(in);
  }
  // Last, so that a refused command line leaves no output file behind.
  if (!options.trace.empty()) start.trace = open_output(options.trace);
  if (!options.dump.empty()) open_output(options.dump);
  return start;
}

// Runs the game on `host` until it ends; the game always ends with status 0.
int play(pc::Host& host, const app::Options& options, Start& start) {
  pc::Machine machine(host, pc::DosFiles(start.directories));
  pc::MachineScope scope(machine);
  if (start.trace.is_open()) machine.set_trace(&start.trace);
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
  return 0;
}

std::unique_ptr<pc::Host> make_host(const app::Options& options, Start& start) {
  switch (options.mode) {
    case app::Options::Mode::replay:
      // A screen that cannot be written ends the run: the exception reaches main.
      return std::make_unique<hosts::HeadlessHost>(std::move(*start.script), options.mouse,
                                                   write_screen);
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

void print_help() {
  const std::optional<std::filesystem::path> own = app::player_directory();
  std::cout << app::usage_text
            << "\nA Czech point-and-click adventure in a school on an ordinary day, played with the mouse.\n"
               "  (no flag)   play in the terminal\n"
               "  --window    play in a window\n"
               "  --replay    run a replay script headless (--dump, --trace and --mouse go with it)\n"
               "  --dir DIR   the game directory: pictures are read and saves written there\n"
               "\nWithout --dir, saves go to the player's directory, "
            << (own ? own->string() : "$XDG_DATA_HOME/vrbol or ~/.local/share/vrbol (neither is set here)")
            << ",\nlaid over the pictures that ship with the game, " << app::shipped_pictures_directory().string()
            << ".\n"
               "\nExit status: 0 when the game ends, 2 for a usage error, 1 for a failure while it runs.\n";
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  Start start;
  try {
    options = app::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (options.mode == app::Options::Mode::help) {
      print_help();
      return 0;
    }
    if (options.mode == app::Options::Mode::version) {
      std::cout << "vrbol " VRBOL_VERSION "\n";
      return 0;
    }
    start = prepare(options);
  } catch (const app::UsageError& e) {
    std::cerr << "vrbol: " << e.message << '\n' << app::usage_text;
    return 2;
  } catch (const hosts::ScriptError& e) {
    std::cerr << options.script << ':' << e.line << ": " << e.what() << '\n';
    return 2;
  }
  try {
    std::unique_ptr<pc::Host> host = make_host(options, start);
    return play(*host, options, start);
#ifdef VRBOL_HAVE_TERMINAL
  } catch (const hosts::UnsuitableTerminal& e) {
    std::cerr << "vrbol: " << e.what() << '\n';
    return 2;
#endif
  } catch (const std::exception& e) {
    std::cerr << "vrbol: " << e.what() << '\n';
    return 1;
  }
}
