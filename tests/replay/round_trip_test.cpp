// Whatever a recording writes, a replay reads back as the same input at the same time.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "pc/keyboard.h"
#include "replay/script.h"
#include "replay/words.h"
#include "replay/writer.h"
#include "text/codepage.h"

namespace {

using replay::ScriptCommand;

auto fields(const ScriptCommand& c) {
  return std::tuple(c.kind, c.column, c.row, c.buttons, c.key, c.character, c.modifiers, c.file);
}

ScriptCommand command(ScriptCommand::Kind kind) {
  ScriptCommand c;
  c.kind = kind;
  return c;
}

ScriptCommand move(int column, int row) {
  ScriptCommand c = command(ScriptCommand::Kind::move);
  c.column = column, c.row = row;
  return c;
}

ScriptCommand buttons(std::uint16_t b) {
  ScriptCommand c = command(ScriptCommand::Kind::buttons);
  c.buttons = b;
  return c;
}

ScriptCommand key(std::optional<pc::Key> k, char32_t character, unsigned modifiers) {
  ScriptCommand c = command(ScriptCommand::Kind::key);
  c.key = k, c.character = character, c.modifiers = modifiers;
  return c;
}

// Every input the recorder writes: moves to the corners, every button word, every named key
// with every set of modifiers (the keyboard's repeat among them) DOS gives the game
// something for, every character of the game's code page, Ctrl with a letter, and a screen.
std::vector<ScriptCommand> every_input() {
  std::vector<ScriptCommand> inputs = {move(0, 0), move(79, 24), move(40, 12)};
  for (std::uint16_t b = 0; b <= 7; ++b) inputs.push_back(buttons(b));
  for (const auto& [name, k] : replay::key_names())
    for (unsigned modifiers = 0; modifiers <= (pc::shift | pc::ctrl | pc::alt | pc::auto_repeat); ++modifiers)
      if (pc::dos_key(k, modifiers).count > 0) inputs.push_back(key(k, 0, modifiers));
  for (const char32_t c : text::kamenicky_glyphs)
    if (pc::dos_character(c, 0).count > 0) inputs.push_back(key(std::nullopt, c, 0));
  inputs.push_back(key(std::nullopt, U'q', pc::ctrl));
  inputs.push_back(key(std::nullopt, U' ', pc::alt));
  inputs.push_back(key(std::nullopt, U'x', pc::auto_repeat));
  ScriptCommand screen = command(ScriptCommand::Kind::screen);
  screen.file = "mark1.screen";
  inputs.push_back(screen);
  return inputs;
}

TEST(ReplayRoundTrip, EveryRecordedInputReadsBackAsItWasWritten) {
  const std::vector<ScriptCommand> inputs = every_input();
  const std::int64_t start_us = ((23 * 60LL + 59) * 60 + 59) * 1'000'000 + 999'999;
  std::string text = replay::time_line(start_us) + '\n' + replay::mouse_line(pc::PointingDevice::needs_driver) +
                     "\nstep 0\n";
  // Waits of every shape the writer makes: whole, fractional, to the microsecond.
  const std::int64_t waits_us[] = {0, 1, 10, 50'000, 100'125, 86'400'000'000};
  std::vector<std::int64_t> at_us;
  std::int64_t now_us = 0;
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    const std::int64_t wait_us = waits_us[k % std::size(waits_us)];
    if (wait_us > 0) text += replay::wait_line(wait_us) + '\n';
    now_us += wait_us;
    at_us.push_back(now_us);
    text += replay::command_line(inputs[k]) + '\n';
  }

  std::istringstream in(text);
  const replay::ReplayScript script = replay::parse_replay_script(in);
  EXPECT_EQ(script.start_time_of_day_us, start_us);
  EXPECT_EQ(script.pointing_device, pc::PointingDevice::needs_driver);
  std::vector<ScriptCommand> read;
  for (const ScriptCommand& c : script.commands)
    if (c.kind != ScriptCommand::Kind::wait) read.push_back(c);
  ASSERT_EQ(read.size(), inputs.size());
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    EXPECT_EQ(fields(read[k]), fields(inputs[k])) << replay::command_line(inputs[k]);
    EXPECT_EQ(read[k].at_us, at_us[k]) << replay::command_line(inputs[k]);
  }
}

TEST(ReplayRoundTrip, EveryMouseReadsBack) {
  for (const auto device : {pc::PointingDevice::driver, pc::PointingDevice::needs_driver, pc::PointingDevice::none}) {
    std::istringstream in(replay::mouse_line(device) + '\n');
    EXPECT_EQ(replay::parse_replay_script(in).pointing_device, device);
  }
}

}  // namespace
