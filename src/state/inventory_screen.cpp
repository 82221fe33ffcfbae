/*
 * Shows the carried items one at a time and lets the player put one in hand. inventory_screen
 * keeps a zero-based selection into the packed item slots; the drawing and speaking helpers turn
 * it into a name, and item_picture into a close-up. The outer loop redraws the whole screen, at
 * opening and after a close-up, while the inner loop handles presses on the latest mouse reading.
 * Waiting for the release after a press keeps one click from counting twice.
 */
#include "state/inventory_screen.h"

#include <array>
#include <string>
#include <utility>

#include "mouse/mouse.h"
#include "pc/machine.h"
#include "screen/pictures.h"
#include "screen/text_screen.h"
#include "text/catalogue.h"

namespace state {

namespace {

// Pointer cells, counted from 0. The six regions do not overlap, so a reading lies in one of them
// at most.
constexpr mouse::Rect leave_region{38, 14, 47, 16};
constexpr mouse::Rect take_region{28, 14, 37, 16};
constexpr mouse::Rect previous_region{24, 11, 32, 13};
constexpr mouse::Rect next_region{43, 11, 51, 13};
constexpr mouse::Rect name_field{14, 8, 51, 10};
constexpr mouse::Rect look_area{28, 17, 47, 19};

// What Tab visits: previous, next, the item (to look at it), take, leave.
constexpr std::array<pc::Cell, 5> region_targets = {{
    {(previous_region.left + previous_region.right) / 2, (previous_region.top + previous_region.bottom) / 2},
    {(next_region.left + next_region.right) / 2, (next_region.top + next_region.bottom) / 2},
    {(look_area.left + look_area.right) / 2, (look_area.top + look_area.bottom) / 2},
    {(take_region.left + take_region.right) / 2, (take_region.top + take_region.bottom) / 2},
    {(leave_region.left + leave_region.right) / 2, (leave_region.top + leave_region.bottom) / 2},
}};

// Screen positions count from 1, pointer cells from 0: row 10 here is pointer row 9, the middle
// row of name_field.
constexpr int name_column = 28, name_row = 10;
constexpr text::Bytes name_blank = "                        "_k;  // 24: columns 28 to 51

// Keyed by the names as the state stores them, so look up the stored name, not its translation.
const std::array<std::pair<text::Bytes, text::Bytes>, 7> pictures = {{
    {"Whisky"_k, "whisky.obr"},
    {"Skleničky"_k, "skl.obr"},
    {"Kopačky"_k, "kopacky3.obr"},
    {"Prezervativ"_k, "guma.obr"},
    {"Boty"_k, "bota.obr"},
    {"Stravenka"_k, "strav.obr"},
    {"Pozvánka"_k, "papir.obr"},
}};

// Counts up to the first empty slot, so it relies on the list having no gaps. A full list gives
// 41, slots 5 to 45.
int entry_count(const GameState& state) {
  int count = 0;
  while (first_item_slot + count <= last_item_slot && !state.slots[first_item_slot + count].empty()) ++count;
  return count;
}

// Selection 2 is slot 7. With an empty list, selection 0 is slot 5, an empty text, which is why
// callers need no special case.
const text::PString& entry(const GameState& state, int selection) { return state.slots[first_item_slot + selection]; }

// The item shown, and where it stands in the list: "Whisky, 3 z 5".
void say_entry(const GameState& state, int selection) {
  const int count = entry_count(state);
  if (count == 0) return pc::machine().say(pc::TextKind::label, text::translated("Taška je prázdná."_k));
  text::PString line = text::translated(entry(state, selection));
  line.append(", "_k);
  // The selection counts from 0, the spoken position from 1.
  line.append(std::to_string(selection + 1));
  line.append(text::translated(" z "_k));
  line.append(std::to_string(count));
  pc::machine().say(pc::TextKind::label, line);
}

// The buttons by the words painted on them, said as the pointer comes onto one.
struct Button {
  const mouse::Rect& region;
  text::Bytes name;
};
const std::array<Button, 6> buttons = {{
    {previous_region, "Zpět"_k},
    {next_region, "Dál"_k},
    {look_area, "Prohlédnout si"_k},
    {name_field, "Prohlédnout si"_k},
    {take_region, "Vzít"_k},
    {leave_region, "Odejít"_k},
}};

class ButtonNames {
 public:
  void follow(const mouse::MouseState& m) {
    const Button* under = nullptr;
    for (const Button& b : buttons)
      if (b.region.contains(m)) under = &b;
    // Speaks only when the button under the pointer changes, not on each reading. Moving onto bare
    // screen says nothing but clears last_, so coming back names the button again.
    if (under != last_ && under) pc::machine().say(pc::TextKind::label, text::translated(under->name));
    last_ = under;
  }
  // Makes the next reading name its button again even if the pointer has not moved, as after a
  // full redraw.
  void forget() { last_ = nullptr; }

 private:
  const Button* last_ = nullptr;
};

void draw(const GameState& state, int selection) {
  pc::Machine& m = pc::machine();
  mouse::mouse_hide();
  screen::show_picture("inv2.obr");
  m.text_color(screen::light_green);
  m.text_background(screen::magenta);
  m.goto_xy(name_column, name_row);
  m.write(text::translated(entry(state, selection)));
  say_entry(state, selection);
  mouse::mouse_show();
}

void redraw_name(const GameState& state, int selection) {
  pc::Machine& m = pc::machine();
  m.goto_xy(name_column, name_row);
  // Wipes the field first, or the end of a longer name would remain behind a shorter one.
  m.write(name_blank);
  m.goto_xy(name_column, name_row);
  m.write(text::translated(entry(state, selection)));
  say_entry(state, selection);
  screen::park_cursor();
}

// On return m holds a reading whose buttons are not the left one alone, so the pressed_in tests
// that follow it in the same pass fail.
void read_while_left(mouse::MouseState& m) {
  while (m.buttons == mouse::left_button) mouse::mouse_read(m);
}

// Shows the item's picture until any button is pressed. False when the item has none:
// the list then stays as it is.
bool look_at(const text::PString& item, mouse::MouseState& m) {
  const text::Bytes picture = item_picture(item);
  if (picture.empty()) return false;
  mouse::mouse_hide();
  screen::show_picture(picture);
  mouse::cue_click();
  // Reads at least once before testing, so the reading left over from the opening click cannot
  // close the picture.
  do mouse::mouse_read(m);
  while (m.buttons == 0);
  mouse::mouse_show();
  // Waits out a left press that closes the picture; otherwise it could land on a region of the
  // redrawn screen.
  read_while_left(m);
  return true;
}

}  // namespace

text::Bytes item_picture(text::Bytes item) {
  for (const auto& [name, picture] : pictures)
    if (item == name) return picture;
  return {};
}

void inventory_screen(GameState& state) {
  // Leaving needs no further step for an empty hand, as it is emptied here.
  state.held_item().clear();
  int selection = 0;
  mouse::MouseState m;
  ButtonNames names;
  for (;;) {
    draw(state, selection);
    names.forget();
    // With an empty list the selection stays at 0: nothing is shown, take gives nothing.
    const int count = entry_count(state);
    bool looked = false;
    while (!looked) {
      pc::machine().set_targets(region_targets);
      mouse::mouse_read(m);
      screen::park_cursor();
      names.follow(m);
      // Each test is on the latest reading: previous and next read on until the release,
      // so one press moves the selection once and triggers nothing after it.
      const auto pressed_in = [&m](const mouse::Rect& r) { return m.buttons == mouse::left_button && r.contains(m); };
      if (pressed_in(leave_region)) return;
      if (pressed_in(take_region)) {
        // Copies the name; the item also stays in its slot in the list.
        state.held_item() = entry(state, selection);
        return;
      }
      if (pressed_in(previous_region)) {
        // Wraps round: with 5 items, previous from 0 goes to 4. With none, the guard keeps the
        // selection from becoming -1, which would be slot 4, outside the item list.
        if (count > 0) selection = selection == 0 ? count - 1 : selection - 1;
        redraw_name(state, selection);
        read_while_left(m);
      }
      if (pressed_in(next_region)) {
        // The same ring forwards: with 5 items, next from 4 goes to 0.
        if (count > 0) selection = selection == count - 1 ? 0 : selection + 1;
        redraw_name(state, selection);
        read_while_left(m);
      }
      if (pressed_in(name_field) || pressed_in(look_area)) {
        // The click must be released first, since look_at closes the picture on any button down.
        read_while_left(m);
        // True ends the inner loop, so draw puts the inventory back over the close-up; false
        // leaves the screen untouched and reading goes on.
        looked = look_at(entry(state, selection), m);
      }
    }
  }
}

}  // namespace state
