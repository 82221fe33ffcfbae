// vrbol: the command line, the host, the game, and the host restored at the end.
// Exit statuses: 0 the game ended, 2 a usage error (found before anything runs), 1 a
// failure while it ran (stated on stderr), 3 a replay whose game stopped polling.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/recording.h"
  try {
    const app::Options options = app::parse_command_line(std::vector<std::string>(argv + 1, argv + argc), hosts);
    if (options.mode == app::Options::Mode::help) {
      print_help(hosts);
      return 0;
    }
    if (options.mode == app::Options::Mode::version) {
      std::cout << "vrbol " VRBOL_VERSION "\n";
      return 0;
    }
  std::unique_ptr<pc::Storage> storage;
  std::optional<app::Recording> recording;
  pc::Host* playing = nullptr;
    host = options.host->make(options.arguments);
    playing = recording ? &recording->record(std::move(host), *storage) : host.get();
  } catch (const app::UsageError& e) {
    std::cerr << (e.show_usage ? "vrbol: " : "") << e.message << '\n';
    if (e.show_usage) std::cerr << app::usage_text(hosts);
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "vrbol: " << e.what() << '\n';
    return 1;
  }
  try {
    try {
      storage = platform::open_game_directory(options.dir, options.host->scripted);
    } catch (const platform::NoGameDirectory& e) {
      throw app::UsageError{e.what()};
    }
    if (const auto file = options.common_option("--record")) recording.emplace(*file);
  } catch (const std::exception& e) {
    std::cerr << "vrbol: " << e.what() << '\n';
    return 1;
  }
}
