// A walk back and forth between two rooms of the first group, thousands of times: each
// jump is returned to the game loop's trampoline, so the stack never grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "shell/game_loop.h"
#include "shell/startup.h"

namespace {

namespace fs = std::filesystem;

// A scripted host that notes the game's deepest and shallowest stack frame at every read
// of the mouse.
class StackProbe : public hosts::HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  void poll(pc::InputSink& sink) override {
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    deepest = std::min(deepest, frame);
    shallowest = std::max(shallowest, frame);
    HeadlessHost::poll(sink);
  }
  std::uintptr_t spread() const { return shallowest - deepest; }

  std::uintptr_t deepest = UINTPTR_MAX;
  std::uintptr_t shallowest = 0;
};

struct Walk {
  std::uintptr_t stack_spread;
  pc::Ending ending;
  int arrivals;  // screens that showed the room the last click led to
};

// Every picture a cell pattern of its own: its first letter, white on blue.
void write_picture(const fs::path& dir, const std::string& name) {
  std::string cells;
  for (int k = 0; k < 2000; ++k) cells += {name[0], '\x1F'};
  std::ofstream(dir / name, std::ios::binary) << cells;
}

// Skips the intro, goes into the school and climbs the stairs and comes down again
// `round_trips` times.
Walk walk(int round_trips) {
  std::random_device random;
  const fs::path dir = fs::temp_directory_path() / ("vrbol-walk-" + std::to_string(random()));
  fs::create_directories(dir);
  for (const char* picture : {"Lx.obr", "uvadi.obr", "vrbolan.obr", "pribeh4.obr", "budova4.obr", "chodba2.obr",
                              "2_pat_st.obr"})
    write_picture(dir, picture);

  std::ostringstream script;
  script << "wait 200\nstep 5\nclick 40 5 right\nclick 35 19\n";
  for (int k = 0; k < round_trips; ++k) script << "click 40 0\nscreen 2\nclick 40 22\nscreen c\n";
  std::istringstream in(script.str());

  Walk result{};
  pc::Machine* running = nullptr;
  // A screen command names the first letter of the picture that must be showing.
  StackProbe host(hosts::parse_replay_script(in), pc::PointingDevice::driver, [&](const std::string& expected) {
    if (running->frame().character(40, 5) == expected[0]) ++result.arrivals;
  });
  {
    pc::Machine machine(host, pc::DosFiles({dir}));
    running = &machine;
    pc::MachineScope scope(machine);
    shell::game() = {};
    try {
      shell::start_up();
    } catch (const pc::ProgramEnded& end) {
      result.ending = end.ending;
    } catch (const pc::HostClosed& closed) {
      result.ending = closed.ending;
    }
  }
  result.stack_spread = host.spread();
  fs::remove_all(dir);
  return result;
}

TEST(LongWalk, ThousandsOfJumpsKeepTheStackAsDeepAsAFew) {
  const Walk few = walk(5);
  const Walk many = walk(3000);
  EXPECT_EQ(many.ending, pc::Ending::script);
  EXPECT_EQ(many.arrivals, 6000);
  // A room that called the next one would add a frame per jump: 6000 of them.
  EXPECT_LE(many.stack_spread, few.stack_spread + 1024);
}

}  // namespace
