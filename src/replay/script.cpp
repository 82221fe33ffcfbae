/*
 * Turns the text of a replay script into commands, each stamped with the virtual time in
 * microseconds at which it takes effect. parse_replay_script() gives the lines one by one to a
 * Parser, whose parse_line() splits a line into words, checks them and calls add(), which stamps
 * the command with next_us and moves that on by one step. The wait and step commands then correct
 * next_us, while time and mouse only set fields of the script and are refused once a command
 * exists. The first malformed line throws ScriptError with its number, so the caller gets a whole
 * script or none.
 */
#include "replay/script.h"

#include <charconv>
#include <sstream>

#include "replay/words.h"
#include "text/codepage.h"
#include "text/kstring.h"

namespace replay {

namespace {

constexpr std::int64_t us_per_ms = 1000;

// A word of the script as an error quotes it: its first 80 characters at most, so that a
// huge line does not fill the terminal.
std::string quoted(const std::string& word) {
  constexpr std::size_t most_characters = 80;
  std::size_t end = 0;
  for (std::size_t characters = 0; end < word.size() && characters < most_characters; ++characters) {
    ++end;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;  // a UTF-8 character whole
  }
  return "'" + word.substr(0, end) + (end < word.size() ? "...'" : "'");
}

struct Parser {
  ReplayScript script;
  std::int64_t step_us = 50 * us_per_ms;
  std::int64_t next_us = 50 * us_per_ms;
  std::int64_t last_us = 0;  // when the latest command takes effect
  bool after_wait = false;   // the next command's time was set by a wait, not by the step
  int line_number = 0;

  [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_number, message); }

  // The reference points into the vector and holds only until the next command is added, so
  // callers fill in a command before they add another.
  ScriptCommand& add(ScriptCommand::Kind kind) {
    // Notes just before take this command's time, whatever a step in between made of it.
    for (auto c = script.commands.rbegin(); c != script.commands.rend() && c->kind == ScriptCommand::Kind::note; ++c)
      c->at_us = next_us;
    ScriptCommand c;
    c.kind = kind;
    c.at_us = last_us = next_us;
    next_us += step_us;
    after_wait = false;
    script.commands.push_back(c);
    return script.commands.back();
  }

  // ok is true only if the whole word was a number that fits an int: "12x", "+5" and an empty word
  // fail, while "-5" passes.
  static int number(const std::string& word, bool& ok) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    ok = error == std::errc() && end == word.data() + word.size();
    return value;
  }

  int whole(const std::string& word, int lowest, int highest, const char* what) const {
    bool ok = false;
    const int value = number(word, ok);
    if (!ok || value < lowest || value > highest)
      fail(std::string(what) + " must be a whole number from " + std::to_string(lowest) + " to " +
           std::to_string(highest) + ", not " + quoted(word));
    return value;
  }

  // Milliseconds to the microsecond: "50", "0.01".
  std::int64_t duration_us(const std::string& word, const char* what) const {
    const std::size_t point = word.find('.');
    const std::string whole_part = word.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : word.substr(point + 1);
    bool ok = !whole_part.empty() && fraction.size() <= 3 && (point == std::string::npos || !fraction.empty());
    const int ms = ok ? number(whole_part, ok) : 0;
    int us = 0;
    // The fraction is filled up to three digits, so that its place counts: "1.5" reads 5, 0, 0 and
    // gives 1500 in all, "0.01" reads 0, 1, 0 and gives 10.
    for (std::size_t k = 0; ok && k < 3; ++k) {
      const char digit = k < fraction.size() ? fraction[k] : '0';
      ok = digit >= '0' && digit <= '9';
      us = us * 10 + (digit - '0');
    }
    if (!ok || ms < 0 || ms > 86'400'000)
      fail(std::string(what) + " must be milliseconds from 0 to 86400000, to at most three decimals, not " +
           quoted(word));
    return ms * us_per_ms + us;
  }

  // at is where the button word would stand: 3 for click, 1 for press. Without one the button is
  // 1, and a word after it is an error.
  std::uint16_t button_word(const std::vector<std::string>& words, std::size_t at) const {
    if (words.size() <= at) return 1;
    if (words.size() > at + 1) fail("too many words");
    const std::string& w = words[at];
    if (const std::optional<std::uint16_t> buttons = buttons_named(w)) return *buttons;
    fail("unknown button " + quoted(w) + " (left, right, both, middle, or the driver's word 1 to 7)");
  }

  void add_character(char32_t c, unsigned modifiers = 0) {
    // A character that DOS has no key for is refused while parsing, with its line number.
    if (pc::dos_character(c, modifiers).count == 0) fail("the game's code page has no key for this character");
    ScriptCommand& key = add(ScriptCommand::Kind::key);
    key.character = c;
    key.modifiers = modifiers;
  }

  // A key by its name or its character, after any of Shift+, Ctrl+, Alt+ and Repeat+ (the
  // keyboard's own repeat of a held key).
  void add_key(std::string word) {
    const unsigned modifiers = take_modifiers(word);
    // A line is split at blanks, so the key command cannot hold a space itself and names it.
    if (word == "SPACE") return add_character(U' ', modifiers);
    if (const std::optional<pc::Key> key = replay::key_named(word)) {
      ScriptCommand& c = add(ScriptCommand::Kind::key);
      c.key = key;
      c.modifiers = modifiers;
      return;
    }
    std::size_t i = 0;
    const char32_t c = text::decode_utf8(word, i);
    if (i != word.size()) fail("unknown key " + quoted(word));
    add_character(c, modifiers);
  }

  // HH:MM:SS or HH:MM:SS.UUUUUU, before the first command.
  void set_time(const std::string& word) {
    // Notes are in the list too, so even a note before it makes time or mouse fail.
    if (!script.commands.empty()) fail("time must come before the first command");
    bool ok = word.size() >= 8 && word[2] == ':' && word[5] == ':' && (word.size() == 8 || word[8] == '.');
    const int hours = ok ? number(word.substr(0, 2), ok) : 0;
    const int minutes = ok ? number(word.substr(3, 2), ok) : 0;
    const int seconds = ok ? number(word.substr(6, 2), ok) : 0;
    int micro = 0;
    if (ok && word.size() > 8) {
      const std::string fraction = word.substr(9);
      ok = !fraction.empty() && fraction.size() <= 6 && fraction.find_first_not_of("0123456789") == std::string::npos;
      // Zeros on the right make it microseconds: .25 becomes 250000.
      if (ok) micro = number(fraction + std::string(6 - fraction.size(), '0'), ok);
    }
    if (!ok || hours > 23 || minutes > 59 || seconds > 59)
      fail("time must be HH:MM:SS or HH:MM:SS.UUUUUU, not " + quoted(word));
    // 60LL makes the sum 64 bits wide: 23:59:59 is 86399000000 microseconds, too many for an int.
    script.start_time_of_day_us = ((hours * 60LL + minutes) * 60 + seconds) * 1'000'000 + micro;
  }

  void set_mouse(const std::string& word) {
    if (!script.commands.empty()) fail("mouse must come before the first command");
    script.pointing_device = device_named(word);
    if (!script.pointing_device) fail("mouse takes present, fallback or none, not " + quoted(word));
  }

  // Each character becomes a key command of its own, one step after the last, and "" adds none.
  void add_typed(const std::string& rest) {
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') fail("type needs \"TEXT\" in double quotes");
    const std::string inner = rest.substr(1, rest.size() - 2);
    for (std::size_t i = 0; i < inner.size();) {
      if (inner[i] == '\\') {
        if (i + 1 >= inner.size() || (inner[i + 1] != '"' && inner[i + 1] != '\\'))
          fail("in type, only \\\" and \\\\ are escapes");
        add_character(static_cast<unsigned char>(inner[i + 1]));
        i += 2;
        continue;
      }
      if (inner[i] == '"') fail("an unescaped \" inside type's text");
      add_character(text::decode_utf8(inner, i));
    }
  }

  // A note takes no time of its own: it goes into the transcript as the next command comes,
  // before it, so that the lines after it are what that command and those after it made.
  void add_note(const std::string& rest) {
    if (rest.empty()) fail("note needs a text");
    for (std::size_t i = 0; i < rest.size();)
      if (!text::byte_for_glyph(text::Font::Czech, text::decode_utf8(rest, i)))
        fail("the game's code page has no letter for this character of the note");
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::note;
    // A time for now only: add() moves it to that of the next command. Since the note does not go
    // through add(), it uses up no step and leaves after_wait as it was.
    c.at_us = next_us;
    c.note = rest;
    script.commands.push_back(std::move(c));
  }

  // What follows the command's name on its line, without the blanks around it.
  static std::string rest_of(const std::string& line, const std::string& command) {
    // The command is the first word of the line, so find() meets it before any repeat of it in the
    // text.
    std::string rest = line.substr(line.find(command) + command.size());
    rest.erase(0, rest.find_first_not_of(" \t"));
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    return rest;
  }

  void parse_line(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty() || words[0].front() == '#') return;
    const std::string& command = words[0];
    const auto expect = [&](std::size_t count) {
      if (words.size() != count) fail(command + " takes " + std::to_string(count - 1) + " argument(s)");
    };
    if (command == "move" || command == "click") {
      if (words.size() < 3) fail(command + " needs a column and a row");
      const int column = whole(words[1], 0, 79, "the column");
      const int row = whole(words[2], 0, 24, "the row");
      if (command == "move") expect(3);
      const std::uint16_t buttons = command == "click" ? button_word(words, 3) : 0;
      ScriptCommand& move = add(ScriptCommand::Kind::move);
      move.column = column;
      move.row = row;
      // A click is three commands, a step apart: with the first step of 50 ms, a move at 50, the
      // press at 100 and the release at 150.
      if (command == "click") {
        add(ScriptCommand::Kind::buttons).buttons = buttons;
        add(ScriptCommand::Kind::buttons).buttons = 0;
      }
    } else if (command == "press") {
      add(ScriptCommand::Kind::buttons).buttons = button_word(words, 1);
    } else if (command == "release") {
      expect(1);
      add(ScriptCommand::Kind::buttons).buttons = 0;
    } else if (command == "key") {
      expect(2);
      add_key(words[1]);
    } else if (command == "type") {
      // The raw line is used, as the split into words would lose the runs of blanks in the text.
      add_typed(rest_of(line, command));
    } else if (command == "note") {
      add_note(rest_of(line, command));
    } else if (command == "wait") {
      expect(2);
      const std::int64_t us = duration_us(words[1], "the time");
      ScriptCommand& w = add(ScriptCommand::Kind::wait);
      // Replaces the step that add() has just counted: after a wait of 200 ms taking effect at 100
      // ms, the next command comes at 300 ms.
      next_us = w.at_us + us;
      after_wait = true;
    } else if (command == "step") {
      expect(2);
      step_us = duration_us(words[1], "the step");
      // The new step also holds for the command right after it: with the last one at 100 ms, step
      // 10 puts the next at 110. A time set by wait stands.
      if (!after_wait) next_us = last_us + step_us;
    } else if (command == "time") {
      expect(2);
      set_time(words[1]);
    } else if (command == "mouse") {
      expect(2);
      set_mouse(words[1]);
    } else if (command == "screen") {
      expect(2);
      add(ScriptCommand::Kind::screen).file = words[1];
    } else {
      fail("unknown command " + quoted(command));
    }
  }
};

}  // namespace

ReplayScript parse_replay_script(std::istream& in) {
  Parser parser;
  for (std::string line; std::getline(in, line);) {
    ++parser.line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    parser.parse_line(line);
  }
  // With no commands the end is at 1000000 microseconds; a note at the end counts as the last
  // command.
  const std::int64_t last = parser.script.commands.empty() ? 0 : parser.script.commands.back().at_us;
  parser.script.end_us = last + 1000 * us_per_ms;
  return std::move(parser.script);
}

}  // namespace replay
