/*
 * Checks the path of a setting from text to effect: parsing turns lines into a Settings value and
 * a list of problems, and applying it fills in the program's options and key tables. A setting
 * that is absent or badly written stays unset, which lets a later step tell "not said" from a
 * choice and fall back to another source. The key tables are shared by the whole process, so the
 * test that binds keys has to put them back.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "hosts/registry/host_keys.h"

namespace {

using app::Settings;

TEST(Settings, EveryKeyIsRead) {
  std::vector<std::string> problems;
  // The text mixes the accepted layouts: a comment, an empty line, spaces before a name, no spaces
  // around the equals sign, and a line ending in CR LF. The scale must come out as 3 with no trace
  // of the carriage return.
  const Settings s = app::parse_settings(
      "# the player's choices\n\n  language = en \nscale=3\r\nfullscreen = yes\nspeak = no\n", "vrbol.conf", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(s.language, "en");
  EXPECT_EQ(s.scale, 3);
  EXPECT_EQ(s.fullscreen, true);
  EXPECT_EQ(s.speak, false);
}

// Each bad entry is reported once, by its line, and leaves the setting unset; the entries
// around it still count.
TEST(Settings, ABadEntryIsReportedOnceAndIgnored) {
  const struct {
    const char* line;
    const char* problem;
  } cases[] = {
      {"language = de", "f:2: language is cs or en, not 'de'"},
      {"scale = 9", "f:2: scale is a whole number from 1 to 8, not '9'"},
      {"scale = 2x", "f:2: scale is a whole number from 1 to 8, not '2x'"},
      {"fullscreen = maybe", "f:2: fullscreen is yes or no, not 'maybe'"},
      {"colour = pink", "f:2: unknown setting 'colour'"},
      {"just words", "f:2: 'key = value' expected"},
      {"[keys", "f:2: a section's name stands between [ and ]"},
      {"[gamepad]\nA = click\nB = menu", "f:2: unknown section [gamepad]"},
      {"[keys]\njump = F5", "f:3: unknown action 'jump'"},
      {"[keys]\nclick = F5, F13", "f:3: unknown key 'F13' for click"},
      {"[keys]\nclick =", "f:3: no key for click"},
      {"[keys]\nclick F5", "f:3: 'action = key' expected"},
      {"[keys]\nscreenshot = P", "f:3: P cannot be screenshot: the game reads this key itself (a save's name)"},
      {"[keys]\nhelp = ENTER", "f:3: ENTER cannot be help: the game reads this key itself (a save's name)"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> problems;
    const Settings s = app::parse_settings("speak = yes\n" + std::string(c.line) + "\n", "f", problems);
    // An assertion that ends the test, since the next line reads the first element and the list
    // could be empty.
    ASSERT_EQ(problems.size(), 1u) << c.line;
    EXPECT_EQ(problems[0], c.problem);
    EXPECT_EQ(s.speak, true) << c.line;
    EXPECT_FALSE(s.language || s.scale || s.fullscreen) << c.line;
    EXPECT_TRUE(s.keys.empty()) << c.line;
  }
}

// The bindings of [keys] stand after the other settings, in the file's order, and bind
// both the keyboard pointer's keys and the host's.
TEST(Settings, KeysAreBoundFromTheirSection) {
  std::vector<std::string> problems;
  const Settings s =
      app::parse_settings("language = en\n[keys]\nclick = F5, Ctrl+K\nscreenshot = Shift+F12\n", "f", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(s.language, "en");
  ASSERT_EQ(s.keys.size(), 2u);
  // Applying the settings writes into these shared tables, so copies are taken first. The
  // assertion above, which can end the test early, comes before any change is made.
  const pc::KeyTable pointer = pc::pointer_keys();
  const pc::KeyTable host = hosts::host_keys();
  app::Options options;
  app::apply_settings(options, s);
  // The resulting texts are read out before the old tables go back; the expectations then work on
  // these copies.
  const std::string click = pc::pointer_keys().keys_text(std::size_t(pc::PointerAction::click));
  const std::string shot = hosts::host_keys().keys_text(std::size_t(hosts::HostAction::screenshot));
  pc::pointer_keys() = pointer;
  hosts::host_keys() = host;
  // PAD_A is not in the file: binding click replaces its keyboard keys and keeps the gamepad
  // button.
  EXPECT_EQ(click, "F5, Ctrl+K, PAD_A");
  EXPECT_EQ(shot, "Shift+F12");
}

TEST(Settings, AFileThatIsNotThereIsNoProblem) {
  std::vector<std::string> problems;
  // Even the directory is missing here; the result is simply a Settings with nothing set.
  const Settings s = app::read_settings_file(std::filesystem::path(testing::TempDir()) / "no-such-dir" / "vrbol.conf", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_FALSE(s.language);
}

TEST(Settings, AFileIsReadAndNamedInItsProblems) {
  const auto file = std::filesystem::path(testing::TempDir()) / "settings_test.conf";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read below.
  std::ofstream(file) << "language = en\nscale = 0\n";
  std::vector<std::string> problems;
  const Settings s = app::read_settings_file(file, problems);
  EXPECT_EQ(s.language, "en");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], file.string() + ":2: scale is a whole number from 1 to 8, not '0'");
  std::filesystem::remove(file);
}

// The flag wins over the file, the file over the system's language.
TEST(Settings, TheLanguageComesFromTheFlagThenTheFileThenTheSystem) {
  Settings english_file;
  english_file.language = "en";
  Settings czech_file;
  czech_file.language = "cs";
  // With neither flag nor file, a system language of "en" gives English whether it stands alone or
  // is followed by "_GB.UTF-8" or "-US". An empty one, "C.UTF-8" and German all give Czech.
  const struct {
    std::optional<std::string> flag;
    Settings file;
    const char* system;
    const char* chosen;
  } cases[] = {
      {std::nullopt, {}, "", "cs"},
      {std::nullopt, {}, "C.UTF-8", "cs"},
      {std::nullopt, {}, "cs_CZ.UTF-8", "cs"},
      {std::nullopt, {}, "en_GB.UTF-8", "en"},
      {std::nullopt, {}, "en", "en"},
      {std::nullopt, {}, "en-US", "en"},
      {std::nullopt, {}, "de_DE.UTF-8", "cs"},
      {std::nullopt, english_file, "cs_CZ.UTF-8", "en"},
      {std::nullopt, czech_file, "en_GB.UTF-8", "cs"},
      {"cs", english_file, "en_GB.UTF-8", "cs"},
      {"en", czech_file, "cs_CZ.UTF-8", "en"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(app::chosen_language(c.flag, c.file, c.system), c.chosen)
        << c.flag.value_or("-") << " " << c.file.language.value_or("-") << " " << c.system;
}

// The file's window settings reach a host that takes them, unless the command line said
// otherwise; speech reaches a host that plays, not a replay.
TEST(Settings, SettingsFillWhatTheCommandLineLeftUnsaid) {
  // A host's options list names the settings it takes. The window lists full screen and scale; the
  // replay lists neither and is marked as scripted.
  hosts::HostEntry window;
  window.flag = "--window";
  window.options = {{"--fullscreen", ""}, {"--scale", "N"}};
  hosts::HostEntry replay;
  replay.flag = "--replay";
  replay.options = {{"--dump", "FILE"}};
  replay.scripted = true;
  Settings s;
  s.scale = 2;
  s.fullscreen = true;
  s.speak = true;

  app::Options plain;
  plain.host = &window;
  app::apply_settings(plain, s);
  EXPECT_EQ(plain.arguments.option("--scale"), "2");
  EXPECT_TRUE(plain.arguments.option("--fullscreen"));
  EXPECT_TRUE(plain.common_option("--speak"));

  app::Options flagged;
  flagged.host = &window;
  flagged.arguments.options.push_back({"--scale", "5"});
  app::apply_settings(flagged, s);
  // The count shows that the file's scale of 2 was not added as a second entry behind the flag's
  // 5, while full screen, left unsaid, was filled in.
  EXPECT_EQ(flagged.arguments.options.size(), 2u);  // --scale 5 and --fullscreen
  EXPECT_EQ(flagged.arguments.option("--scale"), "5");

  app::Options scripted;
  scripted.host = &replay;
  app::apply_settings(scripted, s);
  EXPECT_TRUE(scripted.arguments.options.empty());
  EXPECT_FALSE(scripted.common_option("--speak"));
}

}  // namespace
