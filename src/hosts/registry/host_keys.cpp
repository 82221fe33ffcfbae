/*
 * Holds the one table of host key bindings and answers from it which action a key means and which
 * keys or pad buttons to show for it. An action is passed around as its row number in that table,
 * so the lookups need only a cast.
 */
#include "hosts/registry/host_keys.h"

#include <algorithm>
#include <iterator>

namespace hosts {

pc::KeyTable& host_keys() {
  using pc::Key, pc::KeyChord;
  // Row order must match HostAction, since row 2 is read as `contrast`. Being static, the table is
  // built on the first call and shared by all callers.
  static pc::KeyTable table({
      {"help", {KeyChord::of(Key::f1), KeyChord::of(pc::PadButton::back)}},
      {"last-texts", {KeyChord::of(Key::f2)}},
      {"contrast", {KeyChord::of(Key::f9)}},
      {"screenshot", {KeyChord::of(Key::f12)}},
      {"fullscreen", {KeyChord::of(Key::enter, pc::alt)}},
      {"aspect", {KeyChord::of(Key::f11)}},
      {"mark", {KeyChord::of(Key::f10, pc::ctrl)}},
  });
  return table;
}

std::optional<HostAction> host_action_of(const pc::KeyChord& pressed) {
  const auto i = host_keys().action_of(pressed);
  return i ? std::optional(static_cast<HostAction>(*i)) : std::nullopt;
}

std::string key_in_force(const HostKey& key) {
  // A negative action has no row in the table, so the key's own text stands.
  return key.action < 0 ? std::string(key.key)
                        : host_keys().keys_text(static_cast<std::size_t>(key.action), pc::KeyTable::keys_only);
}

std::string pad_buttons_text() {
  using pc::PadButton, pc::PointerAction;
  constexpr std::pair<PadButton, PointerAction> own_ways[] = {
      {PadButton::dpad_up, PointerAction::up}, {PadButton::dpad_down, PointerAction::down},
      {PadButton::dpad_left, PointerAction::left}, {PadButton::dpad_right, PointerAction::right}};
  std::string text;
  for (int k = 0; k < pc::pad_buttons; ++k) {
    const auto button = static_cast<PadButton>(k);
    const pc::KeyChord chord = pc::KeyChord::of(button);
    const pc::KeyTable* table = &host_keys();
    std::optional<std::size_t> action = table->action_of(chord);
    // The host's table is asked first and wins for a button bound in both; `table` then remembers
    // which one the row number belongs to.
    if (!action) action = (table = &pc::pointer_keys())->action_of(chord);
    if (!action) continue;
    // dpad_up bound to `up` is left out, but bound to anything else it is listed.
    const bool own_way = table == &pc::pointer_keys() && std::any_of(std::begin(own_ways), std::end(own_ways), [&](auto w) {
      return w.first == button && static_cast<std::size_t>(w.second) == *action;
    });
    if (own_way) continue;
    text += (text.empty() ? "" : ", ") + std::string(pc::pad_button_name(button).substr(pc::pad_prefix.size())) + ' ' +
            std::string((*table)[*action].name);
  }
  return text;
}

std::string_view why_not_a_host_key(const pc::KeyChord& chord) {
  if (chord.modifiers & pc::auto_repeat) return "a binding takes no Repeat+";
  // Only the bare keys are refused: Alt+Enter passes, as the full-screen default needs.
  const bool edits = chord.named && chord.modifiers == 0 &&
                     (chord.key == pc::Key::enter || chord.key == pc::Key::escape || chord.key == pc::Key::backspace);
  // Shift alone still leaves a character as text; Ctrl or Alt frees it for binding.
  const bool text = !chord.named && !chord.on_pad && (chord.modifiers & (pc::ctrl | pc::alt)) == 0;
  if (edits || text) return "the game reads this key itself (a save's name)";
  return {};
}

}  // namespace hosts
