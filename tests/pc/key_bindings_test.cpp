#include "pc/key_bindings.h"

#include <gtest/gtest.h>

namespace {

using pc::KeyChord;

// Every key of both tables reads back as the name it is written with, and a name reads as
// the key the replay scripts mean by it.
TEST(KeyBindings, NamesAndKeysRoundTrip) {
  const struct {
    const char* name;
    KeyChord key;
  } cases[] = {
      {"ENTER", KeyChord::of(pc::Key::enter)},
      {"SPACE", KeyChord::of(U' ')},
      {"Shift+TAB", KeyChord::of(pc::Key::tab, pc::shift)},
      {"Ctrl+F10", KeyChord::of(pc::Key::f10, pc::ctrl)},
      {"Alt+ENTER", KeyChord::of(pc::Key::enter, pc::alt)},
      {"F12", KeyChord::of(pc::Key::f12)},
      {"Shift+Ctrl+Alt+DEL", KeyChord::of(pc::Key::del, pc::shift | pc::ctrl | pc::alt)},
      {"Ctrl+P", KeyChord::of(U'p', pc::ctrl)},
      {"Ž", KeyChord::of(U'Ž')},
      {"PAD_A", KeyChord::of(pc::PadButton::a)},
      {"PAD_LB", KeyChord::of(pc::PadButton::left_shoulder)},
      {"PAD_RS", KeyChord::of(pc::PadButton::right_stick)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pc::chord_named(c.name), c.key) << c.name;
    EXPECT_EQ(pc::chord_name(c.key), c.name) << c.name;
  }
  for (const pc::KeyTable* table : {&pc::pointer_keys()})
    for (std::size_t i = 0; i < table->actions().size(); ++i)
      for (const KeyChord& k : (*table)[i].keys) EXPECT_EQ(pc::chord_named(pc::chord_name(k)), k) << pc::chord_name(k);
  // A letter is named in capitals and read in either case.
  EXPECT_EQ(pc::chord_name(KeyChord::of(U'i')), "I");
  for (const char* bad : {"", "F13", "Shift+", "Ctrl+FOO", "ab", "Repeat+ENTER", "PAD_Z", "Shift+PAD_A", "pad_a"})
    EXPECT_FALSE(pc::chord_named(bad)) << bad;
  EXPECT_EQ(pc::chord_named("Repeat+ENTER", true), KeyChord::of(pc::Key::enter, pc::auto_repeat));
}

// A pressed key finds its action: letters in either case and Shift that only made the
// capital; named keys with exactly their modifiers; the keyboard's own repeats too.
TEST(KeyBindings, APressedKeyFindsItsAction) {
  const pc::KeyTable& keys = pc::pointer_keys();
  const auto action = [&](KeyChord pressed) { return keys.action_of(pressed); };
  using A = pc::PointerAction;
  const auto is = [](A a) { return std::optional(static_cast<std::size_t>(a)); };
  EXPECT_EQ(action(KeyChord::of(U'I', pc::shift)), is(A::inventory));
  EXPECT_EQ(action(KeyChord::of(U'i', pc::ctrl)), std::nullopt);
  EXPECT_EQ(action(KeyChord::of(pc::Key::tab, pc::shift)), is(A::previous_target));
  EXPECT_EQ(action(KeyChord::of(pc::Key::left, pc::shift)), is(A::far_left));
  EXPECT_EQ(action(KeyChord::of(pc::Key::enter, pc::auto_repeat)), is(A::click));
  EXPECT_EQ(action(KeyChord::of(pc::Key::enter, pc::ctrl)), std::nullopt);
  EXPECT_EQ(action(KeyChord::of(U'x')), std::nullopt);
}

// A binding replaces the action's keys and takes its keys from any other action, so no key
// does two things; the help lists what changed.
TEST(KeyBindings, ABindingReplacesTheKeysAndTakesThemFromOthers) {
  pc::KeyTable keys = pc::pointer_keys();
  EXPECT_EQ(keys.changes_text(), "");
  const KeyChord tab_and_f5[] = {KeyChord::of(pc::Key::tab), KeyChord::of(pc::Key::f5)};
  ASSERT_TRUE(keys.bind("click", tab_and_f5));
  EXPECT_FALSE(keys.bind("jump", tab_and_f5));
  const auto click = static_cast<std::size_t>(pc::PointerAction::click);
  EXPECT_EQ(keys.action_of(KeyChord::of(pc::Key::tab)), click);
  EXPECT_EQ(keys.action_of(KeyChord::of(pc::Key::enter)), std::nullopt);
  EXPECT_EQ(keys.keys_text(click), "TAB, F5, PAD_A");  // keys only: its pad button stays
  EXPECT_EQ(keys.changes_text(), "click TAB, F5, PAD_A; next PAD_RB");
}

}  // namespace
