#include "hosts/registry/host_keys.h"

namespace hosts {

pc::KeyTable& host_keys() {
  using pc::Key, pc::KeyChord;
  static pc::KeyTable table({
      {"help", {KeyChord::of(Key::f1)}},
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
  return key.action < 0 ? std::string(key.key) : host_keys().keys_text(static_cast<std::size_t>(key.action));
}

std::string_view why_not_a_host_key(const pc::KeyChord& chord) {
  if (chord.modifiers & pc::auto_repeat) return "a binding takes no Repeat+";
  const bool edits = chord.named && chord.modifiers == 0 &&
                     (chord.key == pc::Key::enter || chord.key == pc::Key::escape || chord.key == pc::Key::backspace);
  const bool text = !chord.named && (chord.modifiers & (pc::ctrl | pc::alt)) == 0;
  if (edits || text) return "the game reads this key itself (a save's name)";
  return {};
}

}  // namespace hosts
