// Keys as a player names them, and actions bound to keys. A chord is a key by name or a
// character, with the modifiers held ("Shift+TAB", "Ctrl+F10", "I", "SPACE", the names the
// replay scripts write), or a gamepad's button ("PAD_A"); a table gives each action its keys
// and buttons, the defaults until the player binds others. The keyboard pointer's table is the machine's (it decides, when the game
// reads its input, whether a key points or is typed, so a key the game reads itself is
// never taken); each host keeps one of its own for the keys it takes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pc/frame.h"
#include "pc/keyboard.h"
#include "text/kstring.h"

namespace pc {

// A gamepad's buttons as the hosts read them (a standard pad's, as SDL's game controller and
// the browser's standard mapping name them), which a binding may name beside keys.
enum class PadButton : std::uint8_t {
  a, b, back, start, left_shoulder, right_shoulder, dpad_up, dpad_down, dpad_left, dpad_right,
  x, y, left_stick, right_stick,
};
constexpr int pad_buttons = 14;

struct KeyChord {
  bool named = false;
  Key key = Key::escape;  // when `named`
  char32_t character = 0;  // when it is text
  unsigned modifiers = 0;  // shift, ctrl, alt (auto_repeat only in a replay script)
  bool on_pad = false;  // a pad's button, never with modifiers
  PadButton button = PadButton::a;  // when `on_pad`

  static KeyChord of(Key k, unsigned m = 0) { return {true, k, 0, m}; }
  static KeyChord of(char32_t c, unsigned m = 0) { return {false, Key::escape, c, m}; }
  static KeyChord of(PadButton b) { return {false, Key::escape, 0, 0, true, b}; }
  // Whether a key pressed is this one: a letter in either case, its own repeats too, and
  // Shift does not tell one character from another (it made the character).
  bool matches(const KeyChord& pressed) const;
  bool operator==(const KeyChord&) const = default;
};

// Every key's name, with the two that DOS never gave the game but a host may take (F11,
// F12): the names the settings file and the replay scripts both write.
std::span<const std::pair<std::string_view, Key>> host_only_key_names();
std::optional<Key> any_key_named(std::string_view name);
std::string_view any_key_name(Key key);
// "PAD_A", "PAD_LB", …: a pad button's name in the settings file.
std::string_view pad_button_name(PadButton button);
// Words that begin so name a pad's button.
constexpr std::string_view pad_prefix = "PAD_";
// "Shift+", "Ctrl+", "Alt+" and "Repeat+" in front of a key, in that order.
std::string modifier_prefix(unsigned modifiers);
// Takes the prefixes off the front of `word` and returns the modifiers they name; a word
// is never left empty. `Repeat+` is taken only where `repeat_allowed`.
unsigned take_modifier_prefixes(std::string_view& word, bool repeat_allowed);

// "Shift+Ctrl+F10" or "PAD_X" → its chord; nothing for a word that names no key or button. `Repeat+` is taken
// only where `repeat_allowed`.
std::optional<KeyChord> chord_named(std::string_view word, bool repeat_allowed = false);
// The chord as chord_named reads it back ("Shift+TAB", "SPACE", "I").
std::string chord_name(const KeyChord& chord);

struct KeyAction {
  std::string_view name;  // as the settings file names it: "click"
  std::vector<KeyChord> keys;
};

class KeyTable {
 public:
  explicit KeyTable(std::vector<KeyAction> defaults) : actions_(defaults), defaults_(std::move(defaults)) {}

  // The action a key pressed is bound to, as its place in the table.
  std::optional<std::size_t> action_of(const KeyChord& pressed) const;
  // Gives `action` these keys in place of the keys it had, and these pad buttons in place of
  // its buttons (a binding that names only keys leaves the pad as it was, and the other way
  // round); false for an action the table does not have. A key or button taken from another
  // action leaves that one.
  bool bind(std::string_view action, std::span<const KeyChord> keys);
  // Takes these keys from whichever action has them: another table bound them.
  void take_away(std::span<const KeyChord> keys);
  // The first key of an action that is not a pad button: what a pad button bound to the
  // action presses.
  std::optional<KeyChord> first_key(std::size_t i) const;
  const std::vector<KeyAction>& actions() const { return actions_; }
  const KeyAction& operator[](std::size_t i) const { return actions_[i]; }
  // "ENTER, SPACE, PAD_A": the keys of an action, for the help; `keys_only` leaves out the
  // pad's buttons.
  static constexpr bool keys_only = true;
  std::string keys_text(std::size_t i, bool only_keys = false) const;
  // "click F5; save F6": the actions whose keys are no longer the defaults, with their keys.
  std::string changes_text() const;

 private:
  std::vector<KeyAction> actions_;
  std::vector<KeyAction> defaults_;
};

// What the keyboard pointer does, in the order of pointer_keys()'s table.
enum class PointerAction : std::uint8_t {
  left, right, up, down, far_left, far_right, far_up, far_down,
  click, right_click, next_target, previous_target,
  inventory, save, load, quit,
  menu,
};

// How far the far moves take the pointer, in cells.
constexpr int far_step_cells = 8;
// Where `menu` puts the pointer: the menu bar's first item (Load), on the bottom row.
constexpr int menu_bar_row = screen_rows - 1;
constexpr int menu_bar_first_column = 1;

// The keyboard pointer's keys, which the player's settings may change before the game
// starts: one table for the whole program, as there is one keyboard.
KeyTable& pointer_keys();

}  // namespace pc
