// vrbol: the command line, the host, the game, and the host restored at the end.
// Exit statuses: 0 the game ended, 2 a usage error (found before anything runs), 1 a
// failure while it ran (stated on stderr), 3 a replay whose game stopped polling.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_texts.h"
#include "app/play.h"
#include "app/recording.h"
#include "app/settings.h"
#include "app/speech.h"
#include "hosts/registry/host_keys.h"
#include "hosts/registry/registry.h"
#include "pc/host.h"
#include "platform/game_directory.h"
#include "platform/player_settings.h"
#include "platform/process.h"
#include "platform/utf8_path.h"
#include "text/catalogue.h"

namespace {

// Where the game writes its saves, as the help screen names it (the directory that
// open_game_directory has just made sure of).
std::filesystem::path saves_directory(const app::Options& options) {
  if (options.dir) return platform::utf8_path(*options.dir);
  if (options.host->scripted) return std::filesystem::current_path();
  return platform::player_directory().value_or(std::filesystem::current_path());
}

// The directories the game plays in, the game directory first: with --dir that alone, else
// for play the player's directory over the pictures that ship with the game.
std::vector<std::string> played_in(const app::Options& options) {
  std::vector<std::string> directories{saves_directory(options).string()};
  if (!options.dir && !options.host->scripted) directories.push_back(platform::shipped_pictures_directory().string());
  return directories;
}

// "F1 help, F12 screenshot": the keys a host keeps, for --help.
std::string key_list(std::span<const hosts::HostKey> keys) {
  std::string list;
  for (const hosts::HostKey& k : keys)
    if (k.action != hosts::pad_buttons_action)
      list += (list.empty() ? "" : ", ") + std::string(k.key) + ' ' + std::string(k.english);
  return list;
}

bool reads_pads(std::span<const hosts::HostKey> keys) {
  return std::any_of(keys.begin(), keys.end(), [](const hosts::HostKey& k) { return k.action == hosts::pad_buttons_action; });
}

void print_help(const std::vector<hosts::HostEntry>& hosts) {
  const std::optional<std::filesystem::path> own = platform::player_directory();
  std::cout << app::usage_text(hosts)
            << "\nA Czech point-and-click adventure in a school on an ordinary day, played with the mouse or from the keyboard.\n"
               "Without a mouse: Tab and Shift+Tab go from thing to thing, the arrows move the pointer,\n"
               "Enter or Space clicks, Backspace empties the hand; from a room, I, S, L and K open the\n"
               "inventory, Save, Load and Konec (quit). In the window a gamepad plays too (below).\n"
               "The [keys] section of the settings file gives any of these actions, and the host's keys,\n"
               "other keys or gamepad buttons: click = F5, PAD_X (see vrbol(6)); F1 shows those in force.\n"
            << (app::speech_service_built()
                    ? "By ear: --speak says every text the game shows, a description of every picture among\n"
                      "them, and \"Klikni.\" when the game waits for a click; --transcript writes the same lines\n"
                      "for a screen reader."
                    : "By ear: --transcript writes every text the game shows, a description of every picture\n"
                      "among them, and \"Klikni.\" when the game waits for a click, for a screen reader.")
            << " F1 (help) and F2 (the last lines) are read aloud too, a line at a\n"
               "time with Up and Down. F9 or --high-contrast: colours that read at 4.5:1 or more.\n\n";
  const hosts::HostEntry* plain = app::host_without_flag(hosts);
  for (const hosts::HostEntry& h : hosts) {
    std::string flag = h.flag.empty() ? std::string("(no flag)") : std::string(h.flag);
    flag.resize(std::max<std::size_t>(flag.size(), 10), ' ');
    std::cout << "  " << flag << "  " << h.help;
    if (&h == plain && !h.flag.empty()) std::cout << ", also without the flag";
    if (!h.options.empty()) std::cout << " (" << app::option_list(h) << " go with it)";
    std::cout << '\n';
    if (!h.keys.empty()) std::cout << "              keys: " << key_list(h.keys) << '\n';
    if (reads_pads(h.keys)) std::cout << "              gamepad: " << hosts::pad_buttons_text() << ", the left stick moves\n";
  }
  for (const app::CommonOption& o : app::common_options) {
    if (!app::offered(o)) continue;
    std::string name = std::string(o.name) + " " + std::string(o.value_name);
    name.resize(std::max<std::size_t>(name.size(), 10), ' ');
    std::cout << "  " << name << "  " << o.help << " (with every host that plays)\n";
  }
  std::cout << "  --dir DIR   the game directory: pictures are read and saves written there\n"
               "\nWithout --dir, saves go to the player's directory, "
            << (own ? platform::utf8_of(*own) : "$XDG_DATA_HOME/vrbol or ~/.local/share/vrbol (neither is set here)")
            << ",\nlaid over the pictures that ship with the game, " << platform::utf8_of(platform::shipped_pictures_directory())
            << ".\n"
               "\nExit status: 0 when the game ends, 2 for a usage error, 1 for a failure while it runs.\n";
  // The host without a flag plays in the terminal, which a killed game cannot put back.
  if (std::any_of(hosts.begin(), hosts.end(), [](const hosts::HostEntry& h) { return h.flag.empty(); }))
    std::cout << "A terminal left on the game's screen, or printing its mouse as text, after the game was killed\n"
                 "(kill -9) is mended by typing reset and Enter.\n";
}

// The language and the player's settings; returns the settings file read, if any. A replay
// is the same run on every machine: it reads no settings file and no locale, only its --lang.
std::optional<std::filesystem::path> choose_language_and_settings(app::Options& options) {
  const bool plays = !options.host->scripted;
  app::Settings settings;
  const auto file = plays ? platform::settings_file() : std::nullopt;
  if (file) {
    std::vector<std::string> problems;
    settings = app::read_settings_file(*file, problems);
    for (const std::string& p : problems) std::cerr << "vrbol: " << p << " (ignored)\n";
  }
  const std::string language =
      app::chosen_language(options.common_option("--lang"), settings, plays ? platform::system_language() : "");
  if (!text::set_language(language))
    throw app::UsageError{"--lang takes " + app::language_list() + ", not '" + language + "'"};
  app::apply_settings(options, settings);
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  platform::connect_to_console();
  const std::vector<hosts::HostEntry>& hosts = hosts::registered_hosts();
  std::unique_ptr<pc::Host> host;
  std::unique_ptr<pc::Storage> storage;
  std::optional<app::Recording> recording;
  pc::Host* playing = nullptr;
  std::optional<app::TranscriptFile> transcript;
  std::optional<app::SpeakingSink> speech;
  app::TextFanout texts;
  try {
    app::Options options = app::parse_command_line(platform::program_arguments(argc, argv), hosts);
    if (options.mode == app::Options::Mode::help) {
      print_help(hosts);
      return 0;
    }
    if (options.mode == app::Options::Mode::version) {
      std::cout << "vrbol " VRBOL_VERSION "\n";
      return 0;
    }
    // A host with libraries of its own plays in its own program; nothing here has started yet.
    if (!options.host->program.empty()) {
      const std::string why = platform::run_beside(options.host->program, argv);
      throw app::UsageError{"vrbol: cannot play " + std::string(options.host->flag) + ": " + why +
                                " (it is installed beside vrbol)", false};
    }
    const std::optional<std::filesystem::path> settings_file = choose_language_and_settings(options);
    try {
      storage = platform::open_game_directory(options.dir, options.host->scripted, options.host->storage);
    } catch (const platform::NoGameDirectory& e) {
      throw app::UsageError{e.what()};
    }
    if (const auto file = options.common_option("--record")) recording.emplace(*file);
    // The service may take a while to start; a replay's clock must not see it.
    if (options.common_option("--speak")) {
      std::string why;
      if (auto voice = app::open_speech_service(std::string(text::language()), why))
        texts.add(speech.emplace(std::move(voice)));
      else
        std::cerr << "vrbol: nothing will be spoken: " << why << '\n';
    }
    hosts::HostArguments arguments = options.arguments;
    arguments.game_directory = saves_directory(options);
    arguments.settings_file = settings_file;
    arguments.high_contrast = options.common_option("--high-contrast").has_value();
    host = options.host->make(arguments);
    if (pc::TextSink* own = host->texts()) texts.add(*own);
    playing = recording ? &recording->record(std::move(host), *storage, played_in(options)) : host.get();
    if (const auto file = options.common_option("--transcript")) texts.add(transcript.emplace(*file));
  } catch (const app::UsageError& e) {
    std::cerr << (e.show_usage ? "vrbol: " : "") << e.message << '\n';
    if (e.show_usage) std::cerr << app::usage_text(hosts);
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "vrbol: " << e.what() << '\n';
    return 1;
  }
  try {
    return app::play(*playing, std::move(storage), texts);
  } catch (const std::exception& e) {
    std::cerr << "vrbol: " << e.what() << '\n';
    return 1;
  }
}
