// A save cut short by a kill leaves its hidden temporary file; the next start removes it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "hosts/headless/headless_host.h"
#include "school_run.h"

namespace {

namespace fs = std::filesystem;

TEST(UnfinishedSaves, TheNextStartRemovesThemAndKeepsEverythingElse) {
  const world_tests::GameDir dir;
  // Both names have a leading dot, a save's name with a one- or two-digit number, and a
  // six-character suffix; each name in the kept list lacks at least one of these.
  const char* stale[] = {".vrbol1.sav.x7Yq2a", ".vrbol10.sav.ABCDEF"};
  const char* kept[] = {"vrbol3.sav", ".vrbol3.sav", ".notes.txt.ABCDEF"};
  for (const char* name : stale) std::ofstream(dir.path() / name) << "half";
  for (const char* name : kept) std::ofstream(dir.path() / name) << "mine";
  std::istringstream script("wait 100\n");
  hosts::HeadlessHost host(replay::parse_replay_script(script), pc::PointingDevice::driver);
  // The files must be there before this call, because the checks look at what the started program
  // left behind.
  world_tests::play_new_game(host, dir);
  for (const char* name : stale) EXPECT_FALSE(fs::exists(dir.path() / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(dir.path() / name)) << name;
}

}  // namespace
