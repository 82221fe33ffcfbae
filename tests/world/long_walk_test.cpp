// A walk back and forth between two rooms of the first group, thousands of times: each
// jump is returned to the game loop's trampoline, so the stack never grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "school_run.h"

namespace {

using world_tests::GameDir;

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
  std::uintptr_t stack_spread = 0;
  pc::Ending ending = pc::Ending::quit;
  int arrivals = 0;  // screens that showed the room the last click led to
};

// Skips the intro, goes into the school, then climbs the stairs and comes down again
// `round_trips` times.
Walk walk(int round_trips) {
  std::ostringstream script;
  script << "wait 200\nstep 20\nclick 40 5 right\nclick 35 19\n";
  for (int k = 0; k < round_trips; ++k) script << "click 40 0\nscreen 2_pat_st.obr\nclick 40 22\nscreen chodba2.obr\n";
  std::istringstream in(script.str());

  Walk result;
  // A screen command names the picture that must be showing.
  StackProbe host(replay::parse_replay_script(in), pc::PointingDevice::driver, [&](const pc::Frame& frame, const std::string& picture) {
    if (world_tests::row_text(frame, 12).find(picture) != std::string::npos) ++result.arrivals;
  });
  const GameDir dir;
  result.ending = world_tests::play_new_game(host, dir);
  result.stack_spread = host.spread();
  return result;
}

TEST(LongWalk, ThousandsOfJumpsKeepTheStackAsDeepAsAFew) {
  const Walk few = walk(5);
  const Walk many = walk(2000);
  EXPECT_EQ(many.ending, pc::Ending::script);
  EXPECT_EQ(many.arrivals, 4000);
  // A room that called the next one would add a frame per jump: 4000 of them.
  EXPECT_LE(many.stack_spread, few.stack_spread + 1024);
}

}  // namespace
