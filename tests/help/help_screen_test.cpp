#include "hosts/help/help_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "text/codepage.h"

namespace {

using hosts::HostKey;
using hosts::help::help_frame;
using hosts::help::last_texts_frame;

std::string row_text(const pc::Frame& frame, int row) {
  std::string bytes;
  for (int column = 0; column < pc::screen_columns; ++column) bytes.push_back(static_cast<char>(frame.character(column, row)));
  return text::kamenicky_to_utf8(bytes);
}

bool shows(const pc::Frame& frame, const std::string& utf8) {
  for (int row = 0; row < pc::screen_rows; ++row)
    if (row_text(frame, row).find(utf8) != std::string::npos) return true;
  return false;
}

constexpr HostKey keys[] = {
    {"F1", "nápověda"_k, "help"},
    {"Alt+Enter", "celá obrazovka nebo okno"_k, "full screen or window"},
};

pc::Frame game_screen() {
  pc::Frame game;
  for (int k = 0; k < pc::screen_columns * pc::screen_rows; ++k) {
    game.video[2 * k] = 'g';
    game.video[2 * k + 1] = 0x20;
  }
  game.font = text::Font::Builtin;  // the intro, before the game loads its font
  game.pointer_visible = true;
  game.cursor_shape = 0x0607;
  return game;
}

TEST(HelpScreen, AWindowOverTheGameInTheCzechFontWithoutPointerOrCursor) {
  const pc::Frame help = help_frame(game_screen(), keys, "/home/hráč/.local/share/vrbol");
  EXPECT_EQ(help.font, text::Font::Czech);
  EXPECT_FALSE(help.pointer_visible);
  EXPECT_FALSE(help.cursor_visible());
  // The game shows around the window.
  for (int row = 0; row < pc::screen_rows; ++row)
    for (int column : {0, 1, 78, 79}) {
      EXPECT_EQ(help.character(column, row), 'g') << column << "," << row;
      EXPECT_EQ(help.attribute(column, row), 0x20) << column << "," << row;
    }
  EXPECT_EQ(row_text(help, 0), std::string(80, 'g'));
  EXPECT_TRUE(shows(help, "vrbol: nápověda · help"));
  EXPECT_TRUE(shows(help, "Najeď myší na věc"));
  // The letters that reach the bar from a room, for a player without a mouse.
  EXPECT_TRUE(shows(help, "Z místnosti rovnou: I Inventář, S Save, L Load, K Konec."));
  EXPECT_TRUE(shows(help, "From a room at once: I Inventář, S Save, L Load, K Konec (quit)."));
}

TEST(HelpScreen, EveryKeyOfTheHostAndTheSavesDirectoryShowWhole) {
  const pc::Frame help = help_frame(game_screen(), keys, "/home/hráč/.local/share/vrbol");
  EXPECT_TRUE(shows(help, "F1          nápověda                      help "));
  EXPECT_TRUE(shows(help, "Alt+Enter   celá obrazovka nebo okno      full screen or window "));
  EXPECT_TRUE(shows(help, " /home/hráč/.local/share/vrbol "));
}

TEST(HelpScreen, ALongSavesDirectoryKeepsItsEnd) {
  const std::string deep = "/" + std::string(100, 'd') + "/hry/vrbol";
  const pc::Frame help = help_frame(game_screen(), keys, deep);
  EXPECT_TRUE(shows(help, "║ ...ddd"));
  EXPECT_TRUE(shows(help, "ddd/hry/vrbol ║"));
  EXPECT_FALSE(shows(help, "/ddd"));
}

TEST(LastTextsScreen, TheLinesInOrderInTheCzechFontOverTheGame) {
  const text::PString said[] = {text::PString("Brokkancl"), text::PString("Pokec: Tak tohle tedy ne."),
                                text::PString("Kopačky & p. p. Brok"_k)};
  const pc::Frame shown = last_texts_frame(game_screen(), said);
  EXPECT_EQ(shown.font, text::Font::Czech);
  EXPECT_FALSE(shown.pointer_visible);
  EXPECT_EQ(row_text(shown, 0), std::string(80, 'g'));
  EXPECT_TRUE(shows(shown, "vrbol: poslední texty · last texts"));
  int previous = -1;
  for (const char* line : {"║ Brokkancl ", "║ Pokec: Tak tohle tedy ne. ", "║ Kopačky & p. p. Brok "}) {
    int at = -1;
    for (int row = 0; row < pc::screen_rows && at < 0; ++row)
      if (row_text(shown, row).find(line) != std::string::npos) at = row;
    EXPECT_GT(at, previous) << line;
    previous = at;
  }
  EXPECT_TRUE(shows(shown, "A key or a click: back to the game"));
}

TEST(LastTextsScreen, ALongLineIsCutAtTheWindowsEdgeAndNoLineSaysSo) {
  const text::PString said[] = {text::PString(std::string(100, 'x'))};
  const pc::Frame shown = last_texts_frame(game_screen(), said);
  EXPECT_TRUE(shows(shown, "║ " + std::string(72, 'x') + " ║"));
  EXPECT_TRUE(shows(last_texts_frame(game_screen(), {}), "The game has said nothing yet"));
}

}  // namespace
