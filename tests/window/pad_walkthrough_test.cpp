// The whole game by gamepad alone, in the window: the d-pad takes the pointer, a cell a
// press, to every place the mouse walkthrough points at, and A clicks there. SDL's virtual
// pad exists only in the process that attached it, so the game and its window run here, on
// a private X server, the game on this thread (where the window was made) and the player on
// one of its own.
//
// The player presses a button only once the game has taken the one before and waits again:
// each press and each release is handed to the pad at one of the window's readings of it
// (the pad's look), and the player goes on once the game has started waiting after the
// reading that took the release, so nothing hangs on time.
//
// A pad cannot type: where the mouse walkthrough types the save's name, the player types
// nothing, and A ends the name as Enter does. The save must be the walkthrough's in every
// byte but its name.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/game_texts.h"
#include "app/play.h"
#include "hosts/window/window_host.h"
#include "platform/game_directory.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "virtual_pad.h"
#include "x_session.h"

// LeakSanitizer, in a sanitizer build: the system's D-Bus library keeps memory for the life
// of the process once SDL has used it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Far longer than the game ever takes to answer a press (its longest pause is a few
// seconds), for a busy test machine: a state that never comes fails.
constexpr auto patience = 60s;
constexpr int most_steps = 200;  // further than any two cells of the screen lie apart

// What the game and the pad share with the player, each on its own thread.
struct Table {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::pair<SDL_GameControllerButton, bool>> to_hand_over;  // to the pad's next looks
  std::uint64_t handed_over = 0;       // presses and releases the pad's looks have taken
  std::uint64_t taken_by_waiting = 0;  // handed over when the game last began to wait
  int column = -1, row = -1;           // the pointer's cell then
  std::vector<std::string> said;       // what the game said, as UTF-8
  bool game_over = false;              // the game has ended
  testing_support::VirtualPad* pad = nullptr;
};

// At each of SDL's readings of the pad: the next press or release the player asked for.
void at_look(void* data) {
  auto& table = *static_cast<Table*>(data);
  std::lock_guard lock(table.mutex);
  if (table.to_hand_over.empty() || !table.pad) return;
  const auto [button, down] = table.to_hand_over.front();
  table.to_hand_over.pop_front();
  table.pad->button(button, down);
  ++table.handed_over;
  table.changed.notify_all();
}

// The window host, with a note on the table whenever the game begins to wait.
class WatchedHost : public pc::Host {
 public:
  WatchedHost(pc::Host& inner, Table& table) : inner_(inner), table_(table) {}
  pc::PointingDevice pointing_device() const override { return inner_.pointing_device(); }
  void poll(pc::InputSink& sink) override { inner_.poll(sink); }
  void present(const pc::Frame& frame) override { inner_.present(frame); }
  void wait(pc::InputSink& sink, bool for_key) override {
    {
      const pc::Frame frame = sink.current_frame();
      std::lock_guard lock(table_.mutex);
      table_.taken_by_waiting = table_.handed_over;
      table_.column = frame.pointer_column, table_.row = frame.pointer_row;
      table_.changed.notify_all();
    }
    inner_.wait(sink, for_key);
  }
  void delay(pc::InputSink& sink, int milliseconds) override { inner_.delay(sink, milliseconds); }
  void tone(int hz) override { inner_.tone(hz); }
  void silence() override { inner_.silence(); }
  // The pad goes before the window: closing the window ends SDL, and every pad with it.
  void finish(pc::Ending ending, const pc::Frame& last_frame) override {
    testing_support::VirtualPad* pad = nullptr;
    {
      std::lock_guard lock(table_.mutex);
      std::swap(pad, table_.pad);
    }
    if (pad) pad->unplug();
    inner_.finish(ending, last_frame);
  }

 private:
  pc::Host& inner_;
  Table& table_;
};

struct Transcript : pc::TextSink {
  explicit Transcript(Table& t) : table(t) {}
  void text_shown(pc::TextKind, text::Bytes line) override {
    std::lock_guard lock(table.mutex);
    table.said.push_back(text::kamenicky_to_utf8(line));
  }
  Table& table;
};

struct Lost {
  std::string why;
};

// The player: presses the pad's buttons as the walkthrough's lines say.
class Player {
 public:
  explicit Player(Table& table) : table_(table) {}
  int taps = 0;  // the buttons pressed and let go

  void follow(std::istream& walkthrough) {
    for (std::string line; std::getline(walkthrough, line);) {
      std::istringstream words(line);
      std::string command;
      words >> command;
      int column = 0, row = 0;
      std::string button = "left";
      if (command == "click") {
        words >> column >> row >> button;
        go_to(column, row);
        tap(button == "right" ? SDL_CONTROLLER_BUTTON_B : SDL_CONTROLLER_BUTTON_A, line);
      } else if (command == "move") {
        words >> column >> row;
        go_to(column, row);
      } else if (line == "key ENTER") {
        tap(SDL_CONTROLLER_BUTTON_A, line);
      } else if (command == "type") {
        // A pad has no keys: the name stays empty.
      } else if (!command.empty() && command[0] != '#' && command != "wait" && command != "screen") {
        throw Lost{"a walkthrough line the pad cannot play: " + line};
      }
    }
  }

  // Until the game has said `line`.
  void hear(const std::string& line) {
    std::unique_lock lock(table_.mutex);
    const auto said = [&] { return std::find(table_.said.begin(), table_.said.end(), line) != table_.said.end(); };
    if (!table_.changed.wait_for(lock, patience, [&] { return said() || table_.game_over; }) || !said())
      throw Lost{"the game never said \"" + line + "\""};
  }

 private:
  // A press and its release, at two readings of the pad; on once the game waits after both.
  void tap(SDL_GameControllerButton button, const std::string& what) {
    ++taps;
    std::unique_lock lock(table_.mutex);
    table_.to_hand_over.push_back({button, true});
    table_.to_hand_over.push_back({button, false});
    const std::uint64_t taken = table_.handed_over + table_.to_hand_over.size();
    if (!table_.changed.wait_for(lock, patience, [&] { return table_.taken_by_waiting >= taken || table_.game_over; }))
      throw Lost{"the game never waited again after " + what + " (" + std::to_string(table_.handed_over) +
                 " handed over of " + std::to_string(taken) + ")"};
    if (table_.taken_by_waiting < taken) throw Lost{"the game ended at " + what};
  }

  std::pair<int, int> pointer() {
    std::lock_guard lock(table_.mutex);
    return {table_.column, table_.row};
  }

  void go_to(int column, int row) {
    for (int step = 0; step < most_steps; ++step) {
      const auto [c, r] = pointer();
      if (c == column && r == row) return;
      const SDL_GameControllerButton towards = c < column ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                                               : c > column ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                                               : r < row    ? SDL_CONTROLLER_BUTTON_DPAD_DOWN
                                                            : SDL_CONTROLLER_BUTTON_DPAD_UP;
      const std::string where = std::to_string(c) + "," + std::to_string(r);
      tap(towards, "a step from " + where);
      if (pointer() == std::pair{c, r})
        throw Lost{"the d-pad moves the pointer no further than " + where + " on its way to " +
                   std::to_string(column) + "," + std::to_string(row)};
    }
    throw Lost{"the pointer never came to " + std::to_string(column) + "," + std::to_string(row)};
  }

  Table& table_;
};

std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct ScratchDirectory {
  ScratchDirectory() {
    std::string name = (fs::temp_directory_path() / "vrbol-pad-walk-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("no scratch directory");
    path = name;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

TEST(WindowPadWalkthrough, TheGamepadAlonePlaysTheWholeGameToTheWalkthroughsSave) {
  window_test::XSession session;
  setenv("DISPLAY", session.display_name().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(text::set_language("cs"));
  ScratchDirectory game;
  fs::copy(VRBOL_TEST_PICTURES, game.path, fs::copy_options::recursive);

  Table table;
  std::unique_ptr<pc::Host> window = hosts::make_window_host({.game_directory = game.path});
  testing_support::VirtualPad pad(at_look, &table);
  {
    std::lock_guard lock(table.mutex);
    table.pad = &pad;
  }
  WatchedHost host(*window, table);
  Transcript transcript(table);
  app::TextFanout texts;
  texts.add(transcript);

  std::optional<Lost> lost;
  Player walker(table);
  std::thread player([&] {
    try {
      std::ifstream walkthrough(VRBOL_WALKTHROUGH "/script.txt");
      walker.follow(walkthrough);
      walker.hear("Hra uložena na pozici 1 bez jména.");
    } catch (const Lost& why) {
      lost = why;
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  const auto started = std::chrono::steady_clock::now();
  std::string failure;
  try {
    app::play(host, platform::open_game_directory(game.path.string(), true), texts);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  {
    std::lock_guard lock(table.mutex);
    table.game_over = true;
    table.changed.notify_all();
  }
  player.join();
  ASSERT_EQ(failure, "");
  std::cout << "the walk took "
            << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count()
            << " s, " << walker.taps << " presses of the pad\n";
  ASSERT_FALSE(lost) << lost->why;
  const std::string expected = file_bytes(VRBOL_WALKTHROUGH "/expected/vrbol1.sav");
  const std::string name = "Konec hry";  // what the mouse walkthrough types
  ASSERT_EQ(expected.substr(0, name.size()), name);
  EXPECT_EQ(file_bytes(game.path / "vrbol1.sav"), expected.substr(name.size()));
}

}  // namespace
