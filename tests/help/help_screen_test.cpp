#include "hosts/help/help_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hosts/help/help_layout.h"
#include "hosts/registry/host_keys.h"
#include "text/catalogue.h"
#include "text/codepage.h"

namespace {

using hosts::HostKey;
using hosts::help::help_frame;
using hosts::help::help_lines;
using hosts::help::last_texts_frame;
using hosts::help::HelpFacts;

// One byte a column goes in, but a Czech letter or a border line takes more bytes in UTF-8, so an
// offset in the result is not a column.
std::string row_text(const pc::Frame& frame, int row) {
  std::string bytes;
  for (int column = 0; column < pc::screen_columns; ++column) bytes.push_back(static_cast<char>(frame.character(column, row)));
  return text::kamenicky_to_utf8(bytes);
}

// Looks within one row at a time, so text broken over two rows counts as not shown.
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

const HelpFacts facts{"/home/hráč/.local/share/vrbol", "/home/hráč/.config/vrbol/vrbol.conf"};

// The same g and 0x20 in every cell make a drawn-over cell stand out. Pointer and cursor are on,
// so that the tests see them turned off.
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
  const pc::Frame help = help_frame(game_screen(), std::span(keys).first(1), facts);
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
  const pc::Frame help = help_frame(game_screen(), keys, facts);
  EXPECT_TRUE(shows(help, "F1          nápověda                      help "));
  EXPECT_TRUE(shows(help, "Alt+Enter   celá obrazovka nebo okno      full screen or window "));
  // The keyboard's pointer keys, whichever host it is.
  EXPECT_TRUE(shows(help, "Šipky       posun ukazatele (Shift: o 8)  move the pointer (Shift: by 8)"));
  EXPECT_TRUE(shows(help, "Enter       levé tlačítko (i Mezera)      left button (Space too) "));
  EXPECT_TRUE(shows(help, "Backspace   pravé tlačítko (i Delete)     right button (Delete too) "));
  EXPECT_TRUE(shows(help, "Tab         další věc (Shift+Tab: zpět)   next thing (Shift+Tab: back) "));
  EXPECT_TRUE(shows(help, "Pad: A click, B right-click, BACK help, START menu, LB previous, RB next"));
  EXPECT_TRUE(shows(help, " /home/hráč/.local/share/vrbol "));
  EXPECT_TRUE(shows(help, "Jiné klávesy · Other keys: [keys] v /home/hráč/.config/vrbol/vrbol.conf "));
  EXPECT_TRUE(shows(help, "Šipky: po řádcích, jiná klávesa, klik: zpět · Arrows: lines, else back"));
}

TEST(HelpScreen, ALongSavesDirectoryKeepsItsEnd) {
  const std::string deep = "/" + std::string(100, 'd') + "/hry/vrbol";
  const pc::Frame help = help_frame(game_screen(), keys, {deep, facts.settings});
  EXPECT_TRUE(shows(help, "║ ...ddd"));
  EXPECT_TRUE(shows(help, "ddd/hry/vrbol ║"));
  EXPECT_FALSE(shows(help, "/ddd"));
}

// The help tells which language the game speaks; in English it speaks English alone, and
// the menu bar's words it names are the English bar's.
TEST(HelpScreen, TheLanguageIsShownAndEnglishHelpIsInEnglishAlone) {
  const pc::Frame czech = help_frame(game_screen(), keys, facts);
  EXPECT_TRUE(shows(czech, "Jazyk · Language: čeština (vrbol --lang en: English)"));

  ASSERT_TRUE(text::set_language("en"));
  const pc::Frame english = help_frame(game_screen(), keys, facts);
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

// The help names the settings file the program read, its path shortened as the saves' is,
// and where it reads none it sends the player to no file at all; the language is chosen on
// the command line, or on the page where the game plays in one.
TEST(HelpScreen, NamesTheSettingsFileReadAndWhereTheLanguageIsChosen) {
  struct Case {
    HelpFacts facts;
    std::string czech_keys;    // the line in Czech help; empty: no line names a settings file
    std::string english_keys;  // in English help
    std::string czech_language, english_language;
  };
  const std::string deep = "/" + std::string(60, 'd') + "/vrbol/vrbol.conf";
  const std::string command_line = "Jazyk · Language: čeština (vrbol --lang en: English) ";
  const Case cases[] = {
      {facts, "║ Jiné klávesy · Other keys: [keys] v /home/hráč/.config/vrbol/vrbol.conf ",
       "║ Other keys, pad buttons: [keys] in /home/hráč/.config/vrbol/vrbol.conf ", command_line,
       "Language: English (vrbol --lang cs, or language = cs in vrbol.conf) "},
      {{facts.saves, "C:/Users/Eva/vrbol/vrbol.ini"}, "[keys] v C:/Users/Eva/vrbol/vrbol.ini ",
       "[keys] in C:/Users/Eva/vrbol/vrbol.ini ", command_line,
       "Language: English (vrbol --lang cs, or language = cs in vrbol.ini) "},
      // As much of its end as fits, up to the window's edge.
      {{facts.saves, deep}, "[keys] v ..." + std::string(16, 'd') + "/vrbol/vrbol.conf ║",
       "[keys] in ..." + std::string(17, 'd') + "/vrbol/vrbol.conf ║", command_line,
       "Language: English (vrbol --lang cs, or language = cs in vrbol.conf) "},
      {{facts.saves, std::nullopt}, "", "", command_line, "Language: English (vrbol --lang cs) "},
      {{facts.saves, std::nullopt, true}, "", "", "Jazyk · Language: čeština (vyber na stránce · choose on the page) ",
       "Language: English (the page's Jazyk · Language list) "},
  };
  for (const Case& c : cases) {
    const pc::Frame czech = help_frame(game_screen(), keys, c.facts);
    ASSERT_TRUE(text::set_language("en"));
    const pc::Frame english = help_frame(game_screen(), keys, c.facts);
    ASSERT_TRUE(text::set_language("cs"));
    const std::string name = c.facts.settings ? c.facts.settings->string() : "none";
    if (!c.czech_keys.empty()) {
      EXPECT_TRUE(shows(czech, c.czech_keys)) << name;
      EXPECT_TRUE(shows(english, c.english_keys)) << name;
    } else {
      for (const char* words : {"[keys]", "vrbol.conf", "vrbol.ini"}) {
        EXPECT_FALSE(shows(czech, words)) << words;
        EXPECT_FALSE(shows(english, words)) << words;
      }
    }
    EXPECT_TRUE(shows(czech, c.czech_language)) << name;
    EXPECT_TRUE(shows(english, c.english_language)) << name;
    EXPECT_EQ(shows(czech, "--lang") || shows(english, "--lang"), !c.facts.language_on_page) << name;
  }
}

// A line longer than the window is cut at its edge, and a key's words that outgrow their
// column run into the next: every line of the help, in either language, with or without a
// settings file, fits as it is; so does every key a host may list, by its columns.
TEST(HelpScreen, EveryLineFitsTheWindowAndEveryKeyItsColumns) {
  for (const char* language : {"cs", "en"})
    for (const HelpFacts& where : {facts, HelpFacts{facts.saves, std::nullopt}, HelpFacts{facts.saves, std::nullopt, true}}) {
      ASSERT_TRUE(text::set_language(language));
      const std::vector<std::string> lines = help_lines(keys, where);
      ASSERT_TRUE(text::set_language("cs"));
      EXPECT_LE(lines.size(), static_cast<std::size_t>(pc::screen_rows - 1)) << language;  // the title is the frame's
      for (const std::string& line : lines)
        EXPECT_LE(line.size(), static_cast<std::size_t>(hosts::help::text_width)) << language << ": " << line;
    }

  struct Case {
    HostKey key;
    bool fits;
  };
  const std::string czech_29(29, 'c'), czech_30(30, 'c'), english_30(30, 'e'), english_31(31, 'e');
  const Case cases[] = {
      {{"Shift+Alt+F", "x", "x"}, true},  // 11: a space before the Czech
      {{"Shift+Alt+F1", "x", "x"}, false},
      {{"F1", czech_29, "x"}, true},  // a space before the English
      {{"F1", czech_30, "x"}, false},
      {{"F1", "x", english_30}, true},  // up to the window's edge
      {{"F1", "x", english_31}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hosts::help::fits_the_help(c.key), c.fits) << c.key.key << " " << c.key.czech.size() << " " << c.key.english.size();
}

// The help shows the keys the player bound, which may be longer than the key's column: its
// words then follow a space after them, in either language.
TEST(HelpScreen, AKeyBoundLongerThanItsColumnKeepsItsWordsApart) {
  const pc::KeyTable defaults = hosts::host_keys();
  const pc::KeyChord chosen[] = {pc::KeyChord::of(pc::Key::f1, pc::shift), pc::KeyChord::of(pc::Key::f3, pc::ctrl)};
  ASSERT_TRUE(hosts::host_keys().bind("help", chosen));
  const HostKey help[] = {{"F1", "nápověda"_k, "help", int(hosts::HostAction::help)}};
  const pc::Frame czech = help_frame(game_screen(), help, facts);
  ASSERT_TRUE(text::set_language("en"));
  const pc::Frame english = help_frame(game_screen(), help, facts);
  ASSERT_TRUE(text::set_language("cs"));
  hosts::host_keys() = defaults;
  // The English keeps its column, where the Czech left room for it.
  EXPECT_TRUE(shows(czech, "║ Shift+F1, Ctrl+F3 nápověda" + std::string(16, ' ') + "help "));
  EXPECT_TRUE(shows(english, "║ Shift+F1, Ctrl+F3 help "));
}

// Bindings make the lists of the pad's buttons and of the keys the player chose longer; one
// too long for the window ends after its last whole item, and says there is more.
TEST(HelpScreen, AListOfBindingsTooLongForTheWindowEndsAfterAWholeItem) {
  const pc::KeyTable host_defaults = hosts::host_keys(), pointer_defaults = pc::pointer_keys();
  const pc::KeyChord x[] = {pc::KeyChord::of(pc::PadButton::x)}, y[] = {pc::KeyChord::of(pc::PadButton::y)},
                     stick[] = {pc::KeyChord::of(pc::PadButton::right_stick)},
                     f5[] = {pc::KeyChord::of(pc::Key::f5), pc::KeyChord::of(pc::Key::f6, pc::ctrl)};
  ASSERT_TRUE(pc::pointer_keys().bind("next", x));
  ASSERT_TRUE(pc::pointer_keys().bind("previous", y));
  ASSERT_TRUE(hosts::host_keys().bind("screenshot", stick));
  for (const char* action : {"click", "right-click", "inventory"}) ASSERT_TRUE(pc::pointer_keys().bind(action, f5));
  const std::vector<std::string> lines = help_lines(keys, facts);
  hosts::host_keys() = host_defaults;
  pc::pointer_keys() = pointer_defaults;
  int cut = 0;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), static_cast<std::size_t>(hosts::help::text_width)) << line;
    if (line.starts_with("Pad: ") || line.starts_with("Tvoje")) {
      ASSERT_TRUE(line.ends_with("...")) << line;
      const char before = line[line.size() - 4];
      EXPECT_TRUE(before != ',' && before != ';' && before != ' ') << line;
      ++cut;
    }
  }
  EXPECT_EQ(cut, 2);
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
  // 100 letters are cut to 72; with a blank and a border on either side that fills 76 columns.
  EXPECT_TRUE(shows(shown, "║ " + std::string(72, 'x') + " ║"));
  EXPECT_TRUE(shows(last_texts_frame(game_screen(), {}), "The game has said nothing yet"));
}

}  // namespace
