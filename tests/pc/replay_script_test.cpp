/*
 * Checks parse_replay_script on small scripts held in strings: the time and content of the
 * commands it makes, and the line it names when it refuses a script. Blank lines and comments make
 * no command, and a step line only changes the spacing of what follows.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "hosts/headless/replay_script.h"

namespace {

using hosts::ScriptCommand;

hosts::ReplayScript parse(const std::string& text) {
  std::istringstream in(text);
  return hosts::parse_replay_script(in);
}

TEST(ReplayScript, CommandsTakeEffectOneStepApart) {
  const auto s = parse("# a comment\n\nmove 3 4\nclick 5 6 right\nstep 10\nkey ESC\nwait 500\nkey F1\n");
  ASSERT_EQ(s.commands.size(), 7u);
  // The first command comes at 50 ms. The click makes three, and step 10 puts ESC 10 ms after the
  // last. The wait is itself a command, at 220 ms, so F1 comes at 720.
  const std::int64_t expected[] = {50'000, 100'000, 150'000, 200'000, 210'000, 220'000, 720'000};
  for (std::size_t k = 0; k < s.commands.size(); ++k) EXPECT_EQ(s.commands[k].at_us, expected[k]) << k;
  EXPECT_EQ(s.commands[2].buttons, 2);
  EXPECT_EQ(s.commands[3].buttons, 0);
  EXPECT_EQ(s.commands[4].key, pc::Key::escape);
  EXPECT_EQ(s.commands[6].key, pc::Key::f1);  // one command, one key press
  EXPECT_EQ(s.end_us, 1'720'000);
}

TEST(ReplayScript, AStepAfterAWaitKeepsTheWait) {
  const auto s = parse("key a\nwait 500\nstep 10\nkey b\nkey c\n");
  ASSERT_EQ(s.commands.size(), 4u);
  // The wait sits at 100 ms, so b lands at 600; the step of 10 ms first shows at c.
  EXPECT_EQ(s.commands[2].at_us, 600'000);
  EXPECT_EQ(s.commands[3].at_us, 610'000);
}

TEST(ReplayScript, TypedTextIsOneCharacterACommand) {
  const auto s = parse("type \"Ž \\\"\\\\\"\nkey SPACE\n");
  ASSERT_EQ(s.commands.size(), 5u);
  const char32_t expected[] = {U'Ž', U' ', U'"', U'\\', U' '};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_FALSE(s.commands[k].key) << k;
    EXPECT_EQ(s.commands[k].character, expected[k]) << k;
  }
}

TEST(ReplayScript, AMalformedLineNamesItsLine) {
  const std::pair<const char*, int> cases[] = {
      {"move 80 0\n", 1},    {"move 1\n", 1},         {"\n\nclick 1 2 up\n", 3},
      {"key NOSUCH\n", 1},   {"type unquoted\n", 1},  {"wait -5\n", 1},
      {"jump 1 2\n", 1},     {"press left now\n", 1}, {"screen\n", 1},
      {"type \"€\"\n", 1},
  };
  for (const auto& [text, line] : cases) {
    try {
      parse(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const hosts::ScriptError& e) {
      EXPECT_EQ(e.line, line) << text;
    }
  }
}

}  // namespace
