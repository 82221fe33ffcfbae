#include "state/menu_bar.h"

#include <array>

#include "mouse/mouse.h"
#include "pc/machine.h"
#include "screen/text_screen.h"
#include "state/inventory_screen.h"
#include "state/save_load.h"
#include "text/catalogue.h"

namespace state {

namespace {

using mouse::MouseState;

constexpr int menu_row = 24;  // the pointer's row for screen row 25

// 79 characters: column 80 of row 25 is never written.
constexpr text::Bytes bar_text =
    " Load  Save                                                    Inventář  Konec "_k;
static_assert(bar_text.size() == 79);

struct Item {
  text::Bytes text;  // as it stands in the bar, highlighted or not
  int screen_column;
  int first_cell, last_cell;  // pointer columns on the menu row
  bool contains(const MouseState& m) const {
    return m.row == menu_row && m.column >= first_cell && m.column <= last_cell;
  }
};

constexpr Item load_item{" Load "_k, 1, 0, 5};
constexpr Item save_item{" Save "_k, 7, 6, 11};
constexpr Item inventory_item{" Inventář "_k, 63, 62, 71};
constexpr Item quit_item{" Konec "_k, 73, 72, 78};

constexpr std::array<pc::Cell, 4> item_targets = {{
    {(load_item.first_cell + load_item.last_cell) / 2, menu_row},
    {(save_item.first_cell + save_item.last_cell) / 2, menu_row},
    {(inventory_item.first_cell + inventory_item.last_cell) / 2, menu_row},
    {(quit_item.first_cell + quit_item.last_cell) / 2, menu_row},
}};

// The quit question and the two pointer cells that answer it.
constexpr text::Bytes question = "Chcete opravdu skončit ? <Ano>  <Ne>"_k;
constexpr int question_column = 19;
constexpr int yes_cell = 55, no_cell = 56;

void normal_colors() {
  pc::machine().text_color(screen::black);
  pc::machine().text_background(screen::light_gray);
}

void highlight_colors() {
  pc::machine().text_color(screen::yellow);
  pc::machine().text_background(screen::blue);
}

void write_at(int column, text::Bytes text) {
  pc::machine().goto_xy(column, 25);
  pc::machine().write(text);
}

void draw_item(const Item& item, bool highlighted) {
  mouse::mouse_hide();
  if (highlighted)
    highlight_colors();
  else
    normal_colors();
  write_at(item.screen_column, text::translated(item.text));
  screen::park_cursor();
  mouse::mouse_show();
  if (highlighted) pc::machine().say(pc::TextKind::label, text::translated(item.text));
}

// Highlights the item while the pointer stays on it; a left press runs its screen.
void run_item(const Item& item, MouseState& m, std::int16_t& result, GameState& state,
              void (*action)(GameState&)) {
  draw_item(item, true);
  while (item.contains(m) && m.buttons == 0) mouse::mouse_read(m);
  if (m.buttons == mouse::left_button) {
    action(state);
    result = menu_own_screen;
  }
  draw_item(item, false);
}

void show_answer(bool yes) {
  if (yes)
    highlight_colors();
  else
    normal_colors();
  write_at(43, text::translated(" <Ano> "_k));
  if (yes)
    normal_colors();
  else
    highlight_colors();
  write_at(50, text::translated(" <Ne> "_k));
  screen::park_cursor();
  pc::machine().say(pc::TextKind::label, text::translated(yes ? "<Ano>"_k : "<Ne>"_k));
}

// The question on the bar; the hidden pointer switches between its two cells. True for
// Yes: the question stays and the pointer stays hidden, but it may reach the whole screen
// again, so that a bar drawn again before the game ends can still be left.
bool ask_quit(MouseState& m) {
  pc::Machine& machine = pc::machine();
  machine.goto_xy(question_column, 25);
  normal_colors();
  mouse::mouse_hide();
  machine.write(text::translated(question));
  machine.say(pc::TextKind::question, text::translated(question));
  constexpr std::array<pc::Cell, 2> answers = {{{yes_cell, menu_row}, {no_cell, menu_row}}};
  machine.set_targets(answers);
  mouse::mouse_limit(yes_cell, menu_row, no_cell, menu_row);
  mouse::mouse_read(m);
  while (m.buttons != 0) mouse::mouse_read(m);
  while (m.buttons == 0) {
    mouse::mouse_read(m);
    const std::int16_t column = m.column;
    show_answer(column == yes_cell);
    while (m.column == column && m.buttons == 0) mouse::mouse_read(m);
  }
  const bool yes = m.column == yes_cell;
  if (yes) mouse::mouse_limit(0, 0, 79, 24);
  return yes;
}

// Konec: the question after a left press; anything else, or No, puts the bar back.
// True when quitting was confirmed.
bool run_quit(MouseState& m, std::int16_t& result) {
  draw_item(quit_item, true);
  while (quit_item.contains(m) && m.buttons == 0) mouse::mouse_read(m);
  if (m.buttons == mouse::left_button && ask_quit(m)) {
    result = menu_quit;
    return true;
  }
  result = menu_go_on;
  pc::Machine& machine = pc::machine();
  machine.goto_xy(question_column, 25);
  normal_colors();
  machine.write(text::Bytes("                                     "_k));  // 37: columns 19 to 55
  mouse::mouse_limit(0, 0, 79, 24);
  normal_colors();
  write_at(quit_item.screen_column, text::translated(quit_item.text));
  mouse::mouse_show();
  return false;
}

}  // namespace

std::span<const pc::Cell> menu_bar_targets() { return item_targets; }

std::span<const pc::Shortcut> menu_bar_shortcuts() {
  static constexpr std::array<pc::Shortcut, 4> shortcuts = {{
      {'l', item_targets[0]},
      {'s', item_targets[1]},
      {'i', item_targets[2]},
      {'k', item_targets[3]},
  }};
  return shortcuts;
}

void menu_bar(std::int16_t& result, GameState& state) {
  pc::Machine& machine = pc::machine();
  machine.goto_xy(1, 25);
  normal_colors();
  machine.write(text::translated(bar_text));
  mouse::mouse_show();
  MouseState m;
  mouse::mouse_read(m);
  while (m.row == menu_row) {
    machine.set_targets(item_targets);
    mouse::mouse_read(m);
    if (load_item.contains(m)) run_item(load_item, m, result, state, load_game);
    if (save_item.contains(m)) run_item(save_item, m, result, state, [](GameState& s) { save_game(s); });
    if (inventory_item.contains(m)) run_item(inventory_item, m, result, state, inventory_screen);
    if (quit_item.contains(m) && run_quit(m, result)) return;
  }
  while (m.buttons != 0) mouse::mouse_read(m);
}

}  // namespace state
