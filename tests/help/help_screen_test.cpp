#include "hosts/help/help_screen.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "text/catalogue.h"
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

// As many keys as the window host has, and its pad: the help still fits the screen with its
// end.
constexpr HostKey keys[] = {
    {"F1", "nápověda"_k, "help"},
    {"F2", "poslední texty hry"_k, "the game's last texts"},
    {"F9", "vysoký kontrast barev"_k, "high-contrast colours"},
    {"F11", "čtvercové pixely nebo 4:3"_k, "square pixels or 4:3"},
    {"F12", "snímek obrazovky (PNG)"_k, "screenshot (PNG)"},
    {"Alt+Enter", "celá obrazovka nebo okno"_k, "full screen or window"},
    hosts::pad_buttons_key,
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
  // With one key of its own the window leaves the game's top row in view.
  const pc::Frame help = help_frame(game_screen(), std::span(keys).first(1), "/home/hráč/.local/share/vrbol");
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
  EXPECT_TRUE(shows(help, "I S L K     Inventář, Save, Load, Konec   inventory, Save, Load, quit"));
}

TEST(HelpScreen, EveryKeyOfTheHostAndTheSavesDirectoryShowWhole) {
  const pc::Frame help = help_frame(game_screen(), keys, "/home/hráč/.local/share/vrbol");
  EXPECT_TRUE(shows(help, "F1          nápověda                      help "));
  EXPECT_TRUE(shows(help, "Alt+Enter   celá obrazovka nebo okno      full screen or window "));
  // The keyboard's pointer keys, whichever host it is.
  EXPECT_TRUE(shows(help, "Šipky       posun ukazatele (Shift: o 8)  move the pointer (Shift: by 8)"));
  EXPECT_TRUE(shows(help, "Enter       levé tlačítko (i Mezera)      left button (Space too) "));
  EXPECT_TRUE(shows(help, "Backspace   pravé tlačítko (i Delete)     right button (Delete too) "));
  EXPECT_TRUE(shows(help, "Tab         další věc (Shift+Tab: zpět)   next thing (Shift+Tab: back) "));
  EXPECT_TRUE(shows(help, "Pad: A click, B right-click, BACK help, START menu, LB previous, RB next"));
  EXPECT_TRUE(shows(help, " /home/hráč/.local/share/vrbol "));
  EXPECT_TRUE(shows(help, "Jiné klávesy a tlačítka: [keys] ve vrbol.conf"));
  EXPECT_TRUE(shows(help, "Šipky: po řádcích, jiná klávesa, klik: zpět · Arrows: lines, else back"));
}

TEST(HelpScreen, ALongSavesDirectoryKeepsItsEnd) {
  const std::string deep = "/" + std::string(100, 'd') + "/hry/vrbol";
  const pc::Frame help = help_frame(game_screen(), keys, deep);
  EXPECT_TRUE(shows(help, "║ ...ddd"));
  EXPECT_TRUE(shows(help, "ddd/hry/vrbol ║"));
  EXPECT_FALSE(shows(help, "/ddd"));
}

// The help tells which language the game speaks; in English it speaks English alone, and
// the menu bar's words it names are the English bar's.
TEST(HelpScreen, TheLanguageIsShownAndEnglishHelpIsInEnglishAlone) {
  const pc::Frame czech = help_frame(game_screen(), keys, "/home/hráč/.local/share/vrbol");
  EXPECT_TRUE(shows(czech, "Jazyk · Language: čeština (vrbol --lang en: English)"));

  ASSERT_TRUE(text::set_language("en"));
  const pc::Frame english = help_frame(game_screen(), keys, "/home/hráč/.local/share/vrbol");
  const pc::Frame said = last_texts_frame(game_screen(), {});
  ASSERT_TRUE(text::set_language("cs"));
  EXPECT_TRUE(shows(english, "═ vrbol: help ═"));
  EXPECT_TRUE(shows(english, "I S L K     Inventory, Save, Load, Quit (from a room)"));
  EXPECT_TRUE(shows(english, "Alt+Enter   full screen or window "));
  EXPECT_TRUE(shows(english, "Language: English (vrbol --lang cs, or language = cs in vrbol.conf)"));
  EXPECT_TRUE(shows(english, "║ Arrows: line by line; another key or a click: back"));
  for (const char* czech_words : {"Najeď", "nápověda", "Klávesy", "Uložené", "Jazyk"})
    EXPECT_FALSE(shows(english, czech_words)) << czech_words;
  EXPECT_TRUE(shows(said, "═ vrbol: last texts ═"));
  EXPECT_FALSE(shows(said, "Hra zatím"));
  EXPECT_FALSE(shows(said, "Klávesa"));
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
  EXPECT_TRUE(shows(shown, "jiná klávesa, klik: zpět · Arrows: lines, else back"));
}

TEST(LastTextsScreen, ALongLineIsCutAtTheWindowsEdgeAndNoLineSaysSo) {
  const text::PString said[] = {text::PString(std::string(100, 'x'))};
  const pc::Frame shown = last_texts_frame(game_screen(), said);
  EXPECT_TRUE(shows(shown, "║ " + std::string(72, 'x') + " ║"));
  EXPECT_TRUE(shows(last_texts_frame(game_screen(), {}), "The game has said nothing yet"));
}

}  // namespace
