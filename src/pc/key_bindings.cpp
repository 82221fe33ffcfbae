/*
 * Turns key names into chords and back, and looks up which action a pressed chord belongs to. A
 * word loses its modifier prefixes first, and what is left must be a key's name or a single
 * character. Tables keep their current bindings beside the defaults, so that the player's changes
 * can be told apart and written out. Binding a chord takes it from whatever action of that table
 * had it. The pointer's table is shared by the whole program, so a change to it is seen by every
 * caller.
 */
#include "pc/key_bindings.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "text/codepage.h"

namespace pc {

namespace {

constexpr std::pair<std::string_view, unsigned> modifier_names[] = {
    {"Shift+", shift}, {"Ctrl+", ctrl}, {"Alt+", alt}, {"Repeat+", auto_repeat}};

// Keys that DOS never gave the game but a host may take: they have names here only.
constexpr std::pair<std::string_view, Key> host_only_keys[] = {{"F11", Key::f11}, {"F12", Key::f12}};

constexpr std::pair<std::string_view, PadButton> pad_names[] = {
    {"PAD_A", PadButton::a},
    {"PAD_B", PadButton::b},
    {"PAD_X", PadButton::x},
    {"PAD_Y", PadButton::y},
    {"PAD_BACK", PadButton::back},
    {"PAD_START", PadButton::start},
    {"PAD_LB", PadButton::left_shoulder},
    {"PAD_RB", PadButton::right_shoulder},
    {"PAD_LS", PadButton::left_stick},
    {"PAD_RS", PadButton::right_stick},
    {"PAD_UP", PadButton::dpad_up},
    {"PAD_DOWN", PadButton::dpad_down},
    {"PAD_LEFT", PadButton::dpad_left},
    {"PAD_RIGHT", PadButton::dpad_right},
};
// A button added to the enum needs a name here and a higher `pad_buttons`; the assertion compares
// only those two counts.
static_assert(std::size(pad_names) == pad_buttons);

// Folds A to Z alone; an accented capital stays a different character from its small letter.
char32_t lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

}  // namespace

std::span<const std::pair<std::string_view, Key>> host_only_key_names() { return host_only_keys; }

std::optional<Key> any_key_named(std::string_view name) {
  if (const std::optional<Key> key = key_named(name)) return key;
  for (const auto& [n, key] : host_only_keys)
    if (n == name) return key;
  return std::nullopt;
}

std::string_view any_key_name(Key key) {
  for (const auto& [n, k] : host_only_keys)
    if (k == key) return n;
  return key_name(key);
}

std::string_view pad_button_name(PadButton button) {
  for (const auto& [name, b] : pad_names)
    if (b == button) return name;
  return {};
}

std::string modifier_prefix(unsigned modifiers) {
  std::string prefix;
  for (const auto& [p, bit] : modifier_names)
    if (modifiers & bit) prefix += p;
  return prefix;
}

unsigned take_modifier_prefixes(std::string_view& word, bool repeat_allowed) {
  unsigned modifiers = 0;
  // Passes repeat until one takes nothing, so prefixes may come in any order. "Ctrl+Shift+F1"
  // loses Ctrl+ in the first pass and Shift+ in the second, giving 2 | 1 = 3 and leaving "F1". A
  // prefix goes only if something follows it, so "Shift+" alone stays whole.
  for (bool more = true; more && word.size() > 1;) {
    more = false;
    for (const auto& [prefix, bit] : modifier_names)
      if (word.size() > prefix.size() && word.substr(0, prefix.size()) == prefix &&
          (bit != auto_repeat || repeat_allowed)) {
        modifiers |= bit;
        word.remove_prefix(prefix.size());
        more = true;
      }
  }
  return modifiers;
}

bool KeyChord::matches(const KeyChord& pressed) const {
  if (on_pad || pressed.on_pad) return on_pad && pressed.on_pad && pressed.button == button;
  // The repeat bit is dropped from the pressed key, so holding a key down goes on matching. A
  // named key must then have exactly the bound modifiers: Shift+TAB does not match a plain TAB.
  const unsigned held = pressed.modifiers & (shift | ctrl | alt);
  if (named) return pressed.named && pressed.key == key && held == modifiers;
  const unsigned told = shift | ctrl | alt;
  return !pressed.named && lower(pressed.character) == lower(character) &&
         (held & told & ~shift) == (modifiers & ~shift);
}

std::optional<KeyChord> chord_named(std::string_view word, bool repeat_allowed) {
  // Buttons are compared before any prefix comes off, so "Shift+PAD_A" names nothing: what remains
  // is neither a key nor one character.
  for (const auto& [name, button] : pad_names)
    if (word == name) return KeyChord::of(button);
  const unsigned modifiers = take_modifier_prefixes(word, repeat_allowed);
  if (word == "SPACE") return KeyChord::of(U' ', modifiers);
  if (const std::optional<Key> key = any_key_named(word)) return KeyChord::of(*key, modifiers);
  std::size_t i = 0;
  const char32_t c = word.empty() ? 0 : text::decode_utf8(word, i);
  // The whole word must be one character. An empty word, leftover text and control characters are
  // all refused.
  if (c == 0 || i != word.size() || c < U' ') return std::nullopt;
  return KeyChord::of(lower(c), modifiers);  // a letter is one key, whatever its case
}

std::string chord_name(const KeyChord& chord) {
  if (chord.on_pad) return std::string(pad_button_name(chord.button));
  std::string name = modifier_prefix(chord.modifiers);
  if (chord.named) return name + std::string(any_key_name(chord.key));
  if (chord.character == U' ') return name + "SPACE";
  // Letters are written as capitals; chord_named folds them back, so the chord survives the round
  // trip.
  const char32_t c = chord.character;
  text::append_utf8(name, c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c);
  return name;
}

std::optional<std::size_t> KeyTable::action_of(const KeyChord& pressed) const {
  // If several actions match, the earliest in the table wins.
  for (std::size_t i = 0; i < actions_.size(); ++i)
    for (const KeyChord& k : actions_[i].keys)
      if (k.matches(pressed)) return i;
  return std::nullopt;
}

bool KeyTable::bind(std::string_view action, std::span<const KeyChord> keys) {
  const auto found = std::find_if(actions_.begin(), actions_.end(), [&](const KeyAction& a) { return a.name == action; });
  if (found == actions_.end()) return false;
  // This empties the chords from every action, the one being bound included, before the new list
  // is built. `keys` must therefore not view a list inside this table, which would change while it
  // is being read. `found` stays valid, as only the inner lists shrink.
  take_away(keys);
  std::vector<KeyChord> kept;  // keys first, then buttons, each from the binding where it names them
  // Each kind comes from `keys` if it names any of that kind, otherwise from what the action still
  // has. Binding F5 to an action with ENTER, SPACE and PAD_A leaves F5 and PAD_A. An empty `keys`
  // keeps both kinds.
  for (const bool pad : {false, true}) {
    const auto of_kind = [pad](const KeyChord& k) { return k.on_pad == pad; };
    const std::span<const KeyChord> from =
        std::any_of(keys.begin(), keys.end(), of_kind) ? keys : std::span<const KeyChord>(found->keys);
    std::copy_if(from.begin(), from.end(), std::back_inserter(kept), of_kind);
  }
  found->keys = std::move(kept);
  return true;
}

// Compares chords exactly, unlike matches(): modifiers and letter case both count here.
void KeyTable::take_away(std::span<const KeyChord> keys) {
  for (KeyAction& a : actions_)
    std::erase_if(a.keys, [&](const KeyChord& k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); });
}

// `i` must be a valid place in the table; it is not checked.
std::optional<KeyChord> KeyTable::first_key(std::size_t i) const {
  for (const KeyChord& k : actions_[i].keys)
    if (!k.on_pad) return k;
  return std::nullopt;
}

std::string KeyTable::keys_text(std::size_t i, bool only_keys) const {
  std::string text;
  for (const KeyChord& k : actions_[i].keys)
    if (!only_keys || !k.on_pad) text += (text.empty() ? "" : ", ") + chord_name(k);
  return text;
}

std::string KeyTable::changes_text() const {
  std::string text;
  // Lists are compared in order, so the same keys in another order count as a change. An action
  // that lost its last key to another is written with "-".
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (actions_[i].keys != defaults_[i].keys)
      text += (text.empty() ? "" : "; ") + std::string(actions_[i].name) + ' ' +
              (actions_[i].keys.empty() ? std::string("-") : keys_text(i));
  return text;
}

KeyTable& pointer_keys() {
  // The entries must keep the order of PointerAction, because action_of returns a place: "click"
  // is entry 8, and so is PointerAction::click. The table is built on the first call and lives
  // until the program ends.
  static KeyTable table({
      {"left", {KeyChord::of(Key::left), KeyChord::of(PadButton::dpad_left)}},
      {"right", {KeyChord::of(Key::right), KeyChord::of(PadButton::dpad_right)}},
      {"up", {KeyChord::of(Key::up), KeyChord::of(PadButton::dpad_up)}},
      {"down", {KeyChord::of(Key::down), KeyChord::of(PadButton::dpad_down)}},
      {"far-left", {KeyChord::of(Key::left, shift)}},
      {"far-right", {KeyChord::of(Key::right, shift)}},
      {"far-up", {KeyChord::of(Key::up, shift)}},
      {"far-down", {KeyChord::of(Key::down, shift)}},
      {"click", {KeyChord::of(Key::enter), KeyChord::of(U' '), KeyChord::of(PadButton::a)}},
      {"right-click", {KeyChord::of(Key::backspace), KeyChord::of(Key::del), KeyChord::of(PadButton::b)}},
      {"next", {KeyChord::of(Key::tab), KeyChord::of(PadButton::right_shoulder)}},
      {"previous", {KeyChord::of(Key::tab, shift), KeyChord::of(PadButton::left_shoulder)}},
      {"inventory", {KeyChord::of(U'i')}},
      {"save", {KeyChord::of(U's')}},
      {"load", {KeyChord::of(U'l')}},
      {"quit", {KeyChord::of(U'k')}},
      {"menu", {KeyChord::of(PadButton::start)}},
  });
  return table;
}

}  // namespace pc
