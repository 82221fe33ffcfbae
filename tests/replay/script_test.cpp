/*
 * Feeds short scripts to the parser as strings and checks the commands that come back: their kinds
 * and values, and above all the microsecond at which each takes effect. The cases cover spacing by
 * step and wait, typed text, notes, refused lines and the head a recording writes. Each test
 * parses afresh, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "replay/script.h"
#include "replay/writer.h"

namespace {

using replay::ScriptCommand;

replay::ReplayScript parse(const std::string& text) {
  std::istringstream in(text);
  return replay::parse_replay_script(in);
}

TEST(ReplayScript, CommandsTakeEffectOneStepApart) {
  // A click becomes three commands, a move, a press and a release, each a step apart, so these
  // five command lines give seven. The wait is a command too: it stands at 220'000 and the key
  // after it comes 500 ms later, at 720'000, with no step added.
  const auto s = parse("# a comment\n\nmove 3 4\nclick 5 6 right\nstep 10\nkey ESC\nwait 500\nkey F1\n");
  ASSERT_EQ(s.commands.size(), 7u);
  const std::int64_t expected[] = {50'000, 100'000, 150'000, 200'000, 210'000, 220'000, 720'000};
  for (std::size_t k = 0; k < s.commands.size(); ++k) EXPECT_EQ(s.commands[k].at_us, expected[k]) << k;
  EXPECT_EQ(s.commands[2].buttons, 2);
  EXPECT_EQ(s.commands[3].buttons, 0);
  EXPECT_EQ(s.commands[4].key, pc::Key::escape);
  EXPECT_EQ(s.commands[6].key, pc::Key::f1);  // one command, one key press
  // The run goes on for one second after the last command.
  EXPECT_EQ(s.end_us, 1'720'000);
}

TEST(ReplayScript, AStepAfterAWaitKeepsTheWait) {
  // The wait starts at 100'000 and ends at 600'000, where b falls; the new step first shows
  // between b and c.
  const auto s = parse("key a\nwait 500\nstep 10\nkey b\nkey c\n");
  ASSERT_EQ(s.commands.size(), 4u);
  EXPECT_EQ(s.commands[2].at_us, 600'000);
  EXPECT_EQ(s.commands[3].at_us, 610'000);
}

TEST(ReplayScript, TypedTextIsOneCharacterACommand) {
  // The script reads "Ž \"\\": a backslash escapes a quote or another backslash. SPACE comes back
  // as a character with no key, just as a typed blank does.
  const auto s = parse("type \"Ž \\\"\\\\\"\nkey SPACE\n");
  ASSERT_EQ(s.commands.size(), 5u);
  const char32_t expected[] = {U'Ž', U' ', U'"', U'\\', U' '};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_FALSE(s.commands[k].key) << k;
    EXPECT_EQ(s.commands[k].character, expected[k]) << k;
  }
}

// A note takes the time of the command after it, as that command's step and waits make it,
// so that it goes into the transcript before anything that command brings about.
TEST(ReplayScript, ANoteTakesTheTimeOfTheCommandAfterIt) {
  // The first note stands before the step line yet gets 60'000, not 100'000. The last has no
  // command after it and takes the next step's time, 180'000.
  const auto s = parse("key a\nnote  před b\t\nstep 10\nkey b\nnote před čekáním\nwait 100\nkey c\nnote konec\n");
  ASSERT_EQ(s.commands.size(), 7u);
  const std::int64_t at[] = {50'000, 60'000, 60'000, 70'000, 70'000, 170'000, 180'000};
  for (std::size_t k = 0; k < s.commands.size(); ++k) EXPECT_EQ(s.commands[k].at_us, at[k]) << k;
  EXPECT_EQ(s.commands[1].kind, ScriptCommand::Kind::note);
  // Blanks around a note's text are dropped.
  EXPECT_EQ(s.commands[1].note, "před b");
  EXPECT_EQ(s.commands[2].character, U'b');
  EXPECT_EQ(replay::command_line(s.commands[3]), "note před čekáním");
  EXPECT_EQ(s.end_us, 1'180'000);
}

// Lines count from 1, blank ones included, and time and mouse are refused once a command has come.
TEST(ReplayScript, AMalformedLineNamesItsLine) {
  const std::pair<const char*, int> cases[] = {
      {"move 80 0\n", 1},    {"move 1\n", 1},         {"\n\nclick 1 2 up\n", 3},
      {"key NOSUCH\n", 1},   {"type unquoted\n", 1},  {"wait -5\n", 1},
      {"jump 1 2\n", 1},     {"press left now\n", 1}, {"screen\n", 1},
      {"type \"€\"\n", 1},
      {"wait 1.2345\n", 1}, {"wait 1.\n", 1},         {"step .5\n", 1},
      {"key Shift+\n", 1},  {"key Ctrl+NOSUCH\n", 1}, {"press 8\n", 1},
      {"time 24:00:00\n", 1}, {"time 8:00:00\n", 1}, {"time 08:00:00.\n", 1},
      {"key a\ntime 08:00:00\n", 2}, {"mouse maybe\n", 1}, {"key a\nmouse none\n", 2},
      {"note\n", 1},       {"key a\nnote   \n", 2}, {"note cena 5 €\n", 1},
  };
  for (const auto& [text, line] : cases) {
    try {
      parse(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const replay::ScriptError& e) {
      EXPECT_EQ(e.line, line) << text;
    }
  }
}

}  // namespace

namespace {

// What a recording writes: a start time and a mouse for the whole run, waits to the
// microsecond with no step between commands, keys with their modifiers, any button word.
TEST(ReplayScript, ARecordingsCommandsKeepTheirTimesAndModifiers) {
  const auto s = parse(
      "time 13:45:12.5\nmouse none\nstep 0\nmove 0 0\nwait 0.01\npress 5\nrelease\nwait 100.125\n"
      "key Shift+Ctrl+F2\nkey Ctrl+a\nkey Alt+SPACE\nkey Repeat+ENTER\n");
  // 49'512.5 seconds after midnight; in microseconds that outgrows 32 bits, hence the LL.
  EXPECT_EQ(s.start_time_of_day_us, ((13 * 60LL + 45) * 60 + 12) * 1'000'000 + 500'000);
  EXPECT_EQ(s.pointing_device, pc::PointingDevice::none);
  ASSERT_EQ(s.commands.size(), 9u);
  // With step 0 only the waits move the clock: 0.01 ms is 10, and 100.125 ms more makes 100'135.
  const std::int64_t at[] = {0, 0, 10, 10, 10, 100'135, 100'135, 100'135, 100'135};
  for (std::size_t k = 0; k < s.commands.size(); ++k) EXPECT_EQ(s.commands[k].at_us, at[k]) << k;
  EXPECT_EQ(s.commands[2].buttons, 5);
  EXPECT_EQ(s.commands[5].key, pc::Key::f2);
  EXPECT_EQ(s.commands[5].modifiers, pc::shift | pc::ctrl);
  EXPECT_EQ(s.commands[6].character, U'a');
  EXPECT_EQ(s.commands[6].modifiers, unsigned{pc::ctrl});
  EXPECT_EQ(s.commands[7].character, U' ');
  EXPECT_EQ(s.commands[7].modifiers, unsigned{pc::alt});
  EXPECT_EQ(s.commands[8].modifiers, unsigned{pc::auto_repeat});  // a held key's repeat
}

TEST(ReplayScript, WithoutTimeOrMouseTheRunKeepsItsDefaults) {
  const auto s = parse("key a\n");
  EXPECT_FALSE(s.start_time_of_day_us);
  EXPECT_FALSE(s.pointing_device);
}

}  // namespace
